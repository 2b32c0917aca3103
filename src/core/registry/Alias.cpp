#include "core/registry/Alias.h"

#include "app/assets/CVAssetManager.h"
#include "items/config/GuildConfigurationAsset.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/config/MiscConfiguration.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "app/config/RankedConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/ItemCollectionAsset.h"
#include "level/flow/PlaythroughConfigurationAsset.h"
#include "meta/errors/ErrorConfig.h"
#include "meta/events/ElementalWeekAsset.h"
#include "meta/events/EventsSettingsAsset.h"
#include "meta/events/SpecialEventsAsset.h"
#include "meta/offers/OfferCollectionAsset.h"
#include "meta/rewards/DailyLoginRewardCollection.h"
#include "meta/shop/AtlasManagerAsset.h"
#include "meta/shop/DynamicShopSettingsAsset.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "meta/vip/VipConfigAsset.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/ChampionshipChestsAsset.h"
#include "pvp/config/ChestRaritySequenceAsset.h"
#include "pvp/config/FormationBuffsAsset.h"
#include "pvp/config/LeagueChestConfigAsset.h"
#include "pvp/config/MinionBuffsAsset.h"
#include "pvp/config/MinionsAsset.h"
#include "pvp/config/MultiplayerActiveSkillAsset.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerGuildRaidUpgradBoxAsset.h"
#include "pvp/config/MultiplayerPassiveSkillCollection.h"
#include "pvp/config/MultiplayerShopEventAsset.h"
#include "pvp/config/MultiplayerUpgradeBoxAsset.h"
#include "pvp/config/PrestigeRewardsAsset.h"
#include "pvp/config/ShopCageAsset.h"
#include "pvp/config/SinglePlayerChestsAsset.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/config/TutorialChestsAsset.h"
#include "social/NewsAsset.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Util {

Platform::AssetBundle* Alias::BundleFor(ConfigBundle bundle) {
    using Assets::CVAssetManager;
    switch (bundle) {
        case ConfigBundle::Essential: return CVAssetManager::EssentialAssetsBundle.get();
        case ConfigBundle::Misc: return CVAssetManager::AssetsMiscBundle.get();
        case ConfigBundle::Multiplayer: return CVAssetManager::AssetsMultiplayerBundle.get();
        case ConfigBundle::DynamicShop: return CVAssetManager::DynamicShopBundle.get();
        case ConfigBundle::Localization: return CVAssetManager::LocalizationBundle.get();
    }
    return nullptr;
}

void Alias::ReportMissingAsset(std::string_view assetName, std::string_view reason) {
    Platform::Debug::LogError("Can't load asset " + std::string(assetName));
    if (!reason.empty()) Platform::Debug::LogWarning(reason);
}

void ConfigAssetRow<Multiplayer::MultiplayerConfigAsset>::Cache() {
    auto asset = Alias::LoadConfigAsset<Multiplayer::MultiplayerConfigAsset>(true);
    Alias::MultiplayerConfig =
        asset ? std::make_shared<Multiplayer::MultiplayerConfiguration>(asset->MultiplayerConfig) : nullptr;
}

void ConfigAssetRow<Multiplayer::MinionsAsset>::Cache() {
    auto asset = Alias::LoadConfigAsset<Multiplayer::MinionsAsset>(true);
    Alias::Minions = asset ? std::make_shared<std::unordered_map<int, Multiplayer::MinionGameData>>(asset->ToDict()) : nullptr;
}

void ConfigAssetRow<Multiplayer::MultiplayerActiveSkillAsset>::Cache() {
    using Asset = Multiplayer::MultiplayerActiveSkillAsset;
    auto skills = Alias::LoadConfigAsset<Asset>(true);
    Alias::ActiveSkills =
        skills ? std::make_shared<std::unordered_map<std::string, Multiplayer::MultiplayerActiveSkillGameData>>(
                     skills->ToDictionary())
               : nullptr;
    auto colors = Alias::LoadConfigAsset<Asset>(true);
    Alias::ActiveSkillsColorsConfig =
        colors ? std::make_shared<std::unordered_map<std::string, Platform::Color>>(colors->ColorsToDictionary()) : nullptr;
}

void Alias::CacheHolder() { Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(Utils::ConfigAssetHolder::Instance()); }

void Alias::CacheLocalization() { Localization = Localization::LocalizationUtil::Main; }

void Alias::CachePlayerHandler() {
    PlayerHandler.SetFromInterface(Platform::Object::FindObjectOfType<Players::IPlayerHandler>());
}

void Alias::CacheGuildManager() {
    GuildManager.SetFromInterface(Platform::Object::FindObjectOfType<Guild::IGuildManager>());
}

void Alias::CacheGameManager() { GameManager.SetFromInterface(Platform::Object::FindObjectOfType<App::IGameManager>()); }

void Alias::InitCacheWithEssentialsSingletons() {
    Cache<Utils::ConfigAssetHolder>();
    Cache<Players::IPlayerHandler>();
    Cache<Guild::IGuildManager>();
    Cache<App::IGameManager>();
}

void Alias::InitEssentialsConfigAssetCache() {
    Cache<Configuration::MiscConfiguration>();
    Cache<LoginRewards::DailyLoginRewardCollection>();
    Cache<Units::SkillCollectionAsset>();
    Cache<Configuration::UnitConfigurationAsset>();
    Cache<Configuration::PlayerAndBossConfigurationAsset>();
    Cache<Multiplayer::MultiplayerConfigAsset>();
    Cache<Offer::OfferCollectionAsset>();
    Cache<Units::Items::ItemCollectionAsset>();
    Cache<Level::PlaythroughConfigurationAsset>();
    Cache<Units::Items::AlloyConfigurationAsset>();
    Cache<Multiplayer::ArchetypeCollectionAsset>();
    Cache<Configuration::GuildConfigurationAsset>();
}

void Alias::InitCacheAllConfigAssets() {
    InitEssentialsConfigAssetCache();
    Cache<Configuration::MiscColorsConfigurationAsset>();
    Cache<Events::ElementalWeekAsset>();
    Cache<Meta::AtlasManagerAsset>();
    Cache<LoginRewards::DailyLoginRewardCollection>();
    Cache<VIP::VipConfigAsset>();
    Cache<Social::NewsAsset>();
    Cache<Configuration::RankedConfigurationAsset>();
    Cache<Units::MinigamesConfigurationAsset>();
    Cache<ShopEvent::ShopEventConfigAsset>();
    Cache<Events::EventsSettingsAsset>();
    Cache<SpecialEvents::SpecialEventsAsset>();
    Cache<Shop::DynamicShopSettingsAsset>();
    InitMultiplayerCacheWithEssentialsConfigAssets();
}

void Alias::InitMultiplayerCacheWithEssentialsConfigAssets() {
    Cache<Multiplayer::MultiplayerConfigAsset>();
    Cache<Multiplayer::TimedChestConfigAsset>();
    Cache<Multiplayer::LeagueChestConfigAsset>();
    Cache<Multiplayer::MultiplayerPassiveSkillCollection>();
    Cache<Multiplayer::ShopCageAsset>();
    Cache<Multiplayer::MinionsAsset>();
    Cache<Multiplayer::ChestRaritySequenceAsset>();
    Cache<Multiplayer::PrestigeRewardsAsset>();
    Cache<Multiplayer::SinglePlayerChestsAsset>();
    Cache<Multiplayer::MinionBuffsAsset>();
    Cache<Multiplayer::FormationBuffsAsset>();
    Cache<Multiplayer::MultiplayerActiveSkillAsset>();
    Cache<Multiplayer::MultiplayerGuildRaidUpgradBoxAsset>();
    Cache<Multiplayer::MultiplayerUpgradeBoxAsset>();
}

std::shared_ptr<Meta::ErrorConfig> Alias::BusinessErrorConfigData() {
    if (!_businessErrorConfigData) {
        auto result = Platform::Resources::Load<Meta::ErrorConfig>("Misc/ErrorConfig");
        if (!result) {
            Platform::Debug::LogError(result.Error);
            return nullptr;
        }
        _businessErrorConfigData = std::move(result.Asset);
    }
    return _businessErrorConfigData;
}

void Alias::Release() {
    SkillCollection.reset();
    MiscConfig.reset();
    GuildConfig.reset();
    UnitConfig.reset();
    MiscColorConfig.reset();
    PlayerAndBossConfig.reset();
    DynamicShopSetting.reset();
    EventsSetting.reset();
    LocalizationConfig.reset();
    ElementalWeekConfig.reset();
    AtlasManager.reset();
    AlloyConfiguration.reset();
    ItemCollection.reset();
    PlaythroughConfiguration.reset();
    SpecialEventsConfiguration.reset();
    DailyRewardCollection.reset();
    OfferCollection.reset();
    VipConfig.reset();
    NewsConfig.reset();
    RankedConfig.reset();
    MinigamesConfig.reset();
    ShopEventConfig.reset();
    MultiplayerConfig.reset();
    TimedChestConfig.reset();
    LeagueChestConfig.reset();
    ArchetypeCollection.reset();
    MultiplayerPassiveSkillCollection.reset();
    MultiplayerShopCage.reset();
    ChestRaritySequenceConfig.reset();
    LeagueRewards.reset();
    PrestigeRewards.reset();
    Minions.reset();
    ActiveSkills.reset();
    ActiveSkillsColorsConfig.reset();
    SinglePlayerChests.reset();
    TutorialChestAsset.reset();
    MultiplayerShopEvent.reset();
    MultiplayerUpgradeBoxConfig.reset();
    MultiplayerGuildRaidUpgradeBoxConfig.reset();
    MinionBuffs.reset();
    FormationBuffs.reset();
    Holder.Reset();
    Localization.reset();
    PlayerHandler.Reset();
    GuildManager.Reset();
    GameManager.Reset();
    _businessErrorConfigData.reset();
}

}  // namespace Corvane::Util
