/*
 * Runs the coroutine task scheduler one pass at a time and compares what each pass logged with the
 * expected names. Steps(name, n) logs name0 up to name(n-1) on successive passes and "name end" on
 * the one after, so it takes n + 1 passes to finish. The coroutine lambdas take the fixture or
 * other state as parameters instead of capturing it: the closure is a temporary that is gone
 * before the first step, while parameters live in the coroutine frame. Handles that a step needs
 * are passed through the fixture, whose log also collects the output.
 */
#include "core/loop/TaskUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/CVWaitForSeconds.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskCreator.h"
#include "core/loop/WaitTask.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/Task.h"
#include "support/AllocationCounter.h"
#include "support/TaskLoopFixture.h"

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Tasks::CVTask;
using Corvane::Gameplay::Tasks::CVWaitForSeconds;
using Corvane::Gameplay::Tasks::TaskCreator;
using Corvane::Gameplay::Tasks::TaskUtil;
using Corvane::Gameplay::Tasks::WaitTask;
using Platform::Task;
using Names = std::vector<std::string>;

namespace {

class TaskUtilTest : public TestSupport::TaskLoopFixture {
public:
    // A coroutine cannot know its own handle, so the test stores it here. Starting does not step
    // the body, so the assignment is finished before the first step reads it.
    CVTask self;
    CVTask other;
};

TEST_F(TaskUtilTest, TasksTakeTheirFirstStepAtTheNextPassAndRunInStartOrder) {
    const CVTask a = TaskUtil::StartCVTask(Steps("a", 2));
    EXPECT_TRUE(log.empty());  // starting never steps
    EXPECT_TRUE(TaskUtil::IsValid(a));
    EXPECT_EQ(Frame(), Names{"a0"});
    TaskUtil::StartCVTask(Steps("b", 1));
    TaskUtil::StartCVTask(Steps("c", 1));
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(Frame(), (Names{"a1", "b0", "c0"}));
    // a has two steps and began one pass earlier than b and c, which have one each, so all three
    // end in the third pass.
    EXPECT_EQ(Frame(), (Names{"a end", "b end", "c end"}));
    EXPECT_FALSE(TaskUtil::IsValid(a));
    EXPECT_TRUE(Frame().empty());
}

// The pass stops at the last running task: tasks behind emptied slots, and ones that took an emptied
// slot back, are still stepped, and a pass over no task steps nothing.
TEST_F(TaskUtilTest, TasksBehindEndedOnesAndInReusedSlotsAreStillStepped) {
    const CVTask a = TaskUtil::StartCVTask(Steps("a", 5));
    const CVTask b = TaskUtil::StartCVTask(Steps("b", 5));
    TaskUtil::StartCVTask(Steps("c", 2));
    EXPECT_EQ(Frame(), (Names{"a0", "b0", "c0"}));
    TaskUtil::StopCVTask(a);
    TaskUtil::StopCVTask(b);
    EXPECT_EQ(Frame(), Names{"c1"});
    TaskUtil::StartCVTask(Steps("d", 1));
    // d was started last but logs first, because it took a slot emptied ahead of c. Passes follow
    // slot order, which equals start order only until a slot is reused.
    EXPECT_EQ(Frame(), (Names{"d0", "c end"}));
    EXPECT_EQ(Frame(), Names{"d end"});
    EXPECT_TRUE(Frame().empty());  // the ended ones leave their slots at this pass
    EXPECT_EQ(TaskUtil::RunningCount(), 0);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TaskUtilTest, TaskStartedInsideAStepIsPendingUntilTheNextPass) {
    TaskUtil::StartCVTask([](TaskUtilTest* t) -> Task {
        t->other = TaskUtil::StartCVTask(t->Steps("late", 0));
        // A valid handle with no enumerator yet is how a task that is started but not yet taken
        // into a pass looks from outside.
        t->log.push_back(TaskUtil::IsValid(t->other) && TaskUtil::GetTaskEnumerator(t->other) == nullptr ? "pending"
                                                                                                           : "?");
        // Without a co_ keyword the lambda would be an ordinary function that returns no Task.
        co_return;
    }(this));
    EXPECT_EQ(Frame(), Names{"pending"});
    EXPECT_EQ(Frame(), Names{"late end"});
}

TEST_F(TaskUtilTest, ZeroSecondWaitSteppedAgainExactlyOneFrameLater) {
    CVWaitForSeconds wait;
    TaskUtil::StartCVTask([](TaskUtilTest* t, CVWaitForSeconds* w) -> Task {
        t->log.push_back("before");
        // The yield ends this step whatever the length of the wait. At the next pass the wait is
        // already over, and the coroutine goes on in that same pass instead of losing another one.
        co_yield w->SetSeconds(0.0f);
        t->log.push_back("after");
    }(this, &wait));
    EXPECT_EQ(Frame(), Names{"before"});
    EXPECT_EQ(Frame(), Names{"after"});
}

TEST_F(TaskUtilTest, NestedTaskRunsFirstAndItsParentGoesOnInTheFrameItEnds) {
    const CVTask outer = TaskUtil::StartCVTask([](TaskUtilTest* t) -> Task {
        t->log.push_back("outer");
        // Yielding the nested task costs this pass. The nested one then takes three of its own:
        // inner0, inner1, and the pass in which it ends and the parent continues.
        co_yield t->Steps("inner", 2);
        t->log.push_back("outer again");
    }(this));
    EXPECT_EQ(Frame(), Names{"outer"});
    EXPECT_EQ(Frame(), Names{"inner0"});
    Platform::IEnumerator* innermost = TaskUtil::GetTaskEnumerator(outer);
    EXPECT_NE(innermost, nullptr);
    EXPECT_EQ(Frame(), Names{"inner1"});
    // The same pointer as one pass earlier: while the nested task is unfinished, the handle of the
    // outer task leads to the nested enumerator.
    EXPECT_EQ(TaskUtil::GetTaskEnumerator(outer), innermost);
    EXPECT_EQ(Frame(), (Names{"inner end", "outer again"}));
    EXPECT_FALSE(TaskUtil::IsValid(outer));
}

TEST_F(TaskUtilTest, EngineWaitObjectsAreIgnoredByThisScheduler) {
    TaskUtil::StartCVTask([](TaskUtilTest* t) -> Task {
        t->log.push_back("one");
        // If this wait were honoured, "two" would be 100 seconds away; here the task goes on at
        // the very next pass.
        co_yield Platform::WaitForSeconds{100.0f};
        t->log.push_back("two");
    }(this));
    Frame();
    EXPECT_EQ(Frame(), Names{"two"});
}

TEST_F(TaskUtilTest, EndedTaskIsInvalidAtOnceAndItsStacksAreBackAfterTheNextPass) {
    Frame();
    Frame();  // both stack pools are warm now
    const int freeSteps = TaskUtil::EnumeratorsPool()->FreeCount();
    const int freeAwaited = TaskUtil::TasksPool()->FreeCount();
    // An ASSERT, because the counts below are differences from a full pool. One that was still
    // filling would change its free count by itself and make them meaningless.
    ASSERT_EQ(freeSteps, 100);
    const CVTask quick = TaskUtil::StartCVTask(Steps("quick", 0));
    EXPECT_EQ(TaskUtil::EnumeratorsPool()->FreeCount(), freeSteps - 1);
    Frame();
    EXPECT_FALSE(TaskUtil::IsValid(quick));
    // The handle is already invalid, yet the stack is still out of its pool; it is handed back
    // during the following pass.
    EXPECT_EQ(TaskUtil::TasksPool()->FreeCount(), freeAwaited - 1);
    Frame();
    EXPECT_EQ(TaskUtil::EnumeratorsPool()->FreeCount(), freeSteps);
    EXPECT_EQ(TaskUtil::TasksPool()->FreeCount(), freeAwaited);
    EXPECT_EQ(TaskUtil::RunningCount(), 0);
}

TEST_F(TaskUtilTest, StopFromInsideItsOwnStepFinishesThatStepOnly) {
    self = TaskUtil::StartCVTask([](TaskUtilTest* t) -> Task {
        // The loop has no exit of its own, so only the stop can keep a second "step" out of the
        // log.
        for (;;) {
            t->log.push_back("step");
            TaskUtil::StopCVTask(t->self);
            TaskUtil::StopCVTask(t->self);  // twice: harmless
            t->log.push_back(TaskUtil::IsValid(t->self) ? "valid" : "invalid");
            // Stopping does not unwind the coroutine, so control still runs on to this yield. The
            // scheduler then does not step it again.
            co_yield nullptr;
        }
    }(this));
    EXPECT_EQ(Frame(), (Names{"step", "invalid"}));
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(TaskUtil::RunningCount(), 0);
}

TEST_F(TaskUtilTest, TaskStoppedByItsNestedTaskIsNotSteppedWhenTheNestedOneEnds) {
    self = TaskUtil::StartCVTask([](TaskUtilTest* t) -> Task {
        co_yield [](TaskUtilTest* t2) -> Task {
            TaskUtil::StopCVTask(t2->self);
            t2->log.push_back("inner stops and ends");
            co_return;
        }(t);
        t->log.push_back("outer resumed");
    }(this));
    Frame();
    // Normally a parent goes on in the pass in which its nested task ends. The missing "outer
    // resumed" shows that the stop is noticed before that happens.
    EXPECT_EQ(Frame(), Names{"inner stops and ends"});
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TaskUtilTest, TaskStoppedInTheSamePassItWasStartedNeverRuns) {
    TaskUtil::StartCVTask([](TaskUtilTest* t) -> Task {
        t->other = TaskUtil::StartCVTask(t->Steps("never", 3));
        // The task has not been in a pass yet, so the stop has to find it among the pending ones.
        TaskUtil::StopCVTask(t->other);
        t->log.push_back(TaskUtil::IsValid(t->other) ? "valid" : "gone");
        co_return;
    }(this));
    EXPECT_EQ(Frame(), Names{"gone"});
    EXPECT_TRUE(Frame().empty());

    // The empty handle stops nothing: a running task goes on, and nothing is reported.
    Platform::LogSink::Clear();
    // Without a running task, an empty handle that wrongly matched one would go unnoticed.
    const CVTask running = TaskUtil::StartCVTask(Steps("r", 3));
    TaskUtil::StopCVTask(CVTask{});
    EXPECT_TRUE(TaskUtil::IsValid(running));
    EXPECT_EQ(Frame(), Names{"r0"});
    EXPECT_EQ(Frame(), Names{"r1"});
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 0u);
}

TEST_F(TaskUtilTest, TaskThatYieldsAHandleKeepsRunningAndStaysValidUntilThatTaskEnds) {
    other = TaskUtil::StartCVTask(Steps("long", 4));
    self = TaskUtil::StartCVTask([](TaskUtilTest* t) -> Task {
        t->log.push_back("waiter yields handle");
        // Yielding a handle does not suspend the waiter as yielding a Task or a wait does. It only
        // ties the waiter's validity to the other task.
        co_yield t->other;
        t->log.push_back("waiter stepped");
    }(this));
    EXPECT_EQ(Frame(), (Names{"long0", "waiter yields handle"}));
    EXPECT_EQ(Frame(), (Names{"long1", "waiter stepped"}));  // not paused by the handle
    EXPECT_TRUE(TaskUtil::IsValid(self));                    // ended, but the awaited task runs on
    EXPECT_EQ(Frame(), Names{"long2"});
    EXPECT_EQ(Frame(), Names{"long3"});
    EXPECT_TRUE(TaskUtil::IsValid(self));
    EXPECT_EQ(Frame(), Names{"long end"});
    // The waiter is required to be invalid only after this further pass; nothing is asserted about
    // it for the pass in which "long" ends.
    Frame();
    EXPECT_FALSE(TaskUtil::IsValid(self));
    EXPECT_FALSE(TaskUtil::IsValid(other));
}

TEST_F(TaskUtilTest, WaitWrappersCallBackWhenTheirTaskEnds) {
    TaskUtil::StartCVTask(TaskCreator::Wait(Steps("job", 1), [this] { log.push_back("callback"); }));
    EXPECT_TRUE(Frame().empty());  // the first step yields the job
    EXPECT_EQ(Frame(), Names{"job0"});
    EXPECT_EQ(Frame(), (Names{"job end", "callback"}));

    CVWaitForSeconds wait(0.15f);
    WaitTask wrapper;
    // The wrapper is given a pointer to wait, so wait must outlive the task's use of it.
    wrapper.SetEnumerator(&wait, [this] { log.push_back("waited"); });
    TaskUtil::StartCVTask(wrapper);
    // At 0.1 s the 0.15 s wait is still on; the next frame brings it to 0.2 s and the callback
    // runs.
    EXPECT_TRUE(Frame(0.1f).empty());
    EXPECT_EQ(Frame(0.1f), Names{"waited"});
}

TEST_F(TaskUtilTest, ReleaseAbandonsTasksAndEndsTheOnesItOwns) {
    auto alive = std::make_shared<int>(1);
    TaskUtil::StartCVTask([](std::shared_ptr<int> keep, TaskUtilTest* t) -> Task {
        (void)keep;
        for (;;) {
            t->log.push_back("tick");
            co_yield nullptr;
        }
    }(alive, this));
    std::weak_ptr<int> watch = alive;
    // From here the coroutine's parameter is the only owner left, so the weak pointer expires
    // exactly when the coroutine frame is destroyed.
    alive.reset();
    Frame();
    // Never stepped before the release, so this covers a pending task next to the running one
    // above.
    const CVTask handle = TaskUtil::StartCVTask(Steps("x", 5));
    TaskUtil::Release();
    EXPECT_TRUE(watch.expired());  // the coroutine frame went with the scheduler
    EXPECT_FALSE(TaskUtil::IsValid(handle));
    // Checks the flags instead of demanding an empty list, so an entry that is still listed but
    // unregistered is accepted.
    for (auto* updatable : GameLoopManager::Updatables()) EXPECT_FALSE(updatable->RegisteredOnUpdate());
    EXPECT_TRUE(Frame().empty());
    // With the scheduler released, a start is refused and the returned handle carries id 0.
    EXPECT_EQ(TaskUtil::StartCVTask(Steps("y", 1)).InstanceId, 0);
}

TEST_F(TaskUtilTest, ReleaseFromInsideAStepEndsThePassSafely) {
    TaskUtil::StartCVTask([](TaskUtilTest* t) -> Task {
        t->log.push_back("releasing");
        // The scheduler goes away while its own pass is still on the call stack, and this
        // coroutine's frame has to survive until the step returns.
        TaskUtil::Release();
        t->log.push_back("still in my step");
        co_yield nullptr;
        t->log.push_back("never");
    }(this));
    // It stands behind the releasing task in the same pass, so its absence from the log shows that
    // the pass stopped there.
    TaskUtil::StartCVTask(Steps("second", 1));
    EXPECT_EQ(Frame(), (Names{"releasing", "still in my step"}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TaskUtilTest, ManyWaitingTasksRunWithoutAllocatingPerFrame) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "needs the sanitizer build";
    // Sized once and never grown, so the pointers that the tasks keep into it stay valid.
    std::vector<CVWaitForSeconds> waits(1000);  // more than the stack pools start with
    int wakeUps = 0;
    for (auto& wait : waits) {
        TaskUtil::StartCVTask([](CVWaitForSeconds* w, int* count) -> Task {
            for (;;) {
                co_yield w->SetSeconds(0.2f);
                ++*count;
                co_yield nullptr;
            }
        }(&wait, &wakeUps));
    }
    // Lets the pools and lists grow to their full size before counting begins.
    for (int i = 0; i < 10; ++i) Frame();
    TestSupport::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) Frame(0.1f);
    EXPECT_EQ(counter.Count(), 0u);
    // Guards against a zero count that only means nothing ran. A cycle takes about three passes,
    // two for the 0.2 s wait and one for the plain yield, so 100 frames give some 33 wake-ups per
    // task; 25 leaves room for rounding.
    EXPECT_GT(wakeUps, 1000 * 25);
}

}  // namespace
