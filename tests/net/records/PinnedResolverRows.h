/*
 * Supplies the expected contents of two resolver type tables as plain lists of names plus counts
 * for collections. Each table has four parts: the server side has records, enumerations and
 * collections with a total, and the request side splits its records into twins of server records
 * and its own request records. Names are bare for records and server enumerations, while request
 * enumerations carry their namespaces, except DateTimeKind; comparing both sides means allowing
 * for "UnitRace" against "POCO::UnitRace". The variables are inline, so several test files can
 * include the header and share one copy of each list.
 */
#pragma once

// The rows of the two generated resolvers' type tables, written out from the tables' descriptions
// (records and enumerations by name, collections by count). Never derived from the tables in code.

#include <cstddef>
#include <string>
#include <vector>

namespace RecordTests::PinnedRows {

// Server-record resolver: the 153 records.
inline const std::vector<std::string> ServerRecords = {
    "AccountLinkDeviceCode", "AccountLinkModel", "HardCurrencyPack", "SoftCurrencyPack", "DynamicBooster", "Potion",
    "SerializedDateTime", "OfferTimeSpan", "OfferCurrencyRewardConfig", "OfferRewardQuantityConfig",
    "OfferItemRewardConfig", "OfferFragmentRewardConfig", "OfferLootRewardConfig", "ConfigByRarity", "MinionSkin",
    "ChestLootByRarity", "OfferChest", "OfferRewardConfig", "OfferConfig", "DynamicShopEvent",
    "DynamicShopConfiguration", "ExperienceLevel", "FeedbackRewardsModel", "FeedbackMessageModel", "FeedbackModel",
    "FeedbackModelList", "GameplayStatisticsSkillDamageModel", "GameplayStatisticsModel", "ChatMessageModel",
    "ChatMessageModelList", "FragmentDonatorModel", "FragmentRequestModel", "FragmentRequestModelList",
    "GuildInviteToPlayerModel", "GuildInviteToPlayerModelList", "GuildMemberModel", "PlayerRequestToGuildModel",
    "GuildRaidPlayerContributionModel", "GuildRaidModel", "GuildModel", "GuildModelList", "MessageOfTheDayModel",
    "PlayerRequestToGuildModelList", "GuildRaidAndRankingModel", "MineralFragment", "TemporaryBoostModel",
    "MineralFragmentDate", "RewardQuantityConfig", "WeightedChance", "RewardDropQuantityChance", "ExtraClassConfig",
    "StaticBooster", "StaticShopBooster", "ClassRaceCombination", "LootTable", "LootTableByClassRaceCombination",
    "LevelLootConfig", "LootReward", "LootRewards", "RewardBonuses", "FragmentLootProbablity", "Achievement",
    "BoolReturnPackage", "Item", "Fragment", "Mineral", "BoosterReward", "Country", "GeographicLocation",
    "IntReturnPackage", "ReturnPackage", "BuyCoinsResult", "Buff", "CachedAction", "ChampionshipChest",
    "FormationBuff", "FormationCell", "Formation", "UpgradeBox", "Minion", "ChestContent", "TimedChest",
    "MinionAtCell", "EquippedFormation", "MultiplayerShopEvent", "MultiplayerData", "ResetResult", "CoinsPack",
    "EndGameChampionshipResult", "EndGameResult", "Opponent", "OpponentList", "ShopCage", "OfferTriggersData",
    "OfferBoughtData", "OfferData", "OneSignalTagItem", "OneSignalCreateNotificationModel",
    "OneSignalNotificationModel", "BossForHireRewardModel", "ActiveSkill", "ActiveSkillInfo", "PassiveSkill",
    "LevelRankingPosition", "BossForHire", "BossForHireList", "BossModel", "CollectedDailyQuest", "Message",
    "RewardInfo", "DailyLoginRewardBundle", "DailyQuestModel", "UnitType", "EquipmentInfo", "EventModel",
    "FailedLevelReward", "GuildSkillInfo", "GuildSkillDataModel", "LevelPlayedInfoModel", "PlayedLevel",
    "LootInfoModel", "OverloadedItems", "PlayerGuildModel", "VipData", "PlayerModel", "PlayerModelList",
    "FriendBonusModel", "FriendModel", "GameConfiguration", "ItemsPack", "LevelConditionInfo", "LevelInfo", "Loot",
    "NewsAchievementUnlockedParameterModel", "NewsFragmentRequestParameterModel", "NewsModel", "PowerUp",
    "RetrieveFriendsAndRequests", "MonthlyStartDateConfig", "MonthlyDurationConfig", "MonthlyConfig",
    "PlaythroughConfig", "ProxyResult", "LevelRanking", "LevelRankingList", "LevelRankingReward",
    "ReplaceNameModel", "ServerStatusModel", "OfferCollection", "VipRecurrentRewardBundle",
    "VipPermanentRewardBundle", "VipTierConfig", "VipConfig",
};

// Server-record resolver: the 30 enumerations.
inline const std::vector<std::string> ServerEnumerations = {
    "EquipmentSource", "CurrencyType", "OfferType", "OfferAvailabilityType", "DateTimeKind", "Rarity",
    "GuildMessageType", "GuildPrivilege", "EquipmentTier", "EquipmentElement", "UnitRace", "UnitClassNew",
    "AchievementType", "ItemRarity", "MinionStat", "MinionArchetype", "CachedAction::Type", "CachedAction::Arg",
    "Tutorial", "ShopEventType", "OneSignalNotificationType", "DailyQuestRequirement", "DailyQuestType",
    "UnitController", "UnitSpec", "UnitSpecial", "TimedEventType", "DayOfWeek", "PowerUpType", "ServerStatus",
};

// Server-record resolver: 11 arrays, 56 lists, 4 dictionaries and 1 key-value pair.
inline constexpr std::size_t ServerCollections = 72;
// The total is 153 records, 30 enumerations and 72 collections: 153 + 30 + 72 = 255. It is a
// literal and is not computed from the lists, so adding a row means changing the list or the
// collection count and also this number. The total alone would not notice one type replaced by
// another, which is why records and enumerations are listed by name. Collections are held only as
// a count, 11 + 56 + 4 + 1 = 72, so exchanging one collection type for another leaves these
// numbers unchanged.
inline constexpr std::size_t ServerRows = 255;

// Request-record resolver: the 49 server records it holds twins of.
inline const std::vector<std::string> RequestSideServerRecords = {
    "UnitType", "PassiveSkill", "TemporaryBoostModel", "BossModel", "GuildSkillDataModel", "Item", "Fragment",
    "Mineral", "Potion", "OverloadedItems", "MineralFragment", "LootInfoModel", "LevelRankingPosition",
    "FailedLevelReward", "LevelPlayedInfoModel", "PlayedLevel", "RewardInfo", "FormationBuff", "FormationCell",
    "Formation", "Buff", "UpgradeBox", "Minion", "MinionSkin", "ChestContent", "TimedChest", "MinionAtCell",
    "EquippedFormation", "MultiplayerData", "CachedAction", "PlayerGuildModel", "GuildInviteToPlayerModel",
    "PlayerRequestToGuildModel", "Message", "BossForHireRewardModel", "BoosterReward", "MultiplayerShopEvent",
    "HardCurrencyPack", "OfferTriggersData", "OfferData", "VipData", "OfferBoughtData", "CollectedDailyQuest",
    "OneSignalNotificationModel", "GameplayStatisticsSkillDamageModel", "SerializedDateTime", "PlayerModel",
    "PlayerModelList", "ReplaceNameModel",
};

// Request-record resolver: the 147 request records.
inline const std::vector<std::string> RequestRecords = {
    "AddBossTO", "IncreaseBossRankTO", "RemoveBossTO", "RenameBossTO", "ActiveSkillTO", "EquipRaceSkillTO",
    "PassiveSkillTO", "ResetSkillsTO", "SwitchEquipedRaceSkillsTO", "SwitchUnlockedActiveSkillsTO",
    "UnlockGuildSkillTO", "CraftItemTO", "EquipItemTO", "SwitchedEquipedItemTO", "UnequipItemTO",
    "AddItemToInventoryTO", "RemoveItemFromInventoryTO", "SellItemsFromEquipmentTO",
    "SellItemsFromInventoryAndEquipmentTO", "SellItemsFromInventoryTO", "SwitchItemPositionTO",
    "SwitchItemsPositionTO", "BuyPotionTO", "BuyTemporaryBoostTO", "DecrementPotionTO", "IncrementPotionTO",
    "EnergyTO", "FillEnergyTO", "HandleOverloadedItemTO", "LevelCompleteTO", "LootForReviveTO", "LevelFailedTO",
    "OpenLevelTO", "QuitLevelTO", "ReplayLevelTO", "RetryLevelTO", "ReviveLevelTO", "RaidTO", "RaidWithoutItemsTO",
    "LevelRankingTO", "RetrieveFastestByRaidIdTO", "GameResultTO", "CachedActionsTO", "StartGameTO", "TimedChestTO",
    "TutorialTO", "UpgradeBoxTO", "CreateGuildTO", "AcceptGuildInviteTO", "AcceptPlayerRequestTO",
    "CreateGuildInviteTO", "CreatePlayerRequestTO", "DenyGuildInviteTO", "DenyPlayerRequestTO",
    "RemoveGuildInviteTO", "RetrieveGuildInviteTO", "RetrievePlayerRequestTO", "AddGuildPlayerTO",
    "DemoteFromAdmTO", "PromoteToGuildAdmTO", "RemoveGuildPlayerTO", "LeaveGuildTO", "RetrieveGuildByIdTO",
    "SearchRecommendedTO", "UpdateGuildBasicInfoTO", "UpdateGuildCountryTO", "UpdateGuildOwnerTO",
    "UpdateGuildAvatarTO", "UpdateGuildDescriptionTO", "UpdateGuildIsOpenTO", "UpdateGuildMinLevelTO",
    "UpdateGuildNameTO", "RetrieveRequestTO", "DonatoToFragmentRequestTO", "AddFragmentRequestTO",
    "RetrieveMessageOfTheDayTO", "RetrieveGuildMessageTO", "AddGuildMessageTO", "UpdateMessageOfTheDayTO",
    "CollectGuildRaidLootTO", "FinishPlayGuildRaidTO", "RetrieveGuildRaidGlobalRankingTO", "RetrieveGuildRaidTO",
    "StartPlayGuildRaidTO", "BossForHireFeedbackTO", "CollectBossForHireReward", "RetrieveBossesForHireTO",
    "FeedbackTO", "AcceptFriendRequestTO", "AddFacebookFriendsTO", "RefuseFriendRequestTO", "SendFriendRequestTO",
    "RemoveFriendTO", "CollectMessageTO", "DeleteMessageTO", "SendMessageTO", "NewsTO", "BuyBoosterTO",
    "BuySoftCurrencyTO", "BuyItemPackTO", "BuyCageTO", "BuyCoinsTO", "CoinsPackTO", "BuyTicketTO", "ShopEventTO",
    "CollectVideoRewardTO", "RefillLuckyCharmTO", "CollectAchievementTO", "UnlockAchievementTO",
    "CollectDailyLoginRewardTO", "CollectDailyQuestTO", "UpdateDailyQuestTO", "GameplayStatisticsTO",
    "CreateGameplayStatisticsTO", "CancelPushNotificationTO", "CreatePushNotificationTO",
    "UpdateOneSignalPlayerIdTO", "FinishBossForHireTutorialTO", "FinishCastingTutorialTO",
    "FinishClassSkillTutorialTO", "FinishInventoryTutorialTO", "FinishQuestTutorialTO", "FinishRaidTutorialTO",
    "FinishShopTutorialTO", "SaveBotsTO", "SingleBossForPvpRequest", "BossForPvpRequestTO", "ClearBossEquipmentTO",
    "CustomFormationTO", "SetBossEvilnessTO", "SetBossExperienceTO", "SetPlayerProgressionTO",
    "SavePlayersMigrationTO", "AccountLinkTO", "MaintenanceTO", "ProxyTO", "ScheduleMaintenanceTO",
    "ConfigOverrideTO", "UpdateAvatarTO", "UpdateFacebookIdTO", "UpdateNameTO", "UpdateNicknameTO",
    "CreateByFacebookReferralTO", "CreatePlayerTO", "UpdateLanguageTO", "RetrieveByUniqueDeviceIdTO", "RetrieveTO",
};

// Request-record resolver: the 23 enumerations.
inline const std::vector<std::string> RequestEnumerations = {
    "POCO::AccountLinkType", "POCO::UnitController", "POCO::UnitRace", "POCO::UnitClassNew", "POCO::UnitSpec",
    "POCO::UnitSpecial", "POCO::ItemRarity", "POCO::EquipmentTier", "POCO::EquipmentSource",
    "POCO::EquipmentElement", "POCO::Multiplayer::Rarity", "POCO::Multiplayer::MinionStat",
    "POCO::Multiplayer::MinionArchetype", "POCO::DailyQuestRequirement", "POCO::DailyQuestType",
    "POCO::OneSignal::OneSignalNotificationType", "POCO::Multiplayer::Tutorial", "POCO::Multiplayer::ShopEventType",
    "DateTimeKind", "POCO::Multiplayer::CachedAction::Type", "POCO::Multiplayer::CachedAction::Arg",
    "POCO::Boss::BoostType", "POCO::VIP::LuckyCharmRefillMode",
};

// Request-record resolver: 40 collections.
inline constexpr std::size_t RequestCollections = 40;
// The sum has four parts here: 49 twins of server records, 147 request records, 23 enumerations
// and 40 collections, 49 + 147 + 23 + 40 = 259. The 49 twin names also stand in ServerRecords, so
// adding the two resolvers' totals counts those records twice. Request records cannot be picked
// out by a TO ending, as CollectBossForHireReward and SingleBossForPvpRequest have none. Like
// ServerRows, this is a constant expression and can be used at compile time, while the name lists
// are vectors filled at run time during static initialisation.
inline constexpr std::size_t RequestRows = 259;

}  // namespace RecordTests::PinnedRows
