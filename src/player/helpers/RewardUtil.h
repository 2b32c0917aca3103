#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "items/catalogues/EquipmentConfig.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterReward.h"
#include "player/helpers/CurrencyType.h"
#include "platform/math/Color.h"
#include "player/helpers/RewardAggregator.h"
#include "player/helpers/RewardItemGui.h"
#include "player/helpers/RewardsIconBundle.h"

namespace Corvane::Players {

// The reward records' rules: weighted loot tables as draw lists and draws from them, the sum of two
// rewards, a booster's contents as a reward, the flat aggregates of a reward, and the currency
// texts. Draws use the game's global generator; an entry is picked through RangeI(0, count - 1),
// whose rounding draws the first and last entries half as often as the others (seeded runs rely
// on that draw).
class RewardUtil {
public:
    using EquipmentConfig = Units::Items::EquipmentConfig;

    // Every equipment entry (Chance, EquipmentId) occurs Chance times, the fragments table first.
    template <class LootEntry>
    static std::vector<const EquipmentConfig*> CacheLootTable(const std::vector<LootEntry>* fragmentsLootTable,
                                                              const std::vector<LootEntry>* itemsLootTable) {
        std::vector<const EquipmentConfig*> list;
        for (const auto* table : {fragmentsLootTable, itemsLootTable}) {
            if (table == nullptr) continue;
            for (const auto& entry : *table) {
                const EquipmentConfig* equipment = EquipmentById(entry.EquipmentId);
                for (int i = 0; i < entry.Chance; ++i) list.push_back(equipment);
            }
        }
        return list;
    }
    // Every mineral entry (Chance, MineralId) occurs Chance times.
    template <class LootEntry>
    static std::vector<int> CacheMineralLootTable(const std::vector<LootEntry>* lootTable) {
        std::vector<int> list;
        if (lootTable == nullptr) return list;
        for (const auto& entry : *lootTable) {
            for (int i = 0; i < entry.Chance; ++i) list.push_back(entry.MineralId);
        }
        return list;
    }

    // Null for an empty list.
    static const EquipmentConfig* GetRandomLoot(const std::vector<const EquipmentConfig*>& cachedLootTable);
    // -1 for a missing or empty list (nothing to draw: no index is read).
    static int GetRandomMineralLoot(const std::vector<int>* lootTable);

    // Both rewards in one: lists joined (never null), amounts summed, space only when both had it.
    static std::shared_ptr<POCO::RewardInfo> SumRewardInfo(const POCO::RewardInfo& originalRewardInfo,
                                                           const POCO::RewardInfo& otherRewardInfo);
    static std::shared_ptr<POCO::RewardInfo> GetRewardInfoFromBoosterReward(const POCO::BoosterReward& boosterReward);
    static RewardAggregator GetRewardAggregatorWithoutBoosters(const POCO::RewardInfo& rewardInfo);
    static RewardAggregator GetRewardAggregator(const POCO::RewardInfo& rewardInfo);
    static RewardAggregator GetRewardAggregator(const POCO::BoosterReward& boosterReward);

    struct CurrencyProperties {
        std::string title;
        std::string stats;
        std::string type;
    };
    static CurrencyProperties FillCurrencyProperties(CurrencyType currencyType, int quantity);
    // A potion kind's tooltip texts from its shop name and description, both already in the player's
    // language: the name, the description on a line of its own, and the potion kind in red.
    static CurrencyProperties FillPotionProperties(const std::string& name, const std::string& description);

private:
    static const EquipmentConfig* EquipmentById(int id);

public:
    // Reward icons. Each fill sets the widget at once and asks for its icon atlas, which reaches the
    // widget when it arrives unless the widget is gone by then.
    static RewardsIconBundle GetRewardsIconsBundle(const POCO::RewardInfo& info);
    static void SetupFragmentGUIIcon(RewardItemGui& rewardItemGui, const EquipmentConfig& equipmentConfig,
                                     bool showProgression);
    static void SetupTrinketGUIIcon(RewardItemGui& rewardItemGui, const EquipmentConfig& equipmentConfig,
                                    bool showProgression);
    static void SetupMineralGUIIcon(RewardItemGui& rewardMineralGUI, const Minerals::MineralAsset& mineralConfig,
                                    int quantity);
    static void SetupMineralFragmentGUIIcon(RewardItemGui& rewardMineralGUI,
                                            const Minerals::MineralFragmentAsset& mineralConfig, int quantity);
    static void SetupBoosterGUIIcon(RewardItemGui& rewardItemGui, int boosterId, const std::string& iconName,
                                    Units::Items::ItemRarity rarity);
    // The colour of a completed fragment quantity (the miscellaneous colour configuration's);
    // installed with that configuration.
    static inline Platform::Color QuestSuccessColor = Platform::Color::green;
};

}  // namespace Corvane::Players
