#pragma once

#include "core/collections/Callback.h"
#include "units/core/combat/Teams.h"
#include "units/core/entities/IEntityComponent.h"
#include "units/core/entities/UnitRank.h"

namespace Corvane::Gameplay::Unit::Components {

// The unit component (component id 0) of every unit: level, team, points, kind, death events and
// loot chance.
class IUnitComponent : public IEntityComponent {
public:
    virtual int GetLevel() const = 0;
    virtual void SetLevel(int newLevel) = 0;
    virtual Teams GetTeam() const = 0;
    virtual void SetTeam(Teams team) = 0;
    virtual int GetPoints() const = 0;
    virtual void SetPoints(int points) = 0;
    virtual int GetUnitSpecific() const = 0;
    virtual UnitRank GetUnitRank() const = 0;
    virtual Callback<IUnitComponent*>& GetOnDeathCallback() = 0;
    virtual Callback<IUnitComponent*>& GetOnLateDeathCallback() = 0;
    // Probability 0..1 that the unit drops a booster when it dies.
    virtual float GetLootChance() const = 0;
    virtual void SetLootChance(float lootChance) = 0;
};

}  // namespace Corvane::Gameplay::Unit::Components
