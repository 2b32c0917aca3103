// The timed chests' actions against a scripted server: what each answer changes on the client, the
// chest being the one its slot holds when the answer comes, one request at a time, and the
// one-at-a-time opening rule ending with the opening itself.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/TimedChestTO.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "support/ServicePipelineFixture.h"

namespace {

using Corvane::Multiplayer::ChestGUIUtil;
using POCO::Multiplayer::ChestState;
using POCO::Multiplayer::Rarity;
using POCO::Multiplayer::TimedChest;

// Notes the minion count of each content handed over, so a test can tell both how often rewards
// were paid and how large each was. The other two members of the interface do nothing here, and
// GetMultiplayerMinions answers null.
class RecordingRewards : public Corvane::Players::IMultiplayerRewards {
public:
    std::vector<std::size_t> Added;  // minions of each content added
    void AddNewContent(const POCO::Multiplayer::ChestContent& content) override {
        // A content without a minion list is noted as 0, so the entry still proves that the call
        // came.
        Added.push_back(content.Minions ? content.Minions->size() : 0);
    }
    void AddNewUpgradeBoxes(const std::vector<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>&) override {}
    std::shared_ptr<Corvane::Multiplayer::MultiplayerInventory> GetMultiplayerMinions(
        const std::shared_ptr<POCO::Multiplayer::MultiplayerData>&) override {
        return nullptr;
    }
};

// Keeps the shown states in the order of the calls. A test has to point ChestGUIUtil::Views here
// before anything is recorded; the tests that leave it alone check the records and the requests
// instead.
class RecordingViews : public Corvane::Multiplayer::ITimedChestViews {
public:
    std::vector<std::pair<std::int32_t, ChestState>> States;
    int Closed = 0;
    void ShowChestState(std::int32_t slot, ChestState state) override { States.emplace_back(slot, state); }
    void CloseChestPopup() override { ++Closed; }
    void OpenShop() override {}
};

// Each test follows one path: call an action, read the request it queued by index, answer that
// request by hand, then Step some frames so the answer is handled. Because the answer waits for
// the test, the state between tap and answer can be checked or changed.
class ChestGUIUtilActionsTest : public TestSupport::ServicePipelineFixture {
protected:
    void SetUp() override {
        ServicePipelineFixture::SetUp();
        // ChestGUIUtil keeps its state in statics, which outlive a test. Without this a mark such
        // as CurrentChestUnlocking, left by one test, would decide what the next one may do.
        ChestGUIUtil::Reset();
        // End dates are compared tick for tick after several frames, so the time must come from a
        // clock that moves when a test moves it, not from the machine's.
        clock = Platform::GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        auto config = std::make_shared<Corvane::Multiplayer::MultiplayerConfiguration>();
        // These numbers carry the expectations below: 10 rubies for 60 minutes makes 90 minutes
        // cost 15, and one video takes 600 seconds off a wait.
        config->OpenChestHardCurrencyCost = 10;
        config->OpenChestMinutesTimeWindow = 60;
        config->SecondsToReducePerVideo = 600;
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(config);
        auto chests = std::make_shared<Corvane::Multiplayer::TimedChestConfigAsset>();
        Corvane::Multiplayer::TimedChestData rare;
        // Rare is the sole rarity configured, and AddChest gives its chests the same one. A chest
        // of another rarity would find no opening time here.
        rare.Rarity = Rarity::Rare;
        rare.MinutesToOpen = 90;
        chests->TimedChests.push_back(rare);
        Corvane::Util::Alias::Set<Corvane::Multiplayer::TimedChestConfigAsset>(chests);

        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "p1";
        players->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        // Creates the empty chest list. AddChest and Chests() dereference it without a check, so
        // it has to exist before either is called.
        players->Player->MultiplayerData->Chests.emplace();
        Corvane::Players::IMultiplayerRewards::Current = &rewards;
    }
    void TearDown() override {
        ChestGUIUtil::Reset();
        // The rewards object is a member of the fixture and is destroyed with it, while Current is
        // static. Clearing it here keeps the pointer from outliving its object.
        Corvane::Players::IMultiplayerRewards::Current = nullptr;
        ServicePipelineFixture::TearDown();
        Corvane::Util::Alias::Release();
    }
    // The end is set relative to the server clock, and a negative secondsLeft puts it in the past.
    // The list holds shared pointers, so the returned reference stays valid when more chests are
    // added, but not once the chest has left the list and its last owner is gone.
    TimedChest& AddChest(std::int32_t slot, bool opening = false, int secondsLeft = 0) {
        auto chest = std::make_shared<TimedChest>();
        chest->SlotIndex = slot;
        chest->Rarity = Rarity::Rare;
        chest->OpeningStarted = opening;
        chest->EndDate = clock->Now.AddSeconds(secondsLeft);
        players->Player->MultiplayerData->Chests->push_back(chest);
        return *chest;
    }
    std::size_t Chests() const { return players->Player->MultiplayerData->Chests->size(); }
    // A ReturnPackage with its default values is what the actions take as a yes.
    static std::vector<std::uint8_t> Accepted() { return Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{}); }
    // The minion list is created even for a count of 0, which sends an empty list and not an
    // absent one.
    static std::vector<std::uint8_t> Content(std::size_t minions) {
        POCO::Multiplayer::ChestContent content;
        content.Minions.emplace();
        for (std::size_t i = 0; i < minions; ++i) content.Minions->push_back(std::make_shared<POCO::Multiplayer::Minion>());
        return Wire::MessagePackSerializer::Serialize(content);
    }
    // Decodes the body of the queued request, so the check covers the slot that really goes over
    // the wire and not the argument of the call.
    std::int32_t SentSlot(std::size_t index) {
        return Wire::MessagePackSerializer::Deserialize<TO::Multiplayer::TimedChestTO>(transport->SentAt(index).Data().Body)
            ->ChestSlotId;
    }

    TestSupport::FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
    RecordingRewards rewards;
    RecordingViews views;
};

// The expected end is the server clock plus the rarity's configured time, 90 * 60 = 5,400 seconds.
// The record, the mark of the running opening and the view are all checked after the answer, since
// a refused request must leave no trace of an opening.
TEST_F(ChestGUIUtilActionsTest, AnAcceptedUnlockEndsTheRaritysTimeAfterTheServerClock) {
    TimedChest& chest = AddChest(1);
    ChestGUIUtil::Views = &views;
    ChestGUIUtil::StartUnlockChest(1);
    // An ASSERT, because the following lines read request 0 and make no sense if none was queued.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/start_chest_opening");
    EXPECT_EQ(SentSlot(0), 1);
    EXPECT_FALSE(chest.OpeningStarted) << "nothing changes before the answer";

    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Accepted()));
    // Answer merely supplies the response; the frames run here let the waiting request pick it up
    // and apply it.
    Step(5);
    EXPECT_TRUE(chest.OpeningStarted);
    EXPECT_EQ(chest.EndDate.Ticks(), clock->Now.AddSeconds(90 * 60).Ticks());
    EXPECT_EQ(ChestGUIUtil::CurrentChestUnlocking, 1);
    // The chest in slot 1 now has its whole 5,400 seconds to wait, which blocks the unlocking of
    // another.
    EXPECT_FALSE(ChestGUIUtil::CanBeUnlockChest());
    ASSERT_EQ(views.States.size(), 1u);
    EXPECT_EQ(views.States[0], std::make_pair(1, ChestState::UNLOCKING));
}

// RequestRunning takes no slot: one flag covers the chests as a whole. It goes up with the first
// tap and comes down when the answer has been handled, not when it arrives.
TEST_F(ChestGUIUtilActionsTest, ASecondTapWhileTheRequestRunsSendsNothing) {
    AddChest(0);
    AddChest(1);
    ChestGUIUtil::StartUnlockChest(0);
    ChestGUIUtil::StartUnlockChest(0);
    ChestGUIUtil::CollectChestWithHardCurrency(1);
    EXPECT_EQ(transport->SentCount(), 1u);
    EXPECT_TRUE(ChestGUIUtil::RequestRunning());
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Accepted()));
    Step(5);
    EXPECT_FALSE(ChestGUIUtil::RequestRunning());
}

// The answer finds its chest through the slot it was asked for and looks at Views when it comes.
// An action that kept the view pointer from the tap would still write to the closed popup, and the
// empty States list would show it.
TEST_F(ChestGUIUtilActionsTest, AnAnswerAfterThePopupWentChangesTheRecordOfItsSlotAlone) {
    TimedChest& first = AddChest(0);
    TimedChest& other = AddChest(1);
    ChestGUIUtil::Views = &views;
    ChestGUIUtil::StartUnlockChest(0);
    ChestGUIUtil::Views = nullptr;  // the popup closed meanwhile
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Accepted()));
    Step(5);
    EXPECT_TRUE(first.OpeningStarted);
    EXPECT_FALSE(other.OpeningStarted);
    EXPECT_TRUE(views.States.empty());
}

// The end itself still blocks: with 0 seconds left no other chest may be unlocked, with -1 it may.
// An absent chest frees the rule too, although CurrentChestUnlocking still names slot 2, so a
// stale mark cannot lock the player out.
TEST_F(ChestGUIUtilActionsTest, TheOneAtATimeRuleEndsOncePastTheEndOrWithTheChestGone) {
    struct Case {
        const char* name;
        bool keepChest;
        int secondsLeft;
        bool canUnlock;
    };
    for (const Case& c : {Case{"still opening", true, 60, false}, Case{"at its end", true, 0, false},
                          Case{"a second past its end", true, -1, true}, Case{"gone from its slot", false, 60, true}}) {
        SCOPED_TRACE(c.name);
        players->Player->MultiplayerData->Chests->clear();
        if (c.keepChest) AddChest(2, true, c.secondsLeft);
        // Set by hand because no request runs in this test; the rule is judged from this mark and
        // the chest list alone.
        ChestGUIUtil::CurrentChestUnlocking = 2;
        EXPECT_EQ(ChestGUIUtil::CanBeUnlockChest(), c.canUnlock);
    }
}

// Slot 0 is five seconds past its end while slot 3 has 600 seconds to go and holds the mark.
// Collecting slot 0 must leave that mark alone; collecting slot 3 afterwards must clear it.
TEST_F(ChestGUIUtilActionsTest, CollectingRemovesTheChestAddsTheContentAndClearsItsOpeningOnly) {
    AddChest(0, true, -5);
    AddChest(3, true, 600);
    ChestGUIUtil::CurrentChestUnlocking = 3;
    ChestGUIUtil::Views = &views;
    ChestGUIUtil::CollectChest(0);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/collect_chest");
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Content(2)));
    Step(5);
    EXPECT_EQ(Chests(), 1u);
    EXPECT_EQ(ChestGUIUtil::GetTimeChestBySlotId(0), nullptr);
    // A single entry of 2 means the content was added once, with both of its minions.
    EXPECT_EQ(rewards.Added, std::vector<std::size_t>{2});
    EXPECT_EQ(ChestGUIUtil::CurrentChestUnlocking, 3) << "another slot's opening goes on";
    ASSERT_FALSE(views.States.empty());
    EXPECT_EQ(views.States[0], std::make_pair(0, ChestState::COLLECTED));
    EXPECT_EQ(views.Closed, 1);

    ChestGUIUtil::CollectChest(3);
    // Requests are numbered from the start of the test, so the second collect is number 1.
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Content(1)));
    Step(5);
    EXPECT_FALSE(ChestGUIUtil::CurrentChestUnlocking.has_value()) << "collecting the opening chest frees the rule";
}

TEST_F(ChestGUIUtilActionsTest, OpenNowIsSentWithExactlyThePriceAndTakesThePriceOfTheTap) {
    // A locked rare chest waits its 90 minutes: 10 rubies an hour, 15.
    struct Case {
        const char* name;
        int rubies;
        std::size_t sent;
        int rubiesAfter;
    };
    for (const Case& c : {Case{"exactly the price", 15, 1, 0}, Case{"a ruby short", 14, 0, 14}}) {
        SCOPED_TRACE(c.name);
        players->Player->MultiplayerData->Chests->clear();
        AddChest(0);
        players->Player->SetHardCurrency(c.rubies);
        // The transport keeps its requests from one case to the next, so each case counts from
        // where the previous one stopped.
        const std::size_t before = transport->SentCount();
        ChestGUIUtil::CollectChestWithHardCurrency(0);
        ASSERT_EQ(transport->SentCount() - before, c.sent);
        if (c.sent == 1) {
            EXPECT_EQ(transport->SentAt(before).Data().Url, "http://game.test/api/multiplayer/collect_chest_with_hard_currency");
            // The clock runs on before the answer: the price stays the one of the tap.
            clock->Now = clock->Now.AddSeconds(1800);
            transport->Answer(before, Platform::FakeHttpAnswer::Ok(Content(1)));
            Step(5);
        }
        EXPECT_EQ(players->Player->HardCurrency(), c.rubiesAfter);
        EXPECT_EQ(Chests(), c.sent == 1 ? 0u : 1u);
    }
}

// An hour past the end would work out at -10 rubies if the price followed the time below zero, and
// the balance would rise from 20 to 30. The request is still sent, and the price is 0.
TEST_F(ChestGUIUtilActionsTest, OpeningAChestPastItsEndCostsNothing) {
    AddChest(0, true, -3600);
    players->Player->SetHardCurrency(20);
    ChestGUIUtil::CollectChestWithHardCurrency(0);
    ASSERT_EQ(transport->SentCount(), 1u);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Content(1)));
    Step(5);
    EXPECT_EQ(players->Player->HardCurrency(), 20);
}

// The first video cuts 1,800 seconds to 1,200, counts as one watched and stamps the server time.
// Moving the clock by 600 leaves 600, exactly what the second video removes. A remainder of 0 is
// enough for the chest to be collected.
TEST_F(ChestGUIUtilActionsTest, AVideoBringsTheEndForwardOrCollectsAChestItEnds) {
    TimedChest& chest = AddChest(0, true, 1800);
    ChestGUIUtil::Views = &views;
    ChestGUIUtil::ReduceWithVideo(0);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/reduce_video_reward_cooldown");
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Accepted()));
    Step(5);
    EXPECT_EQ(chest.EndDate.Ticks(), clock->Now.AddSeconds(1200).Ticks());
    EXPECT_EQ(players->Player->MultiplayerData->WatchedVideoCount, 1);
    EXPECT_EQ(players->Player->MultiplayerData->LastWatchedVideo.Ticks(), clock->Now.Ticks());
    ASSERT_FALSE(views.States.empty());
    EXPECT_EQ(views.States.back(), std::make_pair(0, ChestState::UNLOCKING));

    // 600 seconds left: the next video ends the wait, and the chest is collected at once.
    clock->Now = clock->Now.AddSeconds(600);
    ChestGUIUtil::ReduceWithVideo(0);
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Accepted()));
    Step(5);
    // Two of the three requests are the videos; the third was sent by the client itself while it
    // handled the second answer.
    ASSERT_EQ(transport->SentCount(), 3u);
    EXPECT_EQ(transport->SentAt(2).Data().Url, "http://game.test/api/multiplayer/collect_chest");
}

// No chest was added, so the lookup by slot finds nothing and each of these actions ends before a
// request is made.
TEST_F(ChestGUIUtilActionsTest, AnActionOnAnEmptySlotSendsNothing) {
    ChestGUIUtil::StartUnlockChest(4);
    ChestGUIUtil::CollectChest(4);
    ChestGUIUtil::CollectChestWithHardCurrency(4);
    EXPECT_EQ(transport->SentCount(), 0u);
}

}  // namespace
