/*
 * Forwards to TaskScheduler under this runner's host id, so runners with the same id act on the
 * same tasks.
 */
#include "platform/tasks/TaskRunner.h"

#include "platform/tasks/TaskScheduler.h"

namespace Platform {

TaskHandle TaskRunner::StartCoroutine(Task task) { return TaskScheduler::Start(hostId_, std::move(task)); }

TaskHandle TaskRunner::StartCoroutine(std::unique_ptr<IEnumerator> steps) {
    return TaskScheduler::Start(hostId_, std::move(steps));
}

// The host id goes along so that a handle started under another host is left running.
void TaskRunner::StopCoroutine(TaskHandle handle) { TaskScheduler::Stop(handle, hostId_); }

void TaskRunner::StopAllCoroutines() { TaskScheduler::StopHost(hostId_); }

bool TaskRunner::HasRunningTasks() const { return TaskScheduler::HasTasks(hostId_); }

TaskRunner& TaskRunner::Persistent() {
    static TaskRunner runner(TaskScheduler::PersistentHost);
    return runner;
}

}  // namespace Platform
