#pragma once

// Which configuration asset of this folder loads under which name, from which bundle and in which
// stages; the composition root (src/game/) registers them with the registry.

#include "core/registry/Alias.h"
#include "core/registry/LocalPrefsUtils.h"
#include "items/config/GuildConfigurationAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/CombatUtil.h"

#include <memory>
#include <string_view>

namespace Corvane {

template <>
struct Util::ConfigAssetRow<Configuration::UnitConfigurationAsset> {
    static constexpr std::string_view Name = "UnitConfiguration";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    static constexpr unsigned Stages = Util::AliasStage::Essentials;
    static void Cache();
};
template <>
struct Util::ConfigAssetRow<Configuration::PlayerAndBossConfigurationAsset> {
    static constexpr std::string_view Name = "PlayerAndBossConfiguration";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    static constexpr unsigned Stages = Util::AliasStage::Essentials;
};
template <>
struct Util::ConfigAssetRow<Configuration::GuildConfigurationAsset> {
    static constexpr std::string_view Name = "GuildConfiguration";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    static constexpr unsigned Stages = Util::AliasStage::Essentials;
};

inline void Util::ConfigAssetRow<Configuration::UnitConfigurationAsset>::Cache() {
    auto config = Util::Alias::LoadConfigAsset<Configuration::UnitConfigurationAsset>(true);
    Util::Alias::Set<Configuration::UnitConfigurationAsset>(config);
    // The skill slot count lives inside the configuration and goes with it.
    Util::Alias::Set<Utils::LocalPrefsUtils::ClassSkillSlots>(
        config ? std::shared_ptr<int>(config, &config->MaximumClassSkillSlots) : nullptr);
    // So does the base critical damage every critical hit of a level multiplies by.
    Util::Alias::Set<Gameplay::Unit::CombatUtil::BaseCriticalDamageSlot>(
        config ? std::shared_ptr<float>(config, &config->BaseCriticalDamage) : nullptr);
    // And the value of one point of each attribute.
    Util::Alias::Set<Gameplay::Unit::AttributeUtil::AttributePerLevelValuesSlot>(
        config ? std::shared_ptr<Units::Attributes::AttributeValueByAttributeIndexDictionary>(config, &config->AttributeValues) : nullptr);
}

}  // namespace Corvane
