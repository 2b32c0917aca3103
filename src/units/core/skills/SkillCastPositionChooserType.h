/*
 * Names the rules by which SkillUtil::GetBestPositionToCast picks where a caster stands for a
 * skill.
 */
#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Skills {

enum class SkillCastPositionChooserType : std::int32_t {
    MaxRange = 0,
    ClosestToMe = 1,
    NearMeNearTarget = 2,
    AnyPosition = 3,
    ClosestToMeIgnoreMinRange = 4,
};

}  // namespace Corvane::Gameplay::Unit::Skills
