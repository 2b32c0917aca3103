#pragma once

#include <vector>

#include "items/attributes/AttributeEffect.h"
#include "units/core/attributes/AttributeValueByAttributeIndexDictionary.h"

namespace Corvane::Units::Attributes {

// Combines attribute effect lists in place. Summing keeps the first-seen order of attribute types, so
// lists built from the same inputs list their attributes in the same order (tooltips rely on it).
class AttributeEffectUtil {
public:
    // Adds each effect to the first effect of its type in `baseEffects`, or appends a new record.
    static void Sum(std::vector<AttributeEffect>& baseEffects, const std::vector<AttributeEffect>& effectsToSum);
    static void Multiply(std::vector<AttributeEffect>& baseEffects, float multiplier);
    // Every value becomes factor(type) x (value x itemLevel), the factor of the unit configuration.
    static void ApplyItemLevelMultipliers(std::vector<AttributeEffect>& baseEffects, float itemLevel);
    // The first effect of the type; null for no list or no such effect.
    static const AttributeEffect* FindAttributeEffect(const std::vector<AttributeEffect>* effects, AttributeIndex type);

    // The configured value of one point of an attribute per item level. The configuration is
    // expected to cover all sixteen; a missing entry is logged and counts as 1.
    static float AttributeFactor(AttributeIndex type);
};

}  // namespace Corvane::Units::Attributes
