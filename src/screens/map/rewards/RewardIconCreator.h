#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "player/helpers/RewardItemGui.h"
#include "player/helpers/RewardsIconBundle.h"
#include "screens/map/rewards/IconsToCreate.h"

namespace Corvane::GUI::Rewards {

// Builds the grid of reward widgets of a reward: one widget per kind and entry of the kinds asked
// for, repeated entries of one kind and id merged into one widget whose quantity adds up, each named
// so that a name-ordered layout puts the kinds in a fixed order. Between clears it accumulates, so
// two calls merge two rewards. A plain object held by its panel; the templates and the grid object
// are the panel's scene data.
//
// Merged quantities are counted here, never read back from a label. Late atlases reach a widget only
// while it exists.
class RewardIconCreator {
public:
    // What the booster catalogue says of a booster id; none when it lacks the id.
    struct BoosterLook {
        std::string IconName;
        Units::Items::ItemRarity Rarity{};
    };

    std::string MultiplayerChestIcon = "Chest-Common-Small-Icon";
    static constexpr const char* CRAWLING_DRAGON_ATLAS_PATH = "atlas/event/crawlingdragon";
    static constexpr const char* CRAWLING_DRAGON_ATLAS_NAME = "GUI-Crawling-Dragon-02";

    Platform::ObjectRef<Platform::GameObject> RewardsParent;
    Platform::ObjectRef<Platform::GameObject> ExperienceRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> SoftCurrencyRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> HardCurrencyRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> VipPointsCurrencyRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> GuildRaidPointsRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> DonationTicketRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> LuckCharmRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> FragmentRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> MineralRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> PotionRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> BoosterRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> RewardItemPrefab;
    Platform::ObjectRef<Platform::GameObject> MultiplayerItemPrefab;
    Platform::ObjectRef<Platform::GameObject> MultiplayerChestOrUpgradePrefab;

    // Every widget made since the last clear, in name order after each CreateIcons.
    std::vector<Platform::ObjectRef<Platform::GameObject>> RewardObjects;

    // The booster catalogue; installed by the shop, none: boosters are skipped.
    static inline std::function<std::optional<BoosterLook>(int boosterId)> BoosterLookup;
    // Loads the vouchers' event atlas and calls back with its name. Installed by the bundle layer;
    // none: the vouchers widget keeps its template's icon.
    static inline std::function<void(const std::string& bundle, const std::string& asset,
                                      std::function<void(const std::string& atlas)> loaded)>
        LoadEventAtlas;

    // Takes the widget templates from the children of a screen's holder of them, one per kind by its
    // name ("Experience", "Gold", "Rubies", "VipPoints", "RaidPoints", "Tickets", "LuckyCharms",
    // "Fragment", "Mineral", "Potion", "Booster", "Item", "Cage", "Minion"). Answers the names it did
    // not find with a reward widget on them; those kinds then get no widget.
    std::vector<std::string> TakeTemplatesFrom(const Platform::GameObject& holder);
    // A copied screen makes its widgets from its own templates, into its own grid.
    void RemapReferences(const Platform::CloneMap& map);

    void CreateIcons(const POCO::RewardInfo& rewardInfo, IconsToCreate iconsToCreate);
    void CreateIcons(const Players::RewardsIconBundle& bundle, IconsToCreate iconsToCreate);
    void ClearAllIcons();

    // The minions of an opened chest, counted by model in the order each is first met.
    struct AggregatedMinion {
        int ModelId = 0;
        int Count = 0;
    };

    // The quantity a widget counts; 0 for one this creator did not make.
    int CountOf(const Platform::GameObject* widget) const;
    // What a widget shows, for a reader of the screen: the kind of reward (its template's name),
    // followed by the id of the mineral, piece, potion or booster it stands for. A widget's own name
    // is its sort key and reads as none of these. Empty for one this creator did not make.
    std::string RewardName(const Platform::GameObject* widget) const;
    // The name of a widget with that prefix and template name; exposed for the layouts that need it.
    static std::string InvertedId(std::int64_t id);

private:
    enum class Amount { Experience, Soft, Hard, VipPoints, Vouchers, GuildRaidPoints, DonationTicket, LuckCharm };

    Players::RewardItemGui* NewWidget(const Platform::ObjectRef<Platform::GameObject>& prefab, const std::string& prefix,
                                      std::optional<std::int64_t> id = std::nullopt);
    void SetCount(Players::RewardItemGui& widget, int count);
    void AddAmount(Amount kind, int amount);
    void AddFragment(int equipmentId, int amount);
    void AddItem(const POCO::Item& item);
    void AddMineral(int mineralId, int amount);
    void AddMineralFragment(int fragmentId, int amount);
    void AddPotion(int potionId, int amount);
    void AddBoosterContents(const POCO::BoosterReward& booster);
    void AddChestWidget(int quantity, const std::string& icon);
    void AddChestContents(const std::vector<std::shared_ptr<POCO::Multiplayer::ChestContent>>& chests);
    static std::string UpgradeBoxIcon(const POCO::Multiplayer::UpgradeBox& box);
    void SortAndLayOut();

    std::unordered_map<int, Platform::ObjectRef<Players::RewardItemGui>> FragmentRewardsDictionary;
    std::unordered_map<int, Platform::ObjectRef<Players::RewardItemGui>> MineralRewardsDictionary;
    std::unordered_map<int, Platform::ObjectRef<Players::RewardItemGui>> MineralFragmentRewardsDictionary;
    std::unordered_map<int, Platform::ObjectRef<Players::RewardItemGui>> PotionRewardsDictionary;
    std::unordered_map<int, Platform::ObjectRef<Players::RewardItemGui>> _amountWidgets;
    // The quantity each widget shows, by the widget's instance id.
    std::unordered_map<int, int> _counts;
    // What each widget shows, by the widget's instance id.
    std::unordered_map<int, std::string> _names;
};

}  // namespace Corvane::GUI::Rewards
