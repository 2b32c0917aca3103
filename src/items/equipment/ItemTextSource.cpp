/*
 * Turns items and attribute values into display text, holding no state: equipment, told apart by
 * its runtime type, gets names composed by EquipmentUtil, while other items fall back to their
 * localized name.
 */
#include "items/equipment/ItemTextSource.h"

#include "items/ItemsConfig.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/formulas/AttributeUtility.h"

namespace Corvane::Units::Items {

std::string ItemTextSource::GetItemName(const GenericItem& item) {
    if (const auto* equipment = dynamic_cast<const EquipmentConfig*>(&item)) return EquipmentUtil::GetBaseEquipmentName(*equipment);
    return ItemsConfig::LocalizedText(item.ItemNameKey);
}

std::string ItemTextSource::GetCraftedEquipmentName(const GenericItem& item, const Alloy& alloy) {
    if (const auto* equipment = dynamic_cast<const EquipmentConfig*>(&item)) return EquipmentUtil::GetCraftedEquipmentName(*equipment, &alloy);
    // The alloy plays no part in the name of an item that is not equipment.
    return GetItemName(item);
}

std::string ItemTextSource::GetShortAttributeName(Attributes::AttributeIndex index) { return EquipmentUtil::GetShortAttributeName(index); }

std::string ItemTextSource::GetValueAdditive(Attributes::AttributeIndex index, float value, bool affectedByItemLevel, bool plusIcon,
                                             std::optional<bool> signal) {
    // An absent signal becomes None, which differs from false: false is shown as Negative.
    const Signal shown = !signal.has_value() ? Signal::None : (*signal ? Signal::Positive : Signal::Negative);
    return AttributeUtility::GetValueAdditive(index, value, affectedByItemLevel, plusIcon, shown);
}

ItemTextSource& ItemTextSource::Instance() {
    static ItemTextSource instance;
    return instance;
}

}  // namespace Corvane::Units::Items
