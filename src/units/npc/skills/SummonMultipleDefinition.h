#pragma once

#include <vector>

#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSummonConfig.h"

namespace Corvane::Gameplay::Unit::Npc {

// The settings both in-place summons share.
class SummonInPlaceDefinition : public Skills::ISkillDefinition {
public:
    BasicSkillDefinitionWrapper BasicDefinition;
    AnimationSkillDefinitionWrapper CastDefinition;
    std::vector<AttributePercentageWrapper> AttributesToScale;
    NpcSummonConfig SpawnPointBaseConfig;
    // Summons take the caster's size (otherwise twice the normal size).
    bool ScaleSize = false;
    int SpawnAmount = 0;

    float GetCooldown() const override { return BasicDefinition.Cooldown; }
    int GetDefaultPriority() const override { return BasicDefinition.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicDefinition.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicDefinition.PositionChooserType; }
    void Release() override {
        CastDefinition.Release();
        SpawnPointBaseConfig.ToSpawn.Reset();
    }
};

// SpawnAmount summons around the caster, thrown outwards, each living SummonedLifeTime seconds.
class SummonMultipleDefinition final : public SummonInPlaceDefinition {
public:
    float SummonedLifeTime = 0.0f;
};

// SpawnAmount summons on a ring of SpawnRadius around the caster, thrown outwards, living until killed.
class SummonMultipleAroundDefinition final : public SummonInPlaceDefinition {
public:
    int SpawnRadius = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
