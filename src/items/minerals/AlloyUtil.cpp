/*
 * Works out what an alloy does to an item: the levels and effects it adds, its element, and the
 * pieces of its name. Regular minerals supply the base numbers, enhancers scale them through
 * GetTotalEnhancementMultiplier, and runes are counted separately against the item's own level.
 * The name functions match the alloy against configured bands or prefixes and give an empty string
 * when the configuration or a match is absent. Every function that takes an alloy pointer accepts
 * null as "no alloy".
 */
#include "items/minerals/AlloyUtil.h"

#include "items/AlloyConfigurationAsset.h"
#include "items/ItemsConfig.h"
#include "items/attributes/AttributeEffectUtil.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/formulas/ItemRounding.h"

namespace Corvane::Units::Items {

using Attributes::AttributeEffect;
using Attributes::AttributeEffectUtil;
using Minerals::MineralAsset;
using Minerals::MineralType;

namespace {
// The result points into the alloy's own vector, so it must not be kept once the alloy is gone or
// its Minerals change.
const MineralAsset* FirstRune(const Alloy* alloy) {
    if (alloy == nullptr) return nullptr;
    for (const auto& mineral : alloy->Minerals) {
        if (mineral.Type == MineralType::Rune) return &mineral;
    }
    return nullptr;
}
}  // namespace

Alloy AlloyUtil::GetAlloyFromIds(const std::vector<int>& ids) {
    Alloy alloy;
    for (int id : ids) {
        // Ids without a catalogue entry are dropped, so the alloy can be shorter than the id list
        // and later minerals move up a slot.
        if (const MineralAsset* mineral = GetMineralById(id)) alloy.Minerals.push_back(*mineral);
    }
    return alloy;
}

const MineralAsset* AlloyUtil::GetMineralById(int id) {
    return ItemsConfig::MineralById(id);
}

EquipmentElement AlloyUtil::GetAlloyElement(const Alloy* alloy) {
    const MineralAsset* rune = FirstRune(alloy);
    return rune != nullptr ? rune->Element : EquipmentElement::Regular;
}

float AlloyUtil::GetTotalEnhancementMultiplier(const Alloy* alloy) {
    float total = 0.0f;
    if (alloy == nullptr) return total;
    for (const auto& mineral : alloy->Minerals) {
        if (mineral.Type == MineralType::Enhancer) total += mineral.Enhancement;
    }
    return total;
}

// With regular levels 10 and 16, an enhancer of 0.25, a rune of 0.125 and base level 50: e = 1.25,
// the regular part is 1.25 x 26 = 32.5, the rune part is ceil(6.25) = 7, and ceil(39.5) gives 40.
// Each rune is rounded up on its own before the final rounding; a single rounding at the end would
// give ceil(38.75) = 39. Enhancers do not scale the rune part.
int AlloyUtil::GetAlloyItemLevelModifier(const Alloy* alloy, int baseItemLevel) {
    if (alloy == nullptr || alloy->Minerals.empty()) return 0;
    const float e = 1.0f + GetTotalEnhancementMultiplier(alloy);
    float regular = 0.0f;
    float runes = 0.0f;
    for (const auto& mineral : alloy->Minerals) {
        if (mineral.IsRegular()) regular += static_cast<float>(mineral.ItemLevel);
        if (mineral.Type == MineralType::Rune) {
            runes += static_cast<float>(ItemRounding::Ceil(static_cast<float>(baseItemLevel) * mineral.Enhancement));
        }
    }
    return ItemRounding::Ceil(e * regular + runes);
}

std::vector<AttributeEffect> AlloyUtil::GetMineralAttributes(const Alloy* alloy) {
    std::vector<AttributeEffect> effects;
    if (alloy == nullptr) return effects;
    for (const auto& mineral : alloy->Minerals) {
        if (mineral.IsRegular()) AttributeEffectUtil::Sum(effects, mineral.Effects);
    }
    // Scaling follows the summing so that each regular effect is enhanced exactly once; without
    // enhancers the factor is 1.
    AttributeEffectUtil::Multiply(effects, 1.0f + GetTotalEnhancementMultiplier(alloy));
    AttributeEffectUtil::ApplyItemLevelMultipliers(effects, 1.0f);
    return effects;
}

std::vector<AttributeEffect> AlloyUtil::GetRuneAttributes(const EquipmentConfig& definition, const Alloy* alloy, int itemLevel) {
    std::vector<AttributeEffect> effects;
    if (alloy == nullptr) return effects;
    for (const auto& mineral : alloy->Minerals) {
        if (mineral.Type != MineralType::Rune) continue;
        // A rune brings in the equipment definition's constant effects, not its own Effects list.
        // They are scaled by item level times Enhancement, so level 40 with 0.125 gives a
        // multiplier of 5.
        AttributeEffectUtil::Sum(effects, definition.ConstantEffects);
        AttributeEffectUtil::ApplyItemLevelMultipliers(effects, static_cast<float>(itemLevel) * mineral.Enhancement);
    }
    return effects;
}

std::string AlloyUtil::GetAlloyPrefix(const Alloy* alloy) {
    const auto* config = ItemsConfig::Alloys();
    if (config == nullptr) return {};
    // No alloy and an alloy without enhancers both total 0 and still go through the bands, so a
    // band that holds 0 names them too.
    const float total = GetTotalEnhancementMultiplier(alloy);
    // The first band that holds the total wins, so the configured order matters where bands
    // overlap.
    for (const auto& band : config->AlloyEnhancers) {
        if (band.Holds(total)) return ItemsConfig::LocalizedText(band.Name);
    }
    return {};
}

std::string AlloyUtil::GetRunePrefix(const Alloy* alloy) {
    const MineralAsset* rune = FirstRune(alloy);
    return rune != nullptr ? GetRunePrefix(rune->Element, rune->Tier) : std::string();
}

std::string AlloyUtil::GetRunePrefix(EquipmentElement element, EquipmentTier tier) {
    const auto* config = ItemsConfig::Alloys();
    if (config == nullptr) return {};
    for (const auto& prefix : config->RunePrefixes) {
        // The text starts with a space, unlike the alloy prefix and suffix, which come back as
        // localized.
        if (prefix.Element == element && prefix.Tier == tier) return " " + ItemsConfig::LocalizedText(prefix.PrefixKey);
    }
    return {};
}

std::string AlloyUtil::GetAlloySulfix(const Alloy* alloy) {
    const auto* config = ItemsConfig::Alloys();
    if (config == nullptr || alloy == nullptr) return {};
    // An alloy of only enhancers and runes has no score and therefore gets no suffix, whatever the
    // table holds.
    const auto score = alloy->Score();
    if (!score.has_value()) return {};
    const auto& dictionary = config->AlloysDictionary();
    auto it = dictionary.find(alloy->MineralTypes());
    if (it == dictionary.end()) return {};
    for (const auto& band : it->second) {
        if (band.Holds(*score)) return ItemsConfig::LocalizedText(band.Name);
    }
    return {};
}

}  // namespace Corvane::Units::Items
