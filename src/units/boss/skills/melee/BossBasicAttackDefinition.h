#pragma once

#include <vector>

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/core/effects/DoTEffect.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's basic attack: one hit in a circle ahead of the boss, with effects on hit or kill.
class BossBasicAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    // How far ahead of the boss the hit circle is centred.
    float DamagePositionForwardMultiplier = 1.0f;
    std::vector<DoTEffect> Dots;

    // Always a basic attack, whatever the settings' flag says.
    bool GetIsBasicAttack() const override { return true; }
    void Release() override {
        BossSkillDefinition::Release();
        Dots.clear();
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
