#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {

namespace Detail {
// How many hosts with tasks fall in each bucket of their id. Every component that rests or ends
// asks whether it hosts a task, and most host none: an empty bucket answers without a call.
inline constexpr std::size_t TaskHostBucketCount = 1024;
constinit inline std::array<std::uint32_t, TaskHostBucketCount> taskHostBuckets{};
inline std::uint32_t& TaskHostsInBucketOf(int hostId) {
    return taskHostBuckets[static_cast<unsigned>(hostId) & (TaskHostBucketCount - 1)];
}
}  // namespace Detail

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
    static void StopHost(int hostId) {
        if (Detail::TaskHostsInBucketOf(hostId) != 0) StopHostTasks(hostId);
    }

    static bool IsRunning(TaskHandle handle);
    static bool HasTasks(int hostId);
    static std::size_t RunningCount();

    // The engine's task pass (after the frame callbacks) and end-of-frame pass.
    static void StepFrame();
    static void StepEndOfFrame();
    // Drops every task, persistent ones too, freeing their frames.
    static void Reset();

private:
    static void StopHostTasks(int hostId);
};

}  // namespace Platform
