#pragma once

#include "units/core/attributes/AttributeIndex.h"

#include <optional>
#include <string>

namespace Corvane::Units::Items {

class GenericItem;
class Alloy;

// The item texts the configuration holder's tooltips are built from. The item catalogue code
// implements it and installs it at start-up.
class IItemTextSource {
public:
    virtual ~IItemTextSource() = default;

    // The localised name of an item.
    virtual std::string GetItemName(const GenericItem& item) = 0;
    // The name of crafted equipment made of an item with an alloy.
    virtual std::string GetCraftedEquipmentName(const GenericItem& item, const Alloy& alloy) = 0;
    // The short display name of an attribute.
    virtual std::string GetShortAttributeName(Attributes::AttributeIndex index) = 0;
    // An attribute value formatted for display; with no `signal` the sign follows the value.
    virtual std::string GetValueAdditive(Attributes::AttributeIndex index, float value, bool affectedByItemLevel,
                                         bool plusIcon, std::optional<bool> signal) = 0;
};

}  // namespace Corvane::Units::Items
