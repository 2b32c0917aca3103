#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Placeables {

// How a placeable holds what it works for across frames: the placing unit weakly, and a callback
// weakly when it is an engine object (a skill component); a callback that is no engine object is
// trusted to outlive the placeable.
template <class Callback>
class WeakCallback {
public:
    WeakCallback() = default;
    explicit WeakCallback(Callback* callback) : _callback(callback), _object(dynamic_cast<Platform::Object*>(callback)) {}
    Callback* Get() const { return _callback != nullptr && (_object.InstanceID() == 0 || _object.Get() != nullptr) ? _callback : nullptr; }
    void Reset() { *this = WeakCallback(); }

private:
    Callback* _callback = nullptr;
    Platform::ObjectRef<Platform::Object> _object;
};

}  // namespace Corvane::Gameplay::Placeables
