// Level questions and the level entry: kinds by id, bundles, booster cap, loot tables, and what the
// open-level request sends and books once the server accepted it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/LevelUtil.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::LevelType;
using Corvane::Players::LevelUtil;

namespace {

// Checks the pure level helpers with tables, then follows a level entry from request to booking.
// The entry tests use a fake transport: PlayCurrentLevelInstantly sends one request, Sent reads
// back what the server would receive, and Accept answers it and steps the engine. Checks stand on
// both sides of Accept, because charm, tickets and played levels may change only after the answer.
// The player handler and the server clock are shared through SetUp, and the boss is also held by
// the fixture.
TEST(LevelUtilTest, TheKindOfALevelFollowsFromItsId) {
    struct Row {
        int Id;
        // The rows sit on both sides of each limit. A kind's range ends on the round thousand up
        // to 3000, so 1000 is still Normal and 1001 is Elite; from 10000 on, the round number
        // begins the next kind. The negative ids are single values, not a range.
        LevelType Type;
    } rows[] = {{0, LevelType::Normal},        {1000, LevelType::Normal},     {1001, LevelType::Elite},
                {2000, LevelType::Elite},      {2001, LevelType::Heroic},     {3000, LevelType::Heroic},
                {3001, LevelType::Berserk},    {9999, LevelType::Berserk},    {10000, LevelType::GuildRaid},
                {19999, LevelType::GuildRaid}, {20000, LevelType::LiveOps},   {99999, LevelType::LiveOps},
                {100000, LevelType::Ranked},   {-1, LevelType::Tutorial},     {-2, LevelType::None}};
    for (const Row& row : rows) EXPECT_EQ(LevelUtil::GetLevelTypeById(row.Id), row.Type) << row.Id;
}

TEST(LevelUtilTest, BundlesAndTheBoosterCap) {
    // The three given bundles come first in the order of the arguments, followed by three that are
    // the same for each level.
    EXPECT_EQ(LevelUtil::GetLevelAssetBundles("locations/forest", "scenes/forest", "spawners/forest_3"),
              (std::vector<std::string>{"locations/forest", "scenes/forest", "spawners/forest_3", "ingame/healthbars",
                                        "ingame/conditiontrackers", "tutorials/interfaces"}));
    // Each flag doubles the base by itself: 3 * 2 * 2 = 12 with both, 6 with either one.
    EXPECT_EQ(LevelUtil::GetMaxBoosterDrop(3, true, true), 12);
    EXPECT_EQ(LevelUtil::GetMaxBoosterDrop(3, true, false), 6);
    EXPECT_EQ(LevelUtil::GetMaxBoosterDrop(3, false, true), 6);
    EXPECT_EQ(LevelUtil::GetMaxBoosterDrop(3, false, false), 3);
    EXPECT_EQ(LevelUtil::GetMaxBoosterDrop(0, true, true), 0);
}

TEST(LevelUtilTest, LootTablesAreFoundByClassAndRaceOrAdded) {
    using POCO::UnitClassNew;
    using POCO::UnitRace;
    EXPECT_EQ(LevelUtil::GetLootTable(nullptr, UnitClassNew::Mage, UnitRace::Dragon), nullptr);
    POCO::LevelLootConfig config;
    // A fresh configuration has no list at all, which must read like a list without a match.
    EXPECT_EQ(LevelUtil::GetLootTable(&config, UnitClassNew::Mage, UnitRace::Dragon), nullptr);
    const auto entry = [](UnitClassNew c, UnitRace r) {
        auto e = std::make_shared<POCO::LootTableByClassRaceCombination>();
        e->Combination = std::make_shared<POCO::ClassRaceCombination>();
        e->Combination->Class = c;
        e->Combination->Race = r;
        return e;
    };
    auto first = entry(UnitClassNew::Mage, UnitRace::Dragon);
    // The first entry has no combination and must be passed over without being read. The last one
    // repeats the pair of the second, so the answer also shows that the earlier match wins.
    config.LootTable.emplace(std::vector{std::make_shared<POCO::LootTableByClassRaceCombination>(), first,
                                         entry(UnitClassNew::Mage, UnitRace::Dragon)});
    EXPECT_EQ(LevelUtil::GetLootTable(&config, UnitClassNew::Mage, UnitRace::Dragon), first);
    // A hit adds nothing, which the size of 4 below confirms: three entries given and one created.
    EXPECT_EQ(LevelUtil::GetLootTableOrCreate(config, UnitClassNew::Mage, UnitRace::Dragon), first);

    const auto added = LevelUtil::GetLootTableOrCreate(config, UnitClassNew::Warrior, UnitRace::Squid);
    ASSERT_EQ(config.LootTable->size(), 4u);
    EXPECT_EQ(config.LootTable->back(), added);
    EXPECT_EQ(added->Combination->Class, UnitClassNew::Warrior);
    EXPECT_EQ(added->Combination->Race, UnitRace::Squid);
    // The created entry arrives with its inner table and the three lists in place, so a caller can
    // fill them without creating them first.
    ASSERT_TRUE(added->LootTable);
    EXPECT_TRUE(added->LootTable->FragmentLootConfig.has_value());
    EXPECT_TRUE(added->LootTable->MineralsLootConfig.has_value());
    EXPECT_TRUE(added->LootTable->TrinketsLootConfig.has_value());
}

class LevelEntryTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        auto& player = *handler->Player;
        player.Id = "p-1";
        player.VipData = std::make_shared<POCO::VIP::VipData>();
        player.SetTickets(5);
        boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 3;
        boss->SetLuckyCharm(40);
        // Not zero, so that the reset after an accepted entry can be seen.
        boss->UsedPotions = 2;
        // The player's only boss; its id 3 is the one the request must carry.
        player.Bosses = {boss};
    }
    void TearDown() override {
        Corvane::Util::Alias::Release();
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
        ServicePipelineFixture::TearDown();
    }
    TO::Level::OpenLevelTO Sent(std::size_t index) const {
        const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Level::OpenLevelTO>(transport->SentAt(index).Data().Body);
        EXPECT_TRUE(sent);
        // A body that cannot be read is reported once above, and the test goes on with default
        // values instead of reading an empty result.
        return sent ? *sent : TO::Level::OpenLevelTO{};
    }
    // Answers the request with the given index, counted from 0 in sending order. The step
    // afterwards gives the answer the chance to reach the code waiting for it.
    void Accept(std::size_t index) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step();
    }

    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Players::Player::Boss> boss;
};

TEST_F(LevelEntryTest, ALuckyCharmLevelSpendsItsCharmOnlyOnceTheServerOpenedIt) {
    int opened = 0;
    // In order: level, power-ups, potion, charm to spend, tickets to spend. The -1 goes to the
    // server unchanged as the potion id.
    LevelUtil::PlayCurrentLevelInstantly({12, {4, 9}, -1, 15, 0}, [&] { ++opened; });
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/open_level");
    const auto sent = Sent(0);
    EXPECT_EQ(sent.PlayerId, "p-1");
    EXPECT_EQ(sent.BossId, 3);
    EXPECT_EQ(sent.LevelId, 12);
    EXPECT_EQ(sent.EquipedPotionId, -1);
    EXPECT_EQ(sent.PowerUps, (std::vector<std::int32_t>{4, 9}));
    EXPECT_EQ(sent.LuckyCharmSpent, 15);
    EXPECT_EQ(sent.Tickets, 0);
    // Nothing is booked while the request is under way, so a refused entry would have nothing to
    // give back.
    EXPECT_EQ(boss->LuckyCharm(), 40);
    EXPECT_EQ(opened, 0);

    Accept(0);
    EXPECT_EQ(opened, 1);
    // 40 held less the 15 sent.
    EXPECT_EQ(boss->LuckyCharm(), 25);
    EXPECT_EQ(boss->UsedPotions, 0);
    EXPECT_EQ(handler->Player->Tickets(), 5);
    ASSERT_EQ(handler->Player->PlayedLevels.size(), 1u);
    EXPECT_EQ(handler->Player->PlayedLevels[0]->LevelId, 12);
    // The time comes from the server clock set in SetUp, so it can be compared exactly.
    EXPECT_EQ(handler->Player->PlayedLevels[0]->LastTimePlayed, clock->Now);
}

TEST_F(LevelEntryTest, ATicketLevelSpendsTicketsAndNoCharmAndAGoneHandlerBooksNothing) {
    int opened = 0;
    // Both 15 charm and 2 tickets are asked for, but the request carries the tickets alone and a
    // charm of 0.
    LevelUtil::PlayCurrentLevelInstantly({20001, {}, 7, 15, 2}, [&] { ++opened; });
    const auto sent = Sent(0);
    EXPECT_EQ(sent.LuckyCharmSpent, 0);
    EXPECT_EQ(sent.Tickets, 2);
    EXPECT_EQ(sent.EquipedPotionId, 7);
    // No power-ups travel as an empty list and not as a missing one.
    ASSERT_TRUE(sent.PowerUps.has_value());
    EXPECT_TRUE(sent.PowerUps->empty());
    Accept(0);
    // 5 held less the 2 sent.
    EXPECT_EQ(handler->Player->Tickets(), 3);
    EXPECT_EQ(boss->LuckyCharm(), 40);

    LevelUtil::PlayCurrentLevelInstantly({13, {}, -1, 5, 0}, [&] { ++opened; });
    // The handler goes while the second request is still unanswered, and the step completes its
    // removal before the answer arrives.
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    Accept(1);
    // Still the 1 from the first entry: the second callback is not called at all.
    EXPECT_EQ(opened, 1);
    // The boss can be read after the handler has gone because the fixture holds it as well; the 5
    // charm of the second entry were not taken.
    EXPECT_EQ(boss->LuckyCharm(), 40);
}

}  // namespace
