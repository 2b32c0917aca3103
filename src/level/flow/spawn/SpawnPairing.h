#pragma once

#include <functional>

#include "level/flow/spawn/WatchedUnit.h"

namespace Corvane::Gameplay::Level {

// The two halves a spawn option pairs: the unit of its own point (self) and the other unit (the unit
// of another point, or the player's boss). Each half that arrives while the other is missing waits
// for it, watching its own death meanwhile; a half that died or went before the pair is formed is
// forgotten rather than paired. After a pairing self is forgotten, and so is the other half unless
// KeepOther (then the next self pairs with it at once, as long as it lives).
//
// Lifetime contract: the death handlers are registered only while a half waits, on units held as
// weak handles; Clear (and the destruction) lets go of them, so a unit that lives on never reaches it.
class SpawnPairing {
public:
    using PairAction = std::function<void(Unit::IEntity& self, Unit::IEntity& other)>;

    SpawnPairing(bool keepOther, PairAction pair) : _keepOther(keepOther), _pair(std::move(pair)) {}
    SpawnPairing(const SpawnPairing&) = delete;
    SpawnPairing& operator=(const SpawnPairing&) = delete;
    ~SpawnPairing() { Clear(); }

    void SelfArrived(Unit::IEntity* unit);
    void OtherArrived(Unit::IEntity* unit);
    void Clear();

private:
    void SelfSpawnDeath(Unit::Components::IUnitComponent* unit);
    void OtherSpawnDeath(Unit::Components::IUnitComponent* unit);
    void Pair();
    void UnregisterDeaths();
    static bool Lives(const WatchedUnit& unit);

    bool _keepOther;
    PairAction _pair;
    WatchedUnit _self;
    WatchedUnit _other;
    bool _selfDeathRegistered = false;
    bool _otherDeathRegistered = false;
};

}  // namespace Corvane::Gameplay::Level
