/*
 * Holds the server's settings as one flat record and pairs each field with a number and a name for
 * the wire. The struct has no methods of its own: the formatter named at the bottom is
 * instantiated on it, and the WireKeys table links the two. The numbers run from 0 to 102 in the
 * order the fields are declared, so fields and table can be read side by side. Plain numbers start
 * at zero, while the potion, fragments, minerals and experience rows hang on shared pointers that
 * can be null.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/ExperienceLevel.h"
#include "net/records/inventory/EquipmentTier.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/Potion.h"
#include "platform/time/DayOfWeek.h"

namespace POCO {

// The server's game configuration. The client takes its settings from its own assets; this
// record only travels.
struct GameConfiguration : ::POCO::Misc::ReturnPackage {
    // Versions travel as text, so putting them in order takes parsing: compared as plain strings,
    // "10" sorts before "9".
    Wire::Text Version;
    Wire::Text HomologationVersion;
    Wire::Text ProductionVersion;
    Wire::Text DevelopmentVersion;
    // The addresses below come as an HTTP and an HTTPS field for each of three environments, six
    // fields at keys 5 to 10. The record does not choose among them; that is left to whoever reads
    // the flag.
    bool UseHTTPS = false;
    Wire::Text HTTPHomologationURI;
    Wire::Text HTTPSHomologationURI;
    Wire::Text HTTPProductionURI;
    Wire::Text HTTPSProductionURI;
    Wire::Text HTTPDevelopmentURI;
    Wire::Text HTTPSDevelopmentURI;
    // This flag and the next are independent, so the record can hold both as true and a reader has
    // to settle which one wins.
    bool UseLocalhost = false;
    bool UseDevelopmentServer = false;
    Wire::Text ProxyURI;
    Wire::Text LocalProxyURI;
    // The local base address exists once per scheme, at keys 15 and 16, while the two proxy
    // addresses above have a single field each.
    Wire::Text LocalHTTPBaseURI;
    Wire::Text LocalHTTPSBaseURI;
    // A list, not one number: it starts empty, so a reader has to check the size before indexing.
    Wire::List<std::int32_t> LevelCap;
    // Nothing here fixes the scale, whether a half is written 0.5 or 50, so look at real data
    // before calculating with it.
    float LuckyCharmRefundOnFailPercentage = 0.0f;
    // The lucky charm fields mix integers and floats. The key table takes a pointer to each
    // member, so changing a type here also changes the type the table hands to the formatter.
    std::int32_t LuckyCharmStepCost = 0;
    std::int32_t LuckyCharmStep = 0;
    std::int32_t LuckyCharmTickTime = 0;
    std::int32_t LuckyCharmBase = 0;
    float LuckyCharmIncrementRatio = 0.0f;
    // A logarithm needs a positive base other than 1. The default 0.0 does not qualify, so the
    // field has to be filled before it is used that way.
    float LuckyCharmCalculationLogBase = 0.0f;
    float LuckyCharmTickBase = 0.0f;
    float LuckyCharmTickIncrementRatio = 0.0f;
    std::int32_t ChangeBossNamePrice = 0;
    // Several prices come as a base and an increment, the increment named after what it is counted
    // by: slot, skill, tier or upgrade. The record stores the two terms and does no sum of its
    // own.
    std::int32_t UnlockBossSlotBasePrice = 0;
    std::int32_t UnlockBossSlotPriceIncrementPerSlot = 0;
    std::int32_t ResetSkillsBasePrice = 0;
    std::int32_t ResetSkillsPriceIncrementPerSkill = 0;
    std::int32_t SwitchSkillBasePrice = 0;
    std::int32_t SwitchSkillPriceIncrementPerTier = 0;
    std::int32_t ReviveCurrencyPrice = 0;
    std::int32_t BaseExperienceNeededMultiplier = 0;
    std::int32_t InventorySlotBasePrice = 0;
    // Easily mixed up with InventorySlotsPerUpgrade two lines down. This one is key 37 and that
    // one key 39; both are plain integers, so swapping them still compiles.
    std::int32_t InventorySlotIncrementPerUpgrade = 0;
    std::int32_t InventoryBaseSlots = 0;
    std::int32_t InventorySlotsPerUpgrade = 0;
    std::int32_t InventoryMaxSlots = 0;
    std::int32_t GuildMaxMembers = 0;
    // The name string in the key table repeats this spelling letter for letter. Changing it on one
    // side only would break any exchange that matches fields by name.
    std::int32_t GuildMaxLenghtName = 0;
    std::int32_t GuildMaxLenghtDescription = 0;
    std::int32_t GuildCreationPrice = 0;
    std::int32_t GuildSearchResultCount = 0;
    std::int32_t GuildMaxMessageToSave = 0;
    std::int32_t GuildMaxMessageLength = 0;
    std::int32_t GuildCooldownRequest = 0;
    // Zero until filled, and integer division by zero is undefined in C++, so code that divides by
    // this has to test it first.
    std::int32_t GuildPlayerLevelDivider = 0;
    // A float, unlike the four fragment multipliers below, which are integers and cannot hold a
    // factor such as 1.5.
    float GuildMultiplierDonation = 0.0f;
    // Each rarity from common to epic has its own field, at keys 51 to 54, so one more rarity
    // would take a new field and a new key.
    std::int32_t GuildMultiplierFragmentCommon = 0;
    std::int32_t GuildMultiplierFragmentUncommon = 0;
    std::int32_t GuildMultiplierFragmentRare = 0;
    std::int32_t GuildMultiplierFragmentEpic = 0;
    std::int32_t GuildTimeMaxPlays = 0;
    std::int32_t GuildMaxRequest = 0;
    std::int32_t MaxInviteToPlayer = 0;
    // Page size and ranking size are separate settings: 20 here and 100 below would make five
    // pages. Both start at zero, so a page count cannot be divided out until they are filled.
    std::int32_t GuildRankingPageSize = 0;
    std::int32_t GuildRankingMaxSize = 0;
    // Null when no potion is given. The amount is kept apart in InitialPotionsQuantity, so a
    // quantity above zero does not prove that a potion is present.
    std::shared_ptr<POCO::Potion> InitialPotion;
    std::int32_t InitialHardCurrency = 0;
    std::int32_t InitialSoftCurrency = 0;
    std::int32_t InitialPotionsQuantity = 0;
    // The list can be empty and an entry can itself be null; these are two cases to test, here and
    // for the minerals below.
    Wire::List<std::shared_ptr<POCO::Fragment>> InitialFragments;
    Wire::List<std::shared_ptr<POCO::Mineral>> InitialMinerals;
    std::int32_t MaxPotionsPerLevel = 0;
    std::int32_t WallOfFamePageSize = 0;
    std::int32_t BossForHireQuantity = 0;
    float BossForHireExperienceRangePercentage = 0.0f;
    std::int32_t BossForHireSoftCurrencyPerLevel = 0;
    // Whole hours only, so half an hour cannot be expressed; an empty list names no hour at all.
    Wire::List<std::int32_t> HoursToPushNotificationAboutLogin;
    std::int32_t ThresholdForEnergyRefillNotification = 0;
    // The sound has a field for each platform, but the icon colour below exists for Android alone
    // and is sent as text, not as a number.
    Wire::Text IOSPushNotificationSound;
    Wire::Text AndroidPushNotificationSound;
    Wire::Text AndroidNotificationIconColor;
    std::int32_t BoosterToGiveInVideoDailyQuest = 0;
    // In minutes, as is the reduction per video below, so the two can be subtracted directly. With
    // 60 here, 10 per video and at most 3 reductions, 30 minutes would be left.
    std::int32_t VideoRewardCooldownInMinutes = 0;
    std::int32_t MinutesToReducePerVideoForVideoReward = 0;
    std::int32_t MaxTimesReduceVideoCooldown = 0;
    std::int32_t MaxLengthOfBossForHireMessage = 0;
    // Three separate ids, one for each class named. Nothing in the record ties them to the entries
    // of InitialFragments, so neither can be assumed to contain the other.
    std::int32_t CraftTutorialWarriorFragmentId = 0;
    std::int32_t CraftTutorialMageFragmentId = 0;
    std::int32_t CraftTutorialArcherFragmentId = 0;
    std::int32_t MaxLengthFeedbackMessage = 0;
    Wire::Text MaintenancePassword;
    // The day and the hour below have no minute and no time zone beside them, so a reader has to
    // know from elsewhere which clock they refer to.
    Platform::DayOfWeek MaintenanceDay{};
    std::int32_t HourOfMaintenance = 0;
    // The default is 0, not 1: used as a factor before it is filled, it would wipe out the gain
    // instead of leaving it unchanged.
    float RaidXpMultiplier = 0.0f;
    std::int32_t MaxBossSlots = 0;
    std::int32_t MineralFragmentRequiredForMineral = 0;
    // One asset address for each of the three environments, without the HTTP and HTTPS pairs used
    // for the addresses further up.
    Wire::Text ProductionAssetServerUrl;
    Wire::Text HomologationAssetServerUrl;
    Wire::Text DevelopmentAssetServerUrl;
    std::int32_t GuildRaidDesiredMatches = 0;
    std::int32_t GuildRaidFirstBoosterId = 0;
    // The record neither sorts nor checks these thresholds, so a reader cannot take it from here
    // that they rise.
    Wire::List<std::int32_t> GuildRaidLevelsThreshold;
    std::int32_t MaxHardCurrencyToGiveOnGuildRaidReward = 0;
    std::int32_t MaxGuildRankingToReceiveRubies = 0;
    std::int32_t BossForHireMessageTemplayPrecompiledId = 0;
    // Position carries the level, so the order must be kept. The entries are shared pointers,
    // while ExperienceLevelUtil takes a vector of plain rows, so using it means copying the
    // pointed-to rows first. Skipping a null entry while copying would shift the later rows:
    // without entry 0, the row of level 2 would be read as level 1.
    Wire::List<std::shared_ptr<POCO::Experience::ExperienceLevel>> ExperienceLevels;
    std::int32_t RankCap = 0;
    // Value-initialised, so an unset tier looks the same as a tier that was sent with the value
    // zero.
    POCO::EquipmentTier MaxBossSetTierForLastRank{};

    // The table has to stand below the fields: a static member's initialiser inside a class sees
    // only the members declared above it. The numbers have no gaps. Giving a new field 103 leaves
    // the existing ones alone, whereas inserting it in the middle and renumbering would move every
    // later field to another key.
    static constexpr auto WireKeys = Wire::Keys<GameConfiguration>(
        Wire::Key<0>(&GameConfiguration::Version, "Version"),
        Wire::Key<1>(&GameConfiguration::HomologationVersion, "HomologationVersion"),
        Wire::Key<2>(&GameConfiguration::ProductionVersion, "ProductionVersion"),
        Wire::Key<3>(&GameConfiguration::DevelopmentVersion, "DevelopmentVersion"),
        Wire::Key<4>(&GameConfiguration::UseHTTPS, "UseHTTPS"),
        Wire::Key<5>(&GameConfiguration::HTTPHomologationURI, "HTTPHomologationURI"),
        Wire::Key<6>(&GameConfiguration::HTTPSHomologationURI, "HTTPSHomologationURI"),
        Wire::Key<7>(&GameConfiguration::HTTPProductionURI, "HTTPProductionURI"),
        Wire::Key<8>(&GameConfiguration::HTTPSProductionURI, "HTTPSProductionURI"),
        Wire::Key<9>(&GameConfiguration::HTTPDevelopmentURI, "HTTPDevelopmentURI"),
        Wire::Key<10>(&GameConfiguration::HTTPSDevelopmentURI, "HTTPSDevelopmentURI"),
        Wire::Key<11>(&GameConfiguration::UseLocalhost, "UseLocalhost"),
        Wire::Key<12>(&GameConfiguration::UseDevelopmentServer, "UseDevelopmentServer"),
        Wire::Key<13>(&GameConfiguration::ProxyURI, "ProxyURI"),
        Wire::Key<14>(&GameConfiguration::LocalProxyURI, "LocalProxyURI"),
        Wire::Key<15>(&GameConfiguration::LocalHTTPBaseURI, "LocalHTTPBaseURI"),
        Wire::Key<16>(&GameConfiguration::LocalHTTPSBaseURI, "LocalHTTPSBaseURI"),
        Wire::Key<17>(&GameConfiguration::LevelCap, "LevelCap"),
        Wire::Key<18>(&GameConfiguration::LuckyCharmRefundOnFailPercentage, "LuckyCharmRefundOnFailPercentage"),
        Wire::Key<19>(&GameConfiguration::LuckyCharmStepCost, "LuckyCharmStepCost"),
        Wire::Key<20>(&GameConfiguration::LuckyCharmStep, "LuckyCharmStep"),
        Wire::Key<21>(&GameConfiguration::LuckyCharmTickTime, "LuckyCharmTickTime"),
        Wire::Key<22>(&GameConfiguration::LuckyCharmBase, "LuckyCharmBase"),
        Wire::Key<23>(&GameConfiguration::LuckyCharmIncrementRatio, "LuckyCharmIncrementRatio"),
        Wire::Key<24>(&GameConfiguration::LuckyCharmCalculationLogBase, "LuckyCharmCalculationLogBase"),
        Wire::Key<25>(&GameConfiguration::LuckyCharmTickBase, "LuckyCharmTickBase"),
        Wire::Key<26>(&GameConfiguration::LuckyCharmTickIncrementRatio, "LuckyCharmTickIncrementRatio"),
        Wire::Key<27>(&GameConfiguration::ChangeBossNamePrice, "ChangeBossNamePrice"),
        Wire::Key<28>(&GameConfiguration::UnlockBossSlotBasePrice, "UnlockBossSlotBasePrice"),
        Wire::Key<29>(&GameConfiguration::UnlockBossSlotPriceIncrementPerSlot, "UnlockBossSlotPriceIncrementPerSlot"),
        Wire::Key<30>(&GameConfiguration::ResetSkillsBasePrice, "ResetSkillsBasePrice"),
        Wire::Key<31>(&GameConfiguration::ResetSkillsPriceIncrementPerSkill, "ResetSkillsPriceIncrementPerSkill"),
        Wire::Key<32>(&GameConfiguration::SwitchSkillBasePrice, "SwitchSkillBasePrice"),
        Wire::Key<33>(&GameConfiguration::SwitchSkillPriceIncrementPerTier, "SwitchSkillPriceIncrementPerTier"),
        Wire::Key<34>(&GameConfiguration::ReviveCurrencyPrice, "ReviveCurrencyPrice"),
        Wire::Key<35>(&GameConfiguration::BaseExperienceNeededMultiplier, "BaseExperienceNeededMultiplier"),
        Wire::Key<36>(&GameConfiguration::InventorySlotBasePrice, "InventorySlotBasePrice"),
        Wire::Key<37>(&GameConfiguration::InventorySlotIncrementPerUpgrade, "InventorySlotIncrementPerUpgrade"),
        Wire::Key<38>(&GameConfiguration::InventoryBaseSlots, "InventoryBaseSlots"),
        Wire::Key<39>(&GameConfiguration::InventorySlotsPerUpgrade, "InventorySlotsPerUpgrade"),
        Wire::Key<40>(&GameConfiguration::InventoryMaxSlots, "InventoryMaxSlots"),
        Wire::Key<41>(&GameConfiguration::GuildMaxMembers, "GuildMaxMembers"),
        Wire::Key<42>(&GameConfiguration::GuildMaxLenghtName, "GuildMaxLenghtName"),
        Wire::Key<43>(&GameConfiguration::GuildMaxLenghtDescription, "GuildMaxLenghtDescription"),
        Wire::Key<44>(&GameConfiguration::GuildCreationPrice, "GuildCreationPrice"),
        Wire::Key<45>(&GameConfiguration::GuildSearchResultCount, "GuildSearchResultCount"),
        Wire::Key<46>(&GameConfiguration::GuildMaxMessageToSave, "GuildMaxMessageToSave"),
        Wire::Key<47>(&GameConfiguration::GuildMaxMessageLength, "GuildMaxMessageLength"),
        Wire::Key<48>(&GameConfiguration::GuildCooldownRequest, "GuildCooldownRequest"),
        Wire::Key<49>(&GameConfiguration::GuildPlayerLevelDivider, "GuildPlayerLevelDivider"),
        Wire::Key<50>(&GameConfiguration::GuildMultiplierDonation, "GuildMultiplierDonation"),
        Wire::Key<51>(&GameConfiguration::GuildMultiplierFragmentCommon, "GuildMultiplierFragmentCommon"),
        Wire::Key<52>(&GameConfiguration::GuildMultiplierFragmentUncommon, "GuildMultiplierFragmentUncommon"),
        Wire::Key<53>(&GameConfiguration::GuildMultiplierFragmentRare, "GuildMultiplierFragmentRare"),
        Wire::Key<54>(&GameConfiguration::GuildMultiplierFragmentEpic, "GuildMultiplierFragmentEpic"),
        Wire::Key<55>(&GameConfiguration::GuildTimeMaxPlays, "GuildTimeMaxPlays"),
        Wire::Key<56>(&GameConfiguration::GuildMaxRequest, "GuildMaxRequest"),
        Wire::Key<57>(&GameConfiguration::MaxInviteToPlayer, "MaxInviteToPlayer"),
        Wire::Key<58>(&GameConfiguration::GuildRankingPageSize, "GuildRankingPageSize"),
        Wire::Key<59>(&GameConfiguration::GuildRankingMaxSize, "GuildRankingMaxSize"),
        Wire::Key<60>(&GameConfiguration::InitialPotion, "InitialPotion"),
        Wire::Key<61>(&GameConfiguration::InitialHardCurrency, "InitialHardCurrency"),
        Wire::Key<62>(&GameConfiguration::InitialSoftCurrency, "InitialSoftCurrency"),
        Wire::Key<63>(&GameConfiguration::InitialPotionsQuantity, "InitialPotionsQuantity"),
        Wire::Key<64>(&GameConfiguration::InitialFragments, "InitialFragments"),
        Wire::Key<65>(&GameConfiguration::InitialMinerals, "InitialMinerals"),
        Wire::Key<66>(&GameConfiguration::MaxPotionsPerLevel, "MaxPotionsPerLevel"),
        Wire::Key<67>(&GameConfiguration::WallOfFamePageSize, "WallOfFamePageSize"),
        Wire::Key<68>(&GameConfiguration::BossForHireQuantity, "BossForHireQuantity"),
        Wire::Key<69>(&GameConfiguration::BossForHireExperienceRangePercentage, "BossForHireExperienceRangePercentage"),
        Wire::Key<70>(&GameConfiguration::BossForHireSoftCurrencyPerLevel, "BossForHireSoftCurrencyPerLevel"),
        Wire::Key<71>(&GameConfiguration::HoursToPushNotificationAboutLogin, "HoursToPushNotificationAboutLogin"),
        Wire::Key<72>(&GameConfiguration::ThresholdForEnergyRefillNotification, "ThresholdForEnergyRefillNotification"),
        Wire::Key<73>(&GameConfiguration::IOSPushNotificationSound, "IOSPushNotificationSound"),
        Wire::Key<74>(&GameConfiguration::AndroidPushNotificationSound, "AndroidPushNotificationSound"),
        Wire::Key<75>(&GameConfiguration::AndroidNotificationIconColor, "AndroidNotificationIconColor"),
        Wire::Key<76>(&GameConfiguration::BoosterToGiveInVideoDailyQuest, "BoosterToGiveInVideoDailyQuest"),
        Wire::Key<77>(&GameConfiguration::VideoRewardCooldownInMinutes, "VideoRewardCooldownInMinutes"),
        Wire::Key<78>(&GameConfiguration::MinutesToReducePerVideoForVideoReward, "MinutesToReducePerVideoForVideoReward"),
        Wire::Key<79>(&GameConfiguration::MaxTimesReduceVideoCooldown, "MaxTimesReduceVideoCooldown"),
        Wire::Key<80>(&GameConfiguration::MaxLengthOfBossForHireMessage, "MaxLengthOfBossForHireMessage"),
        Wire::Key<81>(&GameConfiguration::CraftTutorialWarriorFragmentId, "CraftTutorialWarriorFragmentId"),
        Wire::Key<82>(&GameConfiguration::CraftTutorialMageFragmentId, "CraftTutorialMageFragmentId"),
        Wire::Key<83>(&GameConfiguration::CraftTutorialArcherFragmentId, "CraftTutorialArcherFragmentId"),
        Wire::Key<84>(&GameConfiguration::MaxLengthFeedbackMessage, "MaxLengthFeedbackMessage"),
        Wire::Key<85>(&GameConfiguration::MaintenancePassword, "MaintenancePassword"),
        Wire::Key<86>(&GameConfiguration::MaintenanceDay, "MaintenanceDay"),
        Wire::Key<87>(&GameConfiguration::HourOfMaintenance, "HourOfMaintenance"),
        Wire::Key<88>(&GameConfiguration::RaidXpMultiplier, "RaidXpMultiplier"),
        Wire::Key<89>(&GameConfiguration::MaxBossSlots, "MaxBossSlots"),
        Wire::Key<90>(&GameConfiguration::MineralFragmentRequiredForMineral, "MineralFragmentRequiredForMineral"),
        Wire::Key<91>(&GameConfiguration::ProductionAssetServerUrl, "ProductionAssetServerUrl"),
        Wire::Key<92>(&GameConfiguration::HomologationAssetServerUrl, "HomologationAssetServerUrl"),
        Wire::Key<93>(&GameConfiguration::DevelopmentAssetServerUrl, "DevelopmentAssetServerUrl"),
        Wire::Key<94>(&GameConfiguration::GuildRaidDesiredMatches, "GuildRaidDesiredMatches"),
        Wire::Key<95>(&GameConfiguration::GuildRaidFirstBoosterId, "GuildRaidFirstBoosterId"),
        Wire::Key<96>(&GameConfiguration::GuildRaidLevelsThreshold, "GuildRaidLevelsThreshold"),
        Wire::Key<97>(&GameConfiguration::MaxHardCurrencyToGiveOnGuildRaidReward, "MaxHardCurrencyToGiveOnGuildRaidReward"),
        Wire::Key<98>(&GameConfiguration::MaxGuildRankingToReceiveRubies, "MaxGuildRankingToReceiveRubies"),
        Wire::Key<99>(&GameConfiguration::BossForHireMessageTemplayPrecompiledId, "BossForHireMessageTemplayPrecompiledId"),
        Wire::Key<100>(&GameConfiguration::ExperienceLevels, "ExperienceLevels"),
        Wire::Key<101>(&GameConfiguration::RankCap, "RankCap"),
        Wire::Key<102>(&GameConfiguration::MaxBossSetTierForLastRank, "MaxBossSetTierForLastRank"));
};

using GameConfigurationFormatter = Wire::Formatter<GameConfiguration>;

}  // namespace POCO
