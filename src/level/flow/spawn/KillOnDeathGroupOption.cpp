/*
 * Counts deaths over a group of spawn points and then kills a unit of its own point. A group point
 * waits in _listening until it spawns; Watch then moves the interest to that unit in _watched, and
 * its death raises the count. Both lists mirror live callback registrations, so each change to one
 * goes with a register or unregister, and StopAll can undo whatever is left.
 */
#include "level/flow/spawn/KillOnDeathGroupOption.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using SpawnAction = Callbacks::Action<SpawnPoint*, Unit::IEntity*>;
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

void KillOnDeathGroupOption::Start() {
    _countUnitsDeath = 0;
    for (const auto& ref : GroupToWaitDeathSpawnPoint) {
        SpawnPoint* point = ref.Get();
        if (point == nullptr) continue;
        // A unit that is already there will not be announced by OnSpawn again, so it is watched
        // directly.
        if (!point->SpawnedEntities.empty()) {
            Watch(*point, *point->SpawnedEntities.front());
        } else {
            Listen(*point);
        }
    }
}

void KillOnDeathGroupOption::Listen(SpawnPoint& spawnPoint) {
    // Keeps one OnSpawn registration per point, so that a single spawn does not lead to two
    // watches.
    if (std::any_of(_listening.begin(), _listening.end(), [&](const auto& r) { return r.Get() == &spawnPoint; })) return;
    spawnPoint.OnSpawn.Register(SpawnAction(this, &KillOnDeathGroupOption::OnEntitySpawn));
    _listening.emplace_back(&spawnPoint);
}

void KillOnDeathGroupOption::OnEntitySpawn(SpawnPoint* spawnPoint, Unit::IEntity* unit) {
    if (spawnPoint == nullptr || unit == nullptr) return;
    Watch(*spawnPoint, *unit);
}

void KillOnDeathGroupOption::Watch(SpawnPoint& spawnPoint, Unit::IEntity& unit) {
    // Listening ends with the first unit, so further units of this point do not add to the count
    // until the group is armed again.
    spawnPoint.OnSpawn.Unregister(SpawnAction(this, &KillOnDeathGroupOption::OnEntitySpawn));
    std::erase_if(_listening, [&](const auto& r) { return r.Get() == &spawnPoint || r.Get() == nullptr; });
    WatchedUnit watched(&unit);
    if (auto* unitComponent = watched.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &KillOnDeathGroupOption::OnAnotherUnitDeath));
        _watched.push_back(watched);
    }
}

void KillOnDeathGroupOption::OnAnotherUnitDeath(Unit::Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    unit->GetOnDeathCallback().Unregister(DeathAction(this, &KillOnDeathGroupOption::OnAnotherUnitDeath));
    // Also sweeps out entries whose unit no longer exists.
    std::erase_if(_watched, [unit](const WatchedUnit& w) { return w.UnitComponent() == unit || !w; });
    ++_countUnitsDeath;
    // With a group of three, the first two deaths return here and the third goes on to KillUnit.
    if (_countUnitsDeath < static_cast<int>(GroupToWaitDeathSpawnPoint.size())) return;
    KillUnit();
    if (OnlyOnce) return;
    _countUnitsDeath = 0;
    for (const auto& ref : GroupToWaitDeathSpawnPoint) {
        // Arming again only listens. Unlike Start it does not look at units already present, so
        // the new round counts units spawned from now on.
        if (SpawnPoint* point = ref.Get()) Listen(*point);
    }
}

void KillOnDeathGroupOption::KillUnit() {
    SpawnPoint* own = ThisSpawnPointReference.Get();
    if (own == nullptr || own->SpawnedEntities.empty()) return;
    if (auto* attributes = Unit::EntityUtil::GetAttribute(*own->SpawnedEntities.front())) {
        // The kill is made by emptying Health; a unit without attributes is left as it is.
        Unit::AttributeUtil::SetAttributeCurrentValue(*attributes, Units::AttributeType::Health, 0.0f);
    }
}

void KillOnDeathGroupOption::StopAll() {
    for (const auto& ref : _listening) {
        if (SpawnPoint* point = ref.Get()) point->OnSpawn.Unregister(SpawnAction(this, &KillOnDeathGroupOption::OnEntitySpawn));
    }
    _listening.clear();
    for (const auto& watched : _watched) {
        if (auto* unitComponent = watched.UnitComponent()) {
            unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &KillOnDeathGroupOption::OnAnotherUnitDeath));
        }
    }
    _watched.clear();
}

void KillOnDeathGroupOption::OnDestroy() { StopAll(); }

void KillOnDeathGroupOption::RemapReferences(const Platform::CloneMap& map) {
    ThisSpawnPointReference = map.Map(ThisSpawnPointReference);
    for (auto& ref : GroupToWaitDeathSpawnPoint) ref = map.Map(ref);
}

}  // namespace Corvane::Gameplay::Level
