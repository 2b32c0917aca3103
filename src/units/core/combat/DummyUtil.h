#pragma once

#include "platform/engine/Transform.h"
#include "units/core/entities/DummyReferenceType.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class DummyReferencesComponent;
}

// A unit's named attachment points. Reads search from the newest pair, SetReference changes the
// oldest pair of the type.
class DummyUtil {
public:
    static Platform::Transform* GetReference(const Components::DummyReferencesComponent& component, DummyReferenceType type);
    // The point, or the transform of the unit's world component when it has none of that type.
    static Platform::Transform* GetReferenceOrDefault(const Components::DummyReferencesComponent& component, DummyReferenceType type);
    static void SetReference(Components::DummyReferencesComponent& component, DummyReferenceType type, Platform::Transform* reference);
    static void AddReference(Components::DummyReferencesComponent& component, DummyReferenceType type, Platform::Transform* reference);
    static void RemoveReferenceByTransform(Components::DummyReferencesComponent& component, const Platform::Transform* reference);
};

}  // namespace Corvane::Gameplay::Unit
