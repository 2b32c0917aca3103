/*
 * Builds pool instances in three steps: copy the template at the origin, switch the copy off, then
 * look up its T component.
 */
#pragma once

#include "core/pools/specifics/SceneObjectCloning.h"
#include "core/pools/specifics/SceneObjectInstantiatorBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Inactive clones of a template, handed out as their component of type T.
template <class T>
class GenericSceneObjectInstantiator final : public SceneObjectInstantiatorBase<T> {
public:
    explicit GenericSceneObjectInstantiator(Platform::GameObject* templateObject = nullptr) : Template(templateObject) {}

    T* Instantiate() override {
        Platform::GameObject* clone = CloneAtOrigin(Template.Get());
        // Switching off comes before the lookup, so a clone that lacks T is already inactive when
        // PooledComponentOf destroys it and returns null.
        if (clone != nullptr) clone->SetActive(false);
        return PooledComponentOf<T>(clone);
    }

    Platform::ObjectRef<Platform::GameObject> Template;
};

}  // namespace Corvane::Gameplay::Pool::Specifics
