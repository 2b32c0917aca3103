#pragma once

#include "core/pools/IPoolableReseter.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Switches off the scene object that carries the pooled component.
template <class T>
class ComponentReseter final : public IPoolableReseter<T> {
public:
    void Reset(T* instance) override {
        if (Platform::GameObject* owner = instance->GetGameObject()) owner->SetActive(false);
    }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
