/*
 * Builds attribute lists with one entry per attribute index and computes the base value of an
 * attribute for a class and level. The value lookup takes the loaded unit configuration, picks the
 * base and per-level lists of the class, and combines them in GetBaseAttributeValueTotal.
 */
#include "items/config/BaseAttributes.h"

#include "items/config/UnitConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "platform/log/LogSink.h"

namespace Corvane::Configuration {

using Corvane::Util::Alias;
using Units::Attributes::Attribute;
using Units::Attributes::AttributeIndex;

// Fills an empty list only. Without forced, a list that has entries is left as it is, even if some
// are missing; with forced, the old entries and their values are lost.
void BaseAttributes::InitializeAttributes(std::vector<Attribute>& attributes, bool forced) {
    if (forced) attributes.clear();
    if (!attributes.empty()) return;
    for (int index = Units::Attributes::AttributeIndexFirst; index <= Units::Attributes::AttributeIndexLast; ++index) {
        Attribute attribute;
        attribute.Index = static_cast<AttributeIndex>(index);
        attributes.push_back(attribute);
    }
}

// Adds the missing entries at the end and keeps existing ones with their values. The result may
// therefore be out of index order, so find entries by Index, not by position.
void BaseAttributes::UpdateAttributes(std::vector<Attribute>& attributes) {
    for (int index = Units::Attributes::AttributeIndexFirst; index <= Units::Attributes::AttributeIndexLast; ++index) {
        const auto wanted = static_cast<AttributeIndex>(index);
        bool present = false;
        for (const auto& attribute : attributes) present = present || attribute.Index == wanted;
        if (!present) {
            Attribute attribute;
            attribute.Index = wanted;
            attributes.push_back(attribute);
        }
    }
}

// The result is -1 when the configuration is not loaded, the class is not one of the three below,
// or its base list lacks the attribute.
float BaseAttributes::GetBaseAttributeValue(Units::UnitClassNew unitClass, AttributeIndex index, int level) {
    const auto* config = Alias::Get<UnitConfigurationAsset>().get();
    if (config == nullptr) {
        Platform::Debug::LogError("Base attributes read before the unit configuration is loaded");
        return -1.0f;
    }
    switch (unitClass) {
        case Units::UnitClassNew::Warrior:
            return GetBaseAttributeValueTotal(config->WarriorBaseAttributes, config->WarriorLevelAttributes, index, level);
        case Units::UnitClassNew::Mage:
            return GetBaseAttributeValueTotal(config->MageBaseAttributes, config->MageLevelAttributes, index, level);
        case Units::UnitClassNew::Archer:
            return GetBaseAttributeValueTotal(config->ArcherBaseAttributes, config->ArcherLevelAttributes, index, level);
        default: return -1.0f;
    }
}

float BaseAttributes::GetBaseAttributeValueTotal(const std::vector<Attribute>& baseAttributes,
                                                    const std::vector<Attribute>& levelAttributes, AttributeIndex index,
                                                    int level) {
    // The position found in the base list also selects the per-level entry, whose own Index is not
    // compared, so both lists must keep the same order.
    for (std::size_t p = 0; p < baseAttributes.size(); ++p) {
        if (baseAttributes[p].Index != index) continue;
        // A per-level list shorter than the base list adds nothing for the missing entries.
        const float perLevel = p < levelAttributes.size() ? levelAttributes[p].DefaultValue : 0.0f;
        // Level 1 yields the base value alone. With base 10 and 2 per level, level 5 gives 10 + 4
        // * 2 = 18.
        return baseAttributes[p].DefaultValue + static_cast<float>(level - 1) * perLevel;
    }
    return -1.0f;
}

}  // namespace Corvane::Configuration
