/*
 * Checks one-shot timers, and the wait object that coroutines yield, on simulated game time.
 * Frame(dt) advances the engine clock and then runs the loop pass in which the manager walks its
 * timers; callbacks append names to fired, so a test sees both what fired and in which order.
 * Hooks registered ahead of or behind the manager run code on either side of its walk within one
 * pass. The wait object is polled directly through MoveNext, without a scheduler or the manager.
 */
#include "core/loop/WaitForSecondsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/loop/CVWaitForSeconds.h"
#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::GameLoop::IUpdatable;
using Corvane::Gameplay::Tasks::CVWaitForSeconds;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;
using Timer = WaitForSecondsManager::WaitForSecondsInstance;

namespace {

// A frame-loop object that runs a hook in its update.
struct Hook : IUpdatable {
    bool registered = false;
    std::function<void()> onUpdate;
    bool RegisteredOnUpdate() const override { return registered; }
    void SetRegisteredOnUpdate(bool v) override { registered = v; }
    void OnUpdate() override {
        // Calling an empty std::function throws, so a hook with nothing set must be skipped.
        if (onUpdate) onUpdate();
    }
};

class WaitForSecondsManagerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameLoopManager::Setup();
    }
    void TearDown() override {
        // Released while the loop it registers with still exists. This also runs after tests that
        // never called Setup, so Release has to cope with a manager that is not set up.
        WaitForSecondsManager::Release();
        GameLoopManager::Release();
        EngineFixture::TearDown();
    }

    // One engine frame of dt, then the game's frame pass.
    static void Frame(float dt = 0.1f) {
        // The clock moves first, so the walk already sees the time that includes dt.
        Platform::Engine::Step(dt);
        GameLoopManager::RunFramePass();
    }
    std::function<void()> Record(std::string name) {
        // The name is captured by value because the callback runs long after this call returns.
        // Only the fixture is held by pointer, and TearDown drops pending timers before it dies.
        return [this, name] { fired.push_back(name); };
    }

    std::vector<std::string> fired;
    // The loop is given pointers to these, and TearDown releases it before they are destroyed.
    // Their place in a pass comes from the order in which a test registers them.
    Hook before, after;
};

TEST_F(WaitForSecondsManagerTest, DueTimersFireOnceInSchedulingOrderOnGameTime) {
    WaitForSecondsManager::Setup();
    WaitForSecondsManager::WaitForSeconds(0.3f, Record("late"));
    WaitForSecondsManager::WaitForSeconds(0.15f, Record("early"));
    // A negative delay would be due at the first frame, so a cancel that failed would show up
    // there as "cancelled".
    const Timer never = WaitForSecondsManager::WaitForSeconds(-1.0f, Record("cancelled"));
    WaitForSecondsManager::CancelInstance(never);
    WaitForSecondsManager::CancelInstance(never);  // harmless
    Frame(0.1f);
    EXPECT_TRUE(fired.empty());
    Platform::Time::timeScale = 0.0f;  // paused game time
    // With a time scale of 0, game time stays at 0.1 s although a whole second of engine time
    // passes.
    Frame(1.0f);
    EXPECT_TRUE(fired.empty());
    Platform::Time::timeScale = 1.0f;
    // Game time goes from 0.1 to 0.35 s, past both 0.15 and 0.3.
    Frame(0.25f);  // both due in this frame: scheduling order, not due order
    EXPECT_EQ(fired, (std::vector<std::string>{"late", "early"}));
    Frame(1.0f);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);
}

TEST_F(WaitForSecondsManagerTest, ZeroSecondsFiresAtTheManagersNextWalkNeverInsideTheCall) {
    GameLoopManager::RegisterUpdate(&before);
    WaitForSecondsManager::Setup();
    GameLoopManager::RegisterUpdate(&after);
    before.onUpdate = [&] {
        before.onUpdate = nullptr;
        WaitForSecondsManager::WaitForSeconds(0.0f, Record("from before"));
    };
    after.onUpdate = [&] {
        after.onUpdate = nullptr;
        WaitForSecondsManager::WaitForSeconds(0.0f, Record("from after"));
        // Runs inside the hook, right after scheduling, so it would catch a callback invoked by
        // the call itself. The manager's walk for this pass is already over, which leaves the new
        // timer to the next frame.
        EXPECT_EQ(fired, std::vector<std::string>{"from before"});
    };
    Frame();
    EXPECT_EQ(fired, std::vector<std::string>{"from before"});  // same pass: the manager walks later
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"from before", "from after"}));
}

TEST_F(WaitForSecondsManagerTest, CallbacksMayScheduleAndCancelDuringTheWalk) {
    WaitForSecondsManager::Setup();
    // Declared empty so that the callback below can refer to it before its timer exists; it is
    // assigned before the frame runs.
    Timer victimAhead;
    Timer victimBehind = WaitForSecondsManager::WaitForSeconds(0.0f, Record("behind"));
    WaitForSecondsManager::WaitForSeconds(0.0f, [&] {
        fired.push_back("first");
        WaitForSecondsManager::CancelInstance(victimAhead);
        WaitForSecondsManager::CancelInstance(victimBehind);  // already fired: matches nothing
        // Due at once and added behind the walk's position, so the same walk still reaches it:
        // "appended" fires within the single frame of this test.
        WaitForSecondsManager::WaitForSeconds(0.0f, Record("appended"));
    });
    victimAhead = WaitForSecondsManager::WaitForSeconds(0.0f, Record("ahead"));
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"behind", "first", "appended"}));
}

TEST_F(WaitForSecondsManagerTest, CancelledBeforeTheWalkReachesItNeverFires) {
    GameLoopManager::RegisterUpdate(&before);
    WaitForSecondsManager::Setup();
    const Timer timer = WaitForSecondsManager::WaitForSeconds(0.1f, Record("timer"));
    // The hook is registered ahead of the manager, so in the frame where 0.5 s makes the 0.1 s
    // timer due, the cancel comes just before the walk. In the second frame it cancels a timer
    // that is already gone.
    before.onUpdate = [&] { WaitForSecondsManager::CancelInstance(timer); };
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);
}

TEST_F(WaitForSecondsManagerTest, ReleaseDropsPendingTimersAndIdsKeepCounting) {
    // Before Setup the request is refused: the handle has id 0 and the callback is not kept, which
    // the empty fired list below confirms.
    EXPECT_EQ(WaitForSecondsManager::WaitForSeconds(0.0f, Record("unset")).InstanceId, 0);
    WaitForSecondsManager::CancelInstance(Timer{});
    WaitForSecondsManager::Setup();
    WaitForSecondsManager::WaitForSeconds(0.0f, Record("a"));
    const int last = WaitForSecondsManager::WaitForSeconds(0.0f, Record("b")).InstanceId;
    WaitForSecondsManager::Release();
    EXPECT_TRUE(GameLoopManager::Updatables().empty());
    Frame();
    EXPECT_TRUE(fired.empty());
    WaitForSecondsManager::Setup();
    // Numbering continues across a release, so a handle kept from before it cannot match a newer
    // timer.
    EXPECT_EQ(WaitForSecondsManager::WaitForSeconds(1.0f, Record("c")).InstanceId, last + 1);
    GameLoopManager::ShouldUpdate = false;  // frame pass off: nothing advances
    // Five seconds is well past the one second that c waits, so only the switched-off pass holds
    // it back.
    Frame(5.0f);
    EXPECT_TRUE(fired.empty());
}

TEST_F(WaitForSecondsManagerTest, ReleaseFromInsideACallbackEndsTheWalkSafely) {
    WaitForSecondsManager::Setup();
    WaitForSecondsManager::WaitForSeconds(0.0f, [&] {
        fired.push_back("releasing");
        // The lambda goes on using its captures after this call, so the callable being run must
        // not be destroyed by the release.
        WaitForSecondsManager::Release();
        WaitForSecondsManager::Setup();
        WaitForSecondsManager::WaitForSeconds(0.0f, Record("after restart"));
    });
    // Due in the same walk as the releasing timer and behind it, so it would fire if the walk went
    // on over the old timers.
    WaitForSecondsManager::WaitForSeconds(0.0f, Record("dropped"));
    Frame();
    // The restarted timer may fire in either frame; the test fixes only that it fires once and
    // that "dropped" does not.
    Frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"releasing", "after restart"}));
}

TEST_F(WaitForSecondsManagerTest, SchedulingAndFiringSmallCallbacksAllocateNothing) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "needs the sanitizer build";
    WaitForSecondsManager::Setup();
    int count = 0;
    Frame();
    TestSupport::AllocationCounter counter;
    for (int frame = 0; frame < 200; ++frame) {
        // The delays run from 0 to 0.45 s, at most about five frames, so only a few dozen timers
        // are pending at once and the storage can settle. The callback captures a single
        // reference, which keeps it small.
        for (int i = 0; i < 10; ++i) WaitForSecondsManager::WaitForSeconds(0.05f * i, [&count] { ++count; });
        Frame(0.1f);
    }
    EXPECT_EQ(counter.Count(), 0u);
    // 2000 timers are scheduled in all; this shows that they really fired and that the zero above
    // is not the result of an idle manager.
    EXPECT_GT(count, 1000);
}

struct FrameDelayCase {
    int framesRunBefore;  // 60-a-second frames already run when the timer is scheduled
    float seconds;
    int firesOnFrame;     // counted from the frame after scheduling
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it, a failing case would be printed as raw bytes.
void PrintTo(const FrameDelayCase& c, std::ostream* os) {
    *os << c.seconds << " s after " << c.framesRunBefore << " frames";
}

// The base fixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WaitForSecondsFrameDelayTest : public WaitForSecondsManagerTest,
                                     public ::testing::WithParamInterface<FrameDelayCase> {};

// Far into a run the clock's float reading rounds by more than the float deadline did, which made a
// delay of a whole number of frames fire a frame late depending on the run's length.
// A change kept for a fault: docs/status.md "Changed behaviours", the row "a timer's deadline".
TEST_P(WaitForSecondsFrameDelayTest, ADelayOfWholeFramesFiresOnThatFrameHoweverFarTheRunHasGone) {
    const FrameDelayCase& c = GetParam();
    constexpr float Dt = 1.0f / 60.0f;
    // Steps the clock without a loop pass, adding up the same small increments as a real run, so
    // that the clock carries their accumulated rounding when the timer is scheduled.
    for (int i = 0; i < c.framesRunBefore; ++i) Platform::Engine::Step(Dt);
    WaitForSecondsManager::Setup();
    WaitForSecondsManager::WaitForSeconds(c.seconds, Record("due"));
    int frame = 0;
    // The five spare frames let a late timer report the frame it really fired on, and end the loop
    // if it never fires.
    while (fired.empty() && frame < c.firesOnFrame + 5) {
        Frame(Dt);
        ++frame;
    }
    EXPECT_EQ(frame, c.firesOnFrame) << "at game time " << Platform::Time::TimeAsDouble();
    EXPECT_EQ(fired.size(), 1u);
}

// Frames are counted at 60 a second: 216000 of them are an hour of game time, and 0.1 s is 0.1 *
// 60 = 6 frames. Fractions round up: 0.21 * 60 = 12.6 gives 13, and 0.27 * 60 = 16.2 gives 17.
INSTANTIATE_TEST_SUITE_P(
    FarIntoARun, WaitForSecondsFrameDelayTest,
    ::testing::Values(FrameDelayCase{0, 0.5f, 30}, FrameDelayCase{600, 0.05f, 3}, FrameDelayCase{600, 0.1f, 6},
                      FrameDelayCase{6000, 1.0f / 60.0f, 1}, FrameDelayCase{6000, 0.05f, 3},
                      FrameDelayCase{36000, 0.2f, 12}, FrameDelayCase{216000, 0.1f, 6},
                      FrameDelayCase{216000, 1.0f, 60},
                      // Not a whole number of frames: the next frame after the delay, as before.
                      FrameDelayCase{36000, 0.21f, 13}, FrameDelayCase{216000, 0.27f, 17}));

struct WaitCase {
    float seconds;
    float builtAt;       // game time of construction (the wait counts from here)
    float endsAt;        // first game time at which its step returns false
};

class CVWaitForSecondsTest : public WaitForSecondsManagerTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(CVWaitForSecondsTest, WaitsGameSecondsFromWhenItWasSet) {
    const WaitCase& c = GetParam();
    Frame(c.builtAt);
    CVWaitForSeconds wait(c.seconds);
    float now = c.builtAt;
    while (wait.MoveNext()) {
        // MoveNext returns true while waiting, so a wait that never ended would loop forever; this
        // stops the test at the expected end.
        ASSERT_LT(now, c.endsAt - 1e-4f) << "still waiting";
        Frame(0.25f);
        now += 0.25f;
    }
    EXPECT_NEAR(now, c.endsAt, 1e-4f);
    EXPECT_TRUE(wait.Current().IsNone());
}

// The last case is built at 1.5 s and is polled at 1.5, 1.75, 2.0 and 2.25 before it ends at 2.5.
// The negative wait is over at its first poll, so the loop body never runs and the time stays at
// 0.5.
INSTANTIATE_TEST_SUITE_P(Waits, CVWaitForSecondsTest,
                         ::testing::Values(WaitCase{-3.0f, 0.5f, 0.5f}, WaitCase{0.0f, 0.0f, 0.0f},
                                           WaitCase{2.0f, 0.0f, 2.0f}, WaitCase{1.0f, 1.5f, 2.5f}));

// A plain TEST_F on the parameterised fixture runs once and has no parameter, so it must not call
// GetParam.
TEST_F(CVWaitForSecondsTest, ReusedThroughSetSecondsAndEndedByReset) {
    CVWaitForSeconds wait(5.0f);
    Frame(4.0f);
    // The new second counts from this call at 4 s, so the wait is still on at 4.5 s and over at 5
    // s.
    wait.SetSeconds(1.0f);
    Frame(0.5f);
    EXPECT_TRUE(wait.MoveNext());
    Frame(0.5f);
    EXPECT_FALSE(wait.MoveNext());
    wait.SetSeconds(10.0f);
    // Reset means finished, not started again: without it the ten seconds just set would still be
    // running.
    wait.Reset();
    EXPECT_FALSE(wait.MoveNext());
}

}  // namespace
