#pragma once

#include "items/EquipmentTier.h"
#include "items/UnitClassNew.h"
#include "items/config/BossTitleConfig.h"
#include "items/config/ExperienceLevel.h"
#include "items/config/InitialFragment.h"
#include "items/config/InitialMineral.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Configuration {

// Player and boss rules: level caps, prices, the lucky-charm (energy) values, bosses for hire, the
// starting goods and where the passive skill templates are found.
class PlayerAndBossConfigurationAsset {
public:
    // The experience that caps a boss of each rank, indexed by rank.
    std::vector<int> LevelCapByRank{};
    // The highest set tier a booster gives a boss of the last rank.
    Units::Items::EquipmentTier MaxBossSetTierForLastRank = Units::Items::EquipmentTier::None;
    int ChangeBossNamePrice{};
    int UnlockBossSlotBasePrice{};
    int UnlockBossSlotPriceIncrementPerSlot{};
    int ResetSkillsBasePrice{};
    int ResetSkillsPriceIncrementPerSkill{};
    int SwitchSkillBasePrice{};
    int SwitchSkillPriceIncrementPerTier{};
    int ReviveCurrencyPrice{};
    int InventorySlotBasePrice{};
    int InventorySlotIncrementPerUpgrade{};
    int RankCap = 1;
    int LuckyCharmStepCost = 10;
    int LuckyCharmStep = 10;
    int LuckyCharmTickTime = 300;
    int LuckyCharmBase = 15;
    float LuckyCharmIncrementRatio = 0.55f;
    float LuckyCharmCalculationLogBase = 3.0f;
    float LuckyCharmTickBase = 3.0f;
    float LuckyCharmTickIncrementRatio = 0.4f;
    float LuckyCharmRefundOnFailPercentage = 0.9f;
    int BossForHireQuantity{};
    float BossForHireExperienceRangePercentage{};
    int BossForHireSoftCurrencyPerLevel{};
    int MaxLengthOfBossForHireMessage{};
    int InitialHardCurrency{};
    int InitialSoftCurrency{};
    // The potion a new player starts with and a newly created boss carries, by its item id; 0 names none.
    int InitialPotion{};
    int InitialPotionsQuantity{};
    std::vector<InitialFragment> InitialFragments{};
    std::vector<InitialMineral> InitialMinerals{};
    std::string PassiveSkillTemplatesPath{};
    int MaxUsablePotionsPerLevel{};
    // The boss titles a boss record's title id is looked up in.
    std::vector<BossTitleConfig> TitleConfigs{};
    // The experience table, indexed by level - 1; levels count across ranks.
    std::vector<ExperienceLevel> ExperienceLevels{};
    // The classes whose sets a booster's equipment lists are built from, in order.
    std::vector<Units::UnitClassNew> AvailableClasses{};

    const std::vector<int>& GetLevelCapList() const { return LevelCapByRank; }
};

inline void from_json(const nlohmann::json& j, PlayerAndBossConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "PlayerAndBossConfigurationAsset");
    Platform::Json::Read(j, "LevelCapByRank", a.LevelCapByRank);
    Platform::Json::Read(j, "MaxBossSetTierForLastRank", a.MaxBossSetTierForLastRank);
    Platform::Json::Read(j, "ChangeBossNamePrice", a.ChangeBossNamePrice);
    Platform::Json::Read(j, "UnlockBossSlotBasePrice", a.UnlockBossSlotBasePrice);
    Platform::Json::Read(j, "UnlockBossSlotPriceIncrementPerSlot", a.UnlockBossSlotPriceIncrementPerSlot);
    Platform::Json::Read(j, "ResetSkillsBasePrice", a.ResetSkillsBasePrice);
    Platform::Json::Read(j, "ResetSkillsPriceIncrementPerSkill", a.ResetSkillsPriceIncrementPerSkill);
    Platform::Json::Read(j, "SwitchSkillBasePrice", a.SwitchSkillBasePrice);
    Platform::Json::Read(j, "SwitchSkillPriceIncrementPerTier", a.SwitchSkillPriceIncrementPerTier);
    Platform::Json::Read(j, "ReviveCurrencyPrice", a.ReviveCurrencyPrice);
    Platform::Json::Read(j, "InventorySlotBasePrice", a.InventorySlotBasePrice);
    Platform::Json::Read(j, "InventorySlotIncrementPerUpgrade", a.InventorySlotIncrementPerUpgrade);
    Platform::Json::Read(j, "RankCap", a.RankCap);
    Platform::Json::Read(j, "LuckyCharmStepCost", a.LuckyCharmStepCost);
    Platform::Json::Read(j, "LuckyCharmStep", a.LuckyCharmStep);
    Platform::Json::Read(j, "LuckyCharmTickTime", a.LuckyCharmTickTime);
    Platform::Json::Read(j, "LuckyCharmBase", a.LuckyCharmBase);
    Platform::Json::Read(j, "LuckyCharmIncrementRatio", a.LuckyCharmIncrementRatio);
    Platform::Json::Read(j, "LuckyCharmCalculationLogBase", a.LuckyCharmCalculationLogBase);
    Platform::Json::Read(j, "LuckyCharmTickBase", a.LuckyCharmTickBase);
    Platform::Json::Read(j, "LuckyCharmTickIncrementRatio", a.LuckyCharmTickIncrementRatio);
    Platform::Json::Read(j, "LuckyCharmRefundOnFailPercentage", a.LuckyCharmRefundOnFailPercentage);
    Platform::Json::Read(j, "BossForHireQuantity", a.BossForHireQuantity);
    Platform::Json::Read(j, "BossForHireExperienceRangePercentage", a.BossForHireExperienceRangePercentage);
    Platform::Json::Read(j, "BossForHireSoftCurrencyPerLevel", a.BossForHireSoftCurrencyPerLevel);
    Platform::Json::Read(j, "MaxLengthOfBossForHireMessage", a.MaxLengthOfBossForHireMessage);
    Platform::Json::Read(j, "InitialHardCurrency", a.InitialHardCurrency);
    Platform::Json::Read(j, "InitialSoftCurrency", a.InitialSoftCurrency);
    Platform::Json::Read(j, "InitialPotion", a.InitialPotion);
    Platform::Json::Read(j, "InitialPotionsQuantity", a.InitialPotionsQuantity);
    Platform::Json::Read(j, "InitialFragments", a.InitialFragments);
    Platform::Json::Read(j, "InitialMinerals", a.InitialMinerals);
    Platform::Json::Read(j, "PassiveSkillTemplatesPath", a.PassiveSkillTemplatesPath);
    Platform::Json::Read(j, "MaxUsablePotionsPerLevel", a.MaxUsablePotionsPerLevel);
    Platform::Json::Read(j, "TitleConfigs", a.TitleConfigs);
    Platform::Json::Read(j, "ExperienceLevels", a.ExperienceLevels);
    Platform::Json::Read(j, "AvailableClasses", a.AvailableClasses);
}

}  // namespace Corvane::Configuration
