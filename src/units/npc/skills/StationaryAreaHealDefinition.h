/*
 * Holds the settings of the area heal and answers the skill system's questions from them:
 * cooldown, priority and the basic attack flag come from Basic, while the position chooser is
 * fixed. Release is passed on to Cast alone.
 */
#pragma once

#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/HealingAroundSkillDefinitionWrapper.h"
#include "units/npc/skills/TargetlessSkillDefinitionWrapper.h"
#include "units/npc/skills/TicksSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

class StationaryAreaHealDefinition final : public Skills::ISkillDefinition {
public:
    AnimationSkillDefinitionWrapper Cast;
    // Handed whole to the channel when a cast starts.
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
