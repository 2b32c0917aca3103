/*
 * Merges, scales and searches lists of attribute effects. The operations change the list they are
 * given, so applying a multiplier twice scales it twice. Level scaling takes its factor per
 * attribute from the unit configuration.
 */
#include "items/attributes/AttributeEffectUtil.h"

#include "items/config/UnitConfigurationAsset.h"
#include "core/collections/EnumCache.h"
#include "items/ItemsConfig.h"
#include "platform/log/LogSink.h"

namespace Corvane::Units::Attributes {

void AttributeEffectUtil::Sum(std::vector<AttributeEffect>& baseEffects, const std::vector<AttributeEffect>& effectsToSum) {
    for (const AttributeEffect& effect : effectsToSum) {
        AttributeEffect* existing = nullptr;
        for (auto& candidate : baseEffects) {
            if (candidate.Type == effect.Type) {
                existing = &candidate;
                break;
            }
        }
        if (existing != nullptr) {
            existing->Value += effect.Value;
        } else {
            // The new record takes part in later searches, so repeated types in effectsToSum merge
            // too: {Health 5} plus {Health 3, Speed 2, Speed 1} gives {Health 8, Speed 3}.
            baseEffects.push_back(AttributeEffect{effect.Type, effect.Value});
        }
    }
}

void AttributeEffectUtil::Multiply(std::vector<AttributeEffect>& baseEffects, float multiplier) {
    for (auto& effect : baseEffects) effect.Value *= multiplier;
}

float AttributeEffectUtil::AttributeFactor(AttributeIndex type) {
    // Level scaling therefore turns an effect of type None into 0, without a log entry.
    if (type == AttributeIndex::None) return 0.0f;
    const auto* config = Items::ItemsConfig::Unit();
    float factor = 0.0f;
    if (config != nullptr && config->AttributeValues.TryGetValue(type, factor)) return factor;
    Platform::Debug::LogError("The unit configuration has no attribute value for " +
                              Corvane::Utils::EnumCache<AttributeIndex>::String(type));
    return 1.0f;
}

void AttributeEffectUtil::ApplyItemLevelMultipliers(std::vector<AttributeEffect>& baseEffects, float itemLevel) {
    // With a factor of 0.5, a value of 4 at item level 10 becomes 0.5 x (4 x 10) = 20.
    for (auto& effect : baseEffects) effect.Value = AttributeFactor(effect.Type) * (effect.Value * itemLevel);
}

const AttributeEffect* AttributeEffectUtil::FindAttributeEffect(const std::vector<AttributeEffect>* effects,
                                                                AttributeIndex type) {
    if (effects == nullptr) return nullptr;
    for (const auto& effect : *effects) {
        // The pointer refers into the caller's list and is invalid once that list reallocates, for
        // example when Sum appends to it.
        if (effect.Type == type) return &effect;
    }
    return nullptr;
}

}  // namespace Corvane::Units::Attributes
