#pragma once

#include <memory>

#include "core/collections/CVCollection.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Unit {

// The units of one level (or one player-against-player battle): the register of live units by entity
// Id, the count of living enemies of the player against the level's limit and of those it killed. Its owner (the level's
// context) makes it current for its life; the unit register's static names read the current world, so
// nothing of one level's units is left for the next. Without an owner, the register makes a world of
// its own at Setup and drops it at Release (the menu's idle bosses, the rules' own tests).
class UnitWorld {
public:
    UnitWorld() = default;
    UnitWorld(const UnitWorld&) = delete;
    UnitWorld& operator=(const UnitWorld&) = delete;

    // The live units while the register is set up (none before Setup and after Release).
    std::unique_ptr<Collections::CVCollection<Components::IUnitComponent*>> Entities;
    int EnemiesCurrentCount = 0;
    int EnemiesCountLimit = 0;
    // The enemies the player killed in it (handed to the result screens in the level's outcome).
    int EnemiesKilledByPlayer = 0;

    // The world the unit register reads; the slot its owner sets for its life.
    static UnitWorld* Current() { return _current; }
    static UnitWorld*& CurrentSlot() { return _current; }

private:
    static inline UnitWorld* _current = nullptr;
};

}  // namespace Corvane::Gameplay::Unit
