/*
 * Keeps an NPC unit's data in public fields and answers the IUnitComponent interface straight from
 * them. The setters assign without range checks or notification, so writing a field and calling
 * its setter have the same effect.
 */
#pragma once

#include <string>

#include "core/collections/Callback.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitStatsGrowthRate.h"
#include "units/core/entities/UnitTier.h"

namespace Corvane::Gameplay::Unit::Components {

// The unit component of NPC units: what kind of unit it is, its side, level and death events.
class UnitComponent final : public EntityComponentBase<EntityComponentIds::UnitComponent, IUnitComponent> {
public:
    std::string Name;
    int Specific = 0;
    UnitRank Rank = UnitRank::Unranked;
    UnitTier Tier = UnitTier::Undefined;
    // Should stay the same from registering to unregistering, because UnitRegister tests it both
    // times to raise and then lower its count of living enemies.
    Teams Team = Teams::None;
    int Level = 1;
    float LootChance = 0.0f;
    int Points = 0;
    // GetOnDeathCallback hands out this list itself, so handlers added through the interface stay
    // here until they are unregistered. ExpiringEntitiesManager hooks in here for summons and
    // masters alike.
    Callback<IUnitComponent*> OnDeath{10};
    Callback<IUnitComponent*> OnLateDeath{4};
    UnitStatsGrowthRate GrowthRate = UnitStatsGrowthRate::Normal;
    UnitTier OverrideTierForHeroic = UnitTier::Undefined;
    bool DisableHeroicConfiguration = false;

    int GetLevel() const override { return Level; }
    void SetLevel(int newLevel) override { Level = newLevel; }
    Teams GetTeam() const override { return Team; }
    void SetTeam(Teams team) override { Team = team; }
    int GetPoints() const override { return Points; }
    void SetPoints(int points) override { Points = points; }
    int GetUnitSpecific() const override { return Specific; }
    UnitRank GetUnitRank() const override { return Rank; }
    Callback<IUnitComponent*>& GetOnDeathCallback() override { return OnDeath; }
    Callback<IUnitComponent*>& GetOnLateDeathCallback() override { return OnLateDeath; }
    float GetLootChance() const override { return LootChance; }
    void SetLootChance(float lootChance) override { LootChance = lootChance; }
};

}  // namespace Corvane::Gameplay::Unit::Components
