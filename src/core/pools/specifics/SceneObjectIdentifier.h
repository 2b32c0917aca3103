#pragma once

#include "core/pools/IPoolableIdentifier.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Scene objects are keyed by the engine's instance id, which they already have.
class SceneObjectIdentifier final : public IPoolableIdentifier<Platform::GameObject> {
public:
    void SetId(Platform::GameObject*) override {}
    int32_t GetId(Platform::GameObject* instance) override { return instance->GetInstanceID(); }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
