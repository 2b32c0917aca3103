#pragma once

#include "core/registry/SingletonComponent.h"
#include "items/UnitClassNew.h"
#include "items/attributes/Attribute.h"
#include "items/minerals/MineralByIdDictionary.h"
#include "items/minerals/MineralFragmentAsset.h"
#include "items/EquipmentSetAsset.h"
#include "level/flow/LocationAsset.h"
#include "meta/achievements/AchievementCollectionAsset.h"
#include "meta/powerups/PowerUpAsset.h"
#include "meta/quests/DailyQuestAsset.h"
#include "meta/shop/BoostAsset.h"
#include "meta/shop/PotionAsset.h"
#include "player/Country.h"
#include "player/GeographicLocationAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane::Network {
class NetworkConfiguration;
}
namespace Corvane::Units {
class RaceCollectionAsset;
}
namespace Corvane::Units::Items {
class AlloyConfigurationAsset;
class GenericItem;
class Alloy;
class IItemTextSource;
}  // namespace Corvane::Units::Items
namespace Corvane::Minerals {
class MineralByTypeDictionary;
}
namespace Corvane::Tutorial {
class TutorialRewardsAsset;
}
namespace Corvane::Dialogue {
class DialogueAsset;
}
namespace Corvane::Sound {
class SoundListAsset;
}
namespace Corvane::Shop {
class ShopRubyPackAsset;
class ShopGoldPackAsset;
class ShopGoldPackByIdDictionary;
class ShopSoulStonePackAsset;
class ConsumableItemAsset;
class ConsumablesByIdDictionary;
class BoosterCollectionAsset;
}  // namespace Corvane::Shop
namespace Corvane::Achievements {
class AchievementByTypeDictionary;
}
namespace Corvane::Social {
class MailMessagesAsset;
class FriendBonusesAsset;
}  // namespace Corvane::Social
namespace Corvane::Events {
class EventCollectionAsset;
}
namespace Corvane::Players {
class AvatarCollectionAsset;
class CharacterPresentationsAsset;
}  // namespace Corvane::Players
namespace Corvane::App {
class HintCollectionAsset;
}

namespace Corvane::Utils {

// The configuration assets authored into the boot scene rather than loaded by name, with lookups by
// id and the item tooltip texts. It survives scene loads and is the registry's Holder.
class ConfigAssetHolder : public SingletonComponent<ConfigAssetHolder> {
public:
    std::shared_ptr<Tutorial::TutorialRewardsAsset> TutorialRewards;
    std::shared_ptr<Units::RaceCollectionAsset> RaceCollection;
    std::vector<Units::Items::EquipmentSetAsset> AllEquipmentSets;
    std::shared_ptr<Units::Items::AlloyConfigurationAsset> AlloyConfiguration;
    std::shared_ptr<Dialogue::DialogueAsset> DialogueListAsset;
    std::vector<Level::LocationAsset> Locations;
    std::vector<Corvane::Minerals::MineralAsset> Minerals;
    Corvane::Minerals::MineralByIdDictionary MineralsDictionary;
    std::shared_ptr<Corvane::Minerals::MineralByTypeDictionary> MineralsByTypeDictionary;
    std::vector<Corvane::Minerals::MineralFragmentAsset> MineralFragments;
    std::shared_ptr<Sound::SoundListAsset> SoundList;
    std::vector<std::shared_ptr<Shop::ShopRubyPackAsset>> ShopRubyPacks;
    std::vector<std::shared_ptr<Shop::ShopRubyPackAsset>> ShopRubyPacksByPosition;
    std::vector<std::shared_ptr<Shop::ShopGoldPackAsset>> ShopGoldPack;
    std::shared_ptr<Shop::ShopGoldPackByIdDictionary> ShopGoldPackById;
    std::vector<std::shared_ptr<Shop::ShopGoldPackAsset>> ShopGoldPacksByPosition;
    std::vector<std::shared_ptr<Shop::ShopSoulStonePackAsset>> ShopSoulStonePack;
    std::vector<std::shared_ptr<Shop::ShopSoulStonePackAsset>> ShopSoulStonePacksByPosition;
    std::vector<Corvane::Potions::PotionAsset> Potions;
    std::vector<std::shared_ptr<Shop::ConsumableItemAsset>> Consumables;
    std::shared_ptr<Shop::ConsumablesByIdDictionary> ConsumablesDictionary;
    std::vector<Shop::BoostAsset> Boosts;
    std::shared_ptr<Shop::BoosterCollectionAsset> BoosterCollection;
    std::shared_ptr<Achievements::AchievementByTypeDictionary> AchievementsByType;
    std::shared_ptr<Achievements::AchievementCollectionAsset> AchievementCollection;
    std::shared_ptr<Social::MailMessagesAsset> MailMessages;
    std::shared_ptr<Social::FriendBonusesAsset> FriendBonuses;
    std::shared_ptr<Players::CharacterPresentationsAsset> CharacterPresentations;
    std::shared_ptr<Events::EventCollectionAsset> EventCollection;
    std::vector<Corvane::DailyQuests::DailyQuestAsset> DailyQuests;
    std::shared_ptr<Players::GeographicLocationAsset> GeographicLocation;
    std::optional<std::unordered_map<int, Players::Country>> CountryById;
    std::shared_ptr<Players::AvatarCollectionAsset> AvatarCollection;
    std::shared_ptr<App::HintCollectionAsset> HintCollection;
    std::vector<std::shared_ptr<Corvane::PowerUps::PowerUpAsset>> PowerUps;
    std::vector<Level::LocationAsset> GuildRaidLevels;
    std::shared_ptr<Network::NetworkConfiguration> NetworkConfig;

    // Where the item and attribute texts of the tooltips come from; installed by the item code.
    static inline Units::Items::IItemTextSource* ItemTexts = nullptr;

    Level::Level* LevelById(int id);
    // The dependencies of the first level (smallest id) of a pass through the map; cached per pass.
    const std::vector<int>* GetPlaythroughDependecies(int playthroughIndex);
    const Units::Items::EquipmentSetAsset* EquipmentSetById(int id) const;
    const Corvane::Minerals::MineralAsset* GetMineralById(int id) const;
    const Corvane::Potions::PotionAsset* GetPotionById(int id) const;
    const Shop::BoostAsset* GetBoostById(int id) const;
    const Achievements::AchievementInfo* AchievementById(int id) const;
    const Corvane::DailyQuests::DailyQuestAsset* DailyQuestById(int id) const;
    Players::Country GetCountryById(int id);
    std::shared_ptr<Corvane::PowerUps::PowerUpAsset> GetPowerUpById(int id);
    // Sets each power-up's price from the level (the prices are written into the shared assets).
    std::vector<std::shared_ptr<Corvane::PowerUps::PowerUpAsset>>& GetPowerUpWithPrice(const Level::Level* level);

    std::string GetItemName(const Units::Items::GenericItem* item, const Units::Items::Alloy* alloy) const;
    std::string MineralFullAttributes(const Corvane::Minerals::MineralAsset* item) const;
    std::string MineraFragmentFullAttributes(const Corvane::Minerals::MineralFragmentAsset* item) const;

    static void InitializeAttributes(std::vector<Units::Attributes::Attribute>& attributes, bool forced);
    static void UpdateAttributes(std::vector<Units::Attributes::Attribute>& attributes);
    static float GetBaseAttributeValue(Units::UnitClassNew unitClass, Units::Attributes::AttributeIndex index, int level);
    static float GetBaseAttributeValueTotal(const std::vector<Units::Attributes::Attribute>& baseAttributes,
                                            const std::vector<Units::Attributes::Attribute>& levelAttributes,
                                            Units::Attributes::AttributeIndex index, int level);

    // Fills the authored fields from "<folder>/<field name>.json" of the content folder. The network
    // configuration must be there; other fields are read when their file exists. Errors are logged.
    bool LoadAuthored(std::string_view folder = "holder");

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded();

    std::unordered_map<int, std::vector<int>> _firstLevelIdByPlaythrough;
    std::optional<std::unordered_map<int, std::shared_ptr<Corvane::PowerUps::PowerUpAsset>>> _powerUpsById;
    int _sceneLoadedSubscription = 0;
};

}  // namespace Corvane::Utils
