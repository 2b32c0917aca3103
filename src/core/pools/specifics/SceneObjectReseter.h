/*
 * Switches a scene object off on reset and keeps it alive, the counterpart of SceneObjectSetuper.
 */
#pragma once

#include "core/pools/IPoolableReseter.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Pool::Specifics {

class SceneObjectReseter final : public IPoolableReseter<Platform::GameObject> {
public:
    void Reset(Platform::GameObject* instance) override { instance->SetActive(false); }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
