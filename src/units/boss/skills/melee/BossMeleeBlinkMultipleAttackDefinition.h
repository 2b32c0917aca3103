#pragma once

#include <string>
#include <vector>

#include "units/boss/skills/BasicBossSkillDamageSettings.h"
#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's blink chain: the radius in which each next enemy is sought (and the AI's approach),
// each strike's damage, the warm-up before each strike, and per strike its effect and animation
// (the number of animations is the number of strikes).
class BossMeleeBlinkMultipleAttackDefinition final : public BossSkillDefinition {
public:
    BasicBossSkillDamageSettings DamageSettings;
    float DamageWarmupTime = 0.0f;
    std::vector<int> AttacksGfx;
    std::vector<std::string> AttackAnimations;

    void Release() override {
        BossSkillDefinition::Release();
        AttacksGfx.clear();
    }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
