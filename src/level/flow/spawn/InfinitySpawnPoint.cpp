/*
 * Keeps a spawn point supplied through a loop of two callbacks and a timer. A spawn reported by
 * the point puts a death callback on the new unit, and that death schedules the next Spawn. The
 * registrations are remembered so that OnDestroy can undo them.
 */
#include "level/flow/spawn/InfinitySpawnPoint.h"

#include "level/flow/spawn/SpawnPointUtil.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

void InfinitySpawnPoint::Start() {
    SpawnPoint* point = ThisSpawnPointReference.Get();
    if (point == nullptr) return;
    // Registered before the first Spawn is scheduled; a unit whose spawn went unheard would get no
    // death callback and no successor.
    point->OnSpawn.Register(SpawnAction(this, &InfinitySpawnPoint::OnEntitySpawn));
    // OnDestroy unregisters from this remembered point, even if ThisSpawnPointReference has
    // changed since.
    _registeredOn = point;
    _timers.Schedule(point->BaseConfig.Delay, [this] { Spawn(); });
}

void InfinitySpawnPoint::Spawn() {
    if (SpawnPoint* point = ThisSpawnPointReference.Get()) SpawnPointUtil::TrySpawn(*point);
}

void InfinitySpawnPoint::OnEntitySpawn(SpawnPoint*, Unit::IEntity* unit) {
    if (unit == nullptr) return;
    WatchedUnit watched(unit);
    if (auto* unitComponent = watched.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &InfinitySpawnPoint::OnEntityDeath));
        _watched.push_back(watched);
    }
}

void InfinitySpawnPoint::OnEntityDeath(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    unit->GetOnDeathCallback().Unregister(DeathAction(this, &InfinitySpawnPoint::OnEntityDeath));
    std::erase_if(_watched, [unit](const WatchedUnit& w) { return w.Is(unit->Entity()); });
    // Each death schedules its own Spawn: with a Cooldown of 5, deaths at seconds 10 and 12 lead
    // to attempts at 15 and 17.
    _timers.Schedule(Cooldown, [this] { Spawn(); });
}

void InfinitySpawnPoint::OnDestroy() {
    if (SpawnPoint* point = _registeredOn.Get()) point->OnSpawn.Unregister(SpawnAction(this, &InfinitySpawnPoint::OnEntitySpawn));
    for (const auto& watched : _watched) {
        if (auto* unitComponent = watched.UnitComponent()) {
            unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &InfinitySpawnPoint::OnEntityDeath));
        }
    }
    _watched.clear();
    // Pending timers captured this, so none may outlive the component.
    _timers.CancelAll();
}

void InfinitySpawnPoint::RemapReferences(const Platform::CloneMap& map) { ThisSpawnPointReference = map.Map(ThisSpawnPointReference); }

}  // namespace Corvane::Gameplay::Level
