/*
 * Defines the attribute numbers used in catalogues and reads and writes them as integers,
 * rejecting numbers outside the known range.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Corvane::Units::Attributes {

// The attributes of the item and boss catalogues.
enum class AttributeIndex {
    None = 0,
    AttackPower = 1,
    DefensePower = 2,
    Health = 3,
    LifeSteal = 4,
    Speed = 5,
    CriticalChance = 6,
    CriticalDamageMultiplier = 7,
    LifeRegen = 8,
    AbsorptionRegen = 9,
    DamageReflection = 10,
    BlockChance = 11,
    ExperienceBoost = 12,
    CooldownReduction = 13,
    QuadDamageChance = 14,
    TakeHealPower = 15,
    AttackSpeed = 16,
};

inline constexpr int AttributeIndexFirst = 1;
// Upper bound of the check in from_json, so it has to move with a new last enumerator; otherwise
// its number is rejected on reading.
inline constexpr int AttributeIndexLast = 16;

inline void from_json(const nlohmann::json& j, AttributeIndex& value) {
    const int raw = j.get<int>();
    // Checked before the cast, so value is unchanged on failure. 0 passes as None; 17 throws.
    if (raw < 0 || raw > AttributeIndexLast) throw std::out_of_range("unknown AttributeIndex " + std::to_string(raw));
    value = static_cast<AttributeIndex>(raw);
}
inline void to_json(nlohmann::json& j, AttributeIndex value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units::Attributes
