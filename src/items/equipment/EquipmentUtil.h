#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/EquipmentElement.h"
#include "items/EquipmentSlot.h"
#include "items/ItemRarity.h"
#include "items/UnitSpec.h"
#include "items/UnitType.h"
#include "items/attributes/AttributeEffect.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/CraftedEquipment.h"
#include "items/equipment/InventoryItem.h"
#include "items/minerals/Alloy.h"

namespace Corvane::Units::Items {

class BossInformation;
class IEquipSlot;
class IItemSlot;
class InventoryItem;

enum class TooltipError : int { NONE = 0, CANT_EQUIP = 1, SKIN_WEAPON_TYPE_INCOMPATIBILITY = 2 };

// Rules and texts of equipment: item levels after upgrades and alloy, the effects a crafted piece
// grants, names, attribute and slot texts, level requirements, weapon-skin fit and tooltips. Texts
// carry the UI's colour markup "[rrggbb]text[-]".
class EquipmentUtil {
public:
    static constexpr const char* Neutral = "ffefa9";
    static constexpr const char* Better = "c0e300";
    static constexpr const char* Worse = "ce0000";
    static constexpr const char* Grey = "727272";

    // Item level and effects.
    // The items' equipment configurations and the elements of their alloys, each in item order, as a
    // boss model is dressed from them (Regular for an item without a rune).
    static std::vector<const EquipmentConfig*> GetEquipmentsFromInventory(const std::vector<InventoryItem>& items);
    static std::vector<EquipmentElement> GetEquipmentElementsFromInventory(const std::vector<InventoryItem>& items);

    static int GetBaseItemLevelWithUpgrades(const EquipmentConfig* equipment, int upgradeLevel);
    static int GetCraftedEquipmentItemLevel(const EquipmentConfig* equipment, const Alloy* alloy, int upgradeLevel);
    static std::vector<Attributes::AttributeEffect> GetEquipmentConfigWithUpgradesEffects(const EquipmentConfig* equipConfig,
                                                                                         int upgradeLevel);
    static std::vector<Attributes::AttributeEffect> GetCraftedEquipmentEffects(const EquipmentConfig& equipment, const Alloy* alloy,
                                                                               int upgradeLevel);

    // An owned item of the equipment with its crafted name and effects.
    static InventoryItem CraftedItem(const EquipmentConfig* item, int instanceId, std::optional<Alloy> alloy,
                                     int upgradeLevel, int itemPosition);

    // Names.
    static std::string GetQualityColorString(ItemRarity quality);
    static std::string GetBaseEquipmentName(const EquipmentConfig& equipment);
    static std::string GetColoredBaseEquipmentName(const EquipmentConfig& equipment);
    static std::string GetCraftedEquipmentName(const EquipmentConfig& equipment, const Alloy* alloy);
    static std::string GetColoredCraftedEquipmentName(const EquipmentConfig& equipment, const Alloy* alloy);
    static std::string GetInvalidBaseEquipmentName(const EquipmentConfig& equipment);
    // The item-core format the localisation keeps for the loaded language (ItemCoreNameFormat, which
    // the composition root points at it) with the localised item and set names; an empty format
    // before the localisation is installed.
    static std::string GetEquipmentName(const EquipmentConfig& equipment);
    static inline const std::string* ItemCoreNameFormat = nullptr;
    static std::string GetEquipmentSlotName(EquipmentSlot slot);

    // Attribute texts.
    static std::string GetAttributeName(Attributes::AttributeIndex attributeIndex, bool full);
    static std::string GetShortAttributeName(Attributes::AttributeIndex index) { return GetAttributeName(index, false); }
    static std::string GetLongAttributeName(Attributes::AttributeIndex index) { return GetAttributeName(index, true); }
    static std::string GetAttributeDisplayValue(float realValue, Attributes::AttributeIndex attributeIndex);
    static std::string GetAttributeString(const Attributes::AttributeEffect& attribute);
    static std::string GetAttributeSelfComparisonString(const Attributes::AttributeEffect* attribute,
                                                        const Attributes::AttributeEffect* compared);
    static std::string GetAttributeSideComparisonString(const Attributes::AttributeEffect* attribute,
                                                        const Attributes::AttributeEffect* compared);
    static std::string GetAttributeEffectsTooltip(const std::vector<Attributes::AttributeEffect>& effects);
    static std::string GetAttributeEffectSideComparisonTooltip(const std::vector<Attributes::AttributeEffect>& base,
                                                               const std::vector<Attributes::AttributeEffect>* comparison);
    static std::string GetAttributeEffectSelfComparisonTooltip(const std::vector<Attributes::AttributeEffect>& base,
                                                               const std::vector<Attributes::AttributeEffect>* comparison);

    // Item level, minerals and requirement.
    static std::string GetItemLevelString(int itemLevel);
    static std::string GetItemLevelSideComparisonString(int itemLevel, int compared);
    static std::string GetItemLevelSelfComparisonString(int itemLevel, int compared);
    static std::string GetMineralSlotsForEquipment(const EquipmentConfig& equipment);
    static std::string GetLevelRequirementForEquipment(const EquipmentConfig& equipment);
    // The one level rule of equipping: a piece of a lower rank than the boss always fits, one of a
    // higher rank never, and at equal rank the requirement (at least 1) must not exceed the boss's
    // level within its rank. The requirement colour and the equip check both use it.
    static bool MeetsLevelRequirement(const BossInformation& boss, const EquipmentConfig& equipment);

    // Tooltips.
    static std::string GetCraftedEquipmentTooltip(const CraftedEquipment& baseEquipment);
    static std::string GetCraftedEquipmentSideComparisonTooltip(const CraftedEquipment& baseEquipment,
                                                                const CraftedEquipment* comparisonEquipment);
    // Against the current boss's worn piece of the same slot (the weakest ring for AnyFinger).
    static std::string GetCraftedEquipmentSideComparisonWithEquippedTooltip(const CraftedEquipment& baseEquipment);
    static std::string GetCraftedEquipmentSelfComparisonTooltip(const CraftedEquipment& baseEquipment,
                                                                const CraftedEquipment* comparisonEquipment);
    static std::string GetRecipeEquipmentSideComparisonTooltip(const EquipmentConfig& baseEquipment,
                                                               const EquipmentConfig* comparisonEquipment);
    static std::string GetMineralSlotsSideComparisonString(const EquipmentConfig& baseEquipment, const EquipmentConfig* comparison);
    static std::string GetEquipmentSkinTooltip(const EquipmentConfig& config, TooltipError tooltipError);
    // Against the current boss's worn piece of the same slot, or none.
    static std::string GetRecipeEquipmentSideComparisonWithEquippedTooltip(const EquipmentConfig& baseEquipment);
    // A trinket that casts a skill: its item level against the worn one and the skill's description.
    static std::string GetTooltipTrinketSkillDescription(const CraftedEquipment& baseEquipment);
    static std::string GetTooltipSkinDescription(const BossInformation& boss, const IItemSlot& itemSlot, const EquipmentConfig& config);
    // Fills and opens the tooltip of an item cell; for an inventory cell the worn cell the item would
    // replace is marked, so the player sees which piece it is compared with.
    static void ShowTooltip(const BossInformation& boss, IItemSlot& itemSlot, bool isSkin);

    // Skins and weapon specialisations.
    static bool IsSkinWeaponSpecCompatible(const EquipmentConfig& equip, const BossInformation& boss);
    // The weapon specialisation a race shows for a class when no weapon is worn.
    static UnitSpec GetDefaultUnitSpec(const UnitType& type);
};

}  // namespace Corvane::Units::Items
