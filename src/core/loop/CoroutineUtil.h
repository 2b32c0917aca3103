#pragma once

#include <utility>

#include "core/loop/CVTask.h"
#include "core/loop/TaskUtil.h"
#include "platform/tasks/IEnumerator.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Tasks {

// A routine's handle on the game's own scheduler, as the level presentation names it: the same
// handle TaskUtil gives (ids from 1; 0 is none).
using CVCoroutine = CVTask;

// The level presentation's door to the game's own frame-stepped scheduler (TaskUtil): its effects'
// timed sounds, fades and delayed deactivations follow the frame loop and stop with it while the game
// is paused, whatever scene component started them. A start made while the scheduler steps runs from
// the next frame; the scheduler never resets a routine it starts or stops.
class CoroutineUtil {
public:
    // A routine the scheduler takes over and deletes once it has ended or been stopped.
    static CVCoroutine StartCVCoroutine(Platform::Task&& task) { return TaskUtil::StartCVTask(std::move(task)); }
    // A routine its caller keeps alive while it runs (a reusable timed sound, a fade).
    static CVCoroutine StartCVCoroutine(Platform::IEnumerator& task) { return TaskUtil::StartCVTask(task); }
    // Ends a running routine; a handle that is not running (0, one that ended) is ignored.
    static void StopCVCoroutine(CVCoroutine handle) { TaskUtil::StopCVTask(handle); }
    static bool IsRunning(CVCoroutine handle) { return TaskUtil::IsValid(handle); }
    // Whether the scheduler exists (between the game's set-up and its release).
    static bool IsSetUp() { return TaskUtil::IsSetUp(); }
};

}  // namespace Corvane::Gameplay::Tasks
