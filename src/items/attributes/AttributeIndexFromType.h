/*
 * Translates a skill's attribute type to the catalogue's attribute number. AbsorptionRegen,
 * ExperienceBoost and TakeHealPower are never produced.
 */
#pragma once

#include "items/attributes/AttributeIndex.h"
#include "units/core/attributes/AttributeType.h"

namespace Corvane::Units::Attributes {

// The boss attribute a skill's attribute type names; None for the types the boss side has not.
inline AttributeIndex AttributeIndexFromType(AttributeType type) {
    // Mapped name by name instead of by a cast, so the two enumerations need not share their
    // numbers.
    switch (type) {
        case AttributeType::AttackPower: return AttributeIndex::AttackPower;
        case AttributeType::DefensePower: return AttributeIndex::DefensePower;
        case AttributeType::Health: return AttributeIndex::Health;
        case AttributeType::LifeSteal: return AttributeIndex::LifeSteal;
        case AttributeType::Speed: return AttributeIndex::Speed;
        case AttributeType::CriticalChance: return AttributeIndex::CriticalChance;
        case AttributeType::CriticalDamageMultiplier: return AttributeIndex::CriticalDamageMultiplier;
        case AttributeType::LifeRegen: return AttributeIndex::LifeRegen;
        case AttributeType::DamageReflection: return AttributeIndex::DamageReflection;
        case AttributeType::BlockChance: return AttributeIndex::BlockChance;
        case AttributeType::CooldownReduction: return AttributeIndex::CooldownReduction;
        case AttributeType::QuadDamageChance: return AttributeIndex::QuadDamageChance;
        case AttributeType::AttackSpeed: return AttributeIndex::AttackSpeed;
        // A newly added AttributeType lands here until it gets a case of its own, and because of
        // the default the compiler does not point it out. Callers have to treat None as no
        // attribute.
        default: return AttributeIndex::None;
    }
}

}  // namespace Corvane::Units::Attributes
