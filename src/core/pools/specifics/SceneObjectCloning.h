#pragma once

#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Pool::Specifics {

// The engine's copy of a template scene object, at the world origin with no rotation. Null, with an
// error logged, when the template is missing.
inline Platform::GameObject* CloneAtOrigin(const Platform::GameObject* templateObject) {
    if (templateObject == nullptr) {
        Platform::Debug::LogError("Pool instantiator: the template scene object is missing");
        return nullptr;
    }
    Platform::GameObject* clone = Platform::Object::Instantiate(templateObject);
    if (clone == nullptr) return nullptr;
    clone->GetTransform().SetPosition(Platform::Vector3());
    clone->GetTransform().SetRotation(Platform::Quaternion());
    return clone;
}

// The pooled component of a fresh clone; a clone without it is destroyed again and null returned.
template <class T>
T* PooledComponentOf(Platform::GameObject* clone) {
    if (clone == nullptr) return nullptr;
    T* component = clone->GetComponent<T>();
    if (component == nullptr) {
        Platform::Debug::LogError("Pool instantiator: the template lacks the component its pool hands out");
        Platform::Object::Destroy(clone);
    }
    return component;
}

}  // namespace Corvane::Gameplay::Pool::Specifics
