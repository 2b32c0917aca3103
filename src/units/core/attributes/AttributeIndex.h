/*
 * Numbers the catalogue attributes without gaps from 0 to 16, lists their names, and converts them
 * to and from JSON as plain numbers. A new attribute has to be added to the enumeration, the name
 * list and the upper bound together.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string>

#include "core/collections/EnumCache.h"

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

// Declared beside the enumeration so that every file that sees it also sees its names.
constexpr std::array<Corvane::Utils::EnumMember<AttributeIndex>, 17> EnumMembers(AttributeIndex) {
    // The array's size has to match the rows: too many do not compile, and too few leave
    // value-initialised entries at the end. The unnamed parameter only picks the overload by its
    // type.
    return {{
        {AttributeIndex::None, "None"},
        {AttributeIndex::AttackPower, "AttackPower"},
        {AttributeIndex::DefensePower, "DefensePower"},
        {AttributeIndex::Health, "Health"},
        {AttributeIndex::LifeSteal, "LifeSteal"},
        {AttributeIndex::Speed, "Speed"},
        {AttributeIndex::CriticalChance, "CriticalChance"},
        {AttributeIndex::CriticalDamageMultiplier, "CriticalDamageMultiplier"},
        {AttributeIndex::LifeRegen, "LifeRegen"},
        {AttributeIndex::AbsorptionRegen, "AbsorptionRegen"},
        {AttributeIndex::DamageReflection, "DamageReflection"},
        {AttributeIndex::BlockChance, "BlockChance"},
        {AttributeIndex::ExperienceBoost, "ExperienceBoost"},
        {AttributeIndex::CooldownReduction, "CooldownReduction"},
        {AttributeIndex::QuadDamageChance, "QuadDamageChance"},
        {AttributeIndex::TakeHealPower, "TakeHealPower"},
        {AttributeIndex::AttackSpeed, "AttackSpeed"},
    }};
}

// Bounds for walking the real attributes, which leaves out None. The last one is also the reader's
// limit.
inline constexpr int AttributeIndexFirst = 1;
inline constexpr int AttributeIndexLast = 16;

inline void from_json(const nlohmann::json& j, AttributeIndex& value) {
    // A JSON string throws here, so an attribute's name is not accepted in place of its number.
    const int raw = j.get<int>();
    // With no gaps in the numbers a range check is enough: 16 becomes AttackSpeed, while 17 and -1
    // throw. None passes as 0.
    if (raw < 0 || raw > AttributeIndexLast) throw std::out_of_range("unknown AttributeIndex " + std::to_string(raw));
    value = static_cast<AttributeIndex>(raw);
}
inline void to_json(nlohmann::json& j, AttributeIndex value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units::Attributes
