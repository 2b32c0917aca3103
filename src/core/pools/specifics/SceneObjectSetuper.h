/*
 * Switches a scene object on at setup, undoing the inactive state that SceneObjectInstantiator and
 * SceneObjectReseter leave.
 */
#pragma once

#include "core/pools/IPoolableSetuper.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Pool::Specifics {

class SceneObjectSetuper final : public IPoolableSetuper<Platform::GameObject> {
public:
    void Setup(CVPool<Platform::GameObject>*, Platform::GameObject* instance) override { instance->SetActive(true); }
};

}  // namespace Corvane::Gameplay::Pool::Specifics
