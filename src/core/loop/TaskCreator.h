#pragma once

#include <functional>
#include <memory>

#include "platform/tasks/IEnumerator.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Tasks {

class TaskCreator {
public:
    // A task whose first step yields `task` (so that the runner runs it as a nested task) and whose
    // second step calls `callback` and ends. The borrowed form needs `task` alive until then.
    static std::unique_ptr<Platform::IEnumerator> Wait(Platform::IEnumerator& task, std::function<void()> callback);
    static std::unique_ptr<Platform::IEnumerator> Wait(Platform::Task task, std::function<void()> callback);
};

}  // namespace Corvane::Gameplay::Tasks
