#pragma once

#include <array>

#include "core/collections/EnumCache.h"
#include "items/attributes/AttributeIndex.h"

namespace Corvane::Units::Attributes {

constexpr std::array<Corvane::Utils::EnumMember<AttributeIndex>, 17> EnumMembers(AttributeIndex) {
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

}  // namespace Corvane::Units::Attributes
