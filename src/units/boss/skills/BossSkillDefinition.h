#pragma once

#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The part every boss skill's settings share: the common settings, from which the caster rules read
// cooldown, priority, basic-attack flag and cast-position choice. Each skill's Definition adds its own.
class BossSkillDefinition : public Skills::IBossSkillDefinition {
public:
    BossSkills::BasicBossSkillSettings BasicBossSkillSettings;

    float GetCooldown() const override { return BasicBossSkillSettings.Cooldown; }
    int GetDefaultPriority() const override { return BasicBossSkillSettings.DefaultPriority; }
    bool GetIsBasicAttack() const override { return BasicBossSkillSettings.IsBasicAttack; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicBossSkillSettings.PositionChooserType; }
    void Release() override { BasicBossSkillSettings.Release(); }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
