#pragma once

#include "items/IItemTextSource.h"

namespace Corvane::Units::Items {

// The item and attribute texts of the holder's tooltips, from the equipment rules.
class ItemTextSource : public IItemTextSource {
public:
    std::string GetItemName(const GenericItem& item) override;
    std::string GetCraftedEquipmentName(const GenericItem& item, const Alloy& alloy) override;
    std::string GetShortAttributeName(Attributes::AttributeIndex index) override;
    std::string GetValueAdditive(Attributes::AttributeIndex index, float value, bool affectedByItemLevel, bool plusIcon,
                                 std::optional<bool> signal) override;

    // The one instance the composition root installs.
    static ItemTextSource& Instance();
};

}  // namespace Corvane::Units::Items
