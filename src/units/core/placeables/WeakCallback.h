#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Placeables {

// How a placeable holds what it works for across frames: the placing unit weakly, and a callback
// weakly, by its lifetime token when it carries one and by its engine object when it is one; any
// other callback is trusted to outlive the placeable.
template <class Callback>
class WeakCallback {
public:
    WeakCallback() = default;
    explicit WeakCallback(Callback* callback) : _callback(callback), _object(dynamic_cast<Platform::Object*>(callback)) {
        if constexpr (requires { callback->Lifetime.Token(); }) {
            if (callback != nullptr) {
                _token = callback->Lifetime.Token();
                _hasToken = true;
            }
        }
    }
    Callback* Get() const {
        if (_callback == nullptr || (_hasToken && _token.expired())) return nullptr;
        return _object.InstanceID() == 0 || _object.Get() != nullptr ? _callback : nullptr;
    }
    void Reset() { *this = WeakCallback(); }

private:
    Callback* _callback = nullptr;
    Platform::ObjectRef<Platform::Object> _object;
    std::weak_ptr<const int> _token;
    bool _hasToken = false;
};

}  // namespace Corvane::Gameplay::Placeables
