#include "core/loop/CoroutineUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"
#include "support/TaskLoopFixture.h"

namespace {

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Tasks::CoroutineUtil;
using Corvane::Gameplay::Tasks::CVCoroutine;
using Corvane::Gameplay::Tasks::TaskUtil;

class CoroutineUtilTest : public TestSupport::TaskLoopFixture {};

// A routine started through the coroutine door gets a handle from 1 up, runs one step a frame from
// the next frame on until it ends, and its handle then says it is no longer running.
TEST_F(CoroutineUtilTest, AStartedRoutineStepsOnceAFrameFromTheNextFrameUntilItEnds) {
    const CVCoroutine first = CoroutineUtil::StartCVCoroutine(Steps("a", 2));
    const CVCoroutine second = CoroutineUtil::StartCVCoroutine(Steps("b", 0));
    EXPECT_GE(first.InstanceId, 1);
    EXPECT_NE(first.InstanceId, second.InstanceId);
    EXPECT_TRUE(log.empty()) << "a start does not step the routine";
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a0", "b end"}));
    EXPECT_TRUE(CoroutineUtil::IsRunning(first));
    EXPECT_FALSE(CoroutineUtil::IsRunning(second));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a1"}));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"a end"}));
    EXPECT_FALSE(CoroutineUtil::IsRunning(first));
    EXPECT_TRUE(Frame().empty());
}

// A stopped routine takes no further step; stopping none (0) or a routine that has ended changes
// nothing for the others.
TEST_F(CoroutineUtilTest, AStoppedRoutineTakesNoFurtherStepAndAHandleNotRunningIsIgnored) {
    const CVCoroutine kept = CoroutineUtil::StartCVCoroutine(Steps("kept", 3));
    const CVCoroutine stopped = CoroutineUtil::StartCVCoroutine(Steps("stopped", 3));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"kept0", "stopped0"}));
    CoroutineUtil::StopCVCoroutine(stopped);
    CoroutineUtil::StopCVCoroutine(CVCoroutine{});
    CoroutineUtil::StopCVCoroutine(stopped);
    EXPECT_FALSE(CoroutineUtil::IsRunning(stopped));
    EXPECT_EQ(Frame(), (std::vector<std::string>{"kept1"}));
    EXPECT_TRUE(CoroutineUtil::IsRunning(kept));
}

}  // namespace
