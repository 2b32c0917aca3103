#pragma once

#include <cstdint>

#include "level/flow/spawn/SpawnKindTimers.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "units/core/combat/DamageOptions.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Gfx {
class PoolableGFXHandler;
}

namespace Corvane::Gameplay::Level {

class SpawnPointTrigger;

enum class TriggerType : std::int32_t { TriggerEnter = 0, TriggerExit = 1 };

// A mine: when a unit enters (or leaves) its trigger it explodes on that unit, at once or after
// ExplosionDelay seconds: the effect plays at the unit, units around it take ExplosionDamage and the
// unit itself dies. Every event explodes again; with a delay, the explosions take the unit that
// triggered last. A unit that died or left the level before its delayed explosion is not killed a
// second time: the explosion happens at its last point.
class TriggerExplode : public Platform::Component {
public:
    static constexpr int QueryCapacity = 30;

    TriggerType Type = TriggerType::TriggerEnter;
    Platform::ObjectRef<SpawnPointTrigger> TriggerToListenTo;
    Platform::ObjectRef<Gfx::PoolableGFXHandler> ExplosionGfx;
    float ExplosionDelay = 0.0f;
    float ExplosionRadius = 1.0f;
    float ExplosionDamage = 0.0f;
    Unit::DamageOptions DamageOptions;

    TriggerExplode() = default;
    TriggerExplode(const TriggerExplode& other);

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void Explode();

private:
    void OnTrigger(SpawnPointTrigger* trigger, Unit::IEntity* entity);
    void OnUnitRemoved(Unit::Components::IUnitComponent* unit);

    WatchedUnit _triggeringEntity;
    // Where the triggering unit was last seen: at its event, or when it left the level.
    Platform::Vector3 _lastPoint{};
    bool _triggeringGone = false;
    Unit::Queries::QueryResult<Unit::IEntity*> _unitsInAreaResult{QueryCapacity};
    SpawnKindTimers _timers;
    bool _registered = false;
};

}  // namespace Corvane::Gameplay::Level
