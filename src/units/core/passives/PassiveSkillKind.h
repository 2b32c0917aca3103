#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Passives {

// Which passive skill object a catalogue record becomes; None when it becomes none.
enum class PassiveSkillKind : std::int32_t {
    None,
    IncreaseAttribute,
    AttributeEffect,
    RestoreHealth,
    SubtractCooldown,
    HoT,
    DoT,
    Slow,
    Root,
    Stun,
    ActiveSkillTrigger,
    IncreaseEnemyAttribute,
    MultipleAttributeEffects,
    RemoveAttributeEffects,
    EnemiesInArea,
};

}  // namespace Corvane::Gameplay::Unit::Passives
