#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/engine/Object.h"

namespace Corvane::Network::Service {

// A stored callback of the server connection (answer, business error, plain success, retry, popup
// button), with the engine object it belongs to, if any. The one rule of all of them lives here, in
// the call: a callback whose target has been destroyed is never called; one without a target always
// is. Whoever stores a callback calls it only through this class.
template <class... Args>
class RequestCallback {
public:
    RequestCallback() = default;
    RequestCallback(std::nullptr_t) {}  // NOLINT: implicit, like a null delegate

    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, RequestCallback> &&
                 !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
    RequestCallback(F function) : function_(std::move(function)) {}  // NOLINT: implicit on purpose

    template <class F>
        requires std::is_invocable_v<F&, Args...>
    RequestCallback(const Platform::Object* target, F function)
        : function_(std::move(function)), targetId_(target != nullptr ? target->GetInstanceID() : 0) {}

    // `member` called on `target`, an engine object.
    template <class T, class R, class... P>
        requires std::is_base_of_v<Platform::Object, T>
    RequestCallback(T* target, R (T::*member)(P...)) {
        if (target != nullptr && member != nullptr) {
            function_ = [target, member](Args... args) { (target->*member)(std::forward<Args>(args)...); };
            targetId_ = target->GetInstanceID();
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    bool HasTarget() const { return targetId_ != 0; }
    // No target, or a target that has not been destroyed.
    bool IsValidTarget() const { return targetId_ == 0 || Platform::Object::FindByInstanceID(targetId_) != nullptr; }

    // Runs the function unless its target is gone; false when nothing ran (no function, or gone).
    bool operator()(Args... args) const {
        if (!function_ || !IsValidTarget()) return false;
        function_(std::forward<Args>(args)...);
        return true;
    }

private:
    std::function<void(Args...)> function_;
    int targetId_ = 0;
};

}  // namespace Corvane::Network::Service
