#pragma once

#include <string>

#include "units/boss/skills/BossSkillDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's blinks: how many each cast grants, the animation played at each blink (empty: none) and
// the pooled effect played at each destination (0: none).
class BossMageMoveBlinkDefinition final : public BossSkillDefinition {
public:
    int Blinks = 1;
    std::string AnimationToPlayOnBlink;
    int GfxToPlayOnBlink = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
