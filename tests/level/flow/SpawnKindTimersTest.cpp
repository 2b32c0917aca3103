/*
 * Checks that delayed callbacks scheduled on a SpawnKindTimers fire once, in time order, and die
 * with the object that holds them. The fixture starts the game loop and wait managers, and Frames
 * moves engine time on before running the frame pass in which due callbacks run. The cases then
 * count pending timers, end the owner in three ways, and copy or assign the timers.
 */
#include "level/flow/spawn/SpawnKindTimers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Level::SpawnKindTimers;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;

namespace {

// The timers of a kind are owned by the kind: each case below ends their owner a different way while
// its timers are pending, and a pending timer must then reach nothing (AddressSanitizer reports a
// callback into the freed owner).
class SpawnKindTimersTest : public TestSupport::EngineFixture {
protected:
    // The two managers start on top of a running engine and are released in reverse order in
    // TearDown, before the engine goes.
    void SetUp() override {
        EngineFixture::SetUp();
        GameLoopManager::Setup();
        WaitForSecondsManager::Setup();
    }
    void TearDown() override {
        WaitForSecondsManager::Release();
        GameLoopManager::Release();
        EngineFixture::TearDown();
    }
    static void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            Platform::Engine::Step(dt);
            GameLoopManager::RunFramePass();
        }
    }
    std::vector<std::string> fired;
};

TEST_F(SpawnKindTimersTest, PendingTimersFireOnceInTheirOrderAndAreCountedUntilThen) {
    SpawnKindTimers timers;
    timers.Schedule(0.5f, [this] { fired.push_back("late"); });
    timers.Schedule(0.25f, [this] { fired.push_back("early"); });
    EXPECT_EQ(timers.Pending(), 2);
    // The 0.25 s timer comes due in the third frame, while the 0.5 s one still waits although it
    // was scheduled first.
    Frames(3);  // 0.3 s
    EXPECT_EQ(fired, (std::vector<std::string>{"early"}));
    EXPECT_EQ(timers.Pending(), 1);
    Frames(10);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(timers.Pending(), 0);
}

TEST_F(SpawnKindTimersTest, AnOwnerGoneWhileItsTimersArePendingIsNeverCalled) {
    struct Owner {
        SpawnKindTimers Timers;
        std::vector<std::string>* Fired = nullptr;
        std::string Name = "a name long enough to live on the heap, read by the callback";
    };
    enum class Ending { Destroyed, CancelledThenDestroyed, DestroyedByItsOwnEarlierTimer };
    for (const Ending ending : {Ending::Destroyed, Ending::CancelledThenDestroyed, Ending::DestroyedByItsOwnEarlierTimer}) {
        SCOPED_TRACE(static_cast<int>(ending));
        fired.clear();
        auto owner = std::make_unique<Owner>();
        owner->Fired = &fired;
        Owner* self = owner.get();
        if (ending == Ending::DestroyedByItsOwnEarlierTimer) {
            // Destroys the timers from inside one of their own callbacks. It is due in the second
            // frame (0.2 s), before the two others in the fourth (0.4 s).
            self->Timers.Schedule(0.15f, [&owner] { owner.reset(); });
        }
        // The raw pointer dangles once the owner is gone, so a callback that still ran would read
        // a freed Name or leave an entry in fired.
        self->Timers.Schedule(0.35f, [self] { self->Fired->push_back(self->Name); });
        self->Timers.Schedule(0.35f, [self] { self->Fired->push_back(self->Name + " again"); });
        Frames(1);
        if (ending == Ending::CancelledThenDestroyed) {
            self->Timers.CancelAll();
            EXPECT_EQ(self->Timers.Pending(), 0);
        }
        if (ending != Ending::DestroyedByItsOwnEarlierTimer) owner.reset();
        Frames(10);
        // In the third case this also proves that the 0.15 s timer ran, since nothing else resets
        // the owner there.
        EXPECT_EQ(owner, nullptr);
        EXPECT_TRUE(fired.empty()) << "a gone owner's timer fired";
    }
}

TEST_F(SpawnKindTimersTest, ACopyStartsWithoutTimersAndATimerMayScheduleTheNext) {
    SpawnKindTimers original;
    original.Schedule(0.25f, [this] { fired.push_back("original"); });
    SpawnKindTimers copy(original);
    EXPECT_EQ(copy.Pending(), 0);
    SpawnKindTimers assigned;
    assigned.Schedule(0.25f, [this] { fired.push_back("assigned"); });
    assigned = original;
    EXPECT_EQ(assigned.Pending(), 1) << "an assignment keeps the timers the kind scheduled itself";
    // Scheduled from within a running callback at 0.3 s, the next timer is due at 0.55 s, so it is
    // still pending after three frames and fires by the sixth.
    copy.Schedule(0.25f, [this, &copy] {
        fired.push_back("copy");
        copy.Schedule(0.25f, [this] { fired.push_back("copy's next"); });
    });
    Frames(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"original", "assigned", "copy"}));
    EXPECT_EQ(copy.Pending(), 1);
    Frames(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"original", "assigned", "copy", "copy's next"}));
}

}  // namespace
