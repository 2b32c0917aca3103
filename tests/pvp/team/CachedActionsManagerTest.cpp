// The batching of the mode's inventory edits against a scripted server: when a batch goes out (the
// size limit, the quiet interval, an explicit send, never more than one in flight), what reaches the
// server and in which order, the pooled records, a tutorial holding the timer, a refused batch given
// up so later edits still go out, and a manager gone before its answer.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "support/ServicePipelineFixture.h"
#include "ui/ITutorialProgress.h"

namespace {

using Corvane::Multiplayer::CachedActionsManager;
using POCO::Multiplayer::CachedAction;
using Type = CachedAction::Type;
using Arg = CachedAction::Arg;

// Drives the batching manager through its own calls and through stepped frames, while a fake
// transport holds each request until the test answers it. An edit goes from the manager's pool
// through SetArg and Add into the current batch, and SentSlots decodes the request body to show
// what the server would get. Answer replies and steps a few frames, after which the manager can
// reuse the records and send what was asked for meanwhile. The configuration, the player and the
// tutorial are reached through global state, so SetUp installs them and TearDown takes them away.
class PlayingTutorial : public Corvane::UI::ITutorialProgress {
public:
    bool Running = false;
    bool HasBeenPlayed(int) override { return true; }
    bool HasBeenPlayedMultiplayer(int) override { return true; }
    bool TutorialRunning() const override { return Running; }
};

class CachedActionsManagerTest : public TestSupport::ServicePipelineFixture {
protected:
    // Goes into the configuration in SetUp, and the waits below are computed from it, so the tests
    // follow when it changes.
    static constexpr float Interval = 5.0f;

    void SetUp() override {
        ServicePipelineFixture::SetUp();
        auto config = std::make_shared<Corvane::Multiplayer::MultiplayerConfiguration>();
        config->CachedActionsSendInterval = Interval;
        // Registered before the manager is added, so the interval is there from the manager's
        // first read.
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(config);
        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "p1";
        manager = Platform::GameObject::Create("Batches")->AddComponent<CachedActionsManager>();
        Corvane::UI::ITutorialProgress::Current = &tutorial;
    }
    void TearDown() override {
        // The global points at a member of this fixture and would outlive it.
        Corvane::UI::ITutorialProgress::Current = nullptr;
        CachedActionsManager::ResetInstance();
        ServicePipelineFixture::TearDown();
        Corvane::Util::Alias::Release();
    }
    // An edit that saves slot `slot`, so each action of a batch can be told apart.
    std::shared_ptr<CachedAction> Saved(int slot) {
        auto action = manager->Get();
        action->ActionType = Type::SAVE_CURRENT_SLOT;
        manager->SetArg(*action, Arg::SLOT_ID, slot);
        // Add may itself send: when this is the 20th edit and nothing is in flight, the record is
        // already on its way when Saved returns.
        manager->Add(action);
        return action;
    }
    // Requests are numbered from 0 in the order they were sent. A body without a batch or without
    // actions gives an empty list, so the caller's comparison fails instead of the test crashing.
    // Each action must carry SLOT_ID, so use this for batches made by Saved.
    std::vector<int> SentSlots(std::size_t request) {
        const auto batch = Wire::MessagePackSerializer::Deserialize<TO::Multiplayer::CachedActionsTO>(transport->SentAt(request).Data().Body);
        std::vector<int> slots;
        if (!batch || !batch->Actions) return slots;
        for (const auto& action : *batch->Actions) slots.push_back(action->Args->at(Arg::SLOT_ID));
        return slots;
    }
    // A package without an error is the server's yes. The frames after it let the reply travel
    // through the pipeline to the manager, which may send the next batch within them.
    void Answer(std::size_t request) {
        transport->Answer(request, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step(3);
    }
    // One frame of `seconds`.
    void Wait(float seconds) { Step(1, seconds); }

    Corvane::Players::PlayerHandler* players = nullptr;
    CachedActionsManager* manager = nullptr;
    PlayingTutorial tutorial;
};

TEST_F(CachedActionsManagerTest, TheTwentiethEditSendsAndEditsDuringTheFlightGoTogetherAfterTheAnswer) {
    // Slots 0 to 18 stay one short of the limit of 20.
    for (int i = 0; i < 19; ++i) Saved(i);
    EXPECT_EQ(transport->SentCount(), 0u);
    Saved(19);
    ASSERT_EQ(transport->SentCount(), 1u) << "the 20th edit sends at once";
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/multiplayer/process_cached_actions");
    std::vector<int> first(20);
    for (int i = 0; i < 20; ++i) first[i] = i;
    EXPECT_EQ(SentSlots(0), first) << "in the order they were added";

    // The limit is passed again at slot 119, but with a request in flight that only marks a send.
    // Slots 120 to 124 join the same batch, so 25 edits leave together.
    for (int i = 100; i < 125; ++i) Saved(i);
    EXPECT_EQ(transport->SentCount(), 1u) << "one batch in flight at a time";
    EXPECT_TRUE(manager->SendWhenAvailable());
    Answer(0);
    ASSERT_EQ(transport->SentCount(), 2u) << "the answer sends what the size limit asked for meanwhile";
    EXPECT_EQ(SentSlots(1).size(), 25u) << "everything collected, above the limit";
    EXPECT_EQ(SentSlots(1).front(), 100);
    EXPECT_FALSE(manager->SendWhenAvailable());
}

TEST_F(CachedActionsManagerTest, TheQuietIntervalSendsButASteadyStreamOfEditsHoldsTheTimer) {
    Saved(1);
    // Six waits of 4 s make 24 s, far more than the 5 s interval, yet no single gap reaches it.
    for (int i = 0; i < 6; ++i) {
        Wait(Interval - 1.0f);
        Saved(2 + i);
    }
    EXPECT_EQ(transport->SentCount(), 0u) << "each edit restarts the timer";
    Wait(Interval);
    // The frame before brings the timer to the interval and this one takes it past, so the test
    // does not depend on whether equality already counts.
    Wait(0.1f);
    ASSERT_EQ(transport->SentCount(), 1u) << "the interval without an edit sends";
    EXPECT_EQ(SentSlots(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(CachedActionsManagerTest, ARunningTutorialHoldsTheTimerButNotTheOtherSends) {
    tutorial.Running = true;
    Saved(1);
    for (int i = 0; i < 5; ++i) Wait(Interval);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(manager->Timer(), 0.0f) << "the timer does not advance";
    manager->Send();
    ASSERT_EQ(transport->SentCount(), 1u) << "an explicit send still goes";
    // With the first batch still in flight, the 20 edits below would only mark a send.
    Answer(0);
    for (int i = 0; i < 20; ++i) Saved(i);
    EXPECT_EQ(transport->SentCount(), 2u) << "so does the size limit";
}

TEST_F(CachedActionsManagerTest, ExplicitSendsOfNothingAndTimerExpiriesInFlight) {
    manager->Send();
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_FALSE(manager->SendWhenAvailable()) << "an empty batch with none in flight leaves nothing pending";

    Saved(1);
    manager->Send();
    ASSERT_EQ(transport->SentCount(), 1u);
    Saved(2);
    Wait(Interval);
    Wait(0.1f);
    EXPECT_EQ(transport->SentCount(), 1u);
    // Compare the explicit Send below, which does set the mark. An expiry can be dropped because
    // the restarted timer will run out again.
    EXPECT_FALSE(manager->SendWhenAvailable()) << "a timer expiry in flight marks no send";
    EXPECT_LT(manager->Timer(), Interval) << "it restarts the timer";

    manager->Send();
    EXPECT_TRUE(manager->SendWhenAvailable()) << "any send in flight is remembered";
    Answer(0);
    ASSERT_EQ(transport->SentCount(), 2u);
    EXPECT_EQ(SentSlots(1), (std::vector<int>{2}));
    Answer(1);
    // Edit 2 went out with the second request, so the batch is empty and there is nothing to send.
    manager->Send();
    EXPECT_EQ(transport->SentCount(), 2u);
}

TEST_F(CachedActionsManagerTest, PooledRecordsComeBackOldestFirstWithEmptyArgumentsAndNeverFromTheFlight) {
    EXPECT_EQ(manager->SpareActions(), 40u);
    EXPECT_EQ(manager->SpareMaps(), 40u);
    // Holding this pointer to the end keeps the record alive, so its address cannot be reused and
    // the comparison below identifies it for certain.
    auto merge = manager->Get();
    merge->ActionType = Type::UPGRADE_MINION;
    manager->SetArg(*merge, Arg::MINION_ID, 3);
    manager->SetArg(*merge, Arg::MINION_SOURCE_ID, 4);
    manager->Add(merge);
    manager->Send();
    Answer(0);
    EXPECT_EQ(manager->SpareActions(), 40u) << "the answered record is back";

    std::set<CachedAction*> inFlight;
    // The pool is now 39 untouched records followed by the answered one. These edits take 20 from
    // the front, which leaves 19 ahead of it, hence index 19 below.
    for (int i = 0; i < 20; ++i) inFlight.insert(Saved(i).get());
    ASSERT_EQ(transport->SentCount(), 2u);
    bool sawMerge = false;
    // The records taken here are not added, so the manager does not get them back. The first 20
    // calls empty the pool and the other 20 have to make new records.
    for (int i = 0; i < 40; ++i) {
        auto action = manager->Get();
        EXPECT_FALSE(inFlight.contains(action.get())) << "a record of the batch in flight is never handed out";
        if (action.get() == merge.get()) {
            sawMerge = true;
            EXPECT_EQ(i, 19) << "the answered record waits behind the 19 spare ones left";
            EXPECT_TRUE(action->Args->empty()) << "the earlier edit's keys are gone";
        }
    }
    EXPECT_TRUE(sawMerge);
    EXPECT_TRUE(manager->Get()) << "an empty pool makes a new record";
}

TEST_F(CachedActionsManagerTest, ARefusedBatchIsGivenUpSoLaterEditsStillGoOut) {
    Saved(1);
    manager->Send();
    ASSERT_EQ(transport->SentCount(), 1u);
    Saved(2);
    // The first batch is still in flight, so this only marks a send; the refusal has to release
    // it.
    manager->Send();
    POCO::Misc::ReturnPackage refusal;
    // The HTTP answer itself is Ok and the error is inside the package, so this is a refusal by
    // the server and not a failed request.
    refusal.Error = std::string("162");
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(refusal)));
    Step(3);
    EXPECT_EQ(env.Services.BusinessErrorPopups.size(), 1u) << "the pipeline's business-error popup still shows";
    ASSERT_EQ(transport->SentCount(), 2u) << "the remembered send goes out instead of waiting for ever";
    EXPECT_EQ(SentSlots(1), (std::vector<int>{2}));
    // Two of the 40 were taken and one came back; the other is in the second batch, still in
    // flight.
    EXPECT_EQ(manager->SpareActions(), 39u) << "the refused batch's record is back in the pool";
}

TEST_F(CachedActionsManagerTest, AManagerGoneBeforeItsAnswerHearsNothing) {
    Saved(1);
    manager->Send();
    ASSERT_EQ(transport->SentCount(), 1u);
    // Immediate, so the manager is gone before the answer arrives and not at the end of some later
    // frame.
    Platform::Object::DestroyImmediate(manager->GetGameObject());
    manager = nullptr;
    Answer(0);
    EXPECT_TRUE(env.Services.NoPopups()) << "the answer lands on nobody and is not an error";
}

}  // namespace
