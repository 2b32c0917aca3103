/*
 * Brings two units together in whichever order they arrive. SelfArrived and OtherArrived mirror
 * each other: they store the newcomer, drop a partner that no longer lives, and then either pair
 * at once or register for the newcomer's death and wait. At most one death callback is in place at
 * a time, since an arrival removes the old one first.
 */
#include "level/flow/spawn/SpawnPairing.h"

#include "units/core/combat/AliveUtil.h"

namespace Corvane::Gameplay::Level {

namespace {
using DeathAction = Callbacks::Action<Unit::Components::IUnitComponent*>;
}  // namespace

bool SpawnPairing::Lives(const WatchedUnit& unit) {
    Unit::IEntity* entity = unit.Get();
    return entity != nullptr && !Unit::AliveUtil::IsDead(*entity);
}

void SpawnPairing::SelfArrived(Unit::IEntity* unit) {
    if (unit == nullptr) return;
    // Must precede the assignment: the old callback is reached through the old _self, which the
    // newcomer replaces.
    UnregisterDeaths();
    _self = WatchedUnit(unit);
    // Matters with _keepOther: a kept partner has no death callback after pairing, so its death is
    // noticed only here.
    if (!Lives(_other)) _other.Reset();
    if (_other) {
        Pair();
        return;
    }
    if (auto* unitComponent = _self.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &SpawnPairing::SelfSpawnDeath));
        _selfDeathRegistered = true;
    }
}

void SpawnPairing::OtherArrived(Unit::IEntity* unit) {
    if (unit == nullptr) return;
    UnregisterDeaths();
    _other = WatchedUnit(unit);
    if (!Lives(_self)) _self.Reset();
    if (_self) {
        Pair();
        return;
    }
    if (auto* unitComponent = _other.UnitComponent()) {
        unitComponent->GetOnDeathCallback().Register(DeathAction(this, &SpawnPairing::OtherSpawnDeath));
        _otherDeathRegistered = true;
    }
}

void SpawnPairing::Pair() {
    UnregisterDeaths();
    Unit::IEntity* self = _self.Get();
    Unit::IEntity* other = _other.Get();
    // State is settled before _pair runs, so an arrival that _pair causes starts a new round
    // instead of using the same self twice.
    _self.Reset();
    if (!_keepOther) _other.Reset();
    if (self != nullptr && other != nullptr && _pair) _pair(*self, *other);
}

void SpawnPairing::SelfSpawnDeath(Unit::Components::IUnitComponent*) {
    UnregisterDeaths();
    _self.Reset();
}

void SpawnPairing::OtherSpawnDeath(Unit::Components::IUnitComponent*) {
    UnregisterDeaths();
    _other.Reset();
}

void SpawnPairing::UnregisterDeaths() {
    if (_selfDeathRegistered) {
        if (auto* unitComponent = _self.UnitComponent()) unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &SpawnPairing::SelfSpawnDeath));
        _selfDeathRegistered = false;
    }
    if (_otherDeathRegistered) {
        if (auto* unitComponent = _other.UnitComponent()) {
            unitComponent->GetOnDeathCallback().Unregister(DeathAction(this, &SpawnPairing::OtherSpawnDeath));
        }
        _otherDeathRegistered = false;
    }
}

void SpawnPairing::Clear() {
    UnregisterDeaths();
    _self.Reset();
    _other.Reset();
}

}  // namespace Corvane::Gameplay::Level
