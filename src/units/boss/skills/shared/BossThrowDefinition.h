#pragma once

#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The throw: the reach of the aiming gauge and the radius of the landing area.
class BossThrowDefinition final : public Skills::IBossSkillDefinition {
public:
    BossSkills::BasicBossSkillSettings BasicBossSkillSettings;
    float ThrowRange = 0.0f;
    float BallRange = 0.0f;

    float GetCooldown() const override { return BasicBossSkillSettings.Cooldown; }
    int GetDefaultPriority() const override { return BasicBossSkillSettings.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicBossSkillSettings.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicBossSkillSettings.PositionChooserType; }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
