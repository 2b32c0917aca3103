/*
 * Checks that the two generated formatter tables, one for server records and one for request
 * records, hold exactly the types written down here. Each test builds a list of rows with Row,
 * which pairs a printable name with the type information of a C++ type, and hands it to
 * ExpectTable with the table of its resolver and a fixed total. ExpectTable proves equality in
 * steps: the list has the expected length, no type repeats, each type is in the table, and the
 * table has no more rows than the list. Only the presence of a row is checked; no record is
 * serialized here. A type added to or taken from a table therefore needs its row and the total
 * changed together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkModel.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/account/AccountLinkType.h"
#include "net/records/base/BoolReturnPackage.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/config/ActiveSkill.h"
#include "net/records/config/ActiveSkillInfo.h"
#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/BoostType.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/Country.h"
#include "net/records/config/EquipRaceSkillTO.h"
#include "net/records/config/EventModel.h"
#include "net/records/config/ExperienceLevel.h"
#include "net/records/config/GameConfiguration.h"
#include "net/records/config/GeographicLocation.h"
#include "net/records/config/GuildSkillDataModel.h"
#include "net/records/config/GuildSkillInfo.h"
#include "net/records/config/IncreaseBossRankTO.h"
#include "net/records/config/MonthlyConfig.h"
#include "net/records/config/MonthlyDurationConfig.h"
#include "net/records/config/MonthlyStartDateConfig.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/PlaythroughConfig.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchEquipedRaceSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/config/TemporaryBoostModel.h"
#include "net/records/config/TimedEventType.h"
#include "net/records/config/UnitClassNew.h"
#include "net/records/config/UnitController.h"
#include "net/records/config/UnitRace.h"
#include "net/records/config/UnitSpec.h"
#include "net/records/config/UnitSpecial.h"
#include "net/records/config/UnitType.h"
#include "net/records/config/UnlockGuildSkillTO.h"
#include "net/records/developer/BossForPvpRequestTO.h"
#include "net/records/developer/ClearBossEquipmentTO.h"
#include "net/records/developer/CustomFormationTO.h"
#include "net/records/developer/SaveBotsTO.h"
#include "net/records/developer/SavePlayersMigrationTO.h"
#include "net/records/developer/SetBossEvilnessTO.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/developer/SetPlayerProgressionTO.h"
#include "net/records/developer/SingleBossForPvpRequest.h"
#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AcceptPlayerRequestTO.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/AddGuildMessageTO.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/ChatMessageModel.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/CollectGuildRaidLootTO.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/DemoteFromAdmTO.h"
#include "net/records/guild/DenyGuildInviteTO.h"
#include "net/records/guild/DenyPlayerRequestTO.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FinishPlayGuildRaidTO.h"
#include "net/records/guild/FragmentDonatorModel.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/GuildMemberModel.h"
#include "net/records/guild/GuildMessageType.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
#include "net/records/guild/GuildPrivilege.h"
#include "net/records/guild/GuildRaidAndRankingModel.h"
#include "net/records/guild/GuildRaidModel.h"
#include "net/records/guild/GuildRaidPlayerContributionModel.h"
#include "net/records/guild/LeaveGuildTO.h"
#include "net/records/guild/MessageOfTheDayModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"
#include "net/records/guild/PromoteToGuildAdmTO.h"
#include "net/records/guild/RemoveGuildInviteTO.h"
#include "net/records/guild/RemoveGuildPlayerTO.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/records/guild/RetrieveGuildInviteTO.h"
#include "net/records/guild/RetrieveGuildMessageTO.h"
#include "net/records/guild/RetrieveGuildRaidGlobalRankingTO.h"
#include "net/records/guild/RetrieveGuildRaidTO.h"
#include "net/records/guild/RetrieveMessageOfTheDayTO.h"
#include "net/records/guild/RetrievePlayerRequestTO.h"
#include "net/records/guild/RetrieveRequestTO.h"
#include "net/records/guild/SearchRecommendedTO.h"
#include "net/records/guild/StartPlayGuildRaidTO.h"
#include "net/records/guild/UpdateGuildAvatarTO.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "net/records/guild/UpdateGuildCountryTO.h"
#include "net/records/guild/UpdateGuildDescriptionTO.h"
#include "net/records/guild/UpdateGuildIsOpenTO.h"
#include "net/records/guild/UpdateGuildMinLevelTO.h"
#include "net/records/guild/UpdateGuildNameTO.h"
#include "net/records/guild/UpdateGuildOwnerTO.h"
#include "net/records/guild/UpdateMessageOfTheDayTO.h"
#include "net/records/inventory/AddItemToInventoryTO.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/BuyTemporaryBoostTO.h"
#include "net/records/inventory/CraftItemTO.h"
#include "net/records/inventory/DecrementPotionTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/EquipmentElement.h"
#include "net/records/inventory/EquipmentInfo.h"
#include "net/records/inventory/EquipmentSource.h"
#include "net/records/inventory/EquipmentTier.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/IncrementPotionTO.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/ItemRarity.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/MineralFragmentDate.h"
#include "net/records/inventory/OverloadedItems.h"
#include "net/records/inventory/Potion.h"
#include "net/records/inventory/PowerUp.h"
#include "net/records/inventory/PowerUpType.h"
#include "net/records/inventory/RemoveItemFromInventoryTO.h"
#include "net/records/inventory/SellItemsFromEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryAndEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryTO.h"
#include "net/records/inventory/SwitchItemPositionTO.h"
#include "net/records/inventory/SwitchItemsPositionTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"
#include "net/records/levels/EnergyTO.h"
#include "net/records/levels/FailedLevelReward.h"
#include "net/records/levels/FillEnergyTO.h"
#include "net/records/levels/HandleOverloadedItemTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelConditionInfo.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/LevelInfo.h"
#include "net/records/levels/LevelPlayedInfoModel.h"
#include "net/records/levels/LevelRanking.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingPosition.h"
#include "net/records/levels/LevelRankingReward.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/levels/LootForReviveTO.h"
#include "net/records/levels/LootInfoModel.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/PlayedLevel.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/levels/RaidWithoutItemsTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/levels/RetrieveFastestByRaidIdTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/levels/ReviveLevelTO.h"
#include "net/records/loot/ClassRaceCombination.h"
#include "net/records/loot/CurrencyType.h"
#include "net/records/loot/ExtraClassConfig.h"
#include "net/records/loot/FragmentLootProbablity.h"
#include "net/records/loot/LevelLootConfig.h"
#include "net/records/loot/Loot.h"
#include "net/records/loot/LootReward.h"
#include "net/records/loot/LootRewards.h"
#include "net/records/loot/LootTable.h"
#include "net/records/loot/LootTableByClassRaceCombination.h"
#include "net/records/loot/RewardBonuses.h"
#include "net/records/loot/RewardDropQuantityChance.h"
#include "net/records/loot/RewardQuantityConfig.h"
#include "net/records/loot/WeightedChance.h"
#include "net/records/player/CreateByFacebookReferralTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/PlayerModelList.h"
#include "net/records/player/ReplaceNameModel.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/player/RetrieveTO.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/player/UpdateFacebookIdTO.h"
#include "net/records/player/UpdateLanguageTO.h"
#include "net/records/player/UpdateNameTO.h"
#include "net/records/player/UpdateNicknameTO.h"
#include "net/records/pvp/Buff.h"
#include "net/records/pvp/CachedAction.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/pvp/ChampionshipChest.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/ChestLootByRarity.h"
#include "net/records/pvp/ConfigByRarity.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/GameResultTO.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionArchetype.h"
#include "net/records/pvp/MinionAtCell.h"
#include "net/records/pvp/MinionSkin.h"
#include "net/records/pvp/MinionStat.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/Rarity.h"
#include "net/records/pvp/ResetResult.h"
#include "net/records/pvp/StartGameTO.h"
#include "net/records/pvp/TimedChest.h"
#include "net/records/pvp/TimedChestTO.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/pvp/TutorialTO.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/pvp/UpgradeBoxTO.h"
#include "net/records/quests_stats/Achievement.h"
#include "net/records/quests_stats/AchievementType.h"
#include "net/records/quests_stats/CancelPushNotificationTO.h"
#include "net/records/quests_stats/CollectAchievementTO.h"
#include "net/records/quests_stats/CollectDailyLoginRewardTO.h"
#include "net/records/quests_stats/CollectDailyQuestTO.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/quests_stats/CreateGameplayStatisticsTO.h"
#include "net/records/quests_stats/CreatePushNotificationTO.h"
#include "net/records/quests_stats/DailyLoginRewardBundle.h"
#include "net/records/quests_stats/DailyQuestModel.h"
#include "net/records/quests_stats/DailyQuestRequirement.h"
#include "net/records/quests_stats/DailyQuestType.h"
#include "net/records/quests_stats/FinishBossForHireTutorialTO.h"
#include "net/records/quests_stats/FinishCastingTutorialTO.h"
#include "net/records/quests_stats/FinishClassSkillTutorialTO.h"
#include "net/records/quests_stats/FinishInventoryTutorialTO.h"
#include "net/records/quests_stats/FinishQuestTutorialTO.h"
#include "net/records/quests_stats/FinishRaidTutorialTO.h"
#include "net/records/quests_stats/FinishShopTutorialTO.h"
#include "net/records/quests_stats/GameplayStatisticsModel.h"
#include "net/records/quests_stats/GameplayStatisticsSkillDamageModel.h"
#include "net/records/quests_stats/GameplayStatisticsTO.h"
#include "net/records/quests_stats/OneSignalCreateNotificationModel.h"
#include "net/records/quests_stats/OneSignalNotificationModel.h"
#include "net/records/quests_stats/OneSignalNotificationType.h"
#include "net/records/quests_stats/OneSignalTagItem.h"
#include "net/records/quests_stats/UnlockAchievementTO.h"
#include "net/records/quests_stats/UpdateDailyQuestTO.h"
#include "net/records/quests_stats/UpdateOneSignalPlayerIdTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/server/ConfigOverrideTO.h"
#include "net/records/server/MaintenanceTO.h"
#include "net/records/server/ProxyResult.h"
#include "net/records/server/ProxyTO.h"
#include "net/records/server/ScheduleMaintenanceTO.h"
#include "net/records/server/ServerStatus.h"
#include "net/records/server/ServerStatusModel.h"
#include "net/records/shop/BoosterReward.h"
#include "net/records/shop/BuyBoosterTO.h"
#include "net/records/shop/BuyCageTO.h"
#include "net/records/shop/BuyCoinsResult.h"
#include "net/records/shop/BuyCoinsTO.h"
#include "net/records/shop/BuyItemPackTO.h"
#include "net/records/shop/BuySoftCurrencyTO.h"
#include "net/records/shop/BuyTicketTO.h"
#include "net/records/shop/CoinsPack.h"
#include "net/records/shop/CoinsPackTO.h"
#include "net/records/shop/CollectVideoRewardTO.h"
#include "net/records/shop/DynamicBooster.h"
#include "net/records/shop/DynamicShopConfiguration.h"
#include "net/records/shop/DynamicShopEvent.h"
#include "net/records/shop/HardCurrencyPack.h"
#include "net/records/shop/ItemsPack.h"
#include "net/records/shop/MultiplayerShopEvent.h"
#include "net/records/shop/OfferChest.h"
#include "net/records/shop/ShopCage.h"
#include "net/records/shop/ShopEventTO.h"
#include "net/records/shop/ShopEventType.h"
#include "net/records/shop/SoftCurrencyPack.h"
#include "net/records/shop/StaticBooster.h"
#include "net/records/shop/StaticShopBooster.h"
#include "net/records/social/AcceptFriendRequestTO.h"
#include "net/records/social/AddFacebookFriendsTO.h"
#include "net/records/social/BossForHire.h"
#include "net/records/social/BossForHireFeedbackTO.h"
#include "net/records/social/BossForHireList.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/CollectBossForHireReward.h"
#include "net/records/social/CollectMessageTO.h"
#include "net/records/social/DeleteMessageTO.h"
#include "net/records/social/FeedbackMessageModel.h"
#include "net/records/social/FeedbackModel.h"
#include "net/records/social/FeedbackModelList.h"
#include "net/records/social/FeedbackRewardsModel.h"
#include "net/records/social/FeedbackTO.h"
#include "net/records/social/FriendBonusModel.h"
#include "net/records/social/FriendModel.h"
#include "net/records/social/Message.h"
#include "net/records/social/NewsAchievementUnlockedParameterModel.h"
#include "net/records/social/NewsFragmentRequestParameterModel.h"
#include "net/records/social/NewsModel.h"
#include "net/records/social/NewsTO.h"
#include "net/records/social/RefuseFriendRequestTO.h"
#include "net/records/social/RemoveFriendTO.h"
#include "net/records/social/RetrieveBossesForHireTO.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"
#include "net/records/social/SendFriendRequestTO.h"
#include "net/records/social/SendMessageTO.h"
#include "net/records/vip_offers/LuckyCharmRefillMode.h"
#include "net/records/vip_offers/OfferAvailabilityType.h"
#include "net/records/vip_offers/OfferBoughtData.h"
#include "net/records/vip_offers/OfferCollection.h"
#include "net/records/vip_offers/OfferConfig.h"
#include "net/records/vip_offers/OfferCurrencyRewardConfig.h"
#include "net/records/vip_offers/OfferData.h"
#include "net/records/vip_offers/OfferFragmentRewardConfig.h"
#include "net/records/vip_offers/OfferItemRewardConfig.h"
#include "net/records/vip_offers/OfferLootRewardConfig.h"
#include "net/records/vip_offers/OfferRewardConfig.h"
#include "net/records/vip_offers/OfferRewardQuantityConfig.h"
#include "net/records/vip_offers/OfferTimeSpan.h"
#include "net/records/vip_offers/OfferTriggersData.h"
#include "net/records/vip_offers/OfferType.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "net/records/vip_offers/VipConfig.h"
#include "net/records/vip_offers/VipData.h"
#include "net/records/vip_offers/VipPermanentRewardBundle.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "platform/time/DateTime.h"
#include "platform/time/DayOfWeek.h"
#include "net/records/resolvers/POCOMessagePackGenerate.h"
#include "net/records/resolvers/TOMessagePackGenerate.h"

namespace {

// One row as the documentation lists it: its name there and the type that stands for it here.
struct ListedRow {
    // Used only in failure messages, never for the lookup. It is a view and does not own its
    // characters, which is fine for the string literals passed here, as they live for the whole
    // program. The two tests word it differently, for example "list of Item" in one and
    // "List<Item>" in the other, for the same C++ type.
    std::string_view Listed;
    // The key for both the lookup and the duplicate check. The pointer is not owned and must stay
    // valid until ExpectTable has finished with the list.
    const Wire::TypeInfo* Type;
};

// T cannot be deduced from the argument, so each row names it explicitly. Nothing ties the text to
// the type: a row with the wrong text still checks T, and only the failure message would mislead.
// The choice of T matters down to the wrapper, since an array of Potion, a list of Potion and
// Potion itself are three types with three rows in the server table.
template <class T>
ListedRow Row(std::string_view listed) {
    // Keeps the address of what TypeOf refers to, not a copy. The duplicate check compares these
    // addresses, so it depends on TypeOf giving the same object each time it is asked for the same
    // T.
    return {listed, &Wire::TypeOf<T>()};
}

// The table holds exactly the listed rows: each of them, no other, and no type twice.
void ExpectTable(const Wire::FormatterTable& table, const std::vector<ListedRow>& rows, std::size_t count) {
    // Compares the list with a total written separately at the call. Without it, a row lost from
    // both the list and the table would go unnoticed, because the remaining checks only compare
    // those two with each other. The check does not stop the function, so the loop still runs and
    // can name the row that is at fault.
    EXPECT_EQ(rows.size(), count);
    // Ordered by address, not by name, so two rows count as equal only when they point to the same
    // type information.
    std::set<const Wire::TypeInfo*> distinct;
    // All rows are visited even after a failure, so a single run lists each repeated or absent
    // type by name.
    for (const ListedRow& row : rows) {
        // insert returns a pair whose second part is false when the address was already in the
        // set. This catches a type listed twice under different texts, which the length check
        // cannot see: 254 distinct types plus one repeat still make 255 rows. It also carries the
        // comparison of sizes after the loop, which proves nothing about extra rows unless the
        // listed types are distinct.
        EXPECT_TRUE(distinct.insert(row.Type).second) << row.Listed << " is listed twice";
        // Proves one direction, that what is listed is in the table. The message gives both the
        // listed text and the name kept in the type information, so a row whose text and type do
        // not belong together can be spotted from the output.
        EXPECT_TRUE(table.Contains(*row.Type)) << row.Listed << " (" << row.Type->Name << ") has no row";
    }
    // Proves the other direction without walking the table. If n distinct types are all found and
    // the table has n rows, there is no room for an unlisted one. For example, a table with 256
    // rows passes each lookup of the 255 listed types and fails only here. After a failure in the
    // loop this comparison says less: one absent type and one unlisted type cancel out in the
    // count.
    EXPECT_EQ(table.RowCount(), rows.size());
    // The table reports its rows and its lookup entries as separate numbers, and both must agree.
    // The loop asks only for the listed types, so a difference between the two numbers would not
    // have to show up there.
    EXPECT_EQ(table.LookupSize(), table.RowCount());
}

}  // namespace

// Covers the types of the server side: 11 arrays, 56 lists, 4 dictionaries, 1 pair, 30
// enumerations and 153 records, 255 rows together. A record used in a collection has a row of its
// own besides that of the collection: HardCurrencyPack appears as an array, as a list and as a
// record. Record elements are held through shared_ptr, while enumerations, integers and texts are
// held by value, and this is part of the type that is looked up. The order of the rows plays no
// part in the result, since the checks depend only on membership and counts.
TEST(ResolverTables, ServerRecordTableHoldsTheListedRows) {
    // Arrays, lists, dictionaries, the pair, enumerations and records, in the order they are listed.
    const std::vector<ListedRow> rows = {
        Row<Wire::Array<std::shared_ptr<POCO::HardCurrencyPack>>>("array of HardCurrencyPack"),
        Row<Wire::Array<std::shared_ptr<POCO::SoftCurrencyPack>>>("array of SoftCurrencyPack"),
        Row<Wire::Array<std::shared_ptr<POCO::DynamicBooster>>>("array of DynamicBooster"),
        Row<Wire::Array<std::shared_ptr<POCO::Potion>>>("array of Potion"),
        Row<Wire::Array<std::shared_ptr<POCO::Offer::OfferRewardQuantityConfig>>>("array of OfferRewardQuantityConfig"),
        Row<Wire::Array<std::shared_ptr<POCO::Offer::OfferItemRewardConfig>>>("array of OfferItemRewardConfig"),
        Row<Wire::Array<std::shared_ptr<POCO::Offer::OfferFragmentRewardConfig>>>("array of OfferFragmentRewardConfig"),
        Row<Wire::Array<std::shared_ptr<POCO::Multiplayer::OfferChest>>>("array of OfferChest"),
        Row<Wire::Array<std::shared_ptr<POCO::Offer::OfferConfig>>>("array of OfferConfig"),
        Row<Wire::Array<std::shared_ptr<POCO::DynamicShop::DynamicShopEvent>>>("array of DynamicShopEvent"),
        Row<Wire::Array<std::shared_ptr<POCO::VIP::VipTierConfig>>>("array of VipTierConfig"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::ConfigByRarity>>>("list of ConfigByRarity"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::MinionSkin>>>("list of MinionSkin"),
        Row<Wire::List<std::shared_ptr<POCO::Feedback::FeedbackMessageModel>>>("list of FeedbackMessageModel"),
        Row<Wire::List<std::shared_ptr<POCO::Feedback::FeedbackModel>>>("list of FeedbackModel"),
        Row<Wire::List<Wire::Text>>("list of texts"),
        Row<Wire::List<std::shared_ptr<POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>>>("list of GameplayStatisticsSkillDamageModel"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::ChatMessageModel>>>("list of ChatMessageModel"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::FragmentDonatorModel>>>("list of FragmentDonatorModel"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::FragmentRequestModel>>>("list of FragmentRequestModel"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>>("list of GuildInviteToPlayerModel"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::GuildMemberModel>>>("list of GuildMemberModel"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>>>("list of PlayerRequestToGuildModel"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::GuildRaidPlayerContributionModel>>>("list of GuildRaidPlayerContributionModel"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::GuildModel>>>("list of GuildModel"),
        Row<Wire::List<std::int32_t>>("list of 32-bit integers"),
        Row<Wire::List<std::shared_ptr<POCO::WeightedChance>>>("list of WeightedChance"),
        Row<Wire::List<std::shared_ptr<POCO::LootTableByClassRaceCombination>>>("list of LootTableByClassRaceCombination"),
        Row<Wire::List<std::shared_ptr<POCO::LootReward>>>("list of LootReward"),
        Row<Wire::List<std::shared_ptr<POCO::Item>>>("list of Item"),
        Row<Wire::List<std::shared_ptr<POCO::Fragment>>>("list of Fragment"),
        Row<Wire::List<std::shared_ptr<POCO::Mineral>>>("list of Mineral"),
        Row<Wire::List<std::shared_ptr<POCO::MineralFragment>>>("list of MineralFragment"),
        Row<Wire::List<std::shared_ptr<POCO::Country>>>("list of Country"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::FormationBuff>>>("list of FormationBuff"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::FormationCell>>>("list of FormationCell"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>>>("list of Formation"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::Buff>>>("list of Buff"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>>("list of UpgradeBox"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>>>("list of Minion"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::TimedChest>>>("list of TimedChest"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::MinionAtCell>>>("list of MinionAtCell"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::EquippedFormation>>>("list of EquippedFormation"),
        Row<Wire::List<POCO::Multiplayer::Tutorial>>("list of Tutorial"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::MultiplayerShopEvent>>>("list of MultiplayerShopEvent"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::Opponent>>>("list of Opponent"),
        Row<Wire::List<std::shared_ptr<POCO::Offer::OfferBoughtData>>>("list of OfferBoughtData"),
        Row<Wire::List<std::shared_ptr<POCO::OneSignal::OneSignalTagItem>>>("list of OneSignalTagItem"),
        Row<Wire::List<Wire::Dictionary<std::string, Wire::Text>>>("list of dictionaries of text to text"),
        Row<Wire::List<std::shared_ptr<POCO::PassiveSkill>>>("list of PassiveSkill"),
        Row<Wire::List<std::shared_ptr<POCO::Ranking::LevelRankingPosition>>>("list of LevelRankingPosition"),
        Row<Wire::List<std::shared_ptr<POCO::BossForHire>>>("list of BossForHire"),
        Row<Wire::List<std::shared_ptr<POCO::BoosterReward>>>("list of BoosterReward"),
        Row<Wire::List<std::shared_ptr<POCO::Potion>>>("list of Potion"),
        Row<Wire::List<std::shared_ptr<POCO::Message>>>("list of Message"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::ChestContent>>>("list of ChestContent"),
        Row<Wire::List<std::shared_ptr<POCO::RewardInfo>>>("list of RewardInfo"),
        Row<Wire::List<std::shared_ptr<POCO::BossModel>>>("list of BossModel"),
        Row<Wire::List<std::shared_ptr<POCO::CollectedDailyQuest>>>("list of CollectedDailyQuest"),
        Row<Wire::List<std::shared_ptr<POCO::HardCurrencyPack>>>("list of HardCurrencyPack"),
        Row<Wire::List<std::shared_ptr<POCO::OneSignal::OneSignalNotificationModel>>>("list of OneSignalNotificationModel"),
        Row<Wire::List<std::shared_ptr<POCO::Player::BossForHire::BossForHireRewardModel>>>("list of BossForHireRewardModel"),
        Row<Wire::List<std::shared_ptr<POCO::Player::PlayedLevel>>>("list of PlayedLevel"),
        Row<Wire::List<std::shared_ptr<POCO::PlayerModel>>>("list of PlayerModel"),
        Row<Wire::List<std::shared_ptr<POCO::Experience::ExperienceLevel>>>("list of ExperienceLevel"),
        Row<Wire::List<std::shared_ptr<POCO::LevelConditionInfo>>>("list of LevelConditionInfo"),
        Row<Wire::List<std::shared_ptr<POCO::Ranking::LevelRanking>>>("list of LevelRanking"),
        Row<Wire::Dictionary<POCO::Multiplayer::CachedAction::Arg, std::int32_t>>("dictionary of CachedAction.Arg to 32-bit integer"),
        Row<Wire::Dictionary<std::string, Wire::Text>>("dictionary of text to text"),
        Row<Wire::Dictionary<Wire::PrimitiveValue, Wire::PrimitiveValue>>("dictionary of untyped to untyped"),
        Row<Wire::Dictionary<std::int32_t, Wire::Text>>("dictionary of 32-bit integer to text"),
        Row<std::pair<Wire::Text, Wire::Text>>("key-value pair of text and text"),
        Row<POCO::EquipmentSource>("enumeration EquipmentSource"),
        Row<POCO::CurrencyType>("enumeration CurrencyType"),
        Row<POCO::Offer::OfferType>("enumeration OfferType"),
        Row<POCO::Offer::OfferAvailabilityType>("enumeration OfferAvailabilityType"),
        Row<Platform::DateTimeKind>("enumeration DateTimeKind"),
        Row<POCO::Multiplayer::Rarity>("enumeration Rarity"),
        Row<POCO::Guild::GuildMessageType>("enumeration GuildMessageType"),
        Row<POCO::Guild::GuildPrivilege>("enumeration GuildPrivilege"),
        Row<POCO::EquipmentTier>("enumeration EquipmentTier"),
        Row<POCO::EquipmentElement>("enumeration EquipmentElement"),
        Row<POCO::UnitRace>("enumeration UnitRace"),
        Row<POCO::UnitClassNew>("enumeration UnitClassNew"),
        Row<POCO::Misc::AchievementType>("enumeration AchievementType"),
        Row<POCO::ItemRarity>("enumeration ItemRarity"),
        Row<POCO::Multiplayer::MinionStat>("enumeration MinionStat"),
        Row<POCO::Multiplayer::MinionArchetype>("enumeration MinionArchetype"),
        Row<POCO::Multiplayer::CachedAction::Type>("enumeration CachedAction.Type"),
        Row<POCO::Multiplayer::CachedAction::Arg>("enumeration CachedAction.Arg"),
        Row<POCO::Multiplayer::Tutorial>("enumeration Tutorial"),
        Row<POCO::Multiplayer::ShopEventType>("enumeration ShopEventType"),
        Row<POCO::OneSignal::OneSignalNotificationType>("enumeration OneSignalNotificationType"),
        Row<POCO::DailyQuestRequirement>("enumeration DailyQuestRequirement"),
        Row<POCO::DailyQuestType>("enumeration DailyQuestType"),
        Row<POCO::UnitController>("enumeration UnitController"),
        Row<POCO::UnitSpec>("enumeration UnitSpec"),
        Row<POCO::UnitSpecial>("enumeration UnitSpecial"),
        Row<POCO::Misc::TimedEventType>("enumeration TimedEventType"),
        Row<Platform::DayOfWeek>("enumeration DayOfWeek"),
        Row<POCO::PowerUpType>("enumeration PowerUpType"),
        Row<POCO::Server::ServerStatus>("enumeration ServerStatus"),
        Row<POCO::AccountLinkDeviceCode>("record AccountLinkDeviceCode"),
        Row<POCO::AccountLinkModel>("record AccountLinkModel"),
        Row<POCO::HardCurrencyPack>("record HardCurrencyPack"),
        Row<POCO::SoftCurrencyPack>("record SoftCurrencyPack"),
        Row<POCO::DynamicBooster>("record DynamicBooster"),
        Row<POCO::Potion>("record Potion"),
        Row<POCO::SerializedDateTime>("record SerializedDateTime"),
        Row<POCO::Offer::OfferTimeSpan>("record OfferTimeSpan"),
        Row<POCO::Offer::OfferCurrencyRewardConfig>("record OfferCurrencyRewardConfig"),
        Row<POCO::Offer::OfferRewardQuantityConfig>("record OfferRewardQuantityConfig"),
        Row<POCO::Offer::OfferItemRewardConfig>("record OfferItemRewardConfig"),
        Row<POCO::Offer::OfferFragmentRewardConfig>("record OfferFragmentRewardConfig"),
        Row<POCO::Offer::OfferLootRewardConfig>("record OfferLootRewardConfig"),
        Row<POCO::Multiplayer::ConfigByRarity>("record ConfigByRarity"),
        Row<POCO::Multiplayer::MinionSkin>("record MinionSkin"),
        Row<POCO::Multiplayer::ChestLootByRarity>("record ChestLootByRarity"),
        Row<POCO::Multiplayer::OfferChest>("record OfferChest"),
        Row<POCO::Offer::OfferRewardConfig>("record OfferRewardConfig"),
        Row<POCO::Offer::OfferConfig>("record OfferConfig"),
        Row<POCO::DynamicShop::DynamicShopEvent>("record DynamicShopEvent"),
        Row<POCO::DynamicShop::DynamicShopConfiguration>("record DynamicShopConfiguration"),
        Row<POCO::Experience::ExperienceLevel>("record ExperienceLevel"),
        Row<POCO::Feedback::FeedbackRewardsModel>("record FeedbackRewardsModel"),
        Row<POCO::Feedback::FeedbackMessageModel>("record FeedbackMessageModel"),
        Row<POCO::Feedback::FeedbackModel>("record FeedbackModel"),
        Row<POCO::Feedback::FeedbackModelList>("record FeedbackModelList"),
        Row<POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>("record GameplayStatisticsSkillDamageModel"),
        Row<POCO::GameplayStatistics::GameplayStatisticsModel>("record GameplayStatisticsModel"),
        Row<POCO::Guild::ChatMessageModel>("record ChatMessageModel"),
        Row<POCO::Guild::ChatMessageModelList>("record ChatMessageModelList"),
        Row<POCO::Guild::FragmentDonatorModel>("record FragmentDonatorModel"),
        Row<POCO::Guild::FragmentRequestModel>("record FragmentRequestModel"),
        Row<POCO::Guild::FragmentRequestModelList>("record FragmentRequestModelList"),
        Row<POCO::Guild::GuildInviteToPlayerModel>("record GuildInviteToPlayerModel"),
        Row<POCO::Guild::GuildInviteToPlayerModelList>("record GuildInviteToPlayerModelList"),
        Row<POCO::Guild::GuildMemberModel>("record GuildMemberModel"),
        Row<POCO::Guild::PlayerRequestToGuildModel>("record PlayerRequestToGuildModel"),
        Row<POCO::Guild::GuildRaidPlayerContributionModel>("record GuildRaidPlayerContributionModel"),
        Row<POCO::Guild::GuildRaidModel>("record GuildRaidModel"),
        Row<POCO::Guild::GuildModel>("record GuildModel"),
        Row<POCO::Guild::GuildModelList>("record GuildModelList"),
        Row<POCO::Guild::MessageOfTheDayModel>("record MessageOfTheDayModel"),
        Row<POCO::Guild::PlayerRequestToGuildModelList>("record PlayerRequestToGuildModelList"),
        Row<POCO::Guild::GuildRaidAndRankingModel>("record GuildRaidAndRankingModel"),
        Row<POCO::MineralFragment>("record MineralFragment"),
        Row<POCO::Boss::TemporaryBoostModel>("record TemporaryBoostModel"),
        Row<POCO::MineralFragmentDate>("record MineralFragmentDate"),
        Row<POCO::RewardQuantityConfig>("record RewardQuantityConfig"),
        Row<POCO::WeightedChance>("record WeightedChance"),
        Row<POCO::RewardDropQuantityChance>("record RewardDropQuantityChance"),
        Row<POCO::ExtraClassConfig>("record ExtraClassConfig"),
        Row<POCO::StaticBooster>("record StaticBooster"),
        Row<POCO::StaticShopBooster>("record StaticShopBooster"),
        Row<POCO::ClassRaceCombination>("record ClassRaceCombination"),
        Row<POCO::LootTable>("record LootTable"),
        Row<POCO::LootTableByClassRaceCombination>("record LootTableByClassRaceCombination"),
        Row<POCO::LevelLootConfig>("record LevelLootConfig"),
        Row<POCO::LootReward>("record LootReward"),
        Row<POCO::LootRewards>("record LootRewards"),
        Row<POCO::RewardBonuses>("record RewardBonuses"),
        Row<POCO::FragmentLootProbablity>("record FragmentLootProbablity"),
        Row<POCO::Achievement>("record Achievement"),
        Row<POCO::Misc::BoolReturnPackage>("record BoolReturnPackage"),
        Row<POCO::Item>("record Item"),
        Row<POCO::Fragment>("record Fragment"),
        Row<POCO::Mineral>("record Mineral"),
        Row<POCO::BoosterReward>("record BoosterReward"),
        Row<POCO::Country>("record Country"),
        Row<POCO::GeographicLocation>("record GeographicLocation"),
        Row<POCO::Misc::IntReturnPackage>("record IntReturnPackage"),
        Row<POCO::Misc::ReturnPackage>("record ReturnPackage"),
        Row<POCO::Multiplayer::BuyCoinsResult>("record BuyCoinsResult"),
        Row<POCO::Multiplayer::Buff>("record Buff"),
        Row<POCO::Multiplayer::CachedAction>("record CachedAction"),
        Row<POCO::Multiplayer::ChampionshipChest>("record ChampionshipChest"),
        Row<POCO::Multiplayer::FormationBuff>("record FormationBuff"),
        Row<POCO::Multiplayer::FormationCell>("record FormationCell"),
        Row<POCO::Multiplayer::Formation>("record Formation"),
        Row<POCO::Multiplayer::UpgradeBox>("record UpgradeBox"),
        Row<POCO::Multiplayer::Minion>("record Minion"),
        Row<POCO::Multiplayer::ChestContent>("record ChestContent"),
        Row<POCO::Multiplayer::TimedChest>("record TimedChest"),
        Row<POCO::Multiplayer::MinionAtCell>("record MinionAtCell"),
        Row<POCO::Multiplayer::EquippedFormation>("record EquippedFormation"),
        Row<POCO::Multiplayer::MultiplayerShopEvent>("record MultiplayerShopEvent"),
        Row<POCO::Multiplayer::MultiplayerData>("record MultiplayerData"),
        Row<POCO::Multiplayer::ResetResult>("record ResetResult"),
        Row<POCO::Multiplayer::CoinsPack>("record CoinsPack"),
        Row<POCO::Multiplayer::EndGameChampionshipResult>("record EndGameChampionshipResult"),
        Row<POCO::Multiplayer::EndGameResult>("record EndGameResult"),
        Row<POCO::Multiplayer::Opponent>("record Opponent"),
        Row<POCO::Multiplayer::OpponentList>("record OpponentList"),
        Row<POCO::Multiplayer::ShopCage>("record ShopCage"),
        Row<POCO::Offer::OfferTriggersData>("record OfferTriggersData"),
        Row<POCO::Offer::OfferBoughtData>("record OfferBoughtData"),
        Row<POCO::Offer::OfferData>("record OfferData"),
        Row<POCO::OneSignal::OneSignalTagItem>("record OneSignalTagItem"),
        Row<POCO::OneSignal::OneSignalCreateNotificationModel>("record OneSignalCreateNotificationModel"),
        Row<POCO::OneSignal::OneSignalNotificationModel>("record OneSignalNotificationModel"),
        Row<POCO::Player::BossForHire::BossForHireRewardModel>("record BossForHireRewardModel"),
        Row<POCO::ActiveSkill>("record ActiveSkill"),
        Row<POCO::ActiveSkillInfo>("record ActiveSkillInfo"),
        Row<POCO::PassiveSkill>("record PassiveSkill"),
        Row<POCO::Ranking::LevelRankingPosition>("record LevelRankingPosition"),
        Row<POCO::BossForHire>("record BossForHire"),
        Row<POCO::Boss::BossForHireList>("record BossForHireList"),
        Row<POCO::BossModel>("record BossModel"),
        Row<POCO::CollectedDailyQuest>("record CollectedDailyQuest"),
        Row<POCO::Message>("record Message"),
        Row<POCO::RewardInfo>("record RewardInfo"),
        Row<POCO::DailyLoginRewardBundle>("record DailyLoginRewardBundle"),
        Row<POCO::DailyQuestModel>("record DailyQuestModel"),
        Row<POCO::UnitType>("record UnitType"),
        Row<POCO::EquipmentInfo>("record EquipmentInfo"),
        Row<POCO::EventModel>("record EventModel"),
        Row<POCO::FailedLevelReward>("record FailedLevelReward"),
        Row<POCO::Player::Boss::GuildSkillInfo>("record GuildSkillInfo"),
        Row<POCO::Player::GuildSkillDataModel>("record GuildSkillDataModel"),
        Row<POCO::Player::LevelPlayedInfoModel>("record LevelPlayedInfoModel"),
        Row<POCO::Player::PlayedLevel>("record PlayedLevel"),
        Row<POCO::Player::LootInfoModel>("record LootInfoModel"),
        Row<POCO::OverloadedItems>("record OverloadedItems"),
        Row<POCO::Guild::PlayerGuildModel>("record PlayerGuildModel"),
        Row<POCO::VIP::VipData>("record VipData"),
        Row<POCO::PlayerModel>("record PlayerModel"),
        Row<POCO::PlayerModelList>("record PlayerModelList"),
        Row<POCO::FriendBonusModel>("record FriendBonusModel"),
        Row<POCO::FriendModel>("record FriendModel"),
        Row<POCO::GameConfiguration>("record GameConfiguration"),
        Row<POCO::ItemsPack>("record ItemsPack"),
        Row<POCO::LevelConditionInfo>("record LevelConditionInfo"),
        Row<POCO::LevelInfo>("record LevelInfo"),
        Row<POCO::Loot>("record Loot"),
        Row<POCO::NewsAchievementUnlockedParameterModel>("record NewsAchievementUnlockedParameterModel"),
        Row<POCO::NewsFragmentRequestParameterModel>("record NewsFragmentRequestParameterModel"),
        Row<POCO::NewsModel>("record NewsModel"),
        Row<POCO::PowerUp>("record PowerUp"),
        Row<POCO::Player::RetrieveFriendsAndRequests>("record RetrieveFriendsAndRequests"),
        Row<POCO::Playthrough::MonthlyStartDateConfig>("record MonthlyStartDateConfig"),
        Row<POCO::Playthrough::MonthlyDurationConfig>("record MonthlyDurationConfig"),
        Row<POCO::Playthrough::MonthlyConfig>("record MonthlyConfig"),
        Row<POCO::Playthrough::PlaythroughConfig>("record PlaythroughConfig"),
        Row<POCO::ProxyResult>("record ProxyResult"),
        Row<POCO::Ranking::LevelRanking>("record LevelRanking"),
        Row<POCO::Ranking::LevelRankingList>("record LevelRankingList"),
        Row<POCO::Ranking::LevelRankingReward>("record LevelRankingReward"),
        Row<POCO::ReplaceNameModel>("record ReplaceNameModel"),
        Row<POCO::Server::ServerStatusModel>("record ServerStatusModel"),
        Row<POCO::Offer::OfferCollection>("record OfferCollection"),
        Row<POCO::VIP::VipRecurrentRewardBundle>("record VipRecurrentRewardBundle"),
        Row<POCO::VIP::VipPermanentRewardBundle>("record VipPermanentRewardBundle"),
        Row<POCO::VIP::VipTierConfig>("record VipTierConfig"),
        Row<POCO::VIP::VipConfig>("record VipConfig"),
    };
    // Takes the table of this resolver alone, not the composite one, so a type that only another
    // resolver knows does not count as present. The total is 11 + 56 + 4 + 1 + 30 + 153 = 255.
    // When a type is added, its row goes into the list and this number rises by one; changing only
    // one of the two fails the length check at the start of ExpectTable.
    ExpectTable(POCO::MessagePackGenerate::Resolvers::POCOMessagePackGenerate::Instance().Table(), rows, 255);
}

// Covers the types needed for requests: 38 lists, 2 dictionaries, 23 enumerations, 49 shared
// records from POCO and 147 request records, 259 rows together. Many types, such as Item, Potion
// and PlayerModel, are also in the server table, and the repeat is intended: each table is checked
// on its own, and the duplicate check starts afresh for each call. Others, such as
// AccountLinkType, BoostType and LuckyCharmRefillMode, are listed only here.
// SingleBossForPvpRequest is the one record held by value in its list; wrapping it in shared_ptr
// like its neighbours would ask for a different type.
TEST(ResolverTables, RequestRecordTableHoldsTheListedRows) {
    // Collections, enumerations, the shared server records and the request records, in the order they are listed.
    const std::vector<ListedRow> rows = {
        Row<Wire::List<std::int32_t>>("List<int>"),
        Row<Wire::List<std::shared_ptr<POCO::HardCurrencyPack>>>("List<HardCurrencyPack>"),
        Row<Wire::List<std::shared_ptr<POCO::Offer::OfferBoughtData>>>("List<OfferBoughtData>"),
        Row<Wire::List<std::shared_ptr<POCO::Item>>>("List<Item>"),
        Row<Wire::List<std::shared_ptr<POCO::PassiveSkill>>>("List<PassiveSkill>"),
        Row<Wire::List<std::shared_ptr<POCO::Ranking::LevelRankingPosition>>>("List<LevelRankingPosition>"),
        Row<Wire::List<std::shared_ptr<POCO::BossModel>>>("List<BossModel>"),
        Row<Wire::List<std::shared_ptr<POCO::Fragment>>>("List<Fragment>"),
        Row<Wire::List<std::shared_ptr<POCO::Mineral>>>("List<Mineral>"),
        Row<Wire::List<std::shared_ptr<POCO::Potion>>>("List<Potion>"),
        Row<Wire::List<std::shared_ptr<POCO::MineralFragment>>>("List<MineralFragment>"),
        Row<Wire::List<std::shared_ptr<POCO::BoosterReward>>>("List<BoosterReward>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::FormationBuff>>>("List<FormationBuff>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::FormationCell>>>("List<FormationCell>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::Formation>>>("List<Formation>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::Buff>>>("List<Buff>"),
        Row<Wire::List<Wire::Text>>("List<string>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>>>("List<UpgradeBox>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::Minion>>>("List<Minion>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::MinionSkin>>>("List<MinionSkin>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::ChestContent>>>("List<ChestContent>"),
        Row<Wire::List<std::shared_ptr<POCO::Message>>>("List<Message>"),
        Row<Wire::List<std::shared_ptr<POCO::CollectedDailyQuest>>>("List<CollectedDailyQuest>"),
        Row<Wire::List<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>>("List<GuildInviteToPlayerModel>"),
        Row<Wire::List<std::shared_ptr<POCO::OneSignal::OneSignalNotificationModel>>>("List<OneSignalNotificationModel>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::TimedChest>>>("List<TimedChest>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::MinionAtCell>>>("List<MinionAtCell>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::EquippedFormation>>>("List<EquippedFormation>"),
        Row<Wire::List<POCO::Multiplayer::Tutorial>>("List<Tutorial>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::MultiplayerShopEvent>>>("List<MultiplayerShopEvent>"),
        Row<Wire::List<std::shared_ptr<POCO::Player::BossForHire::BossForHireRewardModel>>>("List<BossForHireRewardModel>"),
        Row<Wire::List<std::shared_ptr<POCO::Player::PlayedLevel>>>("List<PlayedLevel>"),
        Row<Wire::List<std::shared_ptr<POCO::PlayerModel>>>("List<PlayerModel>"),
        Row<Wire::List<std::shared_ptr<POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>>>("List<GameplayStatisticsSkillDamageModel>"),
        Row<Wire::Dictionary<std::int32_t, Wire::Text>>("Dictionary<int, string>"),
        Row<Wire::Dictionary<POCO::Multiplayer::CachedAction::Arg, std::int32_t>>("Dictionary<CachedAction.Arg, int>"),
        Row<Wire::List<std::shared_ptr<TO::GameplayStatistics::GameplayStatisticsTO>>>("List<GameplayStatisticsTO>"),
        Row<Wire::List<TO::Hacks::SingleBossForPvpRequest>>("List<SingleBossForPvpRequest>"),
        Row<Wire::List<std::shared_ptr<POCO::ReplaceNameModel>>>("List<ReplaceNameModel>"),
        Row<Wire::List<std::shared_ptr<POCO::Multiplayer::CachedAction>>>("List<CachedAction>"),
        Row<POCO::AccountLinkType>("POCO.AccountLinkType"),
        Row<POCO::UnitController>("POCO.UnitController"),
        Row<POCO::UnitRace>("POCO.UnitRace"),
        Row<POCO::UnitClassNew>("POCO.UnitClassNew"),
        Row<POCO::UnitSpec>("POCO.UnitSpec"),
        Row<POCO::UnitSpecial>("POCO.UnitSpecial"),
        Row<POCO::ItemRarity>("POCO.ItemRarity"),
        Row<POCO::EquipmentTier>("POCO.EquipmentTier"),
        Row<POCO::EquipmentSource>("POCO.EquipmentSource"),
        Row<POCO::EquipmentElement>("POCO.EquipmentElement"),
        Row<POCO::Multiplayer::Rarity>("POCO.Multiplayer.Rarity"),
        Row<POCO::Multiplayer::MinionStat>("POCO.Multiplayer.MinionStat"),
        Row<POCO::Multiplayer::MinionArchetype>("POCO.Multiplayer.MinionArchetype"),
        Row<POCO::DailyQuestRequirement>("POCO.DailyQuestRequirement"),
        Row<POCO::DailyQuestType>("POCO.DailyQuestType"),
        Row<POCO::OneSignal::OneSignalNotificationType>("POCO.OneSignal.OneSignalNotificationType"),
        Row<POCO::Multiplayer::Tutorial>("POCO.Multiplayer.Tutorial"),
        Row<POCO::Multiplayer::ShopEventType>("POCO.Multiplayer.ShopEventType"),
        Row<Platform::DateTimeKind>("the date-time kind"),
        Row<POCO::Multiplayer::CachedAction::Type>("POCO.Multiplayer.CachedAction.Type"),
        Row<POCO::Multiplayer::CachedAction::Arg>("POCO.Multiplayer.CachedAction.Arg"),
        Row<POCO::Boss::BoostType>("POCO.Boss.BoostType"),
        Row<POCO::VIP::LuckyCharmRefillMode>("POCO.VIP.LuckyCharmRefillMode"),
        Row<POCO::UnitType>("UnitType"),
        Row<POCO::PassiveSkill>("PassiveSkill"),
        Row<POCO::Boss::TemporaryBoostModel>("TemporaryBoostModel"),
        Row<POCO::BossModel>("BossModel"),
        Row<POCO::Player::GuildSkillDataModel>("GuildSkillDataModel"),
        Row<POCO::Item>("Item"),
        Row<POCO::Fragment>("Fragment"),
        Row<POCO::Mineral>("Mineral"),
        Row<POCO::Potion>("Potion"),
        Row<POCO::OverloadedItems>("OverloadedItems"),
        Row<POCO::MineralFragment>("MineralFragment"),
        Row<POCO::Player::LootInfoModel>("LootInfoModel"),
        Row<POCO::Ranking::LevelRankingPosition>("LevelRankingPosition"),
        Row<POCO::FailedLevelReward>("FailedLevelReward"),
        Row<POCO::Player::LevelPlayedInfoModel>("LevelPlayedInfoModel"),
        Row<POCO::Player::PlayedLevel>("PlayedLevel"),
        Row<POCO::RewardInfo>("RewardInfo"),
        Row<POCO::Multiplayer::FormationBuff>("FormationBuff"),
        Row<POCO::Multiplayer::FormationCell>("FormationCell"),
        Row<POCO::Multiplayer::Formation>("Formation"),
        Row<POCO::Multiplayer::Buff>("Buff"),
        Row<POCO::Multiplayer::UpgradeBox>("UpgradeBox"),
        Row<POCO::Multiplayer::Minion>("Minion"),
        Row<POCO::Multiplayer::MinionSkin>("MinionSkin"),
        Row<POCO::Multiplayer::ChestContent>("ChestContent"),
        Row<POCO::Multiplayer::TimedChest>("TimedChest"),
        Row<POCO::Multiplayer::MinionAtCell>("MinionAtCell"),
        Row<POCO::Multiplayer::EquippedFormation>("EquippedFormation"),
        Row<POCO::Multiplayer::MultiplayerData>("MultiplayerData"),
        Row<POCO::Multiplayer::CachedAction>("CachedAction"),
        Row<POCO::Guild::PlayerGuildModel>("PlayerGuildModel"),
        Row<POCO::Guild::GuildInviteToPlayerModel>("GuildInviteToPlayerModel"),
        Row<POCO::Guild::PlayerRequestToGuildModel>("PlayerRequestToGuildModel"),
        Row<POCO::Message>("Message"),
        Row<POCO::Player::BossForHire::BossForHireRewardModel>("BossForHireRewardModel"),
        Row<POCO::BoosterReward>("BoosterReward"),
        Row<POCO::Multiplayer::MultiplayerShopEvent>("MultiplayerShopEvent"),
        Row<POCO::HardCurrencyPack>("HardCurrencyPack"),
        Row<POCO::Offer::OfferTriggersData>("OfferTriggersData"),
        Row<POCO::Offer::OfferData>("OfferData"),
        Row<POCO::VIP::VipData>("VipData"),
        Row<POCO::Offer::OfferBoughtData>("OfferBoughtData"),
        Row<POCO::CollectedDailyQuest>("CollectedDailyQuest"),
        Row<POCO::OneSignal::OneSignalNotificationModel>("OneSignalNotificationModel"),
        Row<POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>("GameplayStatisticsSkillDamageModel"),
        Row<POCO::SerializedDateTime>("SerializedDateTime"),
        Row<POCO::PlayerModel>("PlayerModel"),
        Row<POCO::PlayerModelList>("PlayerModelList"),
        Row<POCO::ReplaceNameModel>("ReplaceNameModel"),
        Row<TO::Bosses::AddBossTO>("AddBossTO"),
        Row<TO::Bosses::IncreaseBossRankTO>("IncreaseBossRankTO"),
        Row<TO::Bosses::RemoveBossTO>("RemoveBossTO"),
        Row<TO::Bosses::RenameBossTO>("RenameBossTO"),
        Row<TO::Skills::ActiveSkillTO>("ActiveSkillTO"),
        Row<TO::Skills::EquipRaceSkillTO>("EquipRaceSkillTO"),
        Row<TO::Skills::PassiveSkillTO>("PassiveSkillTO"),
        Row<TO::Skills::ResetSkillsTO>("ResetSkillsTO"),
        Row<TO::Skills::SwitchEquipedRaceSkillsTO>("SwitchEquipedRaceSkillsTO"),
        Row<TO::Skills::SwitchUnlockedActiveSkillsTO>("SwitchUnlockedActiveSkillsTO"),
        Row<TO::Skills::UnlockGuildSkillTO>("UnlockGuildSkillTO"),
        Row<TO::Craft::CraftItemTO>("CraftItemTO"),
        Row<TO::Equipment::EquipItemTO>("EquipItemTO"),
        Row<TO::Equipment::SwitchedEquipedItemTO>("SwitchedEquipedItemTO"),
        Row<TO::Equipment::UnequipItemTO>("UnequipItemTO"),
        Row<TO::Inventory::AddItemToInventoryTO>("AddItemToInventoryTO"),
        Row<TO::Inventory::RemoveItemFromInventoryTO>("RemoveItemFromInventoryTO"),
        Row<TO::Inventory::SellItemsFromEquipmentTO>("SellItemsFromEquipmentTO"),
        Row<TO::Inventory::SellItemsFromInventoryAndEquipmentTO>("SellItemsFromInventoryAndEquipmentTO"),
        Row<TO::Inventory::SellItemsFromInventoryTO>("SellItemsFromInventoryTO"),
        Row<TO::Inventory::SwitchItemPositionTO>("SwitchItemPositionTO"),
        Row<TO::Inventory::SwitchItemsPositionTO>("SwitchItemsPositionTO"),
        Row<TO::Potions::BuyPotionTO>("BuyPotionTO"),
        Row<TO::Potions::BuyTemporaryBoostTO>("BuyTemporaryBoostTO"),
        Row<TO::Potions::DecrementPotionTO>("DecrementPotionTO"),
        Row<TO::Potions::IncrementPotionTO>("IncrementPotionTO"),
        Row<TO::Energy::EnergyTO>("EnergyTO"),
        Row<TO::Energy::FillEnergyTO>("FillEnergyTO"),
        Row<TO::Level::HandleOverloadedItemTO>("HandleOverloadedItemTO"),
        Row<TO::Level::LevelCompleteTO>("LevelCompleteTO"),
        Row<TO::Level::LootForReviveTO>("LootForReviveTO"),
        Row<TO::Level::LevelFailedTO>("LevelFailedTO"),
        Row<TO::Level::OpenLevelTO>("OpenLevelTO"),
        Row<TO::Level::QuitLevelTO>("QuitLevelTO"),
        Row<TO::Level::ReplayLevelTO>("ReplayLevelTO"),
        Row<TO::Level::RetryLevelTO>("RetryLevelTO"),
        Row<TO::Level::ReviveLevelTO>("ReviveLevelTO"),
        Row<TO::Raid::RaidTO>("RaidTO"),
        Row<TO::Raid::RaidWithoutItemsTO>("RaidWithoutItemsTO"),
        Row<TO::Ranking::LevelRankingTO>("LevelRankingTO"),
        Row<TO::WallOfFame::RetrieveFastestByRaidIdTO>("RetrieveFastestByRaidIdTO"),
        Row<TO::Multiplayer::GameResultTO>("GameResultTO"),
        Row<TO::Multiplayer::CachedActionsTO>("CachedActionsTO"),
        Row<TO::Multiplayer::StartGameTO>("StartGameTO"),
        Row<TO::Multiplayer::TimedChestTO>("TimedChestTO"),
        Row<TO::Multiplayer::TutorialTO>("TutorialTO"),
        Row<TO::Multiplayer::UpgradeBoxTO>("UpgradeBoxTO"),
        Row<TO::CreateGuild::CreateGuildTO>("CreateGuildTO"),
        Row<TO::Guild::InviteAndRequest::AcceptGuildInviteTO>("AcceptGuildInviteTO"),
        Row<TO::Guild::InviteAndRequest::AcceptPlayerRequestTO>("AcceptPlayerRequestTO"),
        Row<TO::Guild::InviteAndRequest::CreateGuildInviteTO>("CreateGuildInviteTO"),
        Row<TO::Guild::InviteAndRequest::CreatePlayerRequestTO>("CreatePlayerRequestTO"),
        Row<TO::Guild::InviteAndRequest::DenyGuildInviteTO>("DenyGuildInviteTO"),
        Row<TO::Guild::InviteAndRequest::DenyPlayerRequestTO>("DenyPlayerRequestTO"),
        Row<TO::Guild::InviteAndRequest::RemoveGuildInviteTO>("RemoveGuildInviteTO"),
        Row<TO::Guild::InviteAndRequest::RetrieveGuildInviteTO>("RetrieveGuildInviteTO"),
        Row<TO::Guild::InviteAndRequest::RetrievePlayerRequestTO>("RetrievePlayerRequestTO"),
        Row<TO::Guild::Player::AddGuildPlayerTO>("AddGuildPlayerTO"),
        Row<TO::Guild::Player::DemoteFromAdmTO>("DemoteFromAdmTO"),
        Row<TO::Guild::Player::PromoteToGuildAdmTO>("PromoteToGuildAdmTO"),
        Row<TO::Guild::Player::RemoveGuildPlayerTO>("RemoveGuildPlayerTO"),
        Row<TO::Guild::Player::LeaveGuildTO>("LeaveGuildTO"),
        Row<TO::Guild::Retrieve::RetrieveGuildByIdTO>("RetrieveGuildByIdTO"),
        Row<TO::Guild::SearchRecommendedTO>("SearchRecommendedTO"),
        Row<TO::Guild::Update::UpdateGuildBasicInfoTO>("UpdateGuildBasicInfoTO"),
        Row<TO::Guild::Update::UpdateGuildCountryTO>("UpdateGuildCountryTO"),
        Row<TO::Guild::Update::UpdateGuildOwnerTO>("UpdateGuildOwnerTO"),
        Row<TO::Guild::Update::UpdateGuildAvatarTO>("UpdateGuildAvatarTO"),
        Row<TO::Guild::Update::UpdateGuildDescriptionTO>("UpdateGuildDescriptionTO"),
        Row<TO::Guild::Update::UpdateGuildIsOpenTO>("UpdateGuildIsOpenTO"),
        Row<TO::Guild::Update::UpdateGuildMinLevelTO>("UpdateGuildMinLevelTO"),
        Row<TO::Guild::Update::UpdateGuildNameTO>("UpdateGuildNameTO"),
        Row<TO::Guild::RetrieveRequestTO>("RetrieveRequestTO"),
        Row<TO::Guild::DonatoToFragmentRequestTO>("DonatoToFragmentRequestTO"),
        Row<TO::Guild::AddFragmentRequestTO>("AddFragmentRequestTO"),
        Row<TO::RetrieveMessageOfTheDayTO>("RetrieveMessageOfTheDayTO"),
        Row<TO::Guild::Message::RetrieveGuildMessageTO>("RetrieveGuildMessageTO"),
        Row<TO::Guild::Message::AddGuildMessageTO>("AddGuildMessageTO"),
        Row<TO::Guild::Message::UpdateMessageOfTheDayTO>("UpdateMessageOfTheDayTO"),
        Row<TO::Guild::Raid::CollectGuildRaidLootTO>("CollectGuildRaidLootTO"),
        Row<TO::Guild::Raid::FinishPlayGuildRaidTO>("FinishPlayGuildRaidTO"),
        Row<TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO>("RetrieveGuildRaidGlobalRankingTO"),
        Row<TO::Guild::Raid::RetrieveGuildRaidTO>("RetrieveGuildRaidTO"),
        Row<TO::Guild::Raid::StartPlayGuildRaidTO>("StartPlayGuildRaidTO"),
        Row<TO::BossForHire::BossForHireFeedbackTO>("BossForHireFeedbackTO"),
        Row<TO::BossForHire::CollectBossForHireReward>("CollectBossForHireReward"),
        Row<TO::BossForHire::RetrieveBossesForHireTO>("RetrieveBossesForHireTO"),
        Row<Corvane::Network::TO::Feedback::FeedbackTO>("FeedbackTO"),
        Row<TO::Friends::AcceptFriendRequestTO>("AcceptFriendRequestTO"),
        Row<TO::Friends::AddFacebookFriendsTO>("AddFacebookFriendsTO"),
        Row<TO::Friends::RefuseFriendRequestTO>("RefuseFriendRequestTO"),
        Row<TO::Friends::SendFriendRequestTO>("SendFriendRequestTO"),
        Row<TO::Friends::RemoveFriendTO>("RemoveFriendTO"),
        Row<TO::Messages::CollectMessageTO>("CollectMessageTO"),
        Row<TO::Messages::DeleteMessageTO>("DeleteMessageTO"),
        Row<TO::Messages::SendMessageTO>("SendMessageTO"),
        Row<TO::NewsTO>("NewsTO"),
        Row<TO::Booster::BuyBoosterTO>("BuyBoosterTO"),
        Row<TO::Currencies::BuySoftCurrencyTO>("BuySoftCurrencyTO"),
        Row<TO::ItemPack::BuyItemPackTO>("BuyItemPackTO"),
        Row<TO::Multiplayer::BuyCageTO>("BuyCageTO"),
        Row<TO::Multiplayer::BuyCoinsTO>("BuyCoinsTO"),
        Row<TO::Multiplayer::CoinsPackTO>("CoinsPackTO"),
        Row<TO::ShopEvent::BuyTicketTO>("BuyTicketTO"),
        Row<TO::ShopEvent::ShopEventTO>("ShopEventTO"),
        Row<TO::VideoReward::CollectVideoRewardTO>("CollectVideoRewardTO"),
        Row<TO::VIP::RefillLuckyCharmTO>("RefillLuckyCharmTO"),
        Row<TO::Achievements::CollectAchievementTO>("CollectAchievementTO"),
        Row<TO::Achievements::UnlockAchievementTO>("UnlockAchievementTO"),
        Row<TO::DailyLoginReward::CollectDailyLoginRewardTO>("CollectDailyLoginRewardTO"),
        Row<TO::DailyQuests::CollectDailyQuestTO>("CollectDailyQuestTO"),
        Row<TO::DailyQuests::UpdateDailyQuestTO>("UpdateDailyQuestTO"),
        Row<TO::GameplayStatistics::GameplayStatisticsTO>("GameplayStatisticsTO"),
        Row<TO::GameplayStatistics::CreateGameplayStatisticsTO>("CreateGameplayStatisticsTO"),
        Row<TO::OneSignal::CancelPushNotificationTO>("CancelPushNotificationTO"),
        Row<TO::OneSignal::CreatePushNotificationTO>("CreatePushNotificationTO"),
        Row<TO::OneSignal::UpdateOneSignalPlayerIdTO>("UpdateOneSignalPlayerIdTO"),
        Row<TO::Tutorials::FinishBossForHireTutorialTO>("FinishBossForHireTutorialTO"),
        Row<TO::Tutorials::FinishCastingTutorialTO>("FinishCastingTutorialTO"),
        Row<TO::Tutorials::FinishClassSkillTutorialTO>("FinishClassSkillTutorialTO"),
        Row<TO::Tutorials::FinishInventoryTutorialTO>("FinishInventoryTutorialTO"),
        Row<TO::Tutorials::FinishQuestTutorialTO>("FinishQuestTutorialTO"),
        Row<TO::Tutorials::FinishRaidTutorialTO>("FinishRaidTutorialTO"),
        Row<TO::Tutorials::FinishShopTutorialTO>("FinishShopTutorialTO"),
        Row<TO::Bots::SaveBotsTO>("SaveBotsTO"),
        Row<TO::Hacks::SingleBossForPvpRequest>("SingleBossForPvpRequest"),
        Row<TO::Hacks::BossForPvpRequestTO>("BossForPvpRequestTO"),
        Row<TO::Hacks::ClearBossEquipmentTO>("ClearBossEquipmentTO"),
        Row<TO::Hacks::CustomFormationTO>("CustomFormationTO"),
        Row<TO::Hacks::SetBossEvilnessTO>("SetBossEvilnessTO"),
        Row<TO::Hacks::SetBossExperienceTO>("SetBossExperienceTO"),
        Row<TO::Hacks::SetPlayerProgressionTO>("SetPlayerProgressionTO"),
        Row<TO::Migration::SavePlayersMigrationTO>("SavePlayersMigrationTO"),
        Row<TO::AccountLink::AccountLinkTO>("AccountLinkTO"),
        Row<TO::MaintenanceTO>("MaintenanceTO"),
        Row<TO::ProxyTO>("ProxyTO"),
        Row<TO::ScheduleMaintenanceTO>("ScheduleMaintenanceTO"),
        Row<TO::Proxy::ConfigOverrideTO>("ConfigOverrideTO"),
        Row<TO::BasicInformation::UpdateAvatarTO>("UpdateAvatarTO"),
        Row<TO::BasicInformation::UpdateFacebookIdTO>("UpdateFacebookIdTO"),
        Row<TO::BasicInformation::UpdateNameTO>("UpdateNameTO"),
        Row<TO::BasicInformation::UpdateNicknameTO>("UpdateNicknameTO"),
        Row<TO::CreatePlayer::CreateByFacebookReferralTO>("CreateByFacebookReferralTO"),
        Row<TO::CreatePlayer::CreatePlayerTO>("CreatePlayerTO"),
        Row<TO::Language::UpdateLanguageTO>("UpdateLanguageTO"),
        Row<TO::Retrieve::RetrieveByUniqueDeviceIdTO>("RetrieveByUniqueDeviceIdTO"),
        Row<TO::Retrieve::RetrieveTO>("RetrieveTO"),
    };
    // Again the table of a single resolver, here the one for requests, so rows of the server table
    // cannot stand in for one that is absent. The total is 38 + 2 + 23 + 49 + 147 = 259. A new
    // request record raises it by one, and by one more if a list of that record gets a row too, as
    // GameplayStatisticsTO has both.
    ExpectTable(TO::MessagePackGenerate::Resolvers::TOMessagePackGenerate::Instance().Table(), rows, 259);
}
