/*
 * Gives skills and components their own attribute numbers, with a name list and JSON conversions.
 * Dividing a member by ten gives its AttributeIndex, so Speed is 50 here and 5 there. The reverse
 * does not hold for each index: 9, 12 and 15 would give 90, 120 and 150, which have no member.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <array>

#include "core/collections/EnumCache.h"
#include "core/collections/EnumJson.h"

namespace Corvane::Units {

// The attributes as skills and unit components name them; ten times the boss attribute index for the
// attributes the two share.
enum class AttributeType : int {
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

// A new member needs a row here and a larger array size.
constexpr std::array<Corvane::Utils::EnumMember<AttributeType>, 14> EnumMembers(AttributeType) {
    return {{{AttributeType::None, "None"},
             {AttributeType::AttackPower, "AttackPower"},
             {AttributeType::DefensePower, "DefensePower"},
             {AttributeType::Health, "Health"},
             {AttributeType::LifeSteal, "LifeSteal"},
             {AttributeType::Speed, "Speed"},
             {AttributeType::CriticalChance, "CriticalChance"},
             {AttributeType::CriticalDamageMultiplier, "CriticalDamageMultiplier"},
             {AttributeType::LifeRegen, "LifeRegen"},
             {AttributeType::DamageReflection, "DamageReflection"},
             {AttributeType::BlockChance, "BlockChance"},
             {AttributeType::CooldownReduction, "CooldownReduction"},
             {AttributeType::QuadDamageChance, "QuadDamageChance"},
             {AttributeType::AttackSpeed, "AttackSpeed"}}};
}

// The numbers have gaps, so a plain range check as for AttributeIndex would let 90 through; the
// type name is passed along to the shared enum reader.
inline void from_json(const nlohmann::json& j, AttributeType& value) {
    value = Corvane::Utils::ReadEnumValue<AttributeType>(j, "AttributeType");
}
inline void to_json(nlohmann::json& j, AttributeType value) { j = static_cast<int>(value); }

}  // namespace Corvane::Units
