#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

enum class AttributeType : std::int32_t {
    None = 0,
    AttackPower = 10,
    DefensePower = 20,
    Health = 30,
    LifeSteal = 40,
    Speed = 50,
    CriticalChance = 60,
    CriticalDamageMultiplier = 70,
    LifeRegen = 80,
    DamageReflection = 100,
    BlockChance = 110,
    CooldownReduction = 130,
    QuadDamageChance = 140,
    AttackSpeed = 160,
};

}  // namespace Corvane::Gameplay::Unit
