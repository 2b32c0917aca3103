// The combat log's statistics as the game installs their way out: entries reported during a play and
// published reach the development server as one batch, a boss without a name left out, each skill's
// damage carried along; the server keeps what it was sent.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/scene/CombatLogEntry.h"
#include "level/flow/scene/CombatLogManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/quests_stats/CreateGameplayStatisticsTO.h"
#include "platform/net/HttpRequestData.h"
#include "support/DevServerSession.h"
#include "support/GameFixture.h"
#include "support/HttpStepping.h"

namespace {

using Corvane::Level::CombatLogEntry;
using Corvane::Level::CombatLogManager;
using TO::GameplayStatistics::CreateGameplayStatisticsTO;

class GameplayStatisticsRoadTest : public TestSupport::GameFixture {
protected:
    // The server has to run before the configuration is loaded and entries are published. Each
    // step is fatal, since the later ones build on it.
    void SetUp() override {
        GameFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(session.Start()) << session.server.Problem();
        // The shipped network configuration, which names the development server.
        auto* holder = Corvane::Util::Alias::Holder.Get();
        ASSERT_NE(holder, nullptr);
        ASSERT_TRUE(holder->LoadAuthored());
        // The entries are shared by the whole process, so leftovers from an earlier test would end
        // up in this batch; TearDown clears them for the next one.
        CombatLogManager::Entries().clear();
    }
    // The session is stopped before the base fixture is taken down, the reverse of SetUp.
    void TearDown() override {
        CombatLogManager::Entries().clear();
        session.Stop();
        GameFixture::TearDown();
    }

    // The batch the server kept last; none when it kept nothing.
    std::shared_ptr<CreateGameplayStatisticsTO> LastBatch() {
        // Asks the server with an empty body. A request that does not finish, a status other than
        // 200 and a body that cannot be read all give null, so the caller can simply ask again.
        auto data = Platform::HttpRequestData::Post(session.server.BaseUrl() + "api/dev/last_gameplay_statistics", {},
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = TestSupport::ServerAnswerSeconds;
        auto request = session.transport->Send(std::move(data));
        if (!TestSupport::StepUntilDone(*session.transport, *request) || request->Status() != 200) return nullptr;
        std::shared_ptr<CreateGameplayStatisticsTO> kept;
        const std::vector<std::uint8_t> answer = request->Body();
        if (!Wire::MessagePackSerializer::TryDeserialize<CreateGameplayStatisticsTO>(answer, kept)) return nullptr;
        return kept;
    }

    TestSupport::DevServerSession session;
};

TEST_F(GameplayStatisticsRoadTest, PublishedEntriesReachTheServerWithoutTheNamelessBossAndAreCleared) {
    // Checked first, so that a missing hook is told apart from a batch that got lost on its way.
    ASSERT_NE(CombatLogManager::SendGameplayStats, nullptr) << "the game installs the statistics' way out";
    CombatLogEntry boss;
    boss.BossName = "Vex";
    boss.LevelPlayed = "1101";
    boss.Class = "Warrior";
    boss.UnitsKilled = 3;
    boss.SelectedActiveSkills = {"Cleave"};
    // Two hits with one skill have to be summed under its name: 40.0 + 2.5 = 42.5. Stomp is not
    // among the selected skills and is still expected in the damage list.
    boss.DealDamage("Cleave", 40.0f);
    boss.DealDamage("Cleave", 2.5f);
    boss.DealDamage("Stomp", 10.0f);
    boss.ReportStats();
    // BossName is left unset. The count of 9 differs from the 3 of the named entry, so a mix-up
    // between them would show.
    CombatLogEntry nameless;
    nameless.UnitsKilled = 9;
    nameless.ReportStats();
    // Reporting keeps both entries; the nameless one is dropped later, on the way out.
    ASSERT_EQ(CombatLogManager::Entries().size(), 2u);

    CombatLogManager::PublishEntries();
    // The log is already empty when PublishEntries returns, before the test has waited for the
    // server.
    EXPECT_TRUE(CombatLogManager::Entries().empty());
    std::shared_ptr<CreateGameplayStatisticsTO> kept;
    // The batch may still be under way, so the server is asked repeatedly until it has one; the
    // assignment inside the condition keeps that batch for the checks below.
    ASSERT_TRUE(session.RunUntil([&] { return (kept = LastBatch()) != nullptr; }, 200));
    ASSERT_TRUE(kept->Statistics);
    // Two entries were reported and one arrives: only the entry with a boss name was sent.
    ASSERT_EQ(kept->Statistics->size(), 1u);
    const auto& sent = *kept->Statistics->front();
    EXPECT_EQ(sent.BossName, "Vex");
    EXPECT_EQ(sent.LevelPlayed, "1101");
    EXPECT_EQ(sent.Class, "Warrior");
    EXPECT_EQ(sent.UnitsKilled, 3);
    ASSERT_TRUE(sent.SelectedActiveSkills);
    EXPECT_EQ(*sent.SelectedActiveSkills, std::vector<Wire::Text>{std::string("Cleave")});
    ASSERT_TRUE(sent.DamagePerSkill);
    ASSERT_EQ(sent.DamagePerSkill->size(), 2u);
    // The order is checked too: skills stand in the order of their first hit, Cleave before Stomp.
    EXPECT_EQ((*sent.DamagePerSkill)[0]->SkillName, "Cleave");
    EXPECT_FLOAT_EQ((*sent.DamagePerSkill)[0]->Damage, 42.5f);
    EXPECT_EQ((*sent.DamagePerSkill)[1]->SkillName, "Stomp");
    EXPECT_FLOAT_EQ((*sent.DamagePerSkill)[1]->Damage, 10.0f);
}

}  // namespace
