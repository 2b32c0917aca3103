// The cheat manager: it acts in its creation frame and is gone after it; its cheats on the player
// and the boss, what they send, and nothing at all with the developer switch off.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/ItemCollectionAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/LocationAsset.h"
#include "net/NetworkConfiguration.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/input/Keyboard.h"
#include "platform/log/LogSink.h"
#include "platform/net/FakeHttpTransport.h"
#include "screens/lair/LairFixture.h"
#include "support/PipelineEnvironment.h"
#include "tools/cheats/HackManager.h"
#include "tools/developer/ScriptedDeveloperServer.h"

namespace {

using Corvane::Tools::HackManager;
using Platform::KeyCode;
using Platform::Keyboard;

// Sets up a player with one current boss and a scripted server whose requests are counted by
// action. Cheats are reached in two ways: directly through HackManager's methods, or through a key
// or the overlay. The second way needs the input prepared before Step, because the manager lives
// for a single frame.
class HackManagerTest : public LairTests::LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        Keyboard::Reset();
        server.Start(true);
        player.Id = "p-1";
        boss = Boss(11, "Grim");
        player.Bosses = {boss};
        // The boss is both in the list and the current one, so a test that wants no boss has to
        // undo both.
        player.SetCurrentBoss(boss);
        LairTests::FillExperienceLevels(*config, 200);
        config->LevelCapByRank = {5950};
        // The time scale is global, and the slow motion test ends on 0.2, so it is set back both
        // before and after each test.
        Platform::Time::timeScale = 1.0f;
    }
    void TearDown() override {
        Platform::Time::timeScale = 1.0f;
        Keyboard::Reset();
        server.Stop();
        LairFixture::TearDown();
    }
    // The manager destroys itself after its frame, so the returned pointer must not be used after
    // a Step; hold an ObjectRef to look at it later.
    HackManager* Create() { return Platform::GameObject::Create("Hacks")->AddComponent<HackManager>(); }
    std::size_t SentTo(const std::string& action) const { return server.SentTo(action); }

    TestSupport::ScriptedDeveloperServer server;
    // A reference to the server's own pointer and not a copy, so a transport that Start puts there
    // is seen here too. It must stay declared below server, since members are initialised in that
    // order.
    std::shared_ptr<Platform::FakeHttpTransport>& transport = server.transport;
    TestSupport::PipelineEnvironment& env = server.env;
    std::shared_ptr<Corvane::Units::Items::BossInformation> boss;
};

TEST_F(HackManagerTest, SlowMotionIsAFifthFromAnyScaleOfOneOrMore) {
    // The result is one of two fixed values, not a multiple: 2.0 goes to 0.2 and not 0.4, and
    // anything below 1, such as 0.5, goes back to 1.0.
    const std::pair<float, float> cases[] = {{1.0f, 0.2f}, {0.2f, 1.0f}, {0.5f, 1.0f}, {2.0f, 0.2f}};
    for (const auto& [from, to] : cases) {
        Platform::Time::timeScale = from;
        HackManager::ToggleSlowmotion();
        EXPECT_FLOAT_EQ(Platform::Time::timeScale, to) << from;
    }
    EXPECT_TRUE(Platform::LogSink::Contains("TimeScale set to "));
}

TEST_F(HackManagerTest, ItActsInItsCreationFrameAndIsGoneAfterIt) {
    // Pressed before the manager exists, because its only frame is the next Step.
    Keyboard::Press(KeyCode::M);
    auto* hacks = Create();
    // The reference reads as null once the object is destroyed, where the raw pointer would
    // dangle.
    const Platform::ObjectRef<HackManager> held(hacks);
    Step();
    EXPECT_EQ(boss->ExperienceLevel(), Corvane::Units::Items::ValuesUtil::GetExperienceLevel(5950));
    // Only the level is raised to that of 5950; the experience stays at 0.
    EXPECT_EQ(boss->Experience(), 0);
    EXPECT_EQ(held.Get(), nullptr);
    EXPECT_EQ(transport->SentCount(), 0u) << "the cap level is the client's only";
}

TEST_F(HackManagerTest, WithTheSwitchOffNoKeyActs) {
    env.Config().UseDevelopmentServer = false;
    Keyboard::Press(KeyCode::M);
    Create();
    Step();
    EXPECT_NE(boss->ExperienceLevel(), Corvane::Units::Items::ValuesUtil::GetExperienceLevel(5950));
}

// H let go in the manager's one frame shows the overlay, whose "Boss" group is opened and acted on
// in the same pass.
TEST_F(HackManagerTest, TheExperienceFieldStartsAtItsDefaultAndRefusesAText) {
    // An untouched field sends its default of 43574. "12a" starts with digits but is refused as a
    // whole, so nothing is sent.
    const struct {
        const char* Typed;
        std::size_t Sent;
    } cases[] = {{nullptr, 1}, {"12a", 0}};
    for (const auto& c : cases) {
        // The second round must count its requests from zero.
        transport->Clear();
        // The request stays open, so no answer is handled during the round.
        transport->SetResponder([](const Platform::HttpRequestData&) { return Platform::FakeHttpAnswer::NeverAnswer(); });
        // H has to be held for a frame before the manager is created, so that the release falls in
        // the manager's one frame.
        Keyboard::Press(KeyCode::H);
        Step();
        Keyboard::Release(KeyCode::H);
        Create();
        // The group, the text and the click are all prepared before the Step, as the overlay is
        // drawn in that one pass only.
        Platform::ImmediateGui::Toggle("Boss");
        if (c.Typed != nullptr) Platform::ImmediateGui::Type("XP", c.Typed);
        Platform::ImmediateGui::Click("Set boss XP");
        Step();
        // Has to stop the test on failure, because SentAt(0) below needs a request to read.
        ASSERT_EQ(SentTo("set_boss_experience"), c.Sent) << (c.Typed ? c.Typed : "untouched");
        if (c.Sent == 1) {
            std::shared_ptr<TO::Hacks::SetBossExperienceTO> sent;
            ASSERT_TRUE(Wire::MessagePackSerializer::TryDeserialize<TO::Hacks::SetBossExperienceTO>(
                std::span(transport->SentAt(0).Data().Body), sent, nullptr, Corvane::Network::RecordResolvers::Composite()));
            EXPECT_EQ(sent->Experience, 43574);
        } else {
            EXPECT_TRUE(Platform::LogSink::Contains("XP must be a integer value"));
        }
    }
}

TEST_F(HackManagerTest, TheCapLevelKeyWithoutABossDoesNothing) {
    player.SetCurrentBoss(nullptr);
    player.Bosses.clear();
    Keyboard::Press(KeyCode::M);
    Create();
    Step();
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
}

TEST_F(HackManagerTest, SettingTheExperienceSendsItAndWithoutABossNothing) {
    auto* hacks = Create();
    hacks->SetBossExperience(43574);
    // Checks only that the value moved from 0; the exact amount is checked in the request below.
    EXPECT_NE(boss->Experience(), 0) << "the client's boss takes it at once";
    ASSERT_EQ(SentTo("set_boss_experience"), 1u);
    std::shared_ptr<TO::Hacks::SetBossExperienceTO> sent;
    ASSERT_TRUE(Wire::MessagePackSerializer::TryDeserialize<TO::Hacks::SetBossExperienceTO>(
        std::span(transport->SentAt(0).Data().Body), sent, nullptr, Corvane::Network::RecordResolvers::Composite()));
    EXPECT_EQ(sent->PlayerId.value_or(""), "p-1");
    EXPECT_EQ(sent->BossId, 11);
    EXPECT_EQ(sent->Experience, 43574);
    player.SetCurrentBoss(nullptr);
    player.Bosses.clear();
    hacks->SetBossExperience(10);
    // Still the one request from before: the call without a boss added none.
    EXPECT_EQ(SentTo("set_boss_experience"), 1u);
}

TEST_F(HackManagerTest, ClearingTheBossesEmptiesTheClientsListAndAsksTheServer) {
    Create()->ClearAllBosses();
    // No answer has arrived yet, so the list is emptied without waiting for the server.
    EXPECT_TRUE(player.Bosses.empty());
    EXPECT_EQ(SentTo("clear_all_bosses"), 1u);
}

TEST_F(HackManagerTest, AnAnswerArrivingAfterTheManagerIsGoneIsStillLogged) {
    const Platform::ObjectRef<HackManager> held(Create());
    held.Get()->ClearAllBosses();
    Step();
    // Makes sure the answer below really comes late; the code handling it can no longer rely on
    // the manager.
    ASSERT_EQ(held.Get(), nullptr);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(3);
    EXPECT_TRUE(Platform::LogSink::Contains("Successfully cleared all bosses"));
}

TEST_F(HackManagerTest, UnlockingTheProgressionTwiceListsEveryLevelTwice) {
    auto locations = std::make_shared<std::vector<Corvane::Level::LocationAsset>>(1);
    (*locations)[0].Levels.resize(2);
    (*locations)[0].Levels[0].Id = 1101;
    (*locations)[0].Levels[1].Id = 1102;
    Corvane::Util::Alias::Holder.Get()->Set<Corvane::Level::Slots::Locations>(locations);
    HackManager::UnlockProgression();
    HackManager::UnlockProgression();
    // Levels are appended without a check for ones already there, so the second call adds 1101 and
    // 1102 again.
    EXPECT_EQ(player.Progression, (std::vector<int>{1101, 1102, 1101, 1102}));
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(HackManagerTest, AnItemIsAddedFromTheCatalogueAndAnEmptyOneAddsNothing) {
    // Called before the catalogue below is registered, so there is nothing to pick from.
    HackManager::AddItem();
    EXPECT_TRUE(player.Inventory.Items.empty());
    auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
    Corvane::Units::Items::EquipmentConfig helm;
    helm.Id = 1000;
    helm.MineralSlots = 2;
    // A single entry leaves only one item to pick.
    items->EquipmentList.push_back(helm);
    Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
    HackManager::AddItem();
    // Removed before the ASSERT, which returns early on failure and would leave the helm
    // registered for later tests.
    Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
    ASSERT_EQ(player.Inventory.Items.size(), 1u);
    EXPECT_EQ(transport->SentCount(), 0u);
}

// No units are placed here, so each call has to cope with finding no target.
TEST_F(HackManagerTest, WithoutALevelTheKillsFindNobody) {
    HackManager::KillAllBosses();
    HackManager::KillAllBossEnemies();
    HackManager::KillAllBossAliies();
    HackManager::DamageBossAllies();
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(HackManagerTest, TheEmptyCheatsOnlyLog) {
    HackManager::RaidCurrentLevel();
    HackManager::PauseAI();
    // Matched letter for letter against the logged text, so rewording the message means changing
    // this line too.
    EXPECT_TRUE(Platform::LogSink::Contains("Hacked Raid Level is not working"));
    EXPECT_TRUE(Platform::LogSink::Contains("Swith gamestate to "));
}

}  // namespace
