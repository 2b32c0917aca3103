#pragma once

#include <vector>

#include "core/collections/Action.h"
#include "core/collections/Callback.h"
#include "level/flow/MinionSpawnPointOption.h"
#include "level/flow/SpawnPointBaseConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/rules/IAditionalSpawnPoint.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
class Entity;
}
namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Level {
class CompanionSpawnOption;
class GoToPositionSpawnOption;
class OnDeathSpawnPoint;
class SetForcedTargetSpawnOption;
class WanderSpawnOption;

// A spawn point under the level's spawner object: what comes into the level here. It never decides
// when: the kinds beside it ask SpawnPointUtil. It keeps its living units in spawn order, counts its
// dead ones and tells listeners of every spawn (last registered first).
//
// Lifetime: each listed unit holds this point's death handler; a unit that leaves the level without
// dying is dropped from the list (no kill counted), and a destroyed point takes its handler off
// every unit still listed, so no unit event reaches a gone point.
class SpawnPoint : public Platform::Component, public Unit::IAditionalSpawnPoint {
public:
    // Set on points that spawn minions on demand. A weak handle: a copy of the point names its own
    // copy of the option (or the original's while that lives), never a destroyed one.
    Platform::ObjectRef<Level::MinionSpawnPointOption> MinionSpawnPointOption;
    SpawnPointBaseConfig BaseConfig;
    // The options on the point's own object, as weak handles: each is taken when the point or the
    // option wakes, whichever comes last. The spawn service reads the route and the roaming at every
    // spawn; the other three find the point themselves and are only named here.
    Platform::ObjectRef<GoToPositionSpawnOption> GoToPosition;
    Platform::ObjectRef<WanderSpawnOption> Wander;
    Platform::ObjectRef<Level::CompanionSpawnOption> CompanionSpawnOption;
    Platform::ObjectRef<SetForcedTargetSpawnOption> ForcedTargetSpawnOption;
    Platform::ObjectRef<Level::OnDeathSpawnPoint> OnDeathSpawnPoint;
    Callback<SpawnPoint*, Unit::IEntity*> OnSpawn{1};
    // This point's death handler, remembered at each spawn and registered on the unit. Never copied:
    // a copied point's units report to the copy, not to the point it was made from.
    Callbacks::Action<Unit::Components::IUnitComponent*> OnSpawnedEntityDeathMethod;
    std::vector<Unit::IEntity*> SpawnedEntities;
    int EntitiesKilled = 0;
    // Raised right after OnSpawn, for the controllers of special units that watch this point.
    Callback<Unit::IAditionalSpawnPoint*, Unit::IEntity*> OnSpawnForUnits{1};

    const std::vector<Unit::IEntity*>& AditionalSpawnedEntities() const override { return SpawnedEntities; }
    Callback<Unit::IAditionalSpawnPoint*, Unit::IEntity*>& OnAditionalSpawn() override { return OnSpawnForUnits; }

    // Room for a point's usual units, made with the level, so that its first spawn mid-level lists
    // the unit without growing either list.
    SpawnPoint() {
        SpawnedEntities.reserve(2);
        _tracked.reserve(2);
    }
    SpawnPoint(const SpawnPoint& other);

    // What OnSpawnedEntityDeathMethod calls.
    void OnSpawnedEntityDeath(Unit::Components::IUnitComponent* unitComponent);

    // Spawn service bookkeeping: lists the unit and registers the death handler on it.
    void TrackSpawned(Unit::IEntity& unit);
    // The unit left the level without dying: unlisted, the handler taken off, no kill counted.
    void ForgetUnit(Unit::IEntity& unit);
    bool IsTracking(const Unit::IEntity& unit) const;
    // The unit of the scene this point brought last and still lists, null when none is: what a
    // cutscene asks for when it can name only the point that brings its actor.
    Unit::Entity* LatestSpawnedUnit() const;

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    struct Tracked {
        Unit::IEntity* Entity;
        Unit::Components::IUnitComponent* Unit;
        // Set when the unit is an engine object: a unit destroyed meanwhile is never touched.
        Platform::ObjectRef<Platform::Component> Object;
        bool IsObject;
    };
    bool IsGone(const Tracked& tracked) const { return tracked.IsObject && tracked.Object.Get() == nullptr; }
    void Untrack(std::size_t index, bool unregister);

    std::vector<Tracked> _tracked;
};

}  // namespace Corvane::Gameplay::Level
