#pragma once

#include <cstddef>
#include <memory>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {

// Runs every started task, once per frame, honouring what each one yields. Tasks belong to a host:
// a component (its instance id) or the persistent host (id 0). Components and TaskRunner are the
// front doors; the engine drives the two passes.
class TaskScheduler {
public:
    static constexpr int PersistentHost = 0;

    // Takes the task and runs its first step now. An ended or empty task gives a handle that is
    // not running.
    static TaskHandle Start(int hostId, Task task);
    static TaskHandle Start(int hostId, std::unique_ptr<IEnumerator> steps);
    // Stops the task if that host runs it. Stopping from inside the task's own step lets the step
    // finish; it is never stepped again.
    static void Stop(TaskHandle handle, int hostId);
    static void StopHost(int hostId);

    static bool IsRunning(TaskHandle handle);
    static bool HasTasks(int hostId);
    static std::size_t RunningCount();

    // The engine's task pass (after the frame callbacks) and end-of-frame pass.
    static void StepFrame();
    static void StepEndOfFrame();
    // Drops every task, persistent ones too, freeing their frames.
    static void Reset();
};

}  // namespace Platform
