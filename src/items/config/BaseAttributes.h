/*
 * Offers static helpers that fill attribute lists owned by the caller and read class base values,
 * keeping no state of their own.
 */
#pragma once

#include "items/UnitClassNew.h"
#include "units/core/attributes/Attribute.h"
#include "units/core/attributes/AttributeIndex.h"

#include <vector>

namespace Corvane::Configuration {

// The attribute lists of units and their base values from the unit configuration.
class BaseAttributes {
public:
    // Creates the full list, whereas UpdateAttributes completes one that already has entries.
    static void InitializeAttributes(std::vector<Units::Attributes::Attribute>& attributes, bool forced);
    static void UpdateAttributes(std::vector<Units::Attributes::Attribute>& attributes);
    // Levels count from 1. Test for -1, which means no value was found, before using the result in
    // a sum.
    static float GetBaseAttributeValue(Units::UnitClassNew unitClass, Units::Attributes::AttributeIndex index, int level);
    static float GetBaseAttributeValueTotal(const std::vector<Units::Attributes::Attribute>& baseAttributes,
                                            const std::vector<Units::Attributes::Attribute>& levelAttributes,
                                            Units::Attributes::AttributeIndex index, int level);
};

}  // namespace Corvane::Configuration
