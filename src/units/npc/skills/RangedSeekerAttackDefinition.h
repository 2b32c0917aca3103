#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"
#include "units/npc/skills/SeekerSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class RangedSeekerAttackDefinition final : public Skills::ISkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    OffensiveSkillDefinitionWrapper Attack;
    SeekerSkillDefinitionWrapper Projectile;
    BasicSkillDefinitionWrapper Basic;
    // Authored and carried; the NPC rules do not read them.
    int Index = 0;
    bool CanMoveWhileCasting = false;
    int ActiveSkillId = 0;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Basic.PositionChooserType; }
    int GetSkillIndex() const { return Index; }
    bool GetCanMoveWhileCasting() const { return CanMoveWhileCasting; }
    void Release() override {
        Cast.Release();
        Projectile.Release();
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
