#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Passives {

enum class PassiveSkillAction : std::int32_t {
    IncreaseAttribute = 0,
    DecreaseAttribute = 1,
    IncreaseAndDecreaseAttributes = 2,
    AttributeEffect = 3,
    RestoreHealth = 4,
    SubtractCooldown = 5,
    ApplyHot = 6,
    ApplyDot = 7,
    ApplySlow = 8,
    ApplyRoot = 9,
    ApplyStun = 10,
    ActiveSkillTrigger = 11,
    IncreaseEnemyAttribute = 12,
    MultipleAttributeEffects = 13,
    RemoveAttributeEffects = 14,
};

}  // namespace Corvane::Gameplay::Unit::Passives
