/*
 * Puts groups of record types through one shared check, ExpectRoundTrips, which takes the types as
 * template arguments and no values. Each TEST covers one area of the records and holds a single
 * call, so the type list is the whole content of a test, and no test here hands anything on to
 * another. Including a record's header exercises nothing by itself; a record is covered here once
 * its type stands in one of the lists. The suite name RecordRoundTrips is shared with the guild
 * and social tests, so a new test needs a name that is not yet taken in that suite.
 */
#include <gtest/gtest.h>

#include "RecordFill.h"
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
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/GuildModelList.h"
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
#include "net/records/quests_stats/Achievement.h"
#include "net/records/quests_stats/CancelPushNotificationTO.h"
#include "net/records/quests_stats/CollectAchievementTO.h"
#include "net/records/quests_stats/CollectDailyLoginRewardTO.h"
#include "net/records/quests_stats/CollectDailyQuestTO.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/quests_stats/CreateGameplayStatisticsTO.h"
#include "net/records/quests_stats/CreatePushNotificationTO.h"
#include "net/records/quests_stats/DailyLoginRewardBundle.h"
#include "net/records/quests_stats/DailyQuestModel.h"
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
#include "net/records/quests_stats/OneSignalTagItem.h"
#include "net/records/quests_stats/UnlockAchievementTO.h"
#include "net/records/quests_stats/UpdateDailyQuestTO.h"
#include "net/records/quests_stats/UpdateOneSignalPlayerIdTO.h"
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
#include "net/records/shop/OfferChest.h"
#include "net/records/shop/ShopCage.h"
#include "net/records/shop/ShopEventTO.h"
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
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "net/records/vip_offers/VipConfig.h"
#include "net/records/vip_offers/VipData.h"
#include "net/records/vip_offers/VipPermanentRewardBundle.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "net/records/vip_offers/VipTierConfig.h"

using namespace RecordTests;

// The shop, offer, quest, statistics and developer records, every member set, written, read back and
// written again: the same bytes. Apart from the guild and social records' so that neither file takes a
// sanitized compiler past 2 GB.
TEST(RecordRoundTrips, Shop) {
    // The types are fixed at compile time, so each needs its full definition from an include
    // above, and a record that is renamed or removed stops the build here instead of failing at
    // run time. A new shop record needs two edits: its header among the includes and its qualified
    // name in this list. Types from POCO and from TO go through the same check and can stand side
    // by side.
    ExpectRoundTrips<POCO::HardCurrencyPack, POCO::SoftCurrencyPack, POCO::DynamicBooster,
                     POCO::Multiplayer::OfferChest, POCO::DynamicShop::DynamicShopEvent, POCO::DynamicShop::DynamicShopConfiguration,
                     POCO::StaticBooster, POCO::StaticShopBooster, POCO::Multiplayer::BuyCoinsResult,
                     POCO::Multiplayer::CoinsPack, POCO::Multiplayer::ShopCage, POCO::ItemsPack,
                     TO::Booster::BuyBoosterTO, TO::Currencies::BuySoftCurrencyTO, TO::ItemPack::BuyItemPackTO,
                     TO::Multiplayer::BuyCageTO, TO::Multiplayer::BuyCoinsTO, TO::Multiplayer::CoinsPackTO,
                     TO::ShopEvent::BuyTicketTO, TO::ShopEvent::ShopEventTO, TO::VideoReward::CollectVideoRewardTO>();
}

// Comparing two written forms finds a member that the reader loses: it comes back at its default,
// and the second writing then differs from the first, provided the value it was filled with is not
// that default. A member that the writer itself leaves out is absent from both forms, so the
// comparison alone cannot show it. Keep this in mind when a member is added to a record that is
// already listed.
TEST(RecordRoundTrips, VipOffers) {
    // VipConfig keeps its tiers as a list of shared pointers to VipTierConfig, and both types
    // stand here. The entry for the tier alone ties a difference in the tier's own members to that
    // type, apart from a difference in how the config writes the list around it. For the same
    // reason, a new record that is only ever used inside another still deserves its own entry.
    ExpectRoundTrips<
        POCO::Offer::OfferTimeSpan, POCO::Offer::OfferCurrencyRewardConfig, POCO::Offer::OfferRewardQuantityConfig,
        POCO::Offer::OfferItemRewardConfig, POCO::Offer::OfferFragmentRewardConfig, POCO::Offer::OfferLootRewardConfig,
        POCO::Offer::OfferRewardConfig, POCO::Offer::OfferConfig, POCO::Offer::OfferTriggersData,
        POCO::Offer::OfferBoughtData, POCO::Offer::OfferData, POCO::VIP::VipData, POCO::Offer::OfferCollection,
        POCO::VIP::VipRecurrentRewardBundle, POCO::VIP::VipPermanentRewardBundle, POCO::VIP::VipTierConfig,
        POCO::VIP::VipConfig, TO::VIP::RefillLuckyCharmTO>();
}

// One result stands for the whole list: gtest reports QuestsStats as failed when a single type in
// it fails, and a test filter can select the list but not one type of it. To run one of these
// areas alone, such as the tutorials, its types have to move to a TEST of their own.
TEST(RecordRoundTrips, QuestsStats) {
    // The outer namespace is part of the choice of type. GameplayStatistics and OneSignal both
    // exist under POCO and under TO, with different records in each, so an entry copied with the
    // wrong outer name does not compile or picks another type. The tutorial requests have similar
    // names but are separate types, and a pass for one says nothing about the others, which is why
    // each is listed.
    ExpectRoundTrips<POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel,
                     POCO::GameplayStatistics::GameplayStatisticsModel, POCO::Achievement,
                     POCO::OneSignal::OneSignalTagItem, POCO::OneSignal::OneSignalCreateNotificationModel,
                     POCO::OneSignal::OneSignalNotificationModel, POCO::CollectedDailyQuest,
                     POCO::DailyLoginRewardBundle, POCO::DailyQuestModel, TO::Achievements::CollectAchievementTO,
                     TO::Achievements::UnlockAchievementTO, TO::DailyLoginReward::CollectDailyLoginRewardTO,
                     TO::DailyQuests::CollectDailyQuestTO, TO::DailyQuests::UpdateDailyQuestTO,
                     TO::GameplayStatistics::GameplayStatisticsTO, TO::GameplayStatistics::CreateGameplayStatisticsTO,
                     TO::OneSignal::CancelPushNotificationTO, TO::OneSignal::CreatePushNotificationTO,
                     TO::OneSignal::UpdateOneSignalPlayerIdTO, TO::Tutorials::FinishBossForHireTutorialTO,
                     TO::Tutorials::FinishCastingTutorialTO, TO::Tutorials::FinishClassSkillTutorialTO,
                     TO::Tutorials::FinishInventoryTutorialTO, TO::Tutorials::FinishQuestTutorialTO,
                     TO::Tutorials::FinishRaidTutorialTO, TO::Tutorials::FinishShopTutorialTO>();
}

// The entries come from TO alone, spread over the inner namespaces Bots, Hacks and Migration,
// while their headers all lie in the developer directory. The directory of a header therefore does
// not give the qualifier to write here; take it from the declaration in the header.
TEST(RecordRoundTrips, Developer) {
    // SingleBossForPvpRequest and BossForPvpRequestTO are two types, and one entry does not
    // replace the other. The position of an entry does not change which types are covered, but
    // leaving one out does so silently: the build and the test still pass, with that record no
    // longer checked here.
    ExpectRoundTrips<TO::Bots::SaveBotsTO, TO::Hacks::SingleBossForPvpRequest, TO::Hacks::BossForPvpRequestTO,
                     TO::Hacks::ClearBossEquipmentTO, TO::Hacks::CustomFormationTO, TO::Hacks::SetBossEvilnessTO,
                     TO::Hacks::SetBossExperienceTO, TO::Hacks::SetPlayerProgressionTO,
                     TO::Migration::SavePlayersMigrationTO>();
}
