#pragma once

#include "platform/engine/Transform.h"
#include "units/core/entities/DummyReferenceType.h"

namespace Platform {
class CloneMap;
}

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
    // A clone's points are objects of the clone's own model: each point the clone copied from its
    // original is moved onto the clone's object of that point (one outside the clone stays).
    static void RemapReferences(Components::DummyReferencesComponent& component, const Platform::CloneMap& map);
};

}  // namespace Corvane::Gameplay::Unit
