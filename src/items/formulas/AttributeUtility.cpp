/*
 * Turns attribute numbers into coloured display text and computes an equipment effect's value at
 * an item's level. Both text builders settle the signal, scale the number to the attribute's unit
 * and pass the result to Format for sign and colour. Nothing is stored between calls; the upgrade
 * boost is read from ItemsConfig each time.
 */
#include "items/formulas/AttributeUtility.h"

#include <algorithm>

#include "items/config/UnitConfigurationAsset.h"
#include "core/util/TextFormat.h"
#include "items/ItemsConfig.h"
#include "items/attributes/AttributeEffectUtil.h"
#include "platform/text/Format.h"

namespace Corvane::Units::Items {

using Attributes::AttributeIndex;

Signal AttributeUtility::GetSignal(float value) {
    if (value > 0.0f) return Signal::Positive;
    if (value < 0.0f) return Signal::Negative;
    return Signal::Zero;
}

std::string AttributeUtility::Format(std::string_view text, bool plus, Signal signal) {
    if (signal == Signal::Zero) return std::string(text);
    std::string shown(text);
    if (signal == Signal::Positive && plus) shown = "+" + shown;
    // Callers resolve Signal::None first, because anything other than Positive takes the negative
    // colour here.
    const char* colour = signal == Signal::Positive ? "c0e300" : "ce0000";
    return Util::TextFormat::Format("[{0}]{1}[-]", {colour, shown});
}

std::string AttributeUtility::GetValueAdditive(AttributeIndex index, float value, bool affectedByItemLevel, bool plusIcon, Signal signal) {
    if (signal == Signal::None) signal = GetSignal(value);
    const int raw = static_cast<int>(index);
    // Rejected before the factor lookup; the message is returned without sign or colour.
    if (raw < 1 || raw > 16) return ItemsConfig::LocalizedText("CharacterStatsInvalid");
    if (affectedByItemLevel) value *= Attributes::AttributeEffectUtil::AttributeFactor(index);
    std::string text;
    // DefensePower 2.5 reads "25", while ExperienceBoost 0.15 reads "15%".
    switch (index) {
        case AttributeIndex::DefensePower: text = Platform::Format::Fixed(value * 10.0f, 0); break;
        case AttributeIndex::LifeRegen: text = Platform::Format::Fixed(value, 1) + "/sec"; break;
        case AttributeIndex::ExperienceBoost:
        case AttributeIndex::TakeHealPower: text = Platform::Format::Fixed(value * 100.0f, 0) + "%"; break;
        default: text = Platform::Format::Fixed(value, 0); break;
    }
    return Format(text, plusIcon, signal);
}

std::string AttributeUtility::GetValueMultiplicative(AttributeIndex index, float value, bool plusIcon, Signal signal) {
    if (signal == Signal::None) signal = GetSignal(value);
    std::string text;
    switch (index) {
        case AttributeIndex::AttackPower:
        case AttributeIndex::DefensePower:
        case AttributeIndex::Speed:
        case AttributeIndex::LifeRegen: text = Platform::Format::Fixed(value * 100.0f, 0) + "%"; break;
        // Health keeps two decimals, so 0.125 reads "12.50%" and small bonuses stay visible.
        case AttributeIndex::Health: text = Platform::Format::Fixed(value * 100.0f, 2) + "%"; break;
        default: return ItemsConfig::LocalizedText("CharacterStatsInvalid");
    }
    return Format(text, plusIcon, signal);
}

float AttributeUtility::GetTrueValue(AttributeIndex index, float value, int itemLevel, int itemUpgrade) {
    const auto* unit = ItemsConfig::Unit();
    // Without a unit configuration, upgrades add nothing and the item level counts alone.
    const int boost = unit != nullptr ? unit->UpgradeBoost : 0;
    const int levels = itemLevel * (itemUpgrade * boost + 1);
    // Level 10, upgrade 2 and boost 3 give 10 x (2 x 3 + 1) = 70 levels; level 0 still counts as
    // 1, so the effect doesn't vanish.
    return Attributes::AttributeEffectUtil::AttributeFactor(index) * static_cast<float>(std::max(1, levels)) * value;
}

}  // namespace Corvane::Units::Items
