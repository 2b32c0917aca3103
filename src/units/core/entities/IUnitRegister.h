#pragma once

#include "core/collections/CVCollection.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {

// What the core framework uses of the level's live-unit register. The unit core's register
// implements it and sets Current while a level runs; none outside a level.
class IUnitRegister {
public:
    virtual ~IUnitRegister() = default;

    // Every registered unit, keyed by its entity's Id.
    virtual Collections::CVCollection<Components::IUnitComponent*>& AllEntities() = 0;
    // Enemies killed by the player in the current level.
    virtual int EnemiesKilledByPlayer() const = 0;
    virtual void SetEnemiesKilledByPlayer(int count) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::UnitRegister> Current{};
};

}  // namespace Corvane::Gameplay::Unit
