#pragma once

#include <limits>

namespace Corvane::Gameplay::Unit::Skills {

class ISkillComponent;

// A skill and how much its unit wants to cast it now; MinPriority marks a skill that cannot be cast.
struct SkillPriority {
    static constexpr float MaxPriority = std::numeric_limits<float>::max();
    static constexpr float MinPriority = -std::numeric_limits<float>::max();

    ISkillComponent* Skill = nullptr;
    float Priority = MinPriority;
};

}  // namespace Corvane::Gameplay::Unit::Skills
