#pragma once

#include <memory>

#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Platform {

// A host that starts and stops tasks on behalf of one owner. Persistent() lives for the whole run
// and is not touched by scene loads; components host their own tasks the same way.
class TaskRunner {
public:
    explicit TaskRunner(int hostId) : hostId_(hostId) {}

    TaskHandle StartCoroutine(Task task);
    TaskHandle StartCoroutine(std::unique_ptr<IEnumerator> steps);
    void StopCoroutine(TaskHandle handle);
    void StopAllCoroutines();
    bool HasRunningTasks() const;

    static TaskRunner& Persistent();

private:
    int hostId_;
};

}  // namespace Platform
