/*
 * Holds the authored values of the turret ring and answers the general ISkillDefinition queries
 * from BasicDefinition, while the skill component reads the other fields directly.
 */
#pragma once

#include <vector>

#include "units/core/combat/AttributePercentageWrapper.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/NpcSummonConfig.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The turret ring: TurretSpawnAmount turrets on a ring of the turret configuration's SpawnRadius,
// MinionSpawnAmount minions around the arena centre for every destroyed turret but the last.
class SpecialSummonMultipleAroundDefinition final : public Skills::ISkillDefinition {
public:
    Npc::BasicSkillDefinitionWrapper BasicDefinition;
    Npc::AnimationSkillDefinitionWrapper CastAnimationDefinition;
    Npc::AnimationSkillDefinitionWrapper JumpAnimationDefinition;
    Npc::AnimationSkillDefinitionWrapper FallAnimationDefinition;
    // Handed over with turrets and minions alike.
    std::vector<AttributePercentageWrapper> AttributesToScale;
    // Also the number of losses that brings the boss back, so at 0 it returns as soon as it is
    // away.
    int TurretSpawnAmount = 0;
    Npc::NpcSummonConfig TurretSpawnPointConfig;
    int MinionSpawnAmount = 0;
    Npc::NpcSummonConfig MinionSpawnPointConfig;

    float GetCooldown() const override { return BasicDefinition.Cooldown; }
    int GetDefaultPriority() const override { return BasicDefinition.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicDefinition.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicDefinition.PositionChooserType; }
    // Resets the effect and unit references only; amounts and other settings keep their values.
    // Baking and summoning read these references, so both belong before this call.
    void Release() override {
        CastAnimationDefinition.Gfx.Reset();
        JumpAnimationDefinition.Gfx.Reset();
        FallAnimationDefinition.Gfx.Reset();
        TurretSpawnPointConfig.ToSpawn.Reset();
        MinionSpawnPointConfig.ToSpawn.Reset();
    }
};

}  // namespace Corvane::Gameplay::Unit::Encounters
