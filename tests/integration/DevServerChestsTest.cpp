// The mode's timed chests and shop on the development server, over loopback as a client would send
// them: a chest opens on the server clock and is collected once its time has passed (the developer's
// clock route moving the clock there), opening at once costs the rubies of the time left and never
// pays, the shop charges its cage and pack prices, the free cage comes once a server day, and every
// refused action stores nothing. The prices are those of the shipped content's configuration.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "net/records/base/ReturnPackage.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/TimedChestTO.h"
#include "net/records/pvp/TutorialTO.h"
#include "net/records/shop/BuyCageTO.h"
#include "net/records/shop/CoinsPackTO.h"
#include "platform/time/DateTime.h"
#include "support/DevServerClient.h"
#include "support/DevServerProcess.h"

namespace {

using TestSupport::DevServerClient;
using POCO::Multiplayer::ChestContent;
using POCO::Multiplayer::Rarity;
using POCO::Multiplayer::TimedChest;

// SetUp creates the player under this device name and Stored loads by it, so both have to use the
// same constant.
constexpr const char* ChestsDevice = "chests-device";
// A tick is 100 nanoseconds. The 64-bit type is needed: the 9000 seconds that five videos take off
// make 90,000,000,000 ticks, far beyond 32 bits.
constexpr std::int64_t TicksPerSecond = 10'000'000;

// Each test runs against its own server process with one new player. Arrange sets the starting
// state by storing a whole record, the test then posts to the routes, and Stored reads the result
// back, so expectations compare what the server holds and not a local copy. The clock and the
// player last for the whole test, which is why looped cases set their chests, rubies or minions
// anew before they act.
class DevServerChestsTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test's body, so the tests use playerId and
    // the running server without checking them again.
    void SetUp() override {
        ASSERT_TRUE(server.Start()) << server.Problem();
        playerId = client.Create(ChestsDevice, "Keeper");
        ASSERT_FALSE(playerId.empty());
    }
    // Loads the record anew on each call. Changing the returned object alters nothing on the
    // server until it is stored, as Arrange does.
    std::shared_ptr<POCO::PlayerModel> Stored() { return client.Load(ChestsDevice); }
    // Loads, edits and stores the whole record, so fields the callback leaves alone go back as
    // they were loaded. The asserts leave only this helper: the calling test runs on with the
    // failure recorded.
    void Arrange(const std::function<void(POCO::PlayerModel&)>& change) {
        auto player = Stored();
        ASSERT_TRUE(player);
        // The callbacks dereference MultiplayerData without checking it, so a record that has none
        // gets an empty one first.
        if (!player->MultiplayerData) player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        change(*player);
        ASSERT_EQ(server.StorePlayer(*player), 200);
    }
    // Sets the slot and the rarity and leaves the other fields at their defaults; a test that
    // needs an opening chest has to post start_chest_opening for it.
    static std::shared_ptr<TimedChest> Chest(std::int32_t slot, Rarity rarity) {
        auto chest = std::make_shared<TimedChest>();
        chest->SlotIndex = slot;
        chest->Rarity = rarity;
        return chest;
    }
    // Replaces the whole chest list, which drops whatever an earlier case left in it. Arrange runs
    // the callback at most once, so the vector can be moved out of its capture.
    void GiveChests(std::vector<std::shared_ptr<TimedChest>> chests) {
        Arrange([&](POCO::PlayerModel& p) { p.MultiplayerData->Chests.emplace(std::move(chests)); });
    }
    // Starting, collecting and collecting for rubies take the same request and differ only in the
    // last part of the route, which the action names.
    DevServerClient::Answer OnSlot(const std::string& action, std::int32_t slot) {
        TO::Multiplayer::TimedChestTO request;
        request.PlayerId = playerId;
        request.ChestSlotId = slot;
        return client.Post("api/multiplayer/" + action, request);
    }
    // The seconds travel as text and not as a number, so that a malformed body such as "12x"
    // reaches the server exactly as written.
    int AdvanceClock(const std::string& seconds) {
        return client.Post("api/dev/advance_clock", DevServerClient::Text(seconds)).Status;
    }
    // Null stands for an empty slot, and equally for a record without mode data or without a chest
    // list. Null entries in the list are passed over.
    std::shared_ptr<TimedChest> StoredChest(std::int32_t slot) {
        const auto player = Stored();
        if (!player || !player->MultiplayerData || !player->MultiplayerData->Chests) return nullptr;
        for (const auto& chest : *player->MultiplayerData->Chests) {
            if (chest && chest->SlotIndex == slot) return chest;
        }
        return nullptr;
    }
    // A missing record, missing mode data and a missing list all count as zero minions, so a new
    // player needs no special case.
    std::size_t StoredMinions() {
        const auto player = Stored();
        return player && player->MultiplayerData && player->MultiplayerData->Minions ? player->MultiplayerData->Minions->size() : 0;
    }

    // The client is built from the server, so the server has to be declared first. Destruction
    // runs in reverse and ends the client before the process it talks to.
    TestSupport::DevServerProcess server;
    DevServerClient client{server};
    std::string playerId;
};

// The common chest's 15 minutes are 900 seconds. After 899 it must still be refused, and the 2
// added next bring the total to 901, past the end.
TEST_F(DevServerChestsTest, AnOpenedChestIsCollectedOnlyOnceTheClockPassesItsEnd) {
    GiveChests({Chest(0, Rarity::Common)});
    ASSERT_EQ(OnSlot("start_chest_opening", 0).Status, 200);
    // Read back from the server, so the check covers the stored start and not merely the 200 that
    // answered it.
    const auto opening = StoredChest(0);
    ASSERT_TRUE(opening);
    EXPECT_TRUE(opening->OpeningStarted);

    EXPECT_EQ(OnSlot("collect_chest", 0).Status, 409) << "the common chest opens for 15 minutes";
    ASSERT_EQ(AdvanceClock("899"), 200);
    EXPECT_EQ(OnSlot("collect_chest", 0).Status, 409) << "a second before its end";
    ASSERT_EQ(AdvanceClock("2"), 200);
    const auto content = DevServerClient::Decode<ChestContent>(OnSlot("collect_chest", 0));
    ASSERT_TRUE(content);
    ASSERT_TRUE(content->Minions);
    EXPECT_EQ(content->Minions->size(), 1u);
    EXPECT_EQ(content->Rarity, Rarity::Common);
    EXPECT_FALSE(StoredChest(0)) << "the collected chest leaves its slot";
    EXPECT_EQ(StoredMinions(), 1u) << "its minion joins the stored inventory";
    EXPECT_EQ(OnSlot("collect_chest", 0).Status, 409) << "a slot collects once";
}

TEST_F(DevServerChestsTest, EachRarityOpensForItsConfiguredMinutes) {
    struct Case {
        const char* name;
        Rarity rarity;
        int minutes;
    };
    // Thirty seconds are kept in hand for the time the calls themselves take. The uncommon chest's
    // 60 minutes give 60 * 60 - 30 = 3570 seconds, still refused, and 31 more give 3601, past its
    // 3600.
    for (const Case& c : {Case{"uncommon", Rarity::Uncommon, 60}, Case{"rare", Rarity::Rare, 180}, Case{"epic", Rarity::Epic, 480}}) {
        SCOPED_TRACE(c.name);
        // The clock is not set back between the cases. Each new chest is started on the clock as
        // it then stands, so its minutes count from there.
        GiveChests({Chest(0, c.rarity)});
        ASSERT_EQ(OnSlot("start_chest_opening", 0).Status, 200);
        ASSERT_EQ(AdvanceClock(std::to_string(c.minutes * 60 - 30)), 200);
        EXPECT_EQ(OnSlot("collect_chest", 0).Status, 409) << "half a minute before its end";
        ASSERT_EQ(AdvanceClock("31"), 200);
        EXPECT_EQ(OnSlot("collect_chest", 0).Status, 200);
    }
}

TEST_F(DevServerChestsTest, AStartIsRefusedOnAnEmptyOrOpeningSlotAndWhileAnotherOpens) {
    GiveChests({Chest(0, Rarity::Common), Chest(1, Rarity::Common)});
    ASSERT_EQ(OnSlot("start_chest_opening", 0).Status, 200);
    // Kept from before the refused starts, so that a start which was refused but still rewrote the
    // end would show up below.
    const auto end = StoredChest(0)->EndDate;
    struct Case {
        const char* name;
        std::int32_t slot;
    };
    // The cases share one state: chest 0 opening, chest 1 locked and slot 3 without a chest.
    // Refusals change nothing, so their order does not matter.
    for (const Case& c : {Case{"an empty slot", 3}, Case{"the chest already opening", 0}, Case{"while another opens", 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OnSlot("start_chest_opening", c.slot).Status, 409);
    }
    EXPECT_EQ(StoredChest(0)->EndDate.Ticks(), end.Ticks()) << "a refused start moves no end";
    EXPECT_FALSE(StoredChest(1)->OpeningStarted);

    // Chest 0 is past its 900 seconds but was never collected and still sits in its slot. The
    // start of chest 1 therefore shows that the passed end is enough to free the way.
    ASSERT_EQ(AdvanceClock("901"), 200);
    EXPECT_EQ(OnSlot("start_chest_opening", 1).Status, 200) << "a chest past its end no longer blocks the next";
}

TEST_F(DevServerChestsTest, OpeningNowCostsTheRubiesOfTheTimeLeftAndNeverPays) {
    // 6 rubies a 60-minute window: a locked common chest waits its whole 15 minutes, 1.5 rounded up.
    struct Case {
        const char* name;
        std::int32_t rubies;
        int status;
        std::int32_t rubiesAfter;
    };
    for (const Case& c : {Case{"exactly the price", 2, 200, 0}, Case{"a ruby short", 1, 409, 1}}) {
        SCOPED_TRACE(c.name);
        GiveChests({Chest(0, Rarity::Common)});
        // This second Arrange loads the record that GiveChests has just stored, so the chest is
        // still there when the rubies are set.
        Arrange([&](POCO::PlayerModel& p) { p.HardCurrency = c.rubies; });
        EXPECT_EQ(OnSlot("collect_chest_with_hard_currency", 0).Status, c.status);
        EXPECT_EQ(Stored()->HardCurrency, c.rubiesAfter);
        // One comparison covers both outcomes: the chest has left its slot exactly when the
        // opening was accepted, and a refused one leaves it in place.
        EXPECT_EQ(StoredChest(0) == nullptr, c.status == 200);
    }

    GiveChests({Chest(0, Rarity::Common)});
    Arrange([](POCO::PlayerModel& p) { p.HardCurrency = 50; });
    ASSERT_EQ(OnSlot("start_chest_opening", 0).Status, 200);
    // The chest ended after 900 seconds, so 2700 seconds lie past its end. Taken as a negative
    // time left at 6 rubies an hour, that would be a price of -4.5 and would raise the balance; 50
    // must stay 50.
    ASSERT_EQ(AdvanceClock("3600"), 200);
    const auto content = DevServerClient::Decode<ChestContent>(OnSlot("collect_chest_with_hard_currency", 0));
    ASSERT_TRUE(content);
    EXPECT_EQ(Stored()->HardCurrency, 50) << "a chest long past its end costs nothing and gives no rubies";
}

// An epic chest opens for 480 minutes and five videos of 30 minutes take off 150, so its end still
// lies ahead after the last of them and no reduction is cut short.
TEST_F(DevServerChestsTest, AVideoBringsTheOpeningChestsEndForwardUpToTheDaysVideos) {
    GiveChests({Chest(0, Rarity::Epic)});
    ASSERT_EQ(OnSlot("start_chest_opening", 0).Status, 200);
    const auto end = StoredChest(0)->EndDate.Ticks();
    for (int video = 1; video <= 5; ++video) {
        ASSERT_EQ(client.Post("api/multiplayer/reduce_video_reward_cooldown", DevServerClient::Text(playerId)).Status, 200)
            << video;
    }
    EXPECT_EQ(client.Post("api/multiplayer/reduce_video_reward_cooldown", DevServerClient::Text(playerId)).Status, 409)
        << "five videos a day";
    // Read after the refused sixth video, so the difference of exactly 9000 seconds also shows
    // that the refusal moved nothing.
    EXPECT_EQ(end - StoredChest(0)->EndDate.Ticks(), 5 * 1800 * TicksPerSecond);
}

TEST_F(DevServerChestsTest, ACageCostsItsLeaguePriceAndGivesItsMinions) {
    // Cage 1: base 60 rubies, a quarter more each league above the first: 90 in league 3.
    struct Case {
        const char* name;
        std::int32_t cage;
        std::int32_t rubies;
        int status;
        std::int32_t rubiesAfter;
        std::size_t minions;
    };
    // The quarter is taken of the base price: 60 + 2 * 15 = 90. Compounded, it would be 93.75, and
    // the first case would be refused. The last case holds far more rubies than the price, so its
    // refusal comes from the unknown cage and not from the purse.
    for (const Case& c : {Case{"exactly the price", 1, 90, 200, 0, 1}, Case{"a ruby short", 1, 89, 409, 89, 0},
                          Case{"a cage the shop lacks", 9, 1000, 409, 1000, 0}}) {
        SCOPED_TRACE(c.name);
        Arrange([&](POCO::PlayerModel& p) {
            p.HardCurrency = c.rubies;
            p.MultiplayerData->League = 3;
            // Emptied for each case; otherwise the minion bought in the first would still be
            // counted in the two refused ones.
            p.MultiplayerData->Minions.emplace();
        });
        TO::Multiplayer::BuyCageTO buy;
        buy.PlayerId = playerId;
        buy.CageId = c.cage;
        const auto answer = client.Post("api/multiplayer/buy_cage", buy);
        EXPECT_EQ(answer.Status, c.status);
        EXPECT_EQ(Stored()->HardCurrency, c.rubiesAfter);
        EXPECT_EQ(StoredMinions(), c.minions);
        // The contents are decoded for the accepted purchase alone; a refused one is judged by its
        // status and by what is stored.
        if (c.status == 200) {
            const auto content = DevServerClient::Decode<ChestContent>(answer);
            ASSERT_TRUE(content && content->Minions);
            EXPECT_EQ(content->Minions->size(), c.minions);
        }
    }
}

TEST_F(DevServerChestsTest, ASoulStonePackTakesItsGoldAndAnswersItsSoulStones) {
    // Pack 1: 100 soul stones for 1000 gold.
    Arrange([](POCO::PlayerModel& p) {
        // SoftCurrency holds the gold and Coins the soul stones. Starting with 5 soul stones tells
        // the answer, which carries the pack's 100, from the stored total of 105.
        p.SoftCurrency = 1000;
        p.MultiplayerData->Coins = 5;
    });
    TO::Multiplayer::CoinsPackTO buy;
    buy.PlayerId = playerId;
    buy.PackId = 1;
    const auto content = DevServerClient::Decode<ChestContent>(client.Post("api/multiplayer/buy_coins_pack", buy));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->Coins, 100);
    EXPECT_EQ(Stored()->SoftCurrency, 0);
    EXPECT_EQ(Stored()->MultiplayerData->Coins, 105);

    EXPECT_EQ(client.Post("api/multiplayer/buy_coins_pack", buy).Status, 409) << "no gold left";
    buy.PackId = 77;
    // With 100000 gold in hand a shortage cannot be the reason for the refusal, which leaves the
    // unknown pack.
    Arrange([](POCO::PlayerModel& p) { p.SoftCurrency = 100000; });
    EXPECT_EQ(client.Post("api/multiplayer/buy_coins_pack", buy).Status, 409) << "a pack the shop lacks";
    EXPECT_EQ(Stored()->SoftCurrency, 100000);
}

TEST_F(DevServerChestsTest, TheFreeCageComesOnceAServerDay) {
    const auto free = [&] { return client.Post("api/multiplayer/free_daily_cage", DevServerClient::Text(playerId)).Status; };
    ASSERT_EQ(free(), 200);
    EXPECT_EQ(StoredMinions(), 1u);
    EXPECT_EQ(free(), 409) << "the same server day";
    // A full day of 86400 seconds leads from any hour into the next day, so the result does not
    // depend on the time at which the test runs.
    ASSERT_EQ(AdvanceClock("86400"), 200);
    EXPECT_EQ(free(), 200) << "the next server day";
    EXPECT_EQ(StoredMinions(), 2u);
}

// The exclusive minion waits once the free cage's tutorial is first recorded, for a player who may
// already hold epic minions (the rematch tutorial's); it is given once: its waiting flag cleared, its
// skin recorded, and neither a sale of it nor the tutorial recorded again arms it anew.
TEST_F(DevServerChestsTest, TheExclusiveMinionIsGivenOncePerPlayer) {
    using POCO::Multiplayer::Tutorial;
    const auto give = [&] { return client.Post("api/multiplayer/give_exclusive_minion", DevServerClient::Text(playerId)); };
    const auto record = [&](const char* action, Tutorial tutorial) {
        TO::Multiplayer::TutorialTO request;
        request.PlayerId = playerId;
        request.Tutorial = tutorial;
        return client.Post(std::string("api/multiplayer/") + action, request).Status;
    };
    // A refusal is the answer's business error, which the client's popup takes on its own path.
    const auto refusal = [&] {
        // The refusal is read from the answer's body and not from its status. An answer that
        // cannot be decoded and one without an error both give "no refusal", which matches neither
        // expected text.
        const auto answer = DevServerClient::Decode<ChestContent>(give());
        return answer && answer->Error ? *answer->Error : std::string("no refusal");
    };
    EXPECT_EQ(refusal(), "OfferUnavailable") << "no exclusive minion waits yet";
    ASSERT_EQ(record("get_tutorial_chest", Tutorial::RematchFight), 200);
    // The baseline for the later counts: 3 minions here, 4 once the exclusive one is given, and 3
    // again after its sale.
    const std::size_t rematch = StoredMinions();
    ASSERT_EQ(rematch, 3u) << "the rematch's epic minions";
    ASSERT_EQ(record("finish_tutorial", Tutorial::FreeChest), 200);
    ASSERT_TRUE(Stored()->MultiplayerData->MinionSkinToCollect);

    const auto content = DevServerClient::Decode<ChestContent>(give());
    ASSERT_TRUE(content && content->Minions);
    ASSERT_EQ(content->Minions->size(), 1u);
    EXPECT_EQ((*content->Minions)[0]->Rarity, Rarity::Epic);
    // The id is kept because the sale below has to name exactly this minion among the four epic or
    // other ones held.
    const std::int32_t given = (*content->Minions)[0]->Id;
    auto stored = Stored();
    EXPECT_FALSE(stored->MultiplayerData->MinionSkinToCollect) << "the flag is cleared as it is given";
    ASSERT_TRUE(stored->MultiplayerData->MinionSkins);
    EXPECT_EQ(stored->MultiplayerData->MinionSkins->size(), 1u);
    EXPECT_EQ(StoredMinions(), rematch + 1);
    EXPECT_EQ(refusal(), "OfferAlreadyBought") << "given once";

    // Sold, and the tutorial recorded again: still given.
    TO::Multiplayer::CachedActionsTO sale;
    sale.PlayerId = playerId;
    auto action = std::make_shared<POCO::Multiplayer::CachedAction>();
    action->ActionType = POCO::Multiplayer::CachedAction::Type::SELL_MINION;
    // The argument map carries the id of the minion to sell under MINION_ID.
    action->Args = std::map<POCO::Multiplayer::CachedAction::Arg, std::int32_t>{{POCO::Multiplayer::CachedAction::Arg::MINION_ID, given}};
    sale.Actions.emplace().push_back(action);
    ASSERT_EQ(client.Post("api/multiplayer/process_cached_actions", sale).Status, 200);
    ASSERT_EQ(record("finish_tutorial", Tutorial::FreeChest), 200);
    stored = Stored();
    EXPECT_FALSE(stored->MultiplayerData->MinionSkinToCollect);
    // The flag is forced on in the stored record. The refusal that follows can then not come from
    // a cleared flag, so it has to rest on something else that was stored when the minion was
    // given.
    Arrange([](POCO::PlayerModel& p) { p.MultiplayerData->MinionSkinToCollect = true; });
    EXPECT_EQ(refusal(), "OfferAlreadyBought") << "a flag set again does not give it twice";
    EXPECT_EQ(StoredMinions(), rematch) << "the sold minion gone, none given again";
}

// The mode's tutorials: each recorded once, and the introduction's and the rematch's chests given once
// each; another tutorial gives none.
TEST_F(DevServerChestsTest, EachModeTutorialIsRecordedOnceAndOnlyTwoGiveAChestOnce) {
    using POCO::Multiplayer::Tutorial;
    const auto send = [&](const char* action, Tutorial tutorial) {
        TO::Multiplayer::TutorialTO request;
        request.PlayerId = playerId;
        request.Tutorial = tutorial;
        return client.Post(std::string("api/multiplayer/") + action, request);
    };
    ASSERT_EQ(send("finish_tutorial", Tutorial::Interface).Status, 200);
    // Recording a tutorial again is answered with 200, not with a refusal. The list compared below
    // shows that the repeat added no second entry.
    ASSERT_EQ(send("finish_tutorial", Tutorial::Interface).Status, 200);
    ASSERT_EQ(send("finish_tutorial", Tutorial::WinStreak).Status, 200);
    EXPECT_EQ(send("finish_tutorial", Tutorial::None).Status, 409);
    const auto player = Stored();
    ASSERT_TRUE(player && player->MultiplayerData && player->MultiplayerData->Tutorials);
    // The comparison includes the order: tutorials stand in the order in which they were first
    // recorded, and the refused None is absent.
    EXPECT_EQ(*player->MultiplayerData->Tutorials, (std::vector<Tutorial>{Tutorial::Interface, Tutorial::WinStreak}));
    struct Row {
        Tutorial tutorial;
        int first;
        int again;
        std::size_t given;  // minions in the first answer
    };
    // The interface's one minion; the rematch's three, so that its editor steps find minions 0 to 3.
    const Row rows[] = {{Tutorial::Interface, 200, 409, 1}, {Tutorial::RematchFight, 200, 409, 3}, {Tutorial::WinStreak, 409, 409, 0}};
    // A running total of what the chests have given. From 0 it goes to 1 after the interface's
    // chest and to 4 after the rematch's, and the last row leaves it at 4.
    std::size_t minions = StoredMinions();
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.tutorial));
        const auto first = send("get_tutorial_chest", row.tutorial);
        EXPECT_EQ(first.Status, row.first);
        if (row.first == 200) {
            const auto content = DevServerClient::Decode<ChestContent>(first);
            ASSERT_TRUE(content && content->Minions);
            EXPECT_EQ(content->Minions->size(), row.given);
            minions += row.given;
            EXPECT_EQ(StoredMinions(), minions);
        }
        // The second request must change neither the stored minions nor, for a tutorial without a
        // chest, the refusal.
        EXPECT_EQ(send("get_tutorial_chest", row.tutorial).Status, row.again);
        EXPECT_EQ(StoredMinions(), minions);
    }
}

// The interface tutorial has the player equip a formation from its chest, the rematch swap to a second
// one: each chest brings one, a cell for each of four archetypes, stored with the player's formations.
TEST_F(DevServerChestsTest, EachTutorialChestBringsAFormationOfItsOwn) {
    using POCO::Multiplayer::Tutorial;
    const auto send = [&](Tutorial tutorial) {
        TO::Multiplayer::TutorialTO request;
        request.PlayerId = playerId;
        request.Tutorial = tutorial;
        return client.Post("api/multiplayer/get_tutorial_chest", request);
    };
    // The number is the size of the stored formation list after that chest. The rematch expects 2
    // because the interface's formation is already there, so the order of the pairs matters.
    for (const auto& [tutorial, stored] : {std::pair{Tutorial::Interface, 1u}, std::pair{Tutorial::RematchFight, 2u}}) {
        SCOPED_TRACE(static_cast<int>(tutorial));
        const auto content = DevServerClient::Decode<ChestContent>(send(tutorial));
        ASSERT_TRUE(content && content->Formations);
        ASSERT_EQ(content->Formations->size(), 1u);
        const auto& formation = (*content->Formations)[0];
        ASSERT_TRUE(formation && formation->Cells);
        EXPECT_FALSE(formation->Cells->empty());
        // A cell takes only its own archetype's minion, and an equipped formation never asks for any.
        std::vector<POCO::Multiplayer::MinionArchetype> asked;
        for (const auto& cell : *formation->Cells) {
            ASSERT_TRUE(cell);
            EXPECT_NE(cell->Archetype, POCO::Multiplayer::MinionArchetype::ANY);
            // Counted before the archetype is added to the list, so a cell is compared with the
            // earlier cells and not with itself.
            EXPECT_EQ(std::count(asked.begin(), asked.end(), cell->Archetype), 0) << "one cell per archetype";
            asked.push_back(cell->Archetype);
        }
        const auto player = Stored();
        ASSERT_TRUE(player && player->MultiplayerData && player->MultiplayerData->Formations);
        ASSERT_EQ(player->MultiplayerData->Formations->size(), stored);
        // The new formation is appended, so the last stored one must carry the id that the answer
        // gave.
        EXPECT_EQ(player->MultiplayerData->Formations->back()->Id, formation->Id);
    }
}

// A move of 0 seconds reads the clock without changing it; this gives the time before the day's
// move.
TEST_F(DevServerChestsTest, TheClocksAnswerCarriesTheMovedTime) {
    const auto before = DevServerClient::Decode<POCO::Misc::ReturnPackage>(
        client.Post("api/dev/advance_clock", DevServerClient::Text("0")));
    const auto after = DevServerClient::Decode<POCO::Misc::ReturnPackage>(
        client.Post("api/dev/advance_clock", DevServerClient::Text("86400")));
    ASSERT_TRUE(before && after);
    // Whole seconds, the rest cut off by the integer division. Up to a minute beyond the day is
    // allowed, because the clock also runs during the calls.
    const std::int64_t moved = (after->ServerTime - before->ServerTime) / TicksPerSecond;
    EXPECT_GE(moved, 86400);
    EXPECT_LT(moved, 86400 + 60);
}

TEST_F(DevServerChestsTest, TheClockStartsAtTheMomentItIsGivenAndRefusesOneThatIsNoDate) {
    struct Start {
        const char* arg;
        Platform::DateTime moment;
    };
    // The three forms cover a date with a time, a date alone, which means midnight, and 29
    // February of a leap year. All are taken as UTC.
    for (const Start& start : {Start{"2026-01-10T12:00", Platform::DateTime(2026, 1, 10, 12, 0, 0, Platform::DateTimeKind::Utc)},
                               Start{"2031-02-28", Platform::DateTime(2031, 2, 28, 0, 0, 0, Platform::DateTimeKind::Utc)},
                               Start{"2028-02-29T23:59", Platform::DateTime(2028, 2, 29, 23, 59, 0, Platform::DateTimeKind::Utc)}}) {
        SCOPED_TRACE(start.arg);
        // The server that SetUp started is replaced by one with the new start; the same client
        // goes on to talk to it.
        ASSERT_TRUE(server.Restart({"--clock-start", start.arg})) << server.Problem();
        const auto answer = DevServerClient::Decode<POCO::Misc::ReturnPackage>(
            client.Post("api/dev/advance_clock", DevServerClient::Text("0")));
        ASSERT_TRUE(answer);
        // The clock runs on from the start, by no more than the run itself has taken.
        EXPECT_GE(answer->ServerTime, start.moment.Ticks());
        EXPECT_LT(answer->ServerTime, start.moment.Ticks() + 3600 * TicksPerSecond);
    }
    // Impossible days, months, hours and years stand beside wrong forms: a one-digit month, a
    // blank in place of the T, a word and an empty argument.
    for (const char* bad : {"2026-02-30", "2026-13-01", "2026-1-10", "2026-01-10T24:00", "2026-01-10 12:00", "0000-01-01", "soon", ""}) {
        SCOPED_TRACE(bad);
        // A process object of its own for each bad argument, so the fixture's server plays no part
        // in the refused start.
        TestSupport::DevServerProcess refused;
        EXPECT_FALSE(refused.Start({"--clock-start", bad}));
    }
}

TEST_F(DevServerChestsTest, TheClockMovesOnlyForwardByWholeSecondsWithTheDeveloperOption) {
    // The body must be plain digits. 31622401 is one second more than 366 days, the move that the
    // next test makes repeatedly, and the twelve-digit form is refused although its value is only
    // 60.
    for (const char* body : {"-5", "abc", "12x", "", " 5", "5 ", "+5", "0x10", "1e3", "31622401", "000000000060"}) {
        SCOPED_TRACE(body);
        EXPECT_EQ(AdvanceClock(body), 400);
    }
    // The option is set before the restart, so that the new process starts without it. The test
    // asks only that the move is not accepted and leaves the refusing status open.
    server.Developer = false;
    ASSERT_TRUE(server.Restart()) << server.Problem();
    EXPECT_NE(AdvanceClock("60"), 200);
}

// A year at a time, fifty moves at once: the moves add up to the last year the date type holds and
// stop there, and no answer ever carries a time past 9999-12-31.
TEST_F(DevServerChestsTest, TheClocksMovesStopWithinTheDateTypesRangeInTotal) {
    constexpr std::int64_t LastTick = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    const std::string year = std::to_string(366 * 24 * 3600);
    int accepted = 0;
    int refused = 0;
    std::int64_t latest = 0;
    // The loop ends with the first wave that holds a refusal. The bound of 400 waves, or 20,000
    // moves, is well above the roughly 8,000 that fit and keeps a clock that never refuses from
    // looping without end.
    for (int wave = 0; wave < 400 && refused == 0; ++wave) {
        std::vector<std::shared_ptr<Platform::HttpRequest>> moves;
        // All fifty are sent before any is waited for, so they meet on the server. A check of the
        // range made apart from the move itself could let several through together near the end.
        for (int i = 0; i < 50; ++i) moves.push_back(client.Send("api/dev/advance_clock", DevServerClient::Text(year)));
        client.Settle();
        for (const auto& move : moves) {
            ASSERT_TRUE(move->IsDone());
            if (move->Status() == 409) {
                ++refused;
                continue;
            }
            ASSERT_EQ(move->Status(), 200);
            ++accepted;
            const auto answer = DevServerClient::Decode<POCO::Misc::ReturnPackage>({move->Status(), move->Body()});
            ASSERT_TRUE(answer);
            // The highest time is kept, since the answers of one wave need not come in the order
            // in which they were sent.
            latest = std::max(latest, answer->ServerTime);
        }
    }
    // From 2027 to the end of 9998 lie about 7,970 years.
    EXPECT_GT(accepted, 7000);
    EXPECT_GT(refused, 0);
    EXPECT_LE(latest, LastTick);
    EXPECT_EQ(client.Post("api/dev/advance_clock", DevServerClient::Text(year)).Status, 409);
    // The last year's days go by one at a time until they too are refused.
    int days = 0;
    while (days < 400 && client.Post("api/dev/advance_clock", DevServerClient::Text("86400")).Status == 200) ++days;
    // A move of 366 days has just been refused, so fewer than 366 single days can remain before
    // the last date.
    EXPECT_LT(days, 366);
    EXPECT_EQ(client.Post("api/dev/advance_clock", DevServerClient::Text("86400")).Status, 409);
    // The clock still answers as a date: a player loads and the answer's time lies within the range.
    const auto still = DevServerClient::Decode<POCO::Misc::ReturnPackage>(client.Post("api/dev/advance_clock", DevServerClient::Text("0")));
    ASSERT_TRUE(still);
    // A refused move must not set the clock back either, so the time now is at least the latest
    // one answered.
    EXPECT_GE(still->ServerTime, latest);
    EXPECT_LE(still->ServerTime, LastTick);
}

}  // namespace
