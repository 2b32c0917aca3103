#include "core/loop/WaitTask.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace Corvane::Gameplay::Tasks {

namespace {

// The wrapped task keeps what it yielded; a nested step object is passed on by address, plain waits
// by copy.
void Mirror(Platform::TaskYield& from, Platform::TaskYield& to) {
    if (Platform::IEnumerator* nested = from.Enumerator()) {
        to = nested;
        return;
    }
    std::visit(
        [&to](auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_copy_constructible_v<V> && !std::is_same_v<V, std::monostate> &&
                          !std::is_same_v<V, Platform::IEnumerator*>) {
                to = Platform::TaskYield(V(value));
            } else {
                to.Clear();
            }
        },
        from.Raw());
}

}  // namespace

void WaitTask::SetEnumerator(Platform::IEnumerator* enumerator, std::function<void()> callback) {
    _enumerator = enumerator;
    _callback = std::move(callback);
}

bool WaitTask::MoveNext() {
    const bool more = _enumerator != nullptr && _enumerator->MoveNext();
    if (_enumerator != nullptr) {
        Mirror(_enumerator->Current(), _current);
    } else {
        _current.Clear();
    }
    if (more) return true;
    if (_callback) {
        // Copied out so that the action may set the wrapper up again.
        std::function<void()> callback = _callback;
        callback();
    }
    return false;
}

void WaitTask::Reset() {
    _callback = nullptr;
    _current.Clear();
}

}  // namespace Corvane::Gameplay::Tasks
