#pragma once

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The settings of the Warrior's one-hit area strikes (around the boss, or a forward strike).
class BossMeleeAreaDefinition final : public Skills::IBossSkillDefinition {
public:
    BossSkills::BasicBossSkillSettings BasicBossSkillSettings;
    BasicBossSkillDamageSettings DamageSettings;

    float GetCooldown() const override { return BasicBossSkillSettings.Cooldown; }
    int GetDefaultPriority() const override { return BasicBossSkillSettings.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicBossSkillSettings.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicBossSkillSettings.PositionChooserType; }
    void Release() override { BasicBossSkillSettings.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
