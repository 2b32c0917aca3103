/*
 * Works out the item level and effects of equipment and turns them into the coloured, localized
 * names and tooltips that item slots show. Numbers flow one way: upgrades scale the base level, an
 * alloy adds to it, and the text builders format the result, alone or against another piece.
 * ShowTooltip is the widest entry point, choosing a description by kind of item and slot and
 * handing it to the slot. The functions keep no state of their own, but read the item
 * configuration, the current player context and the current inventory panel, and several fall back
 * to a neutral result when one of these is absent.
 */
#include "items/equipment/EquipmentUtil.h"

#include <algorithm>
#include <cmath>

#include "items/config/UnitConfigurationAsset.h"
#include "core/util/TextFormat.h"
#include "items/IItemsPlayerContext.h"
#include "items/ItemsConfig.h"
#include "items/attributes/AttributeEffectUtil.h"
#include "items/bosses/BossInformation.h"
#include "items/ItemLookup.h"
#include "items/equipment/IEquipSlot.h"
#include "items/equipment/IInventoryPanelSlots.h"
#include "items/equipment/InventoryItem.h"
#include "units/skills/SkillCollectionAsset.h"
#include "items/minerals/AlloyUtil.h"
#include "platform/text/Format.h"

namespace Corvane::Units::Items {

using Attributes::AttributeEffect;
using Attributes::AttributeEffectUtil;
using Attributes::AttributeIndex;
using Util::TextFormat;

namespace {

// Wraps text in a colour tag and its closing tag: "ff0000" and "12" give "[ff0000]12[-]". The
// colour is given without brackets.
std::string Colored(std::string_view colour, std::string_view text) { return TextFormat::Format("[{0}]{1}[-]", {colour, text}); }

struct AttributeText {
    const char* ShortKey;
    const char* FullKey;
};

// Finds the text keys of an attribute by position, so the rows must stay in the order of the
// enum's values, starting at 1. The table is static, which keeps the returned pointer valid after
// the call. Five rows hold the full key in both columns, so their short and full names are the
// same.
const AttributeText* AttributeTexts(AttributeIndex index) {
    static const AttributeText table[] = {
        {"CharacterStatsAttackPower", "CharacterStatsAttackPowerFull"},
        {"CharacterStatsDefensePower", "CharacterStatsDefensePowerFull"},
        {"CharacterStatsHealth", "CharacterStatsHealthFull"},
        {"CharacterStatsVampirism", "CharacterStatsVampirismFull"},
        {"CharacterStatsMovementSpeed", "CharacterStatsMovementSpeedFull"},
        {"CharacterStatsCriticalChance", "CharacterStatsCriticalChanceFull"},
        {"CharacterStatsCriticalDamage", "CharacterStatsCriticalDamageFull"},
        {"CharacterStatsLifeRegeneration", "CharacterStatsLifeRegenerationFull"},
        {"CharacterStatsDamageAbsorption", "CharacterStatsDamageAbsorptionFull"},
        {"CharacterStatsDamageReflection", "CharacterStatsDamageReflectionFull"},
        {"CharacterStatsBlockFull", "CharacterStatsBlockFull"},
        {"CharacterStatsExperienceBoostFull", "CharacterStatsExperienceBoostFull"},
        {"CharacterStatsCooldownReductionFull", "CharacterStatsCooldownReductionFull"},
        {"CharacterStatsFatalChanceFull", "CharacterStatsFatalChanceFull"},
        {"CharacterStatsHealingReceivedFull", "CharacterStatsHealingReceivedFull"},
        {"CharacterStatsAttackSpeed", "CharacterStatsAttackSpeedFull"},
    };
    const int raw = static_cast<int>(index);
    // Value 1 reads row 0 and value 16 reads row 15, the last. A new attribute needs both a row
    // and a higher limit here; until then it gets null, which callers turn into a placeholder
    // text.
    if (raw < 1 || raw > 16) return nullptr;
    return &table[raw - 1];
}

// Adds a plus sign only to a gain, since a negative number already brings its own minus: "3"
// becomes "+3", while "-3" stays as it is. The caller leaves out the bracket when the difference
// is zero.
std::string DifferenceBracket(const std::string& difference, bool positive) {
    return positive ? TextFormat::Format(" ([{0}]+{1}[-])", {EquipmentUtil::Better, difference})
                    : TextFormat::Format(" ([{0}]{1}[-])", {EquipmentUtil::Worse, difference});
}

// An absent effect counts as zero, so a comparison can treat an attribute that one piece lacks
// like any other.
float ValueOf(const AttributeEffect* effect) { return effect != nullptr ? effect->Value : 0.0f; }

// Takes the type from whichever side exists, because a line for an attribute found only on the
// compared piece has no effect of its own. With neither side the type is None.
AttributeIndex TypeOf(const AttributeEffect* attribute, const AttributeEffect* compared) {
    if (attribute != nullptr) return attribute->Type;
    return compared != nullptr ? compared->Type : AttributeIndex::None;
}

// Null both without a player context and when that context has no current boss, so callers test
// the result before using it.
BossInformation* CurrentBoss() {
    return IItemsPlayerContext::Current != nullptr ? IItemsPlayerContext::Current->CurrentBoss() : nullptr;
}

}  // namespace

// ---- item level and effects ----

std::vector<const EquipmentConfig*> EquipmentUtil::GetEquipmentsFromInventory(const std::vector<InventoryItem>& items) {
    std::vector<const EquipmentConfig*> equips;
    equips.reserve(items.size());
    // Keeps one entry per item, null pointers included, so that result i belongs to item i.
    // Dropping items without equipment would shift the later entries.
    for (const InventoryItem& item : items) equips.push_back(item.Equipment);
    return equips;
}

std::vector<EquipmentElement> EquipmentUtil::GetEquipmentElementsFromInventory(const std::vector<InventoryItem>& items) {
    std::vector<EquipmentElement> elements;
    elements.reserve(items.size());
    // An item without an alloy still gets an entry, from a null alloy, which keeps this list in
    // step with the items and with the equipment list above.
    for (const InventoryItem& item : items) elements.push_back(AlloyUtil::GetAlloyElement(item.AlloyOrNull()));
    return elements;
}

// Each upgrade adds the base level times the configured boost. With base level 10, boost 2 and
// upgrade level 3 the result is 10 * (1 + 3 * 2) = 70. Null equipment has level 0, which the
// comparisons rely on when there is nothing to compare with.
int EquipmentUtil::GetBaseItemLevelWithUpgrades(const EquipmentConfig* equipment, int upgradeLevel) {
    if (equipment == nullptr) return 0;
    const auto* unit = ItemsConfig::Unit();
    // Without the unit configuration the boost is 0, so upgrades add nothing and the plain base
    // level comes back.
    const int boost = unit != nullptr ? unit->UpgradeBoost : 0;
    return equipment->BaseItemLevel * (1 + upgradeLevel * boost);
}

int EquipmentUtil::GetCraftedEquipmentItemLevel(const EquipmentConfig* equipment, const Alloy* alloy, int upgradeLevel) {
    if (equipment == nullptr) return 0;
    const int level = GetBaseItemLevelWithUpgrades(equipment, upgradeLevel);
    // The alloy's modifier is computed from the level after upgrades and then added to it, so the
    // order matters: a level of 70 with a modifier of 5 gives 75.
    return alloy != nullptr ? level + AlloyUtil::GetAlloyItemLevelModifier(alloy, level) : level;
}

std::vector<AttributeEffect> EquipmentUtil::GetEquipmentConfigWithUpgradesEffects(const EquipmentConfig* equipConfig, int upgradeLevel) {
    std::vector<AttributeEffect> effects;
    if (equipConfig == nullptr) return effects;
    // The constant effects are gathered in a local list before they are scaled, so the shared
    // definition keeps its own values. Scaling uses the level with upgrades but without any alloy.
    AttributeEffectUtil::Sum(effects, equipConfig->ConstantEffects);
    AttributeEffectUtil::ApplyItemLevelMultipliers(effects, static_cast<float>(GetBaseItemLevelWithUpgrades(equipConfig, upgradeLevel)));
    return effects;
}

// Adds up three sources: the piece's own effects, those of the alloy's rune and those of its
// minerals. The upgrade level reaches only the first.
std::vector<AttributeEffect> EquipmentUtil::GetCraftedEquipmentEffects(const EquipmentConfig& equipment, const Alloy* alloy,
                                                                       int upgradeLevel) {
    std::vector<AttributeEffect> effects;
    AttributeEffectUtil::Sum(effects, GetEquipmentConfigWithUpgradesEffects(&equipment, upgradeLevel));
    // The rune's share is worked out from the base item level, so upgrading the piece leaves this
    // part unchanged.
    AttributeEffectUtil::Sum(effects, AlloyUtil::GetRuneAttributes(equipment, alloy, equipment.BaseItemLevel));
    AttributeEffectUtil::Sum(effects, AlloyUtil::GetMineralAttributes(alloy));
    return effects;
}

// ---- names ----

std::string EquipmentUtil::GetQualityColorString(ItemRarity quality) {
    switch (quality) {
        case ItemRarity::Uncommon: return "9eb900";
        case ItemRarity::Rare: return "0067c4";
        case ItemRarity::Epic: return "8f00a2";
        case ItemRarity::Legendary:
        case ItemRarity::Mythical: return "e07304";
        default: return "c4af9f";
    }
}

// The order of the arguments is part of the contract with the format text: {0} is the item's name
// and {1} the set's.
std::string EquipmentUtil::GetBaseEquipmentName(const EquipmentConfig& equipment) {
    return TextFormat::Format(ItemsConfig::DirectText("FormatIemCoreNameKey"),
                              {ItemsConfig::LocalizedText(equipment.ItemNameKey), ItemsConfig::LocalizedText(equipment.SetNameKey)});
}

std::string EquipmentUtil::GetColoredBaseEquipmentName(const EquipmentConfig& equipment) {
    return Colored(GetQualityColorString(equipment.Rarity), GetBaseEquipmentName(equipment));
}

// A piece without mineral slots takes the base name, even if an alloy is passed.
std::string EquipmentUtil::GetCraftedEquipmentName(const EquipmentConfig& equipment, const Alloy* alloy) {
    if (equipment.MineralSlots == 0) return GetBaseEquipmentName(equipment);
    const std::string runePrefix = AlloyUtil::GetRunePrefix(alloy);
    // The rune prefix brings its own trailing space and is empty otherwise, so a name without a
    // rune has no stray gap. The format text therefore needs no space after this argument.
    const std::string rune = runePrefix.empty() ? std::string() : TextFormat::Format("{0} ", {runePrefix});
    // Placeholders are matched by position: {0} item name, {1} alloy suffix, {2} rune, {3} alloy
    // prefix, {4} set name. Changing the order here means changing the format text in each
    // language.
    return TextFormat::Format(ItemsConfig::LocalizedText("FormatIemAlloyNameKey"),
                              {ItemsConfig::LocalizedText(equipment.ItemNameKey), AlloyUtil::GetAlloySulfix(alloy), rune,
                               AlloyUtil::GetAlloyPrefix(alloy), ItemsConfig::LocalizedText(equipment.SetNameKey)});
}

std::string EquipmentUtil::GetColoredCraftedEquipmentName(const EquipmentConfig& equipment, const Alloy* alloy) {
    return Colored(GetQualityColorString(equipment.Rarity), GetCraftedEquipmentName(equipment, alloy));
}

std::string EquipmentUtil::GetInvalidBaseEquipmentName(const EquipmentConfig& equipment) {
    return TextFormat::Format(ItemsConfig::DirectText("FormatItemIncompleteNameKey"),
                              {ItemsConfig::LocalizedText(equipment.ItemNameKey), ItemsConfig::LocalizedText(equipment.SetNameKey),
                               ItemsConfig::DirectText("CraftInnerIncomplete")});
}

std::string EquipmentUtil::GetEquipmentName(const EquipmentConfig& equipment) {
    // The format is reached through a pointer that may be unset; the name is then empty rather
    // than untranslated.
    if (ItemCoreNameFormat == nullptr) return {};
    return TextFormat::Format(*ItemCoreNameFormat,
                              {ItemsConfig::LocalizedText(equipment.ItemNameKey), ItemsConfig::LocalizedText(equipment.SetNameKey)});
}

std::string EquipmentUtil::GetEquipmentSlotName(EquipmentSlot slot) {
    switch (slot) {
        case EquipmentSlot::Head: return ItemsConfig::DirectText("EquipSlotHead");
        case EquipmentSlot::Chest: return ItemsConfig::DirectText("EquipSlotChest");
        case EquipmentSlot::Hands: return ItemsConfig::DirectText("EquipSlotHands");
        case EquipmentSlot::Legs: return ItemsConfig::DirectText("EquipSlotLegs");
        case EquipmentSlot::Shoulders: return ItemsConfig::DirectText("EquipSlotShoulders");
        case EquipmentSlot::Weapon: return ItemsConfig::DirectText("EquipSlotWeapon");
        // Slots without a case of their own share the accessory text, so a newly added slot is
        // shown as an accessory until it gets one.
        default: return ItemsConfig::DirectText("BossInventoryAccessory");
    }
}

// ---- attribute texts ----

std::string EquipmentUtil::GetAttributeName(AttributeIndex attributeIndex, bool full) {
    const AttributeText* text = AttributeTexts(attributeIndex);
    if (text == nullptr) return ItemsConfig::DirectText("CharacterStatsNone");
    return ItemsConfig::DirectText(full ? text->FullKey : text->ShortKey);
}

// Scales the stored value to the one players read: a defense of 2.5 is shown as 25, and an
// experience boost of 0.25 as 25%. The same conversion serves differences, so a difference is in
// the same unit as the value beside it.
std::string EquipmentUtil::GetAttributeDisplayValue(float realValue, AttributeIndex attributeIndex) {
    switch (attributeIndex) {
        case AttributeIndex::DefensePower: return Platform::Format::Fixed(realValue * 10.0f, 0);
        case AttributeIndex::LifeRegen: return Platform::Format::Fixed(realValue, 1) + "/sec";
        case AttributeIndex::ExperienceBoost:
        case AttributeIndex::TakeHealPower: return Platform::Format::Fixed(realValue * 100.0f, 0) + "%";
        default: break;
    }
    // Comes after the special cases and guards the plain format: an index without a row in the
    // text table gives the invalid text instead of a number.
    if (AttributeTexts(attributeIndex) == nullptr) return ItemsConfig::DirectText("CharacterStatsInvalid");
    return Platform::Format::Fixed(realValue, 0);
}

std::string EquipmentUtil::GetAttributeString(const AttributeEffect& attribute) {
    return TextFormat::Format("{0} {1}", {Colored(Neutral, GetAttributeDisplayValue(attribute.Value, attribute.Type)),
                                          GetShortAttributeName(attribute.Type)});
}

// Shows the comparison by colour alone, with no difference: a value of 5 against 8 reads as 5 in
// the colour for worse. Two equal values, or two absent effects, are neutral.
std::string EquipmentUtil::GetAttributeSelfComparisonString(const AttributeEffect* attribute, const AttributeEffect* compared) {
    const AttributeIndex type = TypeOf(attribute, compared);
    const float v = ValueOf(attribute);
    const float c = ValueOf(compared);
    const char* colour = v == c ? Neutral : (v > c ? Better : Worse);
    return TextFormat::Format("{0} {1}", {Colored(colour, GetAttributeDisplayValue(v, type)), GetShortAttributeName(type)});
}

// Keeps the value neutral and puts the change in a coloured bracket after it: health of 5 against
// 8 is followed by -3 in the colour for worse.
std::string EquipmentUtil::GetAttributeSideComparisonString(const AttributeEffect* attribute, const AttributeEffect* compared) {
    const AttributeIndex type = TypeOf(attribute, compared);
    const float v = ValueOf(attribute);
    const float d = v - ValueOf(compared);
    std::string difference;
    // The difference is formatted by attribute type as well, so a defense gap of 0.5 reads as +5,
    // matching the scaled defense value in front of it.
    if (d != 0.0f) difference = DifferenceBracket(GetAttributeDisplayValue(d, type), d > 0.0f);
    return TextFormat::Format("{0} {1}{2}",
                              {Colored(Neutral, GetAttributeDisplayValue(v, type)), GetShortAttributeName(type), difference});
}

std::string EquipmentUtil::GetAttributeEffectsTooltip(const std::vector<AttributeEffect>& effects) {
    std::string text;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // The break goes between lines and not after the last, since callers add their own before
        // the next section. An empty list gives an empty text.
        if (i > 0) text += "\n";
        text += GetAttributeString(effects[i]);
    }
    return text;
}

namespace {
// Builds the lines of both comparison tooltips; the line function decides how a pair of effects
// looks. The base's effects come first in their own order, followed by those found only on the
// other piece. With base health 5 and compared health 3 and defense 1, the side form shows health
// 5 with +2, then defense 0 with -10.
template <class Line>
std::string ComparisonTooltip(const std::vector<AttributeEffect>& base, const std::vector<AttributeEffect>* comparison, Line line) {
    std::string text;
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (i > 0) text += "\n";
        text += line(&base[i], AttributeEffectUtil::FindAttributeEffect(comparison, base[i].Type));
    }
    if (comparison != nullptr) {
        for (const auto& other : *comparison) {
            // An attribute the base also has was already written in the first loop, so it is
            // skipped here to avoid a second line.
            if (AttributeEffectUtil::FindAttributeEffect(&base, other.Type) != nullptr) continue;
            text += "\n";
            // The null first argument makes the line function show zero and take the type from the
            // other effect, so the player sees what would be lost.
            text += line(nullptr, &other);
        }
    }
    return text;
}
}  // namespace

std::string EquipmentUtil::GetAttributeEffectSideComparisonTooltip(const std::vector<AttributeEffect>& base,
                                                                   const std::vector<AttributeEffect>* comparison) {
    return ComparisonTooltip(base, comparison, &GetAttributeSideComparisonString);
}

std::string EquipmentUtil::GetAttributeEffectSelfComparisonTooltip(const std::vector<AttributeEffect>& base,
                                                                   const std::vector<AttributeEffect>* comparison) {
    return ComparisonTooltip(base, comparison, &GetAttributeSelfComparisonString);
}

// ---- item level, minerals and requirement ----

std::string EquipmentUtil::GetItemLevelString(int itemLevel) {
    return TextFormat::Format("{0} {1}", {Colored(Neutral, std::to_string(itemLevel)), ItemsConfig::DirectText("CharacterStatsItemLevel")});
}

std::string EquipmentUtil::GetItemLevelSideComparisonString(int itemLevel, int compared) {
    const int d = itemLevel - compared;
    std::string difference;
    // Equal levels get no bracket at all; 70 against 75 gets -5, the minus coming from the number
    // itself.
    if (d != 0) difference = DifferenceBracket(std::to_string(d), d >= 1);
    return TextFormat::Format("{0} {1}{2}", {Colored(Neutral, std::to_string(itemLevel)),
                                             ItemsConfig::DirectText("CharacterStatsItemLevel"), difference});
}

std::string EquipmentUtil::GetItemLevelSelfComparisonString(int itemLevel, int compared) {
    const char* colour = itemLevel == compared ? Neutral : (itemLevel < compared ? Worse : Better);
    return TextFormat::Format("{0} {1}", {Colored(colour, std::to_string(itemLevel)), ItemsConfig::DirectText("CharacterStatsItemLevel")});
}

std::string EquipmentUtil::GetMineralSlotsForEquipment(const EquipmentConfig& equipment) {
    return TextFormat::Format("[{0}]{1} {2}[-]", {Grey, std::to_string(equipment.MineralSlots),
                                                  ItemsConfig::DirectText("BossInventoryMaterialSlots")});
}

// Rank decides before level. A piece of a lower rank than the boss fits whatever its level
// requirement, one of a higher rank never does, and the level counts only when the ranks are
// equal. A requirement below 1 is treated as 1.
bool EquipmentUtil::MeetsLevelRequirement(const BossInformation& boss, const EquipmentConfig& equipment) {
    if (equipment.Rank > boss.Rank) return false;
    if (equipment.Rank < boss.Rank) return true;
    return std::max(1, equipment.LevelRequirement) <= boss.ClampedExperienceLevel();
}

std::string EquipmentUtil::GetLevelRequirementForEquipment(const EquipmentConfig& equipment) {
    const int requirement = std::max(1, equipment.LevelRequirement);
    const BossInformation* boss = CurrentBoss();
    // The warning colour also appears when the rank is what fails, although only the level is
    // printed. Without a current boss there is nobody to measure against, so the line stays grey.
    const char* colour = boss != nullptr && !MeetsLevelRequirement(*boss, equipment) ? Worse : Grey;
    return TextFormat::Format("[{0}]{1} {2}[-]", {colour, ItemsConfig::DirectText("BossInventoryRequiredLevel"), std::to_string(requirement)});
}

// ---- tooltips ----

std::string EquipmentUtil::GetCraftedEquipmentTooltip(const CraftedEquipment& baseEquipment) {
    // The definition is dereferenced without a test, so the caller must pass a piece whose Config
    // is set.
    const EquipmentConfig& config = *baseEquipment.Config;
    std::string text = GetEquipmentSlotName(config.Slot);
    // The level is computed anew from definition, alloy and upgrades, while the effects below are
    // printed as the piece carries them.
    text += "\n" + GetItemLevelString(GetCraftedEquipmentItemLevel(&config, baseEquipment.AlloyOrNull(), baseEquipment.UpgradeLevel));
    if (!baseEquipment.Effects.empty()) text += "\n" + GetAttributeEffectsTooltip(baseEquipment.Effects);
    text += "\n" + GetLevelRequirementForEquipment(config);
    return text;
}

std::string EquipmentUtil::GetCraftedEquipmentSideComparisonTooltip(const CraftedEquipment& baseEquipment,
                                                                    const CraftedEquipment* comparisonEquipment) {
    const EquipmentConfig& config = *baseEquipment.Config;
    const int level = GetCraftedEquipmentItemLevel(&config, baseEquipment.AlloyOrNull(), baseEquipment.UpgradeLevel);
    // A missing comparison piece counts as level 0, and so does one without a definition, through
    // the null test in the level function.
    const int compared = comparisonEquipment != nullptr
                             ? GetCraftedEquipmentItemLevel(comparisonEquipment->Config, comparisonEquipment->AlloyOrNull(),
                                                            comparisonEquipment->UpgradeLevel)
                             : 0;
    std::string text = GetEquipmentSlotName(config.Slot);
    text += "\n" + GetItemLevelSideComparisonString(level, compared);
    const std::string attributes =
        GetAttributeEffectSideComparisonTooltip(baseEquipment.Effects, comparisonEquipment != nullptr ? &comparisonEquipment->Effects : nullptr);
    // The break is added only together with attribute lines, so a piece without effects leaves no
    // blank line before the requirement.
    if (!attributes.empty()) text += "\n" + attributes;
    text += "\n" + GetLevelRequirementForEquipment(config);
    return text;
}

std::string EquipmentUtil::GetCraftedEquipmentSideComparisonWithEquippedTooltip(const CraftedEquipment& baseEquipment) {
    const BossInformation* boss = CurrentBoss();
    const InventoryItem* worn =
        boss != nullptr && baseEquipment.Config != nullptr ? boss->Equipments.ItemByEquipmentSlot(baseEquipment.Config->Slot, true) : nullptr;
    // With nothing worn in that slot the piece is compared with an empty one: its level is 0 and
    // it has no effects, so the full value of each line appears as a gain. A piece of level 70
    // reads 70 with +70.
    if (worn == nullptr) {
        const CraftedEquipment empty{};
        return GetCraftedEquipmentSideComparisonTooltip(baseEquipment, &empty);
    }
    const CraftedEquipment compared = CraftedEquipment::FromItem(*worn);
    return GetCraftedEquipmentSideComparisonTooltip(baseEquipment, &compared);
}

std::string EquipmentUtil::GetCraftedEquipmentSelfComparisonTooltip(const CraftedEquipment& baseEquipment,
                                                                    const CraftedEquipment* comparisonEquipment) {
    const EquipmentConfig& config = *baseEquipment.Config;
    std::string text = GetEquipmentSlotName(config.Slot) + "\n";
    // Only a piece whose source is exactly Skin is shown as a skin.
    if (config.Source == EquipmentSource::Skin) {
        // This line ends with its own break and the requirement starts with another, which leaves
        // a blank line between them. Level and attributes are left out for a skin.
        text += ItemsConfig::DirectText("SkinStatus") + "\n";
    } else {
        const int level = GetCraftedEquipmentItemLevel(&config, baseEquipment.AlloyOrNull(), baseEquipment.UpgradeLevel);
        const int compared = comparisonEquipment != nullptr
                                 ? GetCraftedEquipmentItemLevel(comparisonEquipment->Config, comparisonEquipment->AlloyOrNull(),
                                                                comparisonEquipment->UpgradeLevel)
                                 : 0;
        text += GetItemLevelSelfComparisonString(level, compared) + "\n";
        text += GetAttributeEffectSelfComparisonTooltip(baseEquipment.Effects,
                                                       comparisonEquipment != nullptr ? &comparisonEquipment->Effects : nullptr);
    }
    text += "\n" + GetLevelRequirementForEquipment(config);
    return text;
}

// Counts a missing comparison as zero slots: 3 slots against nothing gives +3, against 1 gives +2.
// The bracket follows the closed grey text and so keeps its own colour.
std::string EquipmentUtil::GetMineralSlotsSideComparisonString(const EquipmentConfig& baseEquipment, const EquipmentConfig* comparison) {
    const int d = baseEquipment.MineralSlots - (comparison != nullptr ? comparison->MineralSlots : 0);
    std::string difference;
    if (d != 0) difference = DifferenceBracket(std::to_string(d), d > 0);
    return GetMineralSlotsForEquipment(baseEquipment) + difference;
}

std::string EquipmentUtil::GetRecipeEquipmentSideComparisonTooltip(const EquipmentConfig& baseEquipment,
                                                                   const EquipmentConfig* comparisonEquipment) {
    std::string text = GetEquipmentSlotName(baseEquipment.Slot) + "\n";
    if (baseEquipment.Source == EquipmentSource::Skin) {
        text += "\n" + ItemsConfig::DirectText("SkinStatus") + "\n";
    } else {
        // A recipe has no upgrades or alloy yet, so both sides are measured as plain definitions.
        // A null comparison passes through these calls as level 0 and an empty effect list.
        const int level = GetCraftedEquipmentItemLevel(&baseEquipment, nullptr, 0);
        const int compared = GetCraftedEquipmentItemLevel(comparisonEquipment, nullptr, 0);
        const auto baseEffects = GetEquipmentConfigWithUpgradesEffects(&baseEquipment, 0);
        const auto comparedEffects = GetEquipmentConfigWithUpgradesEffects(comparisonEquipment, 0);
        text += GetItemLevelSideComparisonString(level, compared) + "\n";
        text += GetAttributeEffectSideComparisonTooltip(baseEffects, comparisonEquipment != nullptr ? &comparedEffects : nullptr) + "\n";
        text += GetMineralSlotsSideComparisonString(baseEquipment, comparisonEquipment);
    }
    text += "\n" + GetLevelRequirementForEquipment(baseEquipment);
    return text;
}

// Says that the piece is visual only and adds at most one red error line; with no error just the
// slot name and that notice remain.
std::string EquipmentUtil::GetEquipmentSkinTooltip(const EquipmentConfig& config, TooltipError tooltipError) {
    std::string text = GetEquipmentSlotName(config.Slot) + "\n\n";
    text += Colored("ffbd00", ItemsConfig::LocalizedText("VisualOnlyTooltip")) + "\n";
    if (tooltipError == TooltipError::SKIN_WEAPON_TYPE_INCOMPATIBILITY) {
        text += Colored("ff0000", ItemsConfig::LocalizedText("EquippedWeaponInvalidTooltip")) + "\n";
    } else if (tooltipError == TooltipError::CANT_EQUIP) {
        text += Colored("ff0000", ItemsConfig::LocalizedText("CantEquipTooltip")) + "\n";
    }
    return text + "\n";
}

// ---- skins ----

UnitSpec EquipmentUtil::GetDefaultUnitSpec(const UnitType& type) {
    const bool warriorOrArcher = type.Class == UnitClassNew::Warrior || type.Class == UnitClassNew::Archer;
    const bool mage = type.Class == UnitClassNew::Mage;
    if (!warriorOrArcher && !mage) return UnitSpec::None;
    switch (type.Race) {
        case UnitRace::Dragon: return mage ? UnitSpec::Spec1 : UnitSpec::Spec3;
        case UnitRace::Skeleton: return mage ? UnitSpec::Spec2 : UnitSpec::Spec1;
        case UnitRace::Squid: return mage ? UnitSpec::Spec3 : UnitSpec::Spec2;
        default: return UnitSpec::None;
    }
}

bool EquipmentUtil::IsSkinWeaponSpecCompatible(const EquipmentConfig& equip, const BossInformation& boss) {
    // Only weapons depend on the spec, so a skin for any other slot passes at once.
    if (equip.Slot != EquipmentSlot::Weapon) return true;
    const InventoryItem* worn = boss.Equipments.ItemByEquipmentSlot(EquipmentSlot::Weapon, 0);
    // The worn weapon decides first; the default spec of the boss's unit type is used only when no
    // weapon with a definition is worn.
    if (worn != nullptr && worn->Equipment != nullptr) return equip.Type.Spec == worn->Equipment->Type.Spec;
    return equip.Type.Spec == GetDefaultUnitSpec(boss.UnitType);
}

std::string EquipmentUtil::GetRecipeEquipmentSideComparisonWithEquippedTooltip(const EquipmentConfig& baseEquipment) {
    const BossInformation* boss = CurrentBoss();
    const InventoryItem* worn = boss != nullptr ? boss->Equipments.ItemByEquipmentSlot(baseEquipment.Slot, true) : nullptr;
    return GetRecipeEquipmentSideComparisonTooltip(baseEquipment, worn != nullptr ? worn->Equipment : nullptr);
}

// Replaces the list of effects with the description of the trinket's skill, but keeps the level
// comparison with the piece worn in the same slot. With nothing worn the comparison level is 0.
std::string EquipmentUtil::GetTooltipTrinketSkillDescription(const CraftedEquipment& baseEquipment) {
    const EquipmentConfig& config = *baseEquipment.Config;
    const BossInformation* boss = CurrentBoss();
    const InventoryItem* worn = boss != nullptr ? boss->Equipments.ItemByEquipmentSlot(config.Slot, true) : nullptr;
    const int level = GetCraftedEquipmentItemLevel(&config, baseEquipment.AlloyOrNull(), baseEquipment.UpgradeLevel);
    const int compared = worn != nullptr ? GetCraftedEquipmentItemLevel(worn->Equipment, worn->AlloyOrNull(), worn->UpgradeLevel) : 0;
    std::string text = GetEquipmentSlotName(config.Slot);
    text += "\n" + GetItemLevelSideComparisonString(level, compared);
    const SkillCollectionAsset* skills = ItemsConfig::Skills();
    const TrinketSkillInfo* skill = skills != nullptr ? skills->TrinketSkillByTrinketId(config.Id) : nullptr;
    // The skill is looked up again by the piece's id; when none is found the line is simply left
    // out.
    if (skill != nullptr) text += "\n" + ItemsConfig::LocalizedText(skill->DescriptionKey);
    text += "\n" + GetLevelRequirementForEquipment(config);
    return text;
}

std::string EquipmentUtil::GetTooltipSkinDescription(const BossInformation& boss, const IItemSlot& itemSlot, const EquipmentConfig& config) {
    const InventoryItem* item = itemSlot.Item();
    if (item == nullptr || item->Equipment == nullptr) return {};
    TooltipError error = TooltipError::NONE;
    // The slot's own invalid state takes precedence over the spec check, so a single error reaches
    // the tooltip.
    if (itemSlot.IsInvalid()) {
        error = TooltipError::SKIN_WEAPON_TYPE_INCOMPATIBILITY;
    } else if (!IsSkinWeaponSpecCompatible(*item->Equipment, boss)) {
        error = TooltipError::CANT_EQUIP;
    }
    return GetEquipmentSkinTooltip(config, error);
}

// Fills in a title and description and passes them to the slot, which does the showing. An empty
// slot returns early and shows nothing.
void EquipmentUtil::ShowTooltip(const BossInformation& boss, IItemSlot& itemSlot, bool isSkin) {
    const InventoryItem* item = itemSlot.Item();
    if (item == nullptr) return;
    // Positions from this one up hold worn pieces. These get a plain tooltip, as comparing them
    // with what is worn would set them against themselves.
    const bool worn = itemSlot.SlotPosition() >= IItemSlot::FirstWornPosition;
    std::string title;
    std::string description;
    if (item->Equipment != nullptr) {
        const EquipmentConfig& config = *item->Equipment;
        title = GetColoredCraftedEquipmentName(config, item->AlloyOrNull());
        const CraftedEquipment crafted = CraftedEquipment::FromItem(*item);
        const SkillCollectionAsset* skills = ItemsConfig::Skills();
        const bool castsSkill = skills != nullptr && skills->TrinketSkillByTrinketId(config.Id) != nullptr;
        // Trinkets are recognised by their id range, both ends included.
        const bool trinket = config.Id >= 100000 && config.Id <= 199999;
        // The order of these branches matters: a skill comes before the skin flag, and a trinket
        // without a skill gets the ordinary tooltip even when shown as a skin.
        if (castsSkill) {
            description = GetTooltipTrinketSkillDescription(crafted);
        } else if (!isSkin || trinket) {
            description = worn ? GetCraftedEquipmentTooltip(crafted) : GetCraftedEquipmentSideComparisonWithEquippedTooltip(crafted);
        } else {
            description = GetTooltipSkinDescription(boss, itemSlot, config);
        }
        if (IInventoryPanelSlots* panel = IInventoryPanelSlots::Current) {
            const std::vector<IEquipSlot*> equipmentSlots = panel->EquipmentSlots();
            const bool isEquipmentSlot =
                std::find(equipmentSlots.begin(), equipmentSlots.end(), dynamic_cast<IEquipSlot*>(&itemSlot)) != equipmentSlots.end();
            if (!isEquipmentSlot) {
                // Hovering a piece outside the panel's equipment slots highlights the slot whose
                // piece it would replace. The panel may have no such slot, hence the test.
                if (IEquipSlot* replaced = panel->ReplacedSlotFor(config.Slot)) replaced->MarkAsSelectedItem();
            }
        }
    } else {
        // Items that are not equipment show only a name; the description stays empty.
        title = ItemLookup::GetItemName(item->Object, nullptr);
    }
    itemSlot.ActivateTooltip(title, description);
}

CraftedEquipment CraftedEquipment::FromItem(const InventoryItem& item) {
    // The values follow the declaration order of the struct's fields, so reordering those fields
    // means reordering this list. The definition is passed as a pointer and must outlive the
    // result.
    return CraftedEquipment{item.Equipment, item.UpgradeLevel, item.Alloy, item.Effects};
}

}  // namespace Corvane::Units::Items

namespace Corvane::Units::Items {

// Builds an inventory item whose name and effects are worked out once, here, and stored. A later
// change of alloy or upgrade level on the item does not refresh them by itself.
InventoryItem EquipmentUtil::CraftedItem(const EquipmentConfig* item, int instanceId, std::optional<Alloy> alloy,
                                         int upgradeLevel, int itemPosition) {
    InventoryItem crafted;
    crafted.Object = item;
    crafted.Equipment = item;
    crafted.InstanceId = instanceId;
    crafted.UpgradeLevel = upgradeLevel;
    crafted.Position = itemPosition;
    // The alloy is moved into the item first, and everything below reads it from there, because
    // the parameter no longer holds a usable value after the move.
    crafted.Alloy = std::move(alloy);
    if (crafted.Alloy.has_value()) crafted.UsedMinerals = crafted.Alloy->ToIdList();
    // Without a definition there is nothing to derive a name or effects from, so the item keeps
    // its defaults for both.
    if (item != nullptr) {
        crafted.Name = GetCraftedEquipmentName(*item, crafted.AlloyOrNull());
        crafted.Effects = GetCraftedEquipmentEffects(*item, crafted.AlloyOrNull(), upgradeLevel);
    }
    return crafted;
}

}  // namespace Corvane::Units::Items
