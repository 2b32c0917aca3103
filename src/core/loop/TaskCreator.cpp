#include "core/loop/TaskCreator.h"

#include <utility>

namespace Corvane::Gameplay::Tasks {

Platform::Task TaskCreator::Wait(Platform::IEnumerator& task, std::function<void()> callback) {
    co_yield task;
    if (callback) callback();
}

Platform::Task TaskCreator::Wait(Platform::Task task, std::function<void()> callback) {
    co_yield std::move(task);
    if (callback) callback();
}

}  // namespace Corvane::Gameplay::Tasks
