#pragma once

#include "core/collections/Callback.h"
#include "units/core/entities/BossType.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"

namespace Corvane::Gameplay::Unit::Components {

// The boss's unit component: its kind, level, size and side. A boss is of no unit kind (specific
// 8000), has no rank, gives no points and drops no loot.
class BossUnitComponent final : public EntityComponentBase<EntityComponentIds::UnitComponent, IUnitComponent> {
public:
    static constexpr int BossSpecific = 8000;

    Bosses::BossType BossType;
    int Level = 1;
    float Scale = 1.0f;
    Teams Team = Teams::PlayerTeam;
    // Every enemy that targets the boss listens for its death: room for a level's enemies alive at
    // once (20 unless the level says otherwise) and the boss's own listeners.
    Callback<IUnitComponent*> OnDeathCallback{32};
    Callback<IUnitComponent*> OnLateDeathCallback{1};

    int GetLevel() const override { return Level; }
    void SetLevel(int newLevel) override { Level = newLevel; }
    Teams GetTeam() const override { return Team; }
    void SetTeam(Teams team) override { Team = team; }
    int GetPoints() const override { return 0; }
    void SetPoints(int) override {}
    int GetUnitSpecific() const override { return BossSpecific; }
    UnitRank GetUnitRank() const override { return UnitRank::Unranked; }
    Callback<IUnitComponent*>& GetOnDeathCallback() override { return OnDeathCallback; }
    Callback<IUnitComponent*>& GetOnLateDeathCallback() override { return OnLateDeathCallback; }
    float GetLootChance() const override { return 0.0f; }
    void SetLootChance(float) override {}
};

}  // namespace Corvane::Gameplay::Unit::Components
