#pragma once

#include <functional>

#include "platform/tasks/IEnumerator.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Tasks {

// Runs a task and calls an action when it ends. The wrapped task is borrowed: its owner keeps it
// alive while the wrapper runs.
class WaitTask final : public Platform::IEnumerator {
public:
    void SetEnumerator(Platform::IEnumerator* enumerator, std::function<void()> callback);

    bool MoveNext() override;
    Platform::TaskYield& Current() override { return _current; }
    // Drops the action and the current value; the wrapped task is not reset.
    void Reset() override;

private:
    Platform::IEnumerator* _enumerator = nullptr;
    std::function<void()> _callback;
    Platform::TaskYield _current;
};

}  // namespace Corvane::Gameplay::Tasks
