#pragma once

#include <string>

namespace Corvane::Level {

// The damage one skill dealt during a play.
struct CombatLogSkillDamage {
    std::string SkillName;
    float Damage = 0.0f;
};

}  // namespace Corvane::Level
