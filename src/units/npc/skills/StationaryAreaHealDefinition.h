#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The heal of every ally around the caster on each tick.
struct HealingAroundSkillDefinitionWrapper {
    float Amount = 0.0f;
    float Radius = 0.0f;
    float MinimumRange = 0.0f;
};

// The choice numbers of a skill that needs no target.
struct TargetlessSkillDefinitionWrapper {
    float Cooldown = 0.0f;
    int DefaultPriority = 0;
    bool IsBasicAttack = false;
};

class StationaryAreaHealDefinition final : public Skills::ISkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    TicksSkillDefinitionWrapper Ticks;
    HealingAroundSkillDefinitionWrapper Healing;
    TargetlessSkillDefinitionWrapper Basic;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    // It heals where it stands.
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Skills::SkillCastPositionChooserType::AnyPosition; }
    void Release() override { Cast.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
