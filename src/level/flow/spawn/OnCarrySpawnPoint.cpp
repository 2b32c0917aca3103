/*
 * Runs a cycle of spawn, catch and death: a unit at the watched point arms the component, the
 * boss's catch of it triggers the own spawn, and without OnlyOnce the caught unit's death starts
 * the wait again. Three members stand for the three possible registrations: _listening for the
 * spawn, _carrier for the catch and _caught for the death. Each has a stop method that both
 * unregisters and clears it, so calling one with nothing registered does no harm.
 */
#include "level/flow/spawn/OnCarrySpawnPoint.h"

#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/CarrierComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using CatchAction = Callbacks::Action<Unit::IEntity*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;

// Gives null both when the boss is gone and when it has no carrier component, so Arm and Disarm
// need just one check.
Unit::Components::CarrierComponent* CarrierOf(const WatchedUnit& boss) {
    Unit::IEntity* entity = boss.Get();
    return entity != nullptr ? entity->GetEntityComponent<Unit::Components::CarrierComponent>(Unit::EntityComponentIds::CarrierComponent)
                             : nullptr;
}
}  // namespace

void OnCarrySpawnPoint::Start() {
    SpawnPoint* watched = UnitToWaitCarrySpawnPoint.Get();
    if (watched == nullptr) return;
    if (!watched->SpawnedEntities.empty()) {
        Arm();
    } else {
        ListenForSpawn();
    }
}

void OnCarrySpawnPoint::ListenForSpawn() {
    SpawnPoint* watched = UnitToWaitCarrySpawnPoint.Get();
    // The flag prevents a second registration, which would call Arm twice for one spawn.
    if (watched == nullptr || _listening) return;
    watched->OnSpawn.Register(SpawnAction(this, &OnCarrySpawnPoint::OnCarrierSpawn));
    _listening = true;
}

void OnCarrySpawnPoint::StopListeningForSpawn() {
    if (!_listening) return;
    if (SpawnPoint* watched = UnitToWaitCarrySpawnPoint.Get()) watched->OnSpawn.Unregister(SpawnAction(this, &OnCarrySpawnPoint::OnCarrierSpawn));
    _listening = false;
}

// The spawned unit is not passed on: the catch is heard on the player's boss, and OnCarryUnit
// later checks which unit was caught.
void OnCarrySpawnPoint::OnCarrierSpawn(SpawnPoint*, Unit::IEntity*) { Arm(); }

void OnCarrySpawnPoint::Arm() {
    StopListeningForSpawn();
    // Drops an earlier catch registration before _carrier is overwritten, as Disarm could no
    // longer find that boss afterwards.
    Disarm();
    auto* source = Unit::Controllers::IPlayerControlledBossSource::Current.Get();
    Unit::Components::IUnitComponent* bossUnit = source != nullptr ? source->PlayerControlledBossUnit() : nullptr;
    Unit::IEntity* boss = bossUnit != nullptr ? bossUnit->Entity() : nullptr;
    _carrier = WatchedUnit(boss);
    Unit::Components::CarrierComponent* carrier = CarrierOf(_carrier);
    if (carrier == nullptr) {
        Platform::Debug::LogWarning("OnCarrySpawnPoint: no player's boss that carries; it stays unarmed");
        _carrier.Reset();
        return;
    }
    carrier->OnCatchEntity.Register(CatchAction(this, &OnCarrySpawnPoint::OnCarryUnit));
}

void OnCarrySpawnPoint::Disarm() {
    if (auto* carrier = CarrierOf(_carrier)) carrier->OnCatchEntity.Unregister(CatchAction(this, &OnCarrySpawnPoint::OnCarryUnit));
    _carrier.Reset();
}

void OnCarrySpawnPoint::OnCarryUnit(Unit::IEntity* unit) {
    SpawnPoint* watched = UnitToWaitCarrySpawnPoint.Get();
    // Catches of other units leave it armed. If the watched point holds A and then B, catching B
    // returns here, while catching A goes on.
    if (unit == nullptr || watched == nullptr || watched->SpawnedEntities.empty() || watched->SpawnedEntities.front() != unit) return;
    // From here further catches are ignored until Arm runs again.
    Disarm();
    SpawnPoint* own = ThisSpawnPointReference.Get();
    if (OnlyOnce) {
        if (own != nullptr) SpawnPointUtil::TrySpawn(*own);
        return;
    }
    StopWatchingDeath();
    _caught = WatchedUnit(unit);
    if (auto* unitComponent = _caught.UnitComponent()) unitComponent->GetOnDeathCallback().Register(DeathAction(this, &OnCarrySpawnPoint::OnAnotherDeath));
    // When the own point still has a unit the spawn is skipped, but the death callback above is
    // already in place, so the cycle goes on.
    if (own != nullptr && own->SpawnedEntities.empty()) SpawnPointUtil::TrySpawn(*own);
}

void OnCarrySpawnPoint::OnAnotherDeath(Unit::Components::IUnitComponent* unit) {
    if (unit != nullptr) unit->GetOnDeathCallback().Unregister(DeathAction(this, &OnCarrySpawnPoint::OnAnotherDeath));
    _caught.Reset();
    // Waits for the next spawn instead of arming at once, since the unit to catch has just died.
    ListenForSpawn();
}

void OnCarrySpawnPoint::StopWatchingDeath() {
    if (auto* unitComponent = _caught.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &OnCarrySpawnPoint::OnAnotherDeath));
    }
    _caught.Reset();
}

void OnCarrySpawnPoint::OnDestroy() {
    StopListeningForSpawn();
    Disarm();
    StopWatchingDeath();
}

void OnCarrySpawnPoint::RemapReferences(const Platform::CloneMap& map) {
    ThisSpawnPointReference = map.Map(ThisSpawnPointReference);
    UnitToWaitCarrySpawnPoint = map.Map(UnitToWaitCarrySpawnPoint);
}

}  // namespace Corvane::Gameplay::Level
