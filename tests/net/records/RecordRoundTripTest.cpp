/*
 * Runs the guild and social record types through ExpectRoundTrips, one TEST for each area. The
 * call receives only types, so filling, writing, reading and comparing all happen behind it, and
 * what is maintained here is which records are covered. Both tests belong to the suite
 * RecordRoundTrips, which the shop, offer, quest and developer tests also use, so a test name such
 * as Guild may occur only once among them when they are linked into one program. Each type added
 * to a list brings its own template code to compile, which makes the length of the lists a matter
 * of compiler memory as well as of coverage.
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

// Every member set, written, read back and written again: the same bytes.
TEST(RecordRoundTrips, Guild) {
    // The guild requests do not all share one namespace: CreateGuildTO lies in TO::CreateGuild,
    // RetrieveMessageOfTheDayTO directly in TO, and UpdateMessageOfTheDayTO in TO::Guild::Message,
    // so copy the qualifier from the header when adding one. Several models appear both singly and
    // as a list type, such as GuildModel and GuildModelList. These are distinct records with their
    // own written form, and both entries are needed. GuildInviteToPlayerModel shows what is at
    // stake: its guild id, names, avatar number and invite time are what the client later builds
    // an invitation mail from, so a member lost in reading would be missing there.
    ExpectRoundTrips<
        POCO::Guild::ChatMessageModel, POCO::Guild::ChatMessageModelList, POCO::Guild::FragmentDonatorModel,
        POCO::Guild::FragmentRequestModel, POCO::Guild::FragmentRequestModelList, POCO::Guild::GuildInviteToPlayerModel,
        POCO::Guild::GuildInviteToPlayerModelList, POCO::Guild::GuildMemberModel,
        POCO::Guild::PlayerRequestToGuildModel, POCO::Guild::GuildRaidPlayerContributionModel,
        POCO::Guild::GuildRaidModel, POCO::Guild::GuildModel, POCO::Guild::GuildModelList,
        POCO::Guild::MessageOfTheDayModel, POCO::Guild::PlayerRequestToGuildModelList,
        POCO::Guild::GuildRaidAndRankingModel, POCO::Guild::PlayerGuildModel, TO::CreateGuild::CreateGuildTO,
        TO::Guild::InviteAndRequest::AcceptGuildInviteTO, TO::Guild::InviteAndRequest::AcceptPlayerRequestTO,
        TO::Guild::InviteAndRequest::CreateGuildInviteTO, TO::Guild::InviteAndRequest::CreatePlayerRequestTO,
        TO::Guild::InviteAndRequest::DenyGuildInviteTO, TO::Guild::InviteAndRequest::DenyPlayerRequestTO,
        TO::Guild::InviteAndRequest::RemoveGuildInviteTO, TO::Guild::InviteAndRequest::RetrieveGuildInviteTO,
        TO::Guild::InviteAndRequest::RetrievePlayerRequestTO, TO::Guild::Player::AddGuildPlayerTO,
        TO::Guild::Player::DemoteFromAdmTO, TO::Guild::Player::PromoteToGuildAdmTO,
        TO::Guild::Player::RemoveGuildPlayerTO, TO::Guild::Player::LeaveGuildTO,
        TO::Guild::Retrieve::RetrieveGuildByIdTO, TO::Guild::SearchRecommendedTO,
        TO::Guild::Update::UpdateGuildBasicInfoTO, TO::Guild::Update::UpdateGuildCountryTO,
        TO::Guild::Update::UpdateGuildOwnerTO, TO::Guild::Update::UpdateGuildAvatarTO,
        TO::Guild::Update::UpdateGuildDescriptionTO, TO::Guild::Update::UpdateGuildIsOpenTO,
        TO::Guild::Update::UpdateGuildMinLevelTO, TO::Guild::Update::UpdateGuildNameTO, TO::Guild::RetrieveRequestTO,
        TO::Guild::DonatoToFragmentRequestTO, TO::Guild::AddFragmentRequestTO, TO::RetrieveMessageOfTheDayTO,
        TO::Guild::Message::RetrieveGuildMessageTO, TO::Guild::Message::AddGuildMessageTO,
        TO::Guild::Message::UpdateMessageOfTheDayTO, TO::Guild::Raid::CollectGuildRaidLootTO,
        TO::Guild::Raid::FinishPlayGuildRaidTO, TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO,
        TO::Guild::Raid::RetrieveGuildRaidTO, TO::Guild::Raid::StartPlayGuildRaidTO>();
}

// As an example of what a difference means, take BossForHireRewardModel, which holds a reward, a
// hired count and the time of the last hire. If the reader dropped a reward written as 40, the
// object read back would hold the default instead, the second writing would carry that default,
// and the two outputs would no longer match. The same holds for the other members, as long as the
// values they are filled with differ from their defaults.
TEST(RecordRoundTrips, Social) {
    // BossForHire is the name of a record in POCO and also of the namespaces
    // POCO::Player::BossForHire and TO::BossForHire, so the qualifier decides whether an entry
    // names the record or something inside a namespace. Feedback is likewise a namespace under
    // both POCO and TO. FeedbackTO is the one entry written from the outermost namespace; it is
    // still an ordinary type argument and gets the same check as its neighbours. Shortening it is
    // a change of name lookup, so build the test after touching it.
    ExpectRoundTrips<POCO::Feedback::FeedbackRewardsModel, POCO::Feedback::FeedbackMessageModel,
                     POCO::Feedback::FeedbackModel, POCO::Feedback::FeedbackModelList,
                     POCO::Player::BossForHire::BossForHireRewardModel, POCO::BossForHire, POCO::Boss::BossForHireList,
                     POCO::FriendBonusModel, POCO::FriendModel, POCO::NewsAchievementUnlockedParameterModel,
                     POCO::NewsFragmentRequestParameterModel, POCO::NewsModel, POCO::Player::RetrieveFriendsAndRequests,
                     TO::BossForHire::BossForHireFeedbackTO, TO::BossForHire::CollectBossForHireReward,
                     TO::BossForHire::RetrieveBossesForHireTO, Corvane::Network::TO::Feedback::FeedbackTO,
                     TO::Friends::AcceptFriendRequestTO, TO::Friends::AddFacebookFriendsTO,
                     TO::Friends::RefuseFriendRequestTO, TO::Friends::SendFriendRequestTO, TO::Friends::RemoveFriendTO,
                     TO::Messages::CollectMessageTO, TO::Messages::DeleteMessageTO, TO::Messages::SendMessageTO,
                     TO::NewsTO>();
}
