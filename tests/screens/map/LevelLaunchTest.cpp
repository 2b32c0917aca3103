// The world map's roads out: the entry check, the play road through the power-up and boss-for-hire
// popups to "open_level", its refunds, and the raid road through its popups and events.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "items/bosses/HiredBossInformation.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/social/BossForHireList.h"
#include "net/records/social/RetrieveBossesForHireTO.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "screens/map/entry/IGuildRaidEntry.h"
#include "screens/map/entry/LevelLaunch.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/MapScreenFixture.h"
#include "ui/CVUIStateMachine.h"
#include "ui/UIButtonEnhanced.h"
#include "support/RecordingLevelEntryPopups.h"
#include "support/RecordingLuckyCharmPopups.h"
#include "units/npc/MinigamesConfigurationAsset.h"

namespace {

using Corvane::GUI::WorldMap::MapPanel;
using Corvane::Level::LevelManager;

// Drives the map's play and raid roads with recorders in place of the popups, the boss bundles and
// the refill flow. A press makes the road call a recorder or send a request; the recorder keeps
// the callback, and the test invokes it when it wants the road to go on. This allows a pause at
// each wait, to destroy the panel or end the playthrough there. Because no popup really spends
// anything, ConfirmPowerUps changes the purse itself before it reports the purchase. The recorders
// and the level are reached through global pointers that SetUp sets and TearDown clears.
class LevelLaunchTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        popupsSlot.emplace(Corvane::GUI::Entry::ILevelEntryPopups::Current, &popups);
        bundlesSlot.emplace(Corvane::GUI::Entry::IHiredBossBundles::Current, &bundles);
        charmPopupsSlot.emplace(Corvane::VIP::ILuckyCharmRefillPopups::Current, &charmPopups);
        minigames = std::make_shared<Corvane::Units::MinigamesConfigurationAsset>();
        // Level 601 costs 3 tickets. Tests that need other prices replace the list on this same
        // object, which stays the one installed through the alias.
        minigames->Levels = {{601, 3}};
        Corvane::Util::Alias::Set<Corvane::Units::MinigamesConfigurationAsset>(minigames);
        // Half a point per ruby makes rounding visible: an odd number of rubies does not convert
        // evenly, which the refund test relies on.
        vip->HardCurrencyToVipPointsRate = 0.5f;
        level.Id = 12;
        level.LootRank = 1;
        level.RequiredLevel = 1;
        LevelManager::CurrentLevel = &level;
        LevelManager::LuckyCharmAmmountSelected = 0;
        boss->Rank = 1;
        auto& player = *handler->Player;
        player.Progression = {1101, 1102, 1103, 1104, 1105};
        player.SetSoftCurrency(1000);
        player.SetHardCurrency(100);
        player.VipData->VipPoints = 40;
        // The two power-ups are plain members whose addresses are handed to the road, so they live
        // as long as the fixture. Their ids, 4 and 9, are what the requests must carry.
        health.Id = 4;
        health.Type = Corvane::PowerUps::PowerUpType::Health;
        health.Price = 20;
        health.CurrencyType = 2;
        loot.Id = 9;
        loot.Type = Corvane::PowerUps::PowerUpType::Loot;
        loot.Price = 50;
        loot.CurrencyType = 1;
        panel = Platform::GameObject::Create("Map")->AddComponent<MapPanel>();
        // A machine with no states: the state asked for shows in its refusal line.
        Platform::GameObject::Create("StateMachine")->AddComponent<Corvane::UI::CVUIStateMachine>();
    }
    // The slots are emptied while the recorders still exist, and the static level pointer and
    // playthrough flag are put back so that the next test begins without them.
    void TearDown() override {
        popupsSlot.reset();
        bundlesSlot.reset();
        charmPopupsSlot.reset();
        LevelManager::CurrentLevel = nullptr;
        MapPanel::ChangingPlaythrough = false;
        MapScreenFixture::TearDown();
    }

    // What the power-up popup does while open: it takes each price at once and earns its points.
    int BuyInPopup(int soft, int hard) {
        const int points = Corvane::VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(hard);
        handler->Player->GiveCurrencies(-soft, -hard, 0, 0, 0, "", false, false, points);
        return points;
    }
    // Gold in one purchase, rubies in `rubyPurchases` equal ones.
    void ConfirmPowerUps(int soft, int hard, int rubyPurchases = 1) {
        int points = BuyInPopup(soft, 0);
        for (int i = 0; i < rubyPurchases; ++i) points += BuyInPopup(0, hard / rubyPurchases);
        ASSERT_FALSE(popups.PowerUps.empty());
        // The result lists rubies before gold, the reverse of this helper's parameters. It goes to
        // the newest popup, the one belonging to the road started last.
        popups.PowerUps.back()(true, {{&health, &loot}, hard, soft, points});
    }
    // `index` counts all requests of the test from 0. The list in the answer is present even
    // without ids, so an empty call means that nobody is offered. The local `boss` hides the
    // fixture's member of that name inside the loop.
    void AnswerBosses(std::size_t index, std::vector<int> ids) {
        POCO::Boss::BossForHireList list;
        list.Bosses.emplace();
        for (int id : ids) {
            auto boss = std::make_shared<POCO::BossForHire>();
            boss->BossId = id;
            boss->BossName = "Hired " + std::to_string(id);
            list.Bosses->push_back(boss);
        }
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(list)));
        Step();
    }
    // A default package counts as the server's consent, and the frame after it lets the road ask
    // for the game scene.
    void Accept(std::size_t index) {
        transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step();
    }
    std::string Url(std::size_t index) const { return transport->SentAt(index).Data().Url; }
    // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. A body that
    // does not decode is recorded as a failure, and the empty request returned keeps the caller
    // from reading an absent one.
    TO::Level::OpenLevelTO OpenLevelSent(std::size_t index) const {
        const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Level::OpenLevelTO>(transport->SentAt(index).Data().Body);
        EXPECT_TRUE(sent);
        return sent ? *sent : TO::Level::OpenLevelTO{};
    }
    // The log is the witness, since the state machine of this fixture has no states and names the
    // one it refuses.
    bool GameSceneRequested() const { return Platform::LogSink::Contains("GameSceneState"); }

    // Each recorder is declared before the slot that points to it. Members are destroyed in
    // reverse order, so the slot goes first even if TearDown has not emptied it.
    TestSupport::RecordingLevelEntryPopups popups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Entry::ILevelEntryPopups*>> popupsSlot;
    TestSupport::RecordingHiredBossBundles bundles;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Entry::IHiredBossBundles*>> bundlesSlot;
    TestSupport::RecordingLuckyCharmPopups charmPopups;
    std::optional<Corvane::Util::ScopedSlot<Corvane::VIP::ILuckyCharmRefillPopups*>> charmPopupsSlot;
    std::shared_ptr<Corvane::Units::MinigamesConfigurationAsset> minigames;
    Corvane::Level::Level level;
    Corvane::PowerUps::PowerUpAsset health;
    Corvane::PowerUps::PowerUpAsset loot;
    MapPanel* panel = nullptr;
};

TEST_F(LevelLaunchTest, TheEntryCheckAsksTicketsThenRankThenLevel) {
    playerAndBoss->LevelCapByRank = {1000000};
    // Each row sets all the inputs, so the rows do not depend on their order. The last one fails
    // both checks, with 0 tickets against 3 and rank 0 against 2, and the warning tells which
    // check came first.
    const struct {
        const char* name;
        int playthrough;
        int levelId;
        int tickets;
        int bossRank;
        int lootRank;
        int requiredLevel;
        bool allowed;
        const char* warning;
    } rows[] = {
        {"event level with a price above the tickets", 6, 601, 2, 1, 1, 1, false, "<NotEnoughTickets>"},
        {"event level with enough tickets", 6, 601, 3, 1, 1, 1, true, ""},
        {"event level without a ticket price", 6, 602, 0, 1, 1, 1, true, ""},
        {"a price in another playthrough costs no tickets", 0, 601, 0, 1, 1, 1, true, ""},
        {"rank below the loot rank", 0, 12, 0, 1, 2, 1, false, "<WarningMinLevelRequired>"},
        {"equal rank below the required level", 0, 12, 0, 2, 2, 5, false, "<WarningMinLevelRequired>"},
        {"higher rank whatever the level", 0, 12, 0, 3, 2, 60, true, ""},
        {"equal rank at the required level", 0, 12, 0, 2, 2, 1, true, ""},
        {"tickets are asked before the rank", 6, 601, 0, 0, 2, 1, false, "<NotEnoughTickets>"},
    };
    for (const auto& row : rows) {
        // Clears the text left by the row before. An allowed row expects an empty warning and
        // would otherwise read the previous refusal.
        warnings->Warning("", 3.0f);
        level.PlayThroughIndex = row.playthrough;
        level.Id = row.levelId;
        level.LootRank = row.lootRank;
        level.RequiredLevel = row.requiredLevel;
        handler->Player->SetTickets(row.tickets);
        boss->Rank = row.bossRank;
        // The method both answers and warns. At loot rank 2, a boss of rank 1 is refused, one of
        // rank 2 must also have the required level, and one of rank 3 passes even with 60
        // required.
        EXPECT_EQ(panel->CheckIfCanPlayLevelOrRaidLevel(), row.allowed) << row.name;
        EXPECT_EQ(Warning(), row.warning) << row.name;
    }
}

TEST_F(LevelLaunchTest, ThePlayRoadBuysHiresAndOpensTheLevelWithItsChoices) {
    panel->PlayButton();
    ASSERT_EQ(popups.PowerUps.size(), 1u);
    EXPECT_TRUE(panel->PlayButtonPressed());
    // A second press and a raid press while the road runs are refused silently.
    panel->PlayButton();
    // The raid shares the play road's lock: the press opens no raid popup and gives no warning
    // either.
    panel->RaidButton();
    EXPECT_EQ(popups.PowerUps.size(), 1u);
    EXPECT_TRUE(popups.Raids.empty());
    EXPECT_EQ(Warning(), "");

    // Takes 50 gold and 20 rubies. Confirming the popup is what sends the question for bosses;
    // pressing Play alone sends nothing.
    ConfirmPowerUps(50, 20);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(Url(0), "http://game.test/api/player/retrieve_bosses_for_hire");
    const auto asked =
        Wire::MessagePackSerializer::Deserialize<TO::BossForHire::RetrieveBossesForHireTO>(transport->SentAt(0).Data().Body);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->PlayerId, "p-1");
    EXPECT_EQ(asked->BossId, 3);

    AnswerBosses(0, {70, 71});
    ASSERT_EQ(bundles.Requests.size(), 1u);
    EXPECT_EQ(bundles.Requests[0].size(), 2u);
    // The offer is known by now, but the popup waits for the bundles of the bosses in it. Opening
    // it earlier would break the order this check holds.
    EXPECT_TRUE(popups.BossesForHire.empty());
    bundles.Arrive(0);
    ASSERT_EQ(popups.BossesForHire.size(), 1u);
    EXPECT_EQ(popups.OfferedBosses[0][1]->BossId, 71);

    // The choice travels through the handler and not through the callback, which says just yes or
    // no. So the handler's hire must be set before the callback is invoked.
    handler->HiredBoss = popups.OfferedBosses[0][1];
    popups.BossesForHire[0](true);
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(Url(1), "http://game.test/api/player/open_level");
    const auto sent = OpenLevelSent(1);
    EXPECT_EQ(sent.LevelId, 12);
    // Both power-ups are sent by id, in the order in which the popup reported them.
    EXPECT_EQ(sent.PowerUps, (std::vector<std::int32_t>{4, 9}));
    // No potion is equipped in this fixture, and -1 is how the request says so.
    EXPECT_EQ(sent.EquipedPotionId, -1);
    // The hire is on the boss as soon as the request is out, while the scene change below still
    // waits for the answer.
    ASSERT_TRUE(boss->HiredBoss);
    EXPECT_EQ(boss->HiredBoss->Id, 71);
    EXPECT_FALSE(GameSceneRequested());
    Accept(1);
    EXPECT_TRUE(GameSceneRequested());
    EXPECT_EQ(LevelManager::CurrentLevelPowerUps.Get(),
              (std::vector<Corvane::Level::LevelPowerUpType>{Corvane::Level::LevelPowerUpType::Health,
                                                             Corvane::Level::LevelPowerUpType::Loot}));
    // Success does not free the button, as the map is about to be left. A test that wants another
    // road after this one needs a new panel.
    EXPECT_TRUE(panel->PlayButtonPressed());
}

TEST_F(LevelLaunchTest, ACancelledHireGivesBackExactlyWhatThePopupTookAndForgetsTheHire) {
    // Two purchases of 3 rubies at half a point each earn 2 + 2 points, more than the 3 of 6 rubies.
    panel->PlayButton();
    ConfirmPowerUps(50, 6, 2);
    EXPECT_EQ(handler->Player->SoftCurrency(), 950);
    EXPECT_EQ(handler->Player->HardCurrency(), 94);
    // 3 rubies at half a point are 1.5, rounded to 2, and the two purchases make 40 + 2 + 2 = 44.
    EXPECT_EQ(handler->Player->VipData->VipPoints, 44);
    AnswerBosses(0, {70});
    bundles.Arrive(0);
    handler->HiredBoss = popups.OfferedBosses[0][0];
    popups.BossesForHire[0](false);
    EXPECT_EQ(handler->Player->SoftCurrency(), 1000);
    EXPECT_EQ(handler->Player->HardCurrency(), 100);
    // The refund must use the points reported by the popup. Converting the 6 rubies again would
    // take back 3 and leave the player with 41.
    EXPECT_EQ(handler->Player->VipData->VipPoints, 40);
    EXPECT_FALSE(panel->PlayButtonPressed());
    EXPECT_TRUE(panel->SelectedPowerUps().empty());
    EXPECT_FALSE(handler->HiredBoss);
    // The one request is the question for bosses. A cancelled hire must not open the level.
    EXPECT_EQ(transport->SentCount(), 1u);

    // The next road, on a level that takes no hired boss, starts without the old hire.
    handler->HiredBoss = popups.OfferedBosses[0][0];
    // The old hire is put back on the handler just above, to prove that the new road drops it by
    // itself. Bosses are still asked for on this level, but no popup follows.
    level.CanBossForHired = false;
    panel->PlayButton();
    popups.PowerUps.back()(true, {});
    AnswerBosses(1, {70});
    bundles.Arrive(1);
    // Still the one popup of the first road. The second goes straight from the arrived bundles to
    // its request.
    EXPECT_EQ(popups.BossesForHire.size(), 1u);
    ASSERT_EQ(transport->SentCount(), 3u);
    EXPECT_EQ(Url(2), "http://game.test/api/player/open_level");
    EXPECT_FALSE(boss->HiredBoss);
    // The list is present but empty, so neither the power-ups of the cancelled road nor an absent
    // field reach the server.
    EXPECT_TRUE(OpenLevelSent(2).PowerUps->empty());
}

TEST_F(LevelLaunchTest, RoadsThatSkipThePopupsOrFindNobodyToHire) {
    // Before the feature opens the level starts at once with no power-ups.
    handler->Player->Progression = {1101, 1102};
    panel->PlayButton();
    EXPECT_TRUE(popups.PowerUps.empty());
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(Url(0), "http://game.test/api/player/open_level");
    EXPECT_TRUE(OpenLevelSent(0).PowerUps->empty());

    // An event-track level skips them too and pays its tickets.
    auto* second = Platform::GameObject::Create("Map2")->AddComponent<MapPanel>();
    handler->Player->Progression = {1101, 1102, 1103, 1104, 1105};
    // Five tickets cover the price of 3. The request carries the price and not the player's
    // holding.
    handler->Player->SetTickets(5);
    level.PlayThroughIndex = 6;
    level.Id = 601;
    second->PlayButton();
    EXPECT_TRUE(popups.PowerUps.empty());
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(OpenLevelSent(1).Tickets, 3);

    // An empty offer starts the level without the boss-for-hire popup.
    auto* third = Platform::GameObject::Create("Map3")->AddComponent<MapPanel>();
    level.PlayThroughIndex = 0;
    level.Id = 12;
    third->PlayButton();
    popups.PowerUps.back()(true, {});
    // This is the third request of the test, after two opened levels. With nobody in the offer
    // there are no bundles to load, so the road goes on at once.
    AnswerBosses(2, {});
    EXPECT_TRUE(bundles.Requests.empty());
    EXPECT_TRUE(popups.BossesForHire.empty());
    ASSERT_EQ(transport->SentCount(), 4u);
    EXPECT_EQ(Url(3), "http://game.test/api/player/open_level");
}

// The open-level request's ticket price is the first entry naming the level; a price of 0 leaves the
// level paid in lucky charms, and a priced level of any playthrough pays tickets instead of charms.
TEST_F(LevelLaunchTest, TheFirstEntryNamingALevelPricesItsOpeningAndAPriceOfNoTicketsPaysInCharms) {
    // Before the popups' feature opens every level starts at once, so each press sends its request.
    handler->Player->Progression = {1101, 1102};
    // Enough for each price in the list, so the entry check never stops a row and the requests
    // alone tell the rows apart.
    handler->Player->SetTickets(20);
    // The order of entries is what is tested. 601 must cost 3 and not 8, and 602 must count as
    // free of tickets although its second entry asks 5.
    minigames->Levels = {{601, 3}, {601, 8}, {602, 0}, {602, 5}, {1103, 4}};
    const struct {
        const char* name;
        int playthrough;
        int levelId;
        int tickets;
        int luckyCharms;
    } rows[] = {
        {"two entries of one level: the first prices it", 6, 601, 3, 0},
        {"a first entry of no tickets: the level costs lucky charms", 6, 602, 0, 4},
        {"a priced campaign level pays tickets instead of charms", 0, 1103, 4, 0},
        {"a level no entry names costs lucky charms", 0, 12, 0, 4},
    };
    std::size_t sent = 0;
    for (const auto& row : rows) {
        level.PlayThroughIndex = row.playthrough;
        level.Id = row.levelId;
        // Selected anew for each row, so that a row paying in charms does not depend on what the
        // road before it left behind.
        LevelManager::LuckyCharmAmmountSelected = 4;
        // A panel stays locked once its road has sent the request, so each row presses Play on a
        // new one.
        auto* map = Platform::GameObject::Create(row.name)->AddComponent<MapPanel>();
        map->PlayButton();
        ASSERT_EQ(transport->SentCount(), sent + 1) << row.name;
        const TO::Level::OpenLevelTO request = OpenLevelSent(sent);
        EXPECT_EQ(request.LevelId, row.levelId) << row.name;
        EXPECT_EQ(request.Tickets, row.tickets) << row.name;
        // Tickets and charms exclude each other: in each row one of the two is 0. The 4 charms
        // selected are dropped from the request when the level has a ticket price.
        EXPECT_EQ(request.LuckyCharmSpent, row.luckyCharms) << row.name;
        ++sent;
    }
}

// The campaign's levels are numbered from 1101: a player who cleared 1101 to 1105 has cleared its fifth.
TEST_F(LevelLaunchTest, TheHirePopupsOpenOnceTheCampaignsFifthLevelIsCleared) {
    const struct {
        const char* name;
        std::vector<int> cleared;
        bool unlocked;
    } cases[] = {
        {"the campaign's first four levels", {1101, 1102, 1103, 1104}, false},
        {"the campaign's first five levels", {1101, 1102, 1103, 1104, 1105}, true},
        {"the bare place 5, no level of the game's", {5}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handler->Player->Progression = c.cleared;
        EXPECT_EQ(Corvane::GUI::Entry::LevelLaunch::BossForHireUnlocked(*handler->Player), c.unlocked);
    }
}

TEST_F(LevelLaunchTest, TheLocalGameStartsWithNoHireInsteadOfWaitingForOne) {
    // In the local game no server answers the question for bosses, and the test supplies no answer
    // either. A road that waited for one would never get to the scene.
    Assets::Scripts::Service::PlayerService::Instance()->SetMock(true);
    panel->PlayButton();
    ConfirmPowerUps(0, 0);
    EXPECT_TRUE(popups.BossesForHire.empty());
    EXPECT_TRUE(bundles.Requests.empty());
    Step(2);
    EXPECT_TRUE(GameSceneRequested());
    // The service is a single shared instance, so the flag has to be switched back or the tests
    // after this one would run the local game.
    Assets::Scripts::Service::PlayerService::Instance()->SetMock(false);
}

TEST_F(LevelLaunchTest, APlaythroughEndingUnderTheRoadRefundsInsteadOfStarting) {
    // The road must belong to a playthrough that is in the old list and not in the new one; index
    // 0 is the one that ends below.
    panel->CurrentPlaythroughIndex = 0;
    panel->PlayButton();
    ConfirmPowerUps(50, 20);
    AnswerBosses(0, {70});
    const Corvane::Players::PlaythroughClientUtil::PlaythroughList before{{0, "NormalName", ""}};
    // Nothing left to fall back to: the screen warns and stays.
    panel->OnPlaythroughsChanged(before, {});
    EXPECT_EQ(Warning(), "<PlaythroughHasEnded>");
    // The road has an open question at this point, so ending the playthrough also tells the popups
    // to close, exactly once.
    EXPECT_EQ(popups.Cancels, 1);
    EXPECT_EQ(panel->CurrentPlaythroughIndex, 0);
    EXPECT_TRUE(panel->CurrentPlaythroughChangedAutomatically());
    // The bundles come in after the road has ended. The late arrival must neither open the hire
    // popup nor start the level.
    bundles.Arrive(0);
    EXPECT_TRUE(popups.BossesForHire.empty());
    // The purchase took 20 rubies and gave 10 points, leaving 80 and 50. Both are back at 100 and
    // 40 although no popup was cancelled by hand.
    EXPECT_EQ(handler->Player->HardCurrency(), 100);
    EXPECT_EQ(handler->Player->VipData->VipPoints, 40);
    EXPECT_FALSE(panel->PlayButtonPressed());
    EXPECT_EQ(transport->SentCount(), 1u);

    // A request for a playthrough that is not offered leaves the shown one recorded.
    panel->ChangePlaythrough(4);
    EXPECT_EQ(panel->CurrentPlaythroughIndex, 0);
    // The flag goes up even when the change leads nowhere, so it must come down again by itself
    // within a few frames.
    EXPECT_TRUE(MapPanel::ChangingPlaythrough);
    Step(3);
    EXPECT_FALSE(MapPanel::ChangingPlaythrough);
}

TEST_F(LevelLaunchTest, APanelDestroyedWhileTheRoadWaitsIsNeverReached) {
    panel->PlayButton();
    ConfirmPowerUps(50, 20);
    // The first of three waits at which the panel disappears: the question for bosses is out and
    // its answer is pending. The answer then asks for no bundles.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    AnswerBosses(0, {70});
    EXPECT_TRUE(bundles.Requests.empty());

    auto* second = Platform::GameObject::Create("Map2")->AddComponent<MapPanel>();
    second->PlayButton();
    popups.PowerUps.back()(true, {});
    AnswerBosses(1, {70});
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    // Index 0 is the second panel's request, since the first panel was gone before it could ask
    // for bundles. The third panel's is therefore index 1.
    bundles.Arrive(0);
    EXPECT_TRUE(popups.BossesForHire.empty());

    auto* third = Platform::GameObject::Create("Map3")->AddComponent<MapPanel>();
    third->PlayButton();
    popups.PowerUps.back()(true, {});
    AnswerBosses(2, {70});
    bundles.Arrive(1);
    ASSERT_EQ(popups.BossesForHire.size(), 1u);
    Platform::Object::Destroy(third->GetGameObject());
    Step();
    // A confirmed hire from a popup that outlived its panel. It is followed by a second answer of
    // the power-up popup, to show that this older callback too finds nobody.
    popups.BossesForHire[0](true);
    popups.PowerUps.back()(false, {});
    // One question for bosses per panel, and no level opened by any of them.
    EXPECT_EQ(transport->SentCount(), 3u);
}

// The guild client as the level entry reaches it: each start as asked, its `started` kept.
class RecordingGuildRaidEntry final : public Corvane::GUI::Entry::IGuildRaidEntry {
public:
    // The fields stand in the order in which StartPlayGuildRaid fills them, as the entry is built
    // by position.
    struct Start {
        int LevelId = 0;
        int EquippedPotionId = 0;
        std::vector<int> PowerUpIds;
        int LuckyCharmSpent = 0;
        std::function<void()> Started;
    };
    std::vector<Start> Starts;
    // Keeps `started` without calling it, so a test can look at the state before the start is
    // taken and then invoke it. Nothing is sent or opened from here.
    void StartPlayGuildRaid(int levelId, int equippedPotionId, const std::vector<int>& powerUpIds, int luckyCharmSpent,
                            std::function<void()> started) override {
        Starts.push_back({levelId, equippedPotionId, powerUpIds, luckyCharmSpent, std::move(started)});
    }
};

TEST_F(LevelLaunchTest, AGuildRaidLevelIsStartedForTheGuildAndOpensOnlyOnceTheStartIsTaken) {
    RecordingGuildRaidEntry guild;
    // Declared after the recorder, so that it gives the slot back before the recorder is destroyed
    // at the end of the test.
    Corvane::Util::ScopedSlot<Corvane::GUI::Entry::IGuildRaidEntry*> installed(Corvane::GUI::Entry::IGuildRaidEntry::Current, &guild);
    // The number alone makes this a guild raid level; nothing else about the level is changed.
    level.Id = 10001;
    LevelManager::LuckyCharmAmmountSelected = 2;
    Corvane::GUI::Entry::LevelLaunch::OpenLevel(level, *boss, {&health, &loot}, {});
    EXPECT_EQ(transport->SentCount(), 0u) << "a guild raid level is never opened as a level of the map";
    ASSERT_EQ(guild.Starts.size(), 1u);
    EXPECT_EQ(guild.Starts[0].LevelId, 10001);
    EXPECT_EQ(guild.Starts[0].EquippedPotionId, -1);
    EXPECT_EQ(guild.Starts[0].PowerUpIds, (std::vector<int>{4, 9}));
    // The selected charms go along with the start, as they would in an ordinary request.
    EXPECT_EQ(guild.Starts[0].LuckyCharmSpent, 2);
    EXPECT_FALSE(GameSceneRequested());
    ASSERT_TRUE(guild.Starts[0].Started);
    guild.Starts[0].Started();
    EXPECT_TRUE(GameSceneRequested());
    // The ids must be in place when the scene opens, because the level reads its power-ups from
    // the manager and not from the guild's start.
    EXPECT_EQ(LevelManager::CurrentLevelPowerUpIds.Get(), (std::vector<int>{4, 9}));
}

TEST_F(LevelLaunchTest, AGuildRaidLevelWithoutAGuildClientOpensNothing) {
    // Another number in the guild raid range, this time with no client installed in the slot. The
    // road must stop with a log line instead of falling back to an ordinary open_level request.
    level.Id = 19999;
    Corvane::GUI::Entry::LevelLaunch::OpenLevel(level, *boss, {}, {});
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_FALSE(GameSceneRequested());
    EXPECT_TRUE(Platform::LogSink::Contains("no guild client to start the guild raid level 19999"));
}

// A map opened before its first frame sets its pointers up from the opening: its buttons are still
// bound once, so one tap on Raid opens one raid popup.
TEST_F(LevelLaunchTest, AMapOpenedBeforeItsFirstFrameOpensOneRaidPopupPerTap) {
    auto* pointers = Platform::GameObject::Create("Pointers")->AddComponent<Corvane::Followers::UIFollowTargetPointingHandler>();
    panel->References.MapFollowerHandler = Platform::ObjectRef<Corvane::Followers::UIFollowTargetPointingHandler>(pointers);
    auto* raid = Platform::GameObject::Create("RaidButton")->AddComponent<Corvane::UI::UIButtonEnhanced>();
    panel->RaidButtonEnhanced = Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>(raid);
    // Called before any frame has been stepped, so the opening runs ahead of the panel's own
    // start. Both ways lead through the set-up of the buttons, which must take effect once.
    panel->StartOpeningPanel();
    Step();
    ASSERT_TRUE(panel->HasStarted());
    // Enough charms, so that the tap is not diverted to the refill flow.
    boss->SetLuckyCharm(10);
    raid->OnClick();
    EXPECT_EQ(popups.Raids.size(), 1u);
}

TEST_F(LevelLaunchTest, TheRaidRoadChecksCharmsFirstThenRaisesItsEventsInOrder) {
    std::vector<std::string> events;
    // The events take plain function pointers, so the callbacks cannot capture the list and reach
    // it through this static pointer. It points to a local and is cleared at the end.
    static std::vector<std::string>* sink = nullptr;
    sink = &events;
    panel->OnRaidRewardCallback.Register(+[] { sink->push_back("reward callback"); });
    panel->OnRaidLevel.Register(+[](Corvane::Level::Level*) { sink->push_back("raid level"); });
    panel->OnRaidRewardCollected.Register(+[] { sink->push_back("collected"); });
    texts->Data["RaidSucessPopuptTitle"] = "Raided!";
    texts->Data["RaidSucessPopuptDescription"] = "Loot";

    // Short of charms: the refill flow comes before the entry check would refuse.
    playerAndBoss->LuckyCharmBase = 50;
    panel->_energyCost = 10;
    boss->SetLuckyCharm(5);
    // Rank 0 fails the entry check against loot rank 1, and 5 charms are short of the cost of 10.
    // With both wrong at once, the refill without a warning shows which is looked at first.
    boss->Rank = 0;
    panel->RaidButton();
    EXPECT_EQ(charmPopups.Refills.size(), 1u);
    EXPECT_EQ(Warning(), "");
    EXPECT_TRUE(popups.Raids.empty());

    // Exactly the cost is enough. The rank is still 0, so now the entry check gets its turn and
    // refuses.
    boss->SetLuckyCharm(10);
    panel->RaidButton();
    EXPECT_EQ(Warning(), "<WarningMinLevelRequired>");
    EXPECT_TRUE(popups.Raids.empty());

    boss->Rank = 1;
    panel->RaidButton();
    ASSERT_EQ(popups.Raids.size(), 1u);
    // A cancelled raid passes no rewards. The reward callback is raised all the same, but the
    // level does not count as raided and no rewards popup opens.
    popups.Raids[0](false, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"reward callback"}));
    EXPECT_TRUE(popups.RaidRewards.empty());

    // Possible on the same panel, because the cancel has freed the road.
    panel->RaidButton();
    auto rewards = std::make_shared<POCO::RewardInfo>();
    popups.Raids[1](true, rewards);
    ASSERT_EQ(popups.RaidRewards.size(), 1u);
    // The same object must arrive, so the popup shows the rewards the raid returned and not a copy
    // made on the way.
    EXPECT_EQ(popups.RaidRewards[0].Info, rewards);
    EXPECT_EQ(popups.RaidRewards[0].Title, "Raided!");
    EXPECT_EQ(popups.RaidRewards[0].Description, "Loot");
    popups.RaidRewards[0].Loaded();
    popups.RaidRewards[0].Collected();
    // The first entry is left from the cancelled raid. The successful one adds the other three,
    // and the collected event comes last, after the popup reports that the rewards were taken.
    EXPECT_EQ(events, (std::vector<std::string>{"reward callback", "reward callback", "raid level", "collected"}));
    sink = nullptr;
}

}  // namespace
