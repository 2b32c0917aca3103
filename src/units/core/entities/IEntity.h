#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "units/core/entities/EntityKind.h"
#include "units/core/entities/IEntityComponent.h"

namespace Corvane::Gameplay::Unit {

class Entity;
class IEntityController;

// A unit in a level: a table of data components keyed by numeric component id, a set of constraint
// flags (EntityContraint), an identity and the controller that drives it. Lookups allocate nothing;
// the typed getters give none for a missing component or one of another kind.
//
// The defaults describe an entity without components or flags, so small stand-ins only give an
// identity and a name.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual int Id() const = 0;
    virtual std::string GetGOName() const = 0;

    virtual std::uint32_t Flags() const { return 0u; }
    virtual void AddFlag(std::uint32_t flag) { (void)flag; }
    virtual void RemoveFlag(std::uint32_t flag) { (void)flag; }
    // Every bit of the mask is set (an empty mask is always true).
    bool HasFlag(std::uint32_t mask) const { return (Flags() & mask) == mask; }

    // The component stored under the id, of whatever kind; none when the id is free.
    virtual IEntityComponent* FindEntityComponent(int uniqueComponentTypeId) const {
        (void)uniqueComponentTypeId;
        return nullptr;
    }
    virtual void AddEntityComponent(IEntityComponent& component) { (void)component; }
    virtual void RemoveEntityComponent(int uniqueComponentTypeId) { (void)uniqueComponentTypeId; }
    virtual void CacheComponentList() {}
    virtual void ClearComponentList() {}
    // The list cached by CacheComponentList (empty before it runs).
    virtual const std::vector<IEntityComponent*>& GetEntityComponents() const {
        static const std::vector<IEntityComponent*> none;
        return none;
    }

    virtual EntityKind GetEntityKind() const { return EntityKind::Unit; }

    // The scene unit behind the interface, none for a stand-in: what a cast to Entity gives, without
    // the cast's walk through the unit kinds' class tree (a target taken or followed every frame).
    virtual Entity* AsEntity() { return nullptr; }

    virtual IEntityController* EntityController() const { return nullptr; }
    virtual void SetEntityController(IEntityController* controller) { (void)controller; }

    bool HasEntityComponent(int uniqueComponentTypeId) const { return FindEntityComponent(uniqueComponentTypeId) != nullptr; }

    template <class T>
    T* GetEntityComponent(int uniqueComponentTypeId) const {
        return dynamic_cast<T*>(FindEntityComponent(uniqueComponentTypeId));
    }
    // False when the id is free; true otherwise, with none when the stored component is of another kind.
    template <class T>
    bool TryGetEntityComponent(int uniqueComponentTypeId, T*& component) const {
        IEntityComponent* stored = FindEntityComponent(uniqueComponentTypeId);
        component = dynamic_cast<T*>(stored);
        return stored != nullptr;
    }
    // A new list of the cached components of kind T, in cached order (set-up only: it allocates).
    template <class T>
    std::vector<T*> GetAllComponentsOfType() const {
        const auto& cached = GetEntityComponents();
        std::vector<T*> found;
        found.reserve(cached.size() / 3);
        for (IEntityComponent* c : cached) {
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        }
        return found;
    }
};

}  // namespace Corvane::Gameplay::Unit
