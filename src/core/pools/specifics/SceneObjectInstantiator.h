/*
 * Builds pool instances that are whole scene objects, so no component lookup follows the cloning.
 */
#pragma once

#include "core/pools/specifics/SceneObjectCloning.h"
#include "core/pools/specifics/SceneObjectInstantiatorBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Pool::Specifics {

// Inactive clones of a template scene object.
class SceneObjectInstantiator final : public SceneObjectInstantiatorBase<Platform::GameObject> {
public:
    explicit SceneObjectInstantiator(Platform::GameObject* templateObject = nullptr) : Template(templateObject) {}

    Platform::GameObject* Instantiate() override {
        Platform::GameObject* clone = CloneAtOrigin(Template.Get());
        // CloneAtOrigin gives null for a missing template or a failed copy, and that null goes on
        // to the caller.
        if (clone != nullptr) clone->SetActive(false);
        return clone;
    }

    // May be set after construction, but has to be set before Instantiate, which otherwise logs an
    // error and returns null.
    Platform::ObjectRef<Platform::GameObject> Template;
};

}  // namespace Corvane::Gameplay::Pool::Specifics
