#pragma once

#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The carry skill has only the common settings.
class BossCarryDefinition final : public Skills::IBossSkillDefinition {
public:
    BossSkills::BasicBossSkillSettings BasicBossSkillSettings;

    float GetCooldown() const override { return BasicBossSkillSettings.Cooldown; }
    int GetDefaultPriority() const override { return BasicBossSkillSettings.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicBossSkillSettings.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicBossSkillSettings.PositionChooserType; }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
