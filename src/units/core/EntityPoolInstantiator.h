/*
 * Clones the template's game object, switches the clone off and returns the clone's Entity
 * component. With no template the cloning call gets a null object, and a null clone skips the
 * switch-off but still goes through PooledComponentOf.
 */
#pragma once

#include "core/pools/specifics/SceneObjectCloning.h"
#include "core/pools/specifics/SceneObjectInstantiatorBase.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Inactive clones of a unit template.
class EntityPoolInstantiator final : public SceneObjectInstantiatorBase<Unit::Entity> {
public:
    explicit EntityPoolInstantiator(Unit::Entity* templateEntity = nullptr) : Template(templateEntity) {}

    Unit::Entity* Instantiate() override {
        Unit::Entity* original = Template.Get();
        Platform::GameObject* clone = CloneAtOrigin(original != nullptr ? original->GetGameObject() : nullptr);
        // Switched off before it is handed over, so the caller receives an inactive unit.
        if (clone != nullptr) clone->SetActive(false);
        return PooledComponentOf<Unit::Entity>(clone);
    }

    Platform::ObjectRef<Unit::Entity> Template;
};

}  // namespace Corvane::Gameplay::Pool::Specifics
