#pragma once

#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/effects/TeamEffect.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// Converting enemies: how far the point may be aimed, the circle converted around it, the effect
// played there and the team change handed to each enemy in the circle.
class BossConvertTeamDefinition final : public Skills::IBossSkillDefinition {
public:
    BossSkills::BasicBossSkillSettings BasicBossSkillSettings;
    float CastRadius = 0.0f;
    float EffectRadius = 0.0f;
    int AreaGfxId = 0;
    Unit::TeamEffect TeamEffect;

    float GetCooldown() const override { return BasicBossSkillSettings.Cooldown; }
    int GetDefaultPriority() const override { return BasicBossSkillSettings.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicBossSkillSettings.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicBossSkillSettings.PositionChooserType; }
    void Release() override { BasicBossSkillSettings.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
