/*
 * Wraps a task in a two-step enumerator that first yields the task for the runner to work through
 * and then, when the runner steps it again, calls the callback. The two Wait overloads differ only
 * in whether the wrapper borrows the task or holds it.
 */
#include "core/loop/TaskCreator.h"

#include <utility>

namespace Corvane::Gameplay::Tasks {

namespace {

// Yields the task once, then calls back and ends.
class WaitThenCall final : public Platform::IEnumerator {
public:
    WaitThenCall(Platform::IEnumerator* task, std::function<void()> callback)
        : _task(task), _callback(std::move(callback)) {}
    // `_task` points into this object, so the wrapper must stay where it was built; Wait creates
    // it on the heap and hands out only the pointer.
    WaitThenCall(Platform::Task owned, std::function<void()> callback)
        : _owned(std::move(owned)), _task(&_owned), _callback(std::move(callback)) {}

    bool MoveNext() override {
        // The step number advances before the callback runs, so a further MoveNext returns false
        // and cannot call it twice.
        switch (_step++) {
            case 0:
                _current = _task;
                return true;
            case 1:
                _current.Clear();
                if (_callback) _callback();
                return false;
            default:
                return false;
        }
    }
    Platform::TaskYield& Current() override { return _current; }

private:
    Platform::Task _owned;
    Platform::IEnumerator* _task;
    std::function<void()> _callback;
    Platform::TaskYield _current;
    int _step = 0;
};

}  // namespace

std::unique_ptr<Platform::IEnumerator> TaskCreator::Wait(Platform::IEnumerator& task, std::function<void()> callback) {
    return std::make_unique<WaitThenCall>(&task, std::move(callback));
}

std::unique_ptr<Platform::IEnumerator> TaskCreator::Wait(Platform::Task task, std::function<void()> callback) {
    return std::make_unique<WaitThenCall>(std::move(task), std::move(callback));
}

}  // namespace Corvane::Gameplay::Tasks
