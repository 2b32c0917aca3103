#pragma once

#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's protective totem: which totem (its pool key), how long it protects, how far from the
// player's boss it may be aimed and the radius it covers (also the AI boss's approach distance).
class BossMeleeTotemProtectionDefinition final : public BossSkillDefinition {
public:
    int TotemId = 0;
    float TotemLifetime = 0.0f;
    float Range = 0.0f;
    float ProtectionRange = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
