/*
 * Keeps a unit's typed transforms in DummyReferences, where the order of the pairs carries
 * meaning: additions go to the end and lookups start there. Several pairs of one type can
 * therefore coexist, a later one hiding the earlier ones until it is removed. The transforms are
 * only pointed at; nothing here creates or destroys them.
 */
#include "units/core/combat/DummyUtil.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

Platform::Transform* DummyUtil::GetReference(const Components::DummyReferencesComponent& component, DummyReferenceType type) {
    const auto& pairs = component.DummyReferences;
    // The newest pair of the type decides even if its Reference is null; older pairs are then not
    // tried.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        if (it->Type == type) return it->Reference;
    }
    return nullptr;
}

Platform::Transform* DummyUtil::GetReferenceOrDefault(const Components::DummyReferencesComponent& component, DummyReferenceType type) {
    // A null stored in the newest pair counts as missing too, so it also leads to the world
    // transform.
    if (Platform::Transform* found = GetReference(component, type)) return found;
    IEntity* entity = component.Entity();
    if (entity == nullptr) return nullptr;
    auto* world = entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    return world != nullptr ? world->Transform : nullptr;
}

void DummyUtil::SetReference(Components::DummyReferencesComponent& component, DummyReferenceType type, Platform::Transform* reference) {
    for (auto& pair : component.DummyReferences) {
        if (pair.Type == type) {
            pair.Reference = reference;
            return;
        }
    }
    AddReference(component, type, reference);
}

void DummyUtil::AddReference(Components::DummyReferencesComponent& component, DummyReferenceType type, Platform::Transform* reference) {
    component.DummyReferences.push_back(DummyReferencePair{type, reference});
}

void DummyUtil::RemapReferences(Components::DummyReferencesComponent& component, const Platform::CloneMap& map) {
    for (DummyReferencePair& pair : component.DummyReferences) {
        // Pairs without an object to look up keep their value.
        if (pair.Reference == nullptr || pair.Reference->GetGameObject() == nullptr) continue;
        pair.Reference = &map.Map(pair.Reference->GetGameObject())->GetTransform();
    }
}

void DummyUtil::RemoveReferenceByTransform(Components::DummyReferencesComponent& component, const Platform::Transform* reference) {
    auto& pairs = component.DummyReferences;
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        if (it->Reference == reference) {
            // erase needs a forward iterator, and base() lies one past the element that it names.
            // For the last of three pairs, it.base() is end() while next(it).base() is index 2,
            // the pair itself.
            pairs.erase(std::next(it).base());
            return;
        }
    }
}

}  // namespace Corvane::Gameplay::Unit
