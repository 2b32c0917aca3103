/*
 * Keeps a unit's components in a table keyed by id, in a direct array that mirrors the ids in
 * steps of ten, and in a cached list for walking. Adding and removing change the table and the
 * array together, while the list takes in additions only when CacheComponentList runs again. They
 * hold plain pointers, so a component has to outlive its entries here.
 */
#include "units/core/Entity.h"

#include "core/collections/IdGenerator.h"
#include "core/util/ILog.h"
#include "platform/engine/GameObject.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

namespace {
const Util::Logging::ILog EntityLog;
}

Entity::Entity() { SetId(Utils::IdGenerator::GetNewId()); }

// The kind and the flags carry over, but the controller starts null and has to be set again.
Entity::Entity(const Entity& other)
    : Platform::Component(other), PooledIdentity(other), IEntity(other), Kind(other.Kind), _contraint(other._contraint) {
    SetId(Utils::IdGenerator::GetNewId());
    // The list of a whole hero's table, made with the copy (a pooled one at the level's set-up).
    _componentsCache.reserve(20);
}

std::string Entity::GetGOName() const {
    auto* world = GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    if (world == nullptr || world->Transform == nullptr) return "<NULL>";
    return world->Transform->GetGameObject()->Name();
}

IEntityComponent* Entity::FindEntityComponent(int uniqueComponentTypeId) const {
    // Id 30 reads slot 3, while 35 and 160 have no slot and go to the table. An empty slot gives
    // null without a table lookup, so each change of the table must be mirrored in the array.
    if (const int slot = DirectSlot(uniqueComponentTypeId); slot >= 0) return _direct[static_cast<std::size_t>(slot)];
    return _components.Item(uniqueComponentTypeId, nullptr);
}

void Entity::AddEntityComponent(IEntityComponent& component) {
    const int id = component.UniqueComponentTypeId();
    IEntityComponent* previous = _components.Item(id, nullptr);
    // Adding the same component again is no clash and logs nothing.
    if (previous != nullptr && previous != &component) {
        EntityLog.ErrorFormat("ENTITY {0} HAS TWO COMPONENTS WITH ID {1}; THE LATER REPLACES THE EARLIER", Id(), id);
    }
    _components.Add(id, &component);
    if (const int slot = DirectSlot(id); slot >= 0) _direct[static_cast<std::size_t>(slot)] = &component;
    component.SetEntity(this);
}

void Entity::RemoveEntityComponent(int uniqueComponentTypeId) {
    if (!_components.Contains(uniqueComponentTypeId)) return;
    _components.Remove(uniqueComponentTypeId);
    if (const int slot = DirectSlot(uniqueComponentTypeId); slot >= 0) _direct[static_cast<std::size_t>(slot)] = nullptr;
    for (auto it = _componentsCache.begin(); it != _componentsCache.end(); ++it) {
        // The id is read through the cached pointer, so listed components must still be alive when
        // an id is removed.
        if ((*it)->UniqueComponentTypeId() == uniqueComponentTypeId) {
            _componentsCache.erase(it);
            break;
        }
    }
}

// Refills the vector that GetEntityComponents returns by reference, so no walk over it may be in
// progress.
void Entity::CacheComponentList() {
    _componentsCache.clear();
    _componentsCache.reserve(static_cast<std::size_t>(_components.Count()));
    _components.ExecuteOnAll([this](IEntityComponent* c) { _componentsCache.push_back(c); });
}

// Forgets the components without resetting their owner; flags, kind and controller stay as they
// were.
void Entity::ClearComponentList() {
    _componentsCache.clear();
    _components.Clear();
    _direct.fill(nullptr);
}

}  // namespace Corvane::Gameplay::Unit
