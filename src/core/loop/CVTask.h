#pragma once

#include <cstdint>

#include "platform/tasks/IEnumerator.h"

namespace Corvane::Gameplay::Tasks {

// Handle of a task started on TaskUtil; 0 means none.
//
// A task may yield a handle it keeps (`co_yield _otherTask;`) to say that it must not end before that
// task has: TaskUtil remembers it and goes on stepping the yielding task every frame. Stepped by any
// other runner, a handle is a wait that lasts while its task is valid.
struct CVTask final : public Platform::IEnumerator {
    int32_t InstanceId = 0;

    CVTask() = default;
    explicit CVTask(int32_t instanceId) : InstanceId(instanceId) {}
    CVTask(const CVTask& other) : Platform::IEnumerator(), InstanceId(other.InstanceId) {}
    CVTask& operator=(const CVTask& other) {
        InstanceId = other.InstanceId;
        return *this;
    }

    bool MoveNext() override;
    Platform::TaskYield& Current() override;

    friend bool operator==(const CVTask& a, const CVTask& b) { return a.InstanceId == b.InstanceId; }
};

}  // namespace Corvane::Gameplay::Tasks
