#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::Passives {

enum class PassiveSkillTrigger : std::int32_t {
    Constant = 0,
    OnHit = 1,
    OnKill = 2,
    OnHealthBelow = 3,
    OnHealthAbove = 4,
    OnCurrentHealth = 5,
    OnHealthLost = 6,
    OnTakeDamage = 7,
    OnCastSkill = 8,
    OnEnterArea = 9,
    OnCastActiveSkill = 10,
};

}  // namespace Corvane::Gameplay::Unit::Passives
