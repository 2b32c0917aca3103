#pragma once

#include "core/pools/IInstantiateSetup.h"
#include "core/pools/IPooledCopyWarmUp.h"
#include "core/pools/specifics/SceneObjectCloning.h"
#include "core/pools/specifics/SceneObjectInstantiatorBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Clones of a template that get their one-time preparation (IInstantiateSetup) and their parts'
// warm-up (IPooledCopyWarmUp) before they are switched off, handed out as their component of type T.
template <class T>
class SetupableSceneObjectInstantiator final : public SceneObjectInstantiatorBase<T> {
public:
    explicit SetupableSceneObjectInstantiator(Platform::GameObject* templateObject = nullptr)
        : Template(templateObject) {}

    T* Instantiate() override {
        Platform::GameObject* clone = CloneAtOrigin(Template.Get());
        if (clone == nullptr) return nullptr;
        if (auto* setup = clone->GetComponent<IInstantiateSetup>()) setup->InstantiateSetup();
        for (IPooledCopyWarmUp* part : clone->GetComponentsInChildren<IPooledCopyWarmUp>(true)) part->WarmUpCopy();
        clone->SetActive(false);
        return PooledComponentOf<T>(clone);
    }

    Platform::ObjectRef<Platform::GameObject> Template;
};

}  // namespace Corvane::Gameplay::Pool::Specifics
