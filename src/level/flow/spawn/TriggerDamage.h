#pragma once

#include <vector>

#include "level/flow/spawn/SpawnKindTimers.h"
#include "level/flow/spawn/WatchedUnit.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "units/core/Entity.h"

namespace Platform {
class ParticleSystem;
}

namespace Corvane::Gameplay::Level {

class SpawnPointTrigger;

// A fire trap: its trigger burns for TimeFiring seconds, then rests for TimeToNextFire. A unit
// entering the burning trigger loses DefaultDamage x the trap unit's level at once and every second
// of game time while the damage is on; any exit of the trigger ends every running damage. A unit that
// stays inside through a rest gets no new enter when the trigger comes back.
class TriggerDamage : public Platform::Component {
public:
    static constexpr float FireForce = 30.0f;

    Platform::ObjectRef<Unit::Entity> ThisEntity;
    Platform::ObjectRef<SpawnPointTrigger> TriggerToListenTo;
    Platform::ObjectRef<Platform::GameObject> FireGfx;
    float TimeFiring = 1.0f;
    float TimeToNextFire = 1.0f;
    float DefaultDamage = 0.0f;
    bool IsOn = false;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void TrapOn();
    void TrapOff();

private:
    void OnTriggerEnter(SpawnPointTrigger* trigger, Unit::IEntity* entity);
    void OnTriggerExit(SpawnPointTrigger* trigger, Unit::IEntity* entity);
    void SetFireForce(float force);
    Platform::Task DamageUnit(WatchedUnit unit);

    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _particlesSystems;
    SpawnKindTimers _timers;
    bool _registered = false;
};

}  // namespace Corvane::Gameplay::Level
