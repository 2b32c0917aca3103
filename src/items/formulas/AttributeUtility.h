#pragma once

#include <string>
#include <string_view>

#include "units/core/attributes/AttributeIndex.h"

namespace Corvane::Units::Items {

enum class Signal : int { None = 0, Zero = 1, Positive = 2, Negative = 3 };

// Display texts of attribute values and the item-level value of an equipment effect.
class AttributeUtility {
public:
    static Signal GetSignal(float value);
    // "+" in front when positive and `plus`; zero unchanged; otherwise in the positive or negative colour.
    static std::string Format(std::string_view text, bool plus, Signal signal);
    static std::string GetValueAdditive(Attributes::AttributeIndex attributeIndex, float value, bool affectedByItemLevel,
                                        bool plusIcon, Signal signal);
    static std::string GetValueMultiplicative(Attributes::AttributeIndex attributeIndex, float value, bool plusIcon, Signal signal);
    // factor(index) x max(1, itemLevel x (upgrade x UpgradeBoost + 1)) x value.
    static float GetTrueValue(Attributes::AttributeIndex attributeIndex, float value, int itemLevel, int itemUpgrade);
};

}  // namespace Corvane::Units::Items
