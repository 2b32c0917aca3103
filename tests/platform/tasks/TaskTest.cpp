/*
 * Drives coroutine tasks one step at a time with MoveNext, reading Current after a step to see
 * what was yielded. The tests cover the order of suspension, the lifetime of the coroutine frame
 * and the way an exception leaves the body. Frames are counted through one file-wide counter, so a
 * test that leaves a frame alive would upset the counts of the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/tasks/Task.h"

using namespace Platform;

namespace {
int liveTaskFrames = 0;
// Lives as a local inside the coroutine body, so the count rises when the body first runs, not
// when the Task is created, and falls when the frame's locals are destroyed.
struct TaskFrameProbe {
    TaskFrameProbe() { ++liveTaskFrames; }
    ~TaskFrameProbe() { --liveTaskFrames; }
    TaskFrameProbe(const TaskFrameProbe&) = delete;
    TaskFrameProbe& operator=(const TaskFrameProbe&) = delete;
};

Task Inner() { co_yield nullptr; }

Task Sequence(int& progress) {
    TaskFrameProbe probe;
    progress = 1;
    co_yield WaitForSeconds{2.5f};
    progress = 2;
    co_yield Inner();
    progress = 3;
    co_yield TaskHandle{7};
    progress = 4;
}

Task Throws() {
    co_yield nullptr;
    throw std::runtime_error("bad step");
}
}  // namespace

TEST(Tasks, StepByHandLikeAnEnumerator) {
    int progress = 0;
    Task t = Sequence(progress);
    EXPECT_EQ(progress, 0);  // nothing runs before the first step
    EXPECT_TRUE(t.Current().IsNone());

    ASSERT_TRUE(t.MoveNext());
    EXPECT_EQ(progress, 1);
    ASSERT_TRUE(t.Current().Is<WaitForSeconds>());
    EXPECT_FLOAT_EQ(t.Current().As<WaitForSeconds>()->seconds, 2.5f);

    ASSERT_TRUE(t.MoveNext());
    IEnumerator* nested = t.Current().Enumerator();
    ASSERT_NE(nested, nullptr);  // the scheduler decides how to run it
    EXPECT_TRUE(nested->MoveNext());
    EXPECT_FALSE(nested->MoveNext());

    ASSERT_TRUE(t.MoveNext());
    ASSERT_TRUE(t.Current().Is<TaskHandle>());
    EXPECT_EQ(t.Current().As<TaskHandle>()->Id, 7);

    EXPECT_FALSE(t.MoveNext());
    EXPECT_EQ(progress, 4);
    EXPECT_TRUE(t.Done());
    EXPECT_TRUE(t.Current().IsNone());
    EXPECT_FALSE(t.MoveNext());
    // The handle t is still in scope here, so the probe must have gone when the body ran off its
    // end.
    EXPECT_EQ(liveTaskFrames, 0);
}

TEST(Tasks, DroppingATaskMidwayFreesItsFrameAndNestedWork) {
    int progress = 0;
    {
        Task t = Sequence(progress);
        t.MoveNext();
        t.MoveNext();  // now holds the nested task in Current
        EXPECT_EQ(liveTaskFrames, 1);
    }
    EXPECT_EQ(liveTaskFrames, 0);

    Task a = Sequence(progress);
    a.MoveNext();
    Task b = std::move(a);
    EXPECT_FALSE(a.Valid());
    // Assigning an empty Task must destroy the suspended frame b took over from a, at once and not
    // at the end of the scope.
    b = Task();
    EXPECT_EQ(liveTaskFrames, 0);
}

TEST(Tasks, ExceptionInTheBodyEndsTheTaskAndSurfacesAtMoveNext) {
    Task t = Throws();
    EXPECT_TRUE(t.MoveNext());
    EXPECT_THROW(t.MoveNext(), std::runtime_error);
    EXPECT_TRUE(t.Done());
    EXPECT_FALSE(t.MoveNext());
}
