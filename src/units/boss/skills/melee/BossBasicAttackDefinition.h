#pragma once

#include <vector>

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BasicBossSkillSettings.h"
#include "units/core/effects/DoTEffect.h"
#include "units/core/skills/IBossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's basic attack: one hit in a circle ahead of the boss, with effects on hit or kill.
class BossBasicAttackDefinition final : public Skills::IBossSkillDefinition {
public:
    BossSkills::BasicBossSkillSettings BasicBossSkillSettings;
    BasicBossSkillDamageSettings DamageSettings;
    // How far ahead of the boss the hit circle is centred.
    float DamagePositionForwardMultiplier = 1.0f;
    std::vector<DoTEffect> Dots;

    float GetCooldown() const override { return BasicBossSkillSettings.Cooldown; }
    int GetDefaultPriority() const override { return BasicBossSkillSettings.DefaultPriority; }
    // Always a basic attack, whatever the settings' flag says.
    bool GetIsBasicAttack() const override { return true; }
    Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return BasicBossSkillSettings.PositionChooserType; }
    void Release() override {
        BasicBossSkillSettings.Release();
        Dots.clear();
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
