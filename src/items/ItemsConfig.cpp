#include "items/ItemsConfig.h"

#include "items/config/GuildConfigurationAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/ItemCollectionAsset.h"
#include "platform/log/LogSink.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Units::Items {

using Util::Alias;

const Configuration::UnitConfigurationAsset* ItemsConfig::Unit() { return Alias::UnitConfig.get(); }
const Configuration::PlayerAndBossConfigurationAsset* ItemsConfig::PlayerAndBoss() {
    return Alias::PlayerAndBossConfig.get();
}
const Configuration::GuildConfigurationAsset* ItemsConfig::Guild() { return Alias::GuildConfig.get(); }
const SkillCollectionAsset* ItemsConfig::Skills() { return Alias::SkillCollection.get(); }
const AlloyConfigurationAsset* ItemsConfig::Alloys() { return Alias::AlloyConfiguration.get(); }
const ItemCollectionAsset* ItemsConfig::Items() { return Alias::ItemCollection.get(); }
Utils::ConfigAssetHolder* ItemsConfig::Holder() { return Alias::Holder.Get(); }

std::string ItemsConfig::DirectText(std::string_view key) {
    const auto* table = Localization::LocalizationUtil::Main.get();
    if (table != nullptr) {
        if (auto it = table->Data.find(std::string(key)); it != table->Data.end()) return it->second;
    }
    Platform::Debug::LogError("The text table has no entry \"" + std::string(key) + "\"");
    return std::string(key);
}

std::string ItemsConfig::LocalizedText(std::string_view key) {
    return Localization::LocalizationUtil::GetLocalizedText(key, Localization::LocalizationManagerType::Main);
}

std::string ItemsConfig::TextOr(std::string_view key, std::string_view fallback) {
    const auto* table = Localization::LocalizationUtil::Main.get();
    if (table != nullptr) {
        if (auto it = table->Data.find(std::string(key)); it != table->Data.end()) return it->second;
    }
    return std::string(fallback);
}

}  // namespace Corvane::Units::Items
