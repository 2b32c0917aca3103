/*
 * Gives item code static access to registered configuration assets, the mineral catalogues and the
 * text table. Asset reads go through Alias and hand out raw pointers, while the mineral reads go
 * through the holder and turn missing data into an empty list or null. Nothing is cached here, so
 * each call sees what is registered at that moment.
 */
#include "items/ItemsConfig.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/LocalizedText.h"
#include "core/util/TextTable.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/HolderAssetRows.h"
#include "items/ItemCollectionAsset.h"
#include "items/ItemLookup.h"
#include "items/config/GuildConfigurationAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "platform/log/LogSink.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Units::Items {

using Util::Alias;

// The raw pointer carries no ownership. Code that stores pointers into an asset has to hold its
// own handle, as BossInformation::KeepSkillCatalogue does.
const Configuration::UnitConfigurationAsset* ItemsConfig::Unit() { return Alias::Get<Configuration::UnitConfigurationAsset>().get(); }
const Configuration::PlayerAndBossConfigurationAsset* ItemsConfig::PlayerAndBoss() {
    return Alias::Get<Configuration::PlayerAndBossConfigurationAsset>().get();
}
const Configuration::GuildConfigurationAsset* ItemsConfig::Guild() { return Alias::Get<Configuration::GuildConfigurationAsset>().get(); }
const SkillCollectionAsset* ItemsConfig::Skills() { return Alias::Get<SkillCollectionAsset>().get(); }
const AlloyConfigurationAsset* ItemsConfig::Alloys() { return Alias::Get<AlloyConfigurationAsset>().get(); }
const ItemCollectionAsset* ItemsConfig::Items() { return Alias::Get<ItemCollectionAsset>().get(); }
Utils::ConfigAssetHolder* ItemsConfig::Holder() { return Alias::Holder.Get(); }

const std::vector<Minerals::MineralAsset>& ItemsConfig::Minerals() {
    // Returned by reference when there is no catalogue, so it has to be static: a local vector
    // would be gone by the time the caller reads it.
    static const std::vector<Minerals::MineralAsset> none;
    const auto* holder = Holder();
    if (holder == nullptr) return none;
    const auto minerals = holder->Get<Corvane::Minerals::Slots::Minerals>();
    return minerals ? *minerals : none;
}

const std::vector<Minerals::MineralFragmentAsset>& ItemsConfig::MineralFragments() {
    static const std::vector<Minerals::MineralFragmentAsset> none;
    const auto* holder = Holder();
    if (holder == nullptr) return none;
    const auto fragments = holder->Get<Corvane::Minerals::Slots::MineralFragments>();
    return fragments ? *fragments : none;
}

const Minerals::MineralAsset* ItemsConfig::MineralById(int id) {
    const auto* holder = Holder();
    return holder != nullptr ? ItemLookup::GetMineralById(*holder, id) : nullptr;
}

std::string ItemsConfig::DirectText(std::string_view key) {
    const auto table = Alias::Get<Util::TextTable>();
    if (table) {
        if (auto it = table->Data.find(std::string(key)); it != table->Data.end()) return it->second;
    }
    // Reached both when the table is absent and when it lacks the key.
    Platform::Debug::LogError("The text table has no entry \"" + std::string(key) + "\"");
    return std::string(key);
}

std::string ItemsConfig::LocalizedText(std::string_view key) { return Util::LocalizedText::Get(key); }

std::string ItemsConfig::TextOr(std::string_view key, std::string_view fallback) {
    const auto table = Alias::Get<Util::TextTable>();
    if (table) {
        if (auto it = table->Data.find(std::string(key)); it != table->Data.end()) return it->second;
    }
    // The same search as DirectText, but a miss is not logged. An entry that exists with an empty
    // text is still returned as it is, not replaced by the fallback.
    return std::string(fallback);
}

}  // namespace Corvane::Units::Items
