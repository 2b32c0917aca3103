#pragma once

#include "units/core/effects/SlowEffect.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Gameplay::Unit::Npc {

// The settings of the spin (one hit around the unit per apply event).
class MeleeDamageAroundDefinition : public Skills::ISkillDefinition {
public:
    BasicSkillDefinitionWrapper BasicDefinition;
    AnimationSkillDefinitionWrapper CastDefinition;
    OffensiveSkillDefinitionWrapper AttackDefinition;

    float GetCooldown() const override { return BasicDefinition.Cooldown; }
    int GetDefaultPriority() const override { return BasicDefinition.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicDefinition.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicDefinition.PositionChooserType; }
    void Release() override { CastDefinition.Release(); }
};

// The combo: a hit at every apply event, then a separately tuned last hit that may slow.
class MeleeMultipleLineDamageSlowDefinition final : public MeleeDamageAroundDefinition {
public:
    OffensiveSkillDefinitionWrapper LastAttackDefinition;
    bool ApplySlow = false;
    SlowEffect SlowToApplyOnLastDamage;
};

// The timed spin: a hit around the unit every DamageInterval seconds for Duration seconds.
class MoveDamageIntervalDefinition final : public MeleeDamageAroundDefinition {
public:
    float Duration = 0.0f;
    float DamageInterval = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Npc
