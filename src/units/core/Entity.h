#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/collections/CVCollection.h"
#include "core/collections/PooledIdentity.h"
#include "platform/engine/Component.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Gameplay::Unit {

// A unit of a level: the scene component that owns the unit's table of data components (keyed by
// component id), its constraint flags, its identity and its controller. UniqueId keys the template it
// was cloned from and its pool; Id is unique per unit, taken from the run-wide counter when the
// entity is made (a clone is a new unit with a new Id and an empty table, which its set-up fills).
class Entity : public Platform::Component, public Corvane::Gameplay::Utils::PooledIdentity, public IEntity {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::Entity;
    Entity();
    Entity(const Entity& other);

    int32_t Id() const override { return PooledIdentity::Id(); }
    std::string GetGOName() const override;

    std::uint32_t Flags() const override { return _contraint; }
    void SetFlags(std::uint32_t flags) { _contraint = flags; }
    void AddFlag(std::uint32_t flag) override { _contraint |= flag; }
    void RemoveFlag(std::uint32_t flag) override { _contraint &= ~flag; }

    IEntityComponent* FindEntityComponent(int uniqueComponentTypeId) const override;
    // Stores the component under its id, replacing what had the id (a different component under a
    // taken id is logged: two kinds share some ids), and makes this entity its owner. The cached list
    // is not touched.
    void AddEntityComponent(IEntityComponent& component) override;
    // Removes the id from the table and the first cached entry with that id.
    void RemoveEntityComponent(int uniqueComponentTypeId) override;
    void CacheComponentList() override;
    void ClearComponentList() override;
    const std::vector<IEntityComponent*>& GetEntityComponents() const override { return _componentsCache; }

    // Set by the boss and player-against-player entity kinds.
    EntityKind Kind = EntityKind::Unit;
    EntityKind GetEntityKind() const override { return Kind; }
    Entity* AsEntity() override { return this; }

    IEntityController* EntityController() const override { return _entityController; }
    void SetEntityController(IEntityController* controller) override { _entityController = controller; }

private:
    // The components every unit has (ids 0 to 150 in steps of ten) are also kept by id here: the
    // queries of a crowd's frame look them up on many units, and the table's lookup reads several
    // heap lines of each. The table stays the record of what is held; this mirrors it.
    static constexpr int DirectStep = 10;
    static constexpr int DirectCount = 16;
    static constexpr int DirectSlot(int id) {
        return id >= 0 && id < DirectStep * DirectCount && id % DirectStep == 0 ? id / DirectStep : -1;
    }
    std::uint32_t _contraint = 0u;
    IEntityController* _entityController = nullptr;
    std::array<IEntityComponent*, DirectCount> _direct{};
    // Room for a hero's whole table: a table that grows does so at the unit's first wake in a level,
    // which would then allocate in a steady frame. Growth keeps the walk order, so the room changes no rule.
    Collections::CVCollection<IEntityComponent*> _components{20};
    std::vector<IEntityComponent*> _componentsCache;
};

}  // namespace Corvane::Gameplay::Unit
