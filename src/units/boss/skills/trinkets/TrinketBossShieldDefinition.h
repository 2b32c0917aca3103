#pragma once

#include "units/boss/skills/BossSkillDefinition.h"
#include "units/core/effects/ShieldEffect.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The shield trinket: the shield put on the boss when it is next hit; its strength is
// PercentageHealth percent of the boss's default health, written before each application.
class TrinketBossShieldDefinition final : public BossSkillDefinition {
public:
    Unit::ShieldEffect ShieldEffect;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
