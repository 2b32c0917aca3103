#pragma once

#include "app/IGameManager.h"
#include "core/registry/ManagerRef.h"
#include "guild/IGuildManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/engine/ObjectRef.h"
#include "player/IPlayerHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace Platform {
struct Color;
}
namespace Corvane::Units {
class SkillCollectionAsset;
class NameCollectionAsset;
class MinigamesConfigurationAsset;
}  // namespace Corvane::Units
namespace Corvane::Units::Items {
class AlloyConfigurationAsset;
class ItemCollectionAsset;
}  // namespace Corvane::Units::Items
namespace Corvane::Configuration {
class MiscConfiguration;
class GuildConfigurationAsset;
class UnitConfigurationAsset;
class MiscColorsConfigurationAsset;
class PlayerAndBossConfigurationAsset;
class LocalizationConfigurationAsset;
class RankedConfigurationAsset;
}  // namespace Corvane::Configuration
namespace Corvane::Shop {
class DynamicShopSettingsAsset;
}
namespace Corvane::ShopEvent {
class ShopEventConfigAsset;
}
namespace Corvane::Events {
class EventsSettingsAsset;
class ElementalWeekAsset;
class EventPopupsAsset;
}  // namespace Corvane::Events
namespace Corvane::SpecialEvents {
class SpecialEventsAsset;
}
namespace Corvane::LoginRewards {
class DailyLoginRewardCollection;
}
namespace Corvane::Offer {
class OfferCollectionAsset;
}
namespace Corvane::VIP {
class VipConfigAsset;
}
namespace Corvane::Social {
class NewsAsset;
}
namespace Corvane::Meta {
class AtlasManagerAsset;
class ErrorConfig;
}  // namespace Corvane::Meta
namespace Corvane::Level {
class PlaythroughConfigurationAsset;
}
namespace Corvane::Multiplayer {
class MultiplayerConfiguration;
class MultiplayerConfigAsset;
class TimedChestConfigAsset;
class LeagueChestConfigAsset;
class ArchetypeCollectionAsset;
class MultiplayerPassiveSkillCollection;
class ShopCageAsset;
class ChestRaritySequenceAsset;
class ChampionshipChestsAsset;
class PrestigeRewardsAsset;
class MinionGameData;
class MinionsAsset;
class MultiplayerActiveSkillGameData;
class MultiplayerActiveSkillAsset;
class SinglePlayerChestsAsset;
class TutorialChestsAsset;
class MultiplayerShopEventAsset;
class MultiplayerUpgradeBoxAsset;
class MultiplayerGuildRaidUpgradBoxAsset;
class MinionBuffsAsset;
class FormationBuffsAsset;
}  // namespace Corvane::Multiplayer
namespace Corvane::Localization {
class LocalizationManager;
class LocalizationUtil;
}  // namespace Corvane::Localization
namespace Corvane::Utils {
class ConfigAssetHolder;
}

namespace Corvane::Util {

// The five configuration bundles the asset manager holds open.
enum class ConfigBundle { Essential, Misc, Multiplayer, DynamicShop, Localization };

// Which asset name and bundle a configuration asset type loads from; a type without a row is not a
// registry asset.
template <class T>
struct ConfigAssetRow;

// The registry through which the game reaches its configuration assets and its long-lived
// managers. It is filled in stages at start-up and on demand, and keeps what it holds for the run.
class Alias {
public:
    template <class T>
    using Ref = std::shared_ptr<T>;

    static inline Ref<Units::SkillCollectionAsset> SkillCollection;
    static inline Ref<Configuration::MiscConfiguration> MiscConfig;
    static inline Ref<Configuration::GuildConfigurationAsset> GuildConfig;
    static inline Ref<Configuration::UnitConfigurationAsset> UnitConfig;
    static inline Ref<Configuration::MiscColorsConfigurationAsset> MiscColorConfig;
    static inline Ref<Configuration::PlayerAndBossConfigurationAsset> PlayerAndBossConfig;
    static inline Ref<Shop::DynamicShopSettingsAsset> DynamicShopSetting;
    static inline Ref<Events::EventsSettingsAsset> EventsSetting;
    static inline Ref<Configuration::LocalizationConfigurationAsset> LocalizationConfig;
    static inline Ref<Events::ElementalWeekAsset> ElementalWeekConfig;
    static inline Ref<Meta::AtlasManagerAsset> AtlasManager;
    static inline Ref<Units::Items::AlloyConfigurationAsset> AlloyConfiguration;
    static inline Ref<Units::Items::ItemCollectionAsset> ItemCollection;
    static inline Ref<Level::PlaythroughConfigurationAsset> PlaythroughConfiguration;
    static inline Ref<SpecialEvents::SpecialEventsAsset> SpecialEventsConfiguration;
    static inline Ref<LoginRewards::DailyLoginRewardCollection> DailyRewardCollection;
    static inline Ref<Offer::OfferCollectionAsset> OfferCollection;
    static inline Ref<VIP::VipConfigAsset> VipConfig;
    static inline Ref<Social::NewsAsset> NewsConfig;
    static inline Ref<Configuration::RankedConfigurationAsset> RankedConfig;
    static inline Ref<Units::MinigamesConfigurationAsset> MinigamesConfig;
    static inline Ref<ShopEvent::ShopEventConfigAsset> ShopEventConfig;
    static inline Ref<Multiplayer::MultiplayerConfiguration> MultiplayerConfig;
    static inline Ref<Multiplayer::TimedChestConfigAsset> TimedChestConfig;
    static inline Ref<Multiplayer::LeagueChestConfigAsset> LeagueChestConfig;
    static inline Ref<Multiplayer::ArchetypeCollectionAsset> ArchetypeCollection;
    static inline Ref<Multiplayer::MultiplayerPassiveSkillCollection> MultiplayerPassiveSkillCollection;
    static inline Ref<Multiplayer::ShopCageAsset> MultiplayerShopCage;
    static inline Ref<Multiplayer::ChestRaritySequenceAsset> ChestRaritySequenceConfig;
    static inline Ref<Multiplayer::ChampionshipChestsAsset> LeagueRewards;
    static inline Ref<Multiplayer::PrestigeRewardsAsset> PrestigeRewards;
    static inline Ref<std::unordered_map<int, Multiplayer::MinionGameData>> Minions;
    static inline Ref<std::unordered_map<std::string, Multiplayer::MultiplayerActiveSkillGameData>> ActiveSkills;
    static inline Ref<std::unordered_map<std::string, Platform::Color>> ActiveSkillsColorsConfig;
    static inline Ref<Multiplayer::SinglePlayerChestsAsset> SinglePlayerChests;
    static inline Ref<Multiplayer::TutorialChestsAsset> TutorialChestAsset;
    static inline Ref<Multiplayer::MultiplayerShopEventAsset> MultiplayerShopEvent;
    static inline Ref<Multiplayer::MultiplayerUpgradeBoxAsset> MultiplayerUpgradeBoxConfig;
    static inline Ref<Multiplayer::MultiplayerGuildRaidUpgradBoxAsset> MultiplayerGuildRaidUpgradeBoxConfig;
    static inline Ref<Multiplayer::MinionBuffsAsset> MinionBuffs;
    static inline Ref<Multiplayer::FormationBuffsAsset> FormationBuffs;

    static inline Platform::ObjectRef<Utils::ConfigAssetHolder> Holder;
    static inline Ref<Localization::LocalizationManager> Localization;
    static inline ManagerRef<Players::IPlayerHandler> PlayerHandler;
    static inline ManagerRef<Guild::IGuildManager> GuildManager;
    static inline ManagerRef<App::IGameManager> GameManager;

    // Stage S: the holder, the player handler, the guild manager and the game manager.
    static void InitCacheWithEssentialsSingletons();
    // Stage E: the essential assets.
    static void InitEssentialsConfigAssetCache();
    static void InitEssentialsAssetCache() { InitEssentialsConfigAssetCache(); }
    // Stage A: stage E, the remaining assets, then stage M.
    static void InitCacheAllConfigAssets();
    static void InitCacheAllAssets() { InitCacheAllConfigAssets(); }
    // Stage M: the player-against-player assets.
    static void InitMultiplayerCacheWithEssentialsConfigAssets();

    // Fills the entry that belongs to T (loading again when called again); a type without an entry
    // changes nothing.
    template <class T>
    static void Cache();

    // The configuration asset of type T from its bundle; nothing when `useAssetBundle` is false, when
    // T has no row, or when the bundle lacks it (then "Can't load asset {0}" is logged as an error).
    template <class T>
    static std::shared_ptr<T> LoadConfigAsset(bool useAssetBundle);

    // The business-error popup configuration, a built-in resource loaded on first read.
    static std::shared_ptr<Meta::ErrorConfig> BusinessErrorConfigData();

    // Empties every entry. The game never does; tests and the end of a run do.
    static void Release();

    static Platform::AssetBundle* BundleFor(ConfigBundle bundle);
    static void ReportMissingAsset(std::string_view assetName, std::string_view reason);

private:
    static void CacheHolder();
    static void CacheLocalization();
    static void CachePlayerHandler();
    static void CacheGuildManager();
    static void CacheGameManager();

    static inline std::shared_ptr<Meta::ErrorConfig> _businessErrorConfigData;
};

template <class T>
concept HasConfigAssetRow = requires {
    { ConfigAssetRow<T>::Name } -> std::convertible_to<std::string_view>;
    { ConfigAssetRow<T>::Bundle } -> std::convertible_to<ConfigBundle>;
};

}  // namespace Corvane::Util

#include "core/registry/AliasRows.h"

namespace Corvane::Util {

template <class T>
std::shared_ptr<T> Alias::LoadConfigAsset(bool useAssetBundle) {
    if constexpr (!HasConfigAssetRow<T>) {
        return nullptr;
    } else {
        if (!useAssetBundle) return nullptr;
        const std::string_view name = ConfigAssetRow<T>::Name;
        Platform::AssetBundle* bundle = BundleFor(ConfigAssetRow<T>::Bundle);
        if (bundle == nullptr) {
            ReportMissingAsset(name, "its bundle is not open");
            return nullptr;
        }
        auto result = bundle->template LoadAsset<T>(name);
        if (!result) {
            ReportMissingAsset(name, result.Error);
            return nullptr;
        }
        return result.Asset;
    }
}

template <class T>
void Alias::Cache() {
    if constexpr (std::is_same_v<T, Utils::ConfigAssetHolder>) {
        CacheHolder();
    } else if constexpr (std::is_same_v<T, Localization::LocalizationUtil> ||
                         std::is_same_v<T, Localization::LocalizationManager>) {
        CacheLocalization();
    } else if constexpr (std::is_same_v<T, Players::IPlayerHandler>) {
        CachePlayerHandler();
    } else if constexpr (std::is_same_v<T, Guild::IGuildManager>) {
        CacheGuildManager();
    } else if constexpr (std::is_same_v<T, App::IGameManager>) {
        CacheGameManager();
    } else if constexpr (HasConfigAssetRow<T>) {
        if constexpr (requires { ConfigAssetRow<T>::Cache(); }) {
            ConfigAssetRow<T>::Cache();
        } else if constexpr (requires { ConfigAssetRow<T>::Field(); }) {
            ConfigAssetRow<T>::Field() = LoadConfigAsset<T>(true);
        }
    }
}

}  // namespace Corvane::Util
