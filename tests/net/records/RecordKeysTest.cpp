#include <gtest/gtest.h>

#include "KeyPins.h"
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

using RecordTests::ExpectKeys;

// Every record's members at their documented wire keys, and the length of its array.
TEST(RecordKeys, Guild) {
    ExpectKeys<POCO::Guild::GuildInviteToPlayerModel>({{"GuildId", 0},
                                                       {"GuildName", 1},
                                                       {"GuildAvatarId", 2},
                                                       {"PlayerId", 3},
                                                       {"PlayerAvatarId", 4},
                                                       {"InviterId", 5},
                                                       {"InviterName", 6},
                                                       {"InviterExperience", 7},
                                                       {"InviteTime", 8}},
                                                      905);
    ExpectKeys<POCO::Guild::PlayerRequestToGuildModel>({{"GuildId", 0},
                                                        {"PlayerId", 1},
                                                        {"PlayerName", 2},
                                                        {"PlayerExperience", 3},
                                                        {"PlayerAvatarId", 4},
                                                        {"RequestTime", 5}},
                                                       905);
    ExpectKeys<POCO::Guild::PlayerGuildModel>({{"GuildId", 0}, {"GuildName", 1}, {"GuildRanking", 2}}, 905);
    ExpectKeys<POCO::Guild::GuildInviteToPlayerModelList>({{"Invites", 0}}, 905);
    ExpectKeys<POCO::Guild::PlayerRequestToGuildModelList>({{"Requests", 0}}, 905);
    ExpectKeys<POCO::Guild::GuildMemberModel>({{"PlayerId", 0},
                                               {"AvatarId", 1},
                                               {"PlayerName", 2},
                                               {"Privilege", 3},
                                               {"EntryTime", 4},
                                               {"Experience", 5},
                                               {"WeaklyDonationToFragmentRequest", 6},
                                               {"LastLogin", 7},
                                               {"DailyRaidCount", 8},
                                               {"LastTimeResetRaidCount", 9},
                                               {"CurrentGuildRaidContribution", 10},
                                               {"LastGuildRaidContribution", 11}},
                                              905);
    ExpectKeys<POCO::Guild::GuildModel>({{"Id", 0},
                                         {"Name", 1},
                                         {"Description", 2},
                                         {"IsOpen", 3},
                                         {"AvatarId", 4},
                                         {"Country", 5},
                                         {"MinLevel", 6},
                                         {"MessageOfTheDay", 7},
                                         {"Members", 8},
                                         {"MembersCount", 9},
                                         {"MembersAndInvitesCount", 10},
                                         {"CreationTime", 11},
                                         {"PlayersRequests", 12},
                                         {"InvitesToPlayers", 13},
                                         {"Messages", 14},
                                         {"FragmentRequests", 15},
                                         {"LastTimeResetWeaklyDonations", 16},
                                         {"LastGuildRaid", 17},
                                         {"CurrentGuildRaid", 18},
                                         {"CurrentRaidPoints", 19},
                                         {"LastGuildRaidPoints", 20},
                                         {"GuildRaidLifeTimeWon", 21},
                                         {"LastRankingPosition", 22},
                                         {"CurrentRankingPosition", 23}},
                                        905);
    ExpectKeys<POCO::Guild::GuildModelList>({{"Guilds", 0}}, 905);
    ExpectKeys<POCO::Guild::ChatMessageModel>({}, 905);
    ExpectKeys<POCO::Guild::ChatMessageModelList>({}, 905);
    ExpectKeys<POCO::Guild::FragmentDonatorModel>({}, 905);
    ExpectKeys<POCO::Guild::FragmentRequestModel>({}, 905);
    ExpectKeys<POCO::Guild::FragmentRequestModelList>({}, 905);
    ExpectKeys<POCO::Guild::GuildRaidPlayerContributionModel>({}, 905);
    ExpectKeys<POCO::Guild::GuildRaidModel>({}, 905);
    ExpectKeys<POCO::Guild::MessageOfTheDayModel>({}, 905);
    ExpectKeys<POCO::Guild::GuildRaidAndRankingModel>({}, 905);
    ExpectKeys<TO::CreateGuild::CreateGuildTO>({{"Name", 0},
                                                {"Description", 1},
                                                {"AvatarId", 2},
                                                {"PlayerId", 3},
                                                {"IsOpen", 4},
                                                {"MinLevel", 5},
                                                {"Country", 6}},
                                               7);
    ExpectKeys<TO::Guild::Retrieve::RetrieveGuildByIdTO>({{"GuildId", 0}, {"PlayerId", 1}, {"ClearNews", 2}}, 3);
    ExpectKeys<TO::Guild::SearchRecommendedTO>({{"Country", 0}, {"MinLevel", 1}, {"IsOpen", 2}, {"PlayerId", 3}}, 4);
    ExpectKeys<TO::Guild::Update::UpdateGuildBasicInfoTO>({{"GuildId", 0},
                                                           {"PlayerId", 1},
                                                           {"Name", 2},
                                                           {"Description", 3},
                                                           {"AvatarId", 4},
                                                           {"IsOpen", 5},
                                                           {"MinLevel", 6},
                                                           {"Country", 7}},
                                                          8);
    ExpectKeys<TO::Guild::Update::UpdateGuildOwnerTO>({{"Id", 0}, {"OwnerId", 1}, {"NewOwnerId", 2}}, 3);
    ExpectKeys<TO::Guild::Update::UpdateGuildAvatarTO>({{"Id", 0}, {"PlayerId", 1}, {"NewAvatar", 2}}, 3);
    ExpectKeys<TO::Guild::Update::UpdateGuildCountryTO>({{"Id", 0}, {"PlayerId", 1}, {"Country", 2}}, 3);
    ExpectKeys<TO::Guild::Update::UpdateGuildDescriptionTO>({{"Id", 0}, {"PlayerId", 1}, {"NewDescription", 2}}, 3);
    ExpectKeys<TO::Guild::Update::UpdateGuildIsOpenTO>({{"Id", 0}, {"PlayerId", 1}, {"IsOpen", 2}}, 3);
    ExpectKeys<TO::Guild::Update::UpdateGuildMinLevelTO>({{"Id", 0}, {"PlayerId", 1}, {"MinLevel", 2}}, 3);
    ExpectKeys<TO::Guild::Update::UpdateGuildNameTO>({{"Id", 0}, {"PlayerId", 1}, {"NewName", 2}}, 3);
    ExpectKeys<TO::Guild::Player::AddGuildPlayerTO>({{"Id", 0}, {"PlayerId", 1}, {"NewPlayerId", 2}}, 3);
    ExpectKeys<TO::Guild::Player::RemoveGuildPlayerTO>({{"Id", 0}, {"PlayerId", 1}, {"PlayerToRemove", 2}}, 3);
    ExpectKeys<TO::Guild::Player::LeaveGuildTO>({{"Id", 0}, {"PlayerId", 1}}, 2);
    ExpectKeys<TO::Guild::Player::PromoteToGuildAdmTO>({{"Id", 0}, {"PlayerId", 1}, {"AdmToBeId", 2}}, 3);
    ExpectKeys<TO::Guild::Player::DemoteFromAdmTO>({{"Id", 0}, {"PlayerId", 1}, {"AdmToDemoteId", 2}}, 3);
    ExpectKeys<TO::Guild::InviteAndRequest::CreatePlayerRequestTO>({{"Id", 0}, {"PlayerId", 1}}, 2);
    ExpectKeys<TO::Guild::InviteAndRequest::AcceptPlayerRequestTO>({{"Id", 0}, {"AdmId", 1}, {"PlayerId", 2}}, 3);
    ExpectKeys<TO::Guild::InviteAndRequest::DenyPlayerRequestTO>({{"Id", 0}, {"PlayerId", 1}, {"AdmId", 2}}, 3);
    ExpectKeys<TO::Guild::InviteAndRequest::RetrievePlayerRequestTO>({{"PlayerId", 0}, {"GuildId", 1}}, 2);
    ExpectKeys<TO::Guild::InviteAndRequest::CreateGuildInviteTO>({{"Id", 0}, {"PlayerId", 1}, {"InviteeId", 2}}, 3);
    ExpectKeys<TO::Guild::InviteAndRequest::AcceptGuildInviteTO>({{"Id", 0}, {"PlayerId", 1}}, 2);
    ExpectKeys<TO::Guild::InviteAndRequest::DenyGuildInviteTO>({{"Id", 0}, {"PlayerId", 1}}, 2);
    ExpectKeys<TO::Guild::InviteAndRequest::RemoveGuildInviteTO>({{"PlayerId", 0}, {"GuildId", 1}, {"InviteeId", 2}},
                                                                 3);
    ExpectKeys<TO::Guild::InviteAndRequest::RetrieveGuildInviteTO>({{"GuildId", 0}, {"PlayerId", 1}}, 2);
    ExpectKeys<TO::Guild::RetrieveRequestTO>({{"Id", 0}, {"PlayerId", 1}, {"RequestTime", 2}}, 3);
    ExpectKeys<TO::Guild::DonatoToFragmentRequestTO>({{"Id", 0},
                                                      {"PlayerId", 1},
                                                      {"RequesterId", 2},
                                                      {"FragmentId", 3},
                                                      {"Quantity", 4},
                                                      {"ServerClientTimeDiff", 5}},
                                                     6);
    ExpectKeys<TO::Guild::AddFragmentRequestTO>({{"Id", 0}, {"PlayerId", 1}, {"FragmentId", 2}}, 3);
    ExpectKeys<TO::RetrieveMessageOfTheDayTO>({{"Id", 0}, {"PlayerId", 1}}, 2);
    ExpectKeys<TO::Guild::Message::RetrieveGuildMessageTO>({{"Id", 0}, {"PlayerId", 1}, {"MessagesTime", 2}}, 3);
    ExpectKeys<TO::Guild::Message::AddGuildMessageTO>({{"Id", 0}, {"PlayerId", 1}, {"Content", 2}}, 3);
    ExpectKeys<TO::Guild::Message::UpdateMessageOfTheDayTO>({{"GuildId", 0}, {"PlayerId", 1}, {"MessageOfTheDay", 2}},
                                                            3);
    ExpectKeys<TO::Guild::Raid::CollectGuildRaidLootTO>(
        {{"PlayerId", 0}, {"GuildId", 1}, {"BossId", 2}, {"ServerClientTimeDiff", 3}}, 4);
    ExpectKeys<TO::Guild::Raid::FinishPlayGuildRaidTO>({{"GuildId", 0},
                                                        {"PlayerId", 1},
                                                        {"BossId", 2},
                                                        {"LevelId", 3},
                                                        {"DroppedBoostersQuantity", 4},
                                                        {"PotionsToDecrement", 5},
                                                        {"HeroesKilled", 6},
                                                        {"LevelConditionsCompleted", 7},
                                                        {"ServerClientTimeDiff", 8},
                                                        {"LuckyCharmSpent", 9}},
                                                       10);
    ExpectKeys<TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO>({{"From", 0}, {"To", 1}, {"Current", 2}}, 3);
    ExpectKeys<TO::Guild::Raid::RetrieveGuildRaidTO>({{"GuildId", 0}, {"PlayerId", 1}}, 2);
    ExpectKeys<TO::Guild::Raid::StartPlayGuildRaidTO>({{"GuildId", 0},
                                                       {"PlayerId", 1},
                                                       {"BossId", 2},
                                                       {"LevelId", 3},
                                                       {"EquipedPotionId", 4},
                                                       {"PowerUps", 5},
                                                       {"ServerClientTimeDiff", 6},
                                                       {"LuckCharmSpent", 7}},
                                                      8);
}

TEST(RecordKeys, Social) {
    ExpectKeys<POCO::Player::BossForHire::BossForHireRewardModel>(
        {{"Reward", 0}, {"HiredCount", 1}, {"LastTimeHired", 2}}, 905);
    ExpectKeys<POCO::FriendModel>({{"Id", 0},
                                   {"Experience", 1},
                                   {"FacebookId", 2},
                                   {"AvatarId", 3},
                                   {"Name", 4},
                                   {"Nickname", 5},
                                   {"Bosses", 6},
                                   {"UnlockedTitles", 7}},
                                  905);
    ExpectKeys<POCO::FriendBonusModel>(
        {{"Id", 0}, {"FriendsRequired", 1}, {"SoftCurrencyMultiplier", 2}, {"ExperienceMultiplier", 3}}, 905);
    ExpectKeys<POCO::Player::RetrieveFriendsAndRequests>(
        {{"Friends", 0}, {"FriendRequestsSent", 1}, {"FriendRequestsReceived", 2}}, 905);
    ExpectKeys<TO::Friends::SendFriendRequestTO>({{"PlayerId", 0}, {"FriendName", 1}}, 2);
    ExpectKeys<TO::Friends::AcceptFriendRequestTO>({{"PlayerId", 0}, {"FriendId", 1}}, 2);
    ExpectKeys<TO::Friends::RefuseFriendRequestTO>({{"PlayerId", 0}, {"FriendId", 1}}, 2);
    ExpectKeys<TO::Friends::RemoveFriendTO>({{"PlayerId", 0}, {"FriendsIds", 1}}, 2);
    ExpectKeys<TO::Friends::AddFacebookFriendsTO>({{"PlayerId", 0}, {"FacebookIds", 1}}, 2);
    ExpectKeys<POCO::BossForHire>({{"PlayerId", 0},
                                   {"BossId", 1},
                                   {"BossName", 2},
                                   {"Experience", 3},
                                   {"UnitType", 4},
                                   {"EquippedItems", 5},
                                   {"UnlockedActiveSkills", 6},
                                   {"EquipedRaceSkills", 7},
                                   {"PassiveSkills", 8},
                                   {"EquippedSkins", 9},
                                   {"LastRanking", 10},
                                   {"GuildSkills", 11}},
                                  905);
    ExpectKeys<POCO::Boss::BossForHireList>({{"Bosses", 0}}, 905);
    ExpectKeys<TO::BossForHire::RetrieveBossesForHireTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    ExpectKeys<TO::BossForHire::BossForHireFeedbackTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"HiredPlayerId", 2}, {"ServerClientTimeDiff", 3}}, 4);
    ExpectKeys<TO::BossForHire::CollectBossForHireReward>({{"PlayerId", 0}}, 1);
    ExpectKeys<TO::Messages::CollectMessageTO>({{"PlayerId", 0}, {"MessageId", 1}}, 2);
    ExpectKeys<TO::Messages::DeleteMessageTO>({{"PlayerId", 0}, {"MessageId", 1}}, 2);
    ExpectKeys<TO::Messages::SendMessageTO>({{"PlayerId", 0}, {"Message", 1}}, 2);
    ExpectKeys<TO::NewsTO>({{"EntityId", 0}, {"NewsTime", 1}}, 2);
    ExpectKeys<POCO::NewsModel>(
        {{"Id", 0}, {"EntityId", 1}, {"NewsFlags", 2}, {"NewsTime", 3}, {"FragmentRequestIds", 4}, {"GuildRaidIds", 5}},
        905);
    ExpectKeys<POCO::NewsAchievementUnlockedParameterModel>({{"PlayerId", 0}, {"AchievementId", 1}}, 905);
    ExpectKeys<POCO::NewsFragmentRequestParameterModel>(
        {{"DonatorId", 0}, {"DonatorName", 1}, {"ReceiverId", 2}, {"FragmentId", 3}, {"Quantity", 4}}, 905);
    ExpectKeys<POCO::Feedback::FeedbackRewardsModel>({{"Rubies", 0}, {"Gold", 1}, {"Items", 2}}, 905);
    ExpectKeys<POCO::Feedback::FeedbackMessageModel>({{"FeedbackMessage", 0},
                                                      {"Date", 1},
                                                      {"IsReply", 2},
                                                      {"OperationSystem", 3},
                                                      {"GraphicsMemorySize", 4},
                                                      {"SystemMemorySize", 5},
                                                      {"DeviceName", 6},
                                                      {"DeviceModel", 7},
                                                      {"GraphicsDeviceType", 8},
                                                      {"MaxTextureSize", 9},
                                                      {"GameVersion", 10},
                                                      {"Rewards", 11}},
                                                     905);
    ExpectKeys<POCO::Feedback::FeedbackModel>(
        {{"PlayerId", 0}, {"PlayerName", 1}, {"PlayerLanguage", 2}, {"Messages", 3}, {"HasUnrepliedMessages", 4}}, 905);
    ExpectKeys<POCO::Feedback::FeedbackModelList>({{"Feedbacks", 0}}, 905);
    ExpectKeys<Corvane::Network::TO::Feedback::FeedbackTO>({{"PlayerId", 0},
                                                            {"Message", 1},
                                                            {"OperationSystem", 2},
                                                            {"GraphicsMemorySize", 3},
                                                            {"SystemMemorySize", 4},
                                                            {"DeviceName", 5},
                                                            {"DeviceModel", 6},
                                                            {"GraphicsDeviceType", 7},
                                                            {"MaxTextureSize", 8},
                                                            {"IsReply", 9}},
                                                           10);
}

TEST(RecordKeys, Shop) {
    ExpectKeys<POCO::HardCurrencyPack>(
        {{"Id", 0}, {"HardCurrencyAmmount", 3}, {"Quantity", 4}, {"VipPointsAmmount", 5}}, 905);
    ExpectKeys<POCO::SoftCurrencyPack>(
        {{"Id", 0}, {"StoreId", 1}, {"HardCurrencyPrice", 2}, {"SoftCurrencyAmmount", 3}}, 905);
    ExpectKeys<POCO::StaticBooster>({{"BoosterId", 0},
                                     {"FragmentQuantity", 1},
                                     {"MineralQuantity", 2},
                                     {"TrinketQuantity", 3},
                                     {"ExtraClassConfig", 4},
                                     {"MineralFragmentQuantity", 5}},
                                    905);
    ExpectKeys<POCO::StaticShopBooster>({{"BoosterId", 0},
                                         {"FragmentQuantity", 1},
                                         {"MineralQuantity", 2},
                                         {"TrinketQuantity", 3},
                                         {"ExtraClassConfig", 4},
                                         {"MineralFragmentQuantity", 5},
                                         {"SoftCurrencyPrice", 6},
                                         {"HardCurrencyPrice", 7},
                                         {"Fragments", 8},
                                         {"Minerals", 9},
                                         {"MineralFragments", 10},
                                         {"Trinkets", 11}},
                                        905);
    ExpectKeys<POCO::DynamicBooster>({{"BoosterId", 0},
                                      {"FragmentQuantity", 1},
                                      {"GuaranteedEpicQuantity", 2},
                                      {"MineralQuantity", 3},
                                      {"TrinketQuantity", 4},
                                      {"Source", 5},
                                      {"MineralFragmentQuantity", 6},
                                      {"OriginalPrice", 7},
                                      {"InitialOriginalPrice", 8},
                                      {"CurrencyType", 9}},
                                     905);
    ExpectKeys<POCO::ItemsPack>({{"Id", 0}, {"HardCurrencyPrice", 1}, {"SoftCurrencyPrice", 2}, {"Items", 3}}, 905);
    ExpectKeys<POCO::DynamicShopEvent>({{"StartDate", 0},
                                        {"EndDate", 1},
                                        {"HardCurrencyPack", 2},
                                        {"SoftCurrencyPack", 3},
                                        {"ShopBoosters", 4},
                                        {"Potions", 5},
                                        {"Offers", 6}},
                                       905);
    ExpectKeys<POCO::DynamicShopConfiguration>({{"Events", 0}}, 905);
    ExpectKeys<POCO::Multiplayer::CoinsPack>({{"Id", 0}, {"SoftCurrencyPrice", 2}, {"CoinsAmmount", 3}}, 905);
    ExpectKeys<POCO::Multiplayer::BuyCoinsResult>({{"CoinsBought", 0}, {"RubiesPrice", 1}}, 905);
    ExpectKeys<POCO::Multiplayer::ShopCage>(
        {{"Id", 0}, {"HardCurrencyBasePrice", 1}, {"PriceGrowthByLeague", 2}, {"ChestConfig", 3}}, 4);
    ExpectKeys<POCO::Multiplayer::OfferChest>({{"ChestConfig", 0}}, 1);
    ExpectKeys<TO::Booster::BuyBoosterTO>({{"PlayerId", 0},
                                           {"BossId", 1},
                                           {"BoosterId", 2},
                                           {"BoosterQuantityToIncrement", 3},
                                           {"ServerClientHourTimeDiff", 4}},
                                          5);
    ExpectKeys<TO::Currencies::BuySoftCurrencyTO>(
        {{"PlayerId", 0}, {"SoftCurrencyPackId", 1}, {"ServerClientHourTimeDiff", 2}}, 3);
    ExpectKeys<TO::ItemPack::BuyItemPackTO>({{"PlayerId", 0}, {"PackId", 1}}, 2);
    ExpectKeys<TO::ShopEvent::BuyTicketTO>({{"PlayerId", 0}, {"TicketPackId", 1}}, 2);
    ExpectKeys<TO::ShopEvent::ShopEventTO>({{"PlayerId", 0}, {"ItemId", 1}}, 2);
    ExpectKeys<TO::VideoReward::CollectVideoRewardTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    ExpectKeys<TO::Multiplayer::BuyCageTO>({{"PlayerId", 0}, {"CageId", 1}}, 2);
    ExpectKeys<TO::Multiplayer::BuyCoinsTO>({{"PlayerId", 0}, {"Coins", 1}}, 2);
    ExpectKeys<TO::Multiplayer::CoinsPackTO>({{"PlayerId", 0}, {"PackId", 1}}, 2);
}

TEST(RecordKeys, VipOffers) {
    ExpectKeys<POCO::VIP::VipData>({{"LastTimeRecurrentRewardsGiven", 0}, {"VipPoints", 1}}, 905);
    ExpectKeys<POCO::Offer::OfferTriggersData>(
        {{"ShopTutorialCompletionTime", 0}, {"ItemSkinsTutorialCompletionTime", 1}}, 905);
    ExpectKeys<POCO::Offer::OfferBoughtData>({{"OfferId", 0}, {"BuyTime", 1}}, 4);
    ExpectKeys<POCO::Offer::OfferData>({{"OffersBought", 0}, {"Triggers", 1}, {"OffersBoughtData", 2}}, 905);
    ExpectKeys<POCO::VIP::VipRecurrentRewardBundle>({{"HardCurrency", 1}, {"SoftCurrency", 2}}, 905);
    ExpectKeys<POCO::VIP::VipPermanentRewardBundle>({{"HardCurrencyPackAmmountMultiplier", 0},
                                                     {"SoftCurrencyPackAmmountMultiplier", 1},
                                                     {"BossSlotPriceMultiplier", 2},
                                                     {"InvetoryUpgradePriceMultiplier", 3},
                                                     {"RenameBossPriceMultiplier", 4},
                                                     {"SwitchSkillPriceMultiplier", 5},
                                                     {"ResetSkillPriceMultiplier", 6},
                                                     {"PotionPriceMultiplier", 7},
                                                     {"BoostersPriceMultiplier", 8}},
                                                    905);
    ExpectKeys<POCO::VIP::VipTierConfig>({{"VipLevel", 0},
                                          {"VipName", 1},
                                          {"RequiredEvilPoints", 2},
                                          {"LuckyCharmCap", 3},
                                          {"TexturePath", 4},
                                          {"RecurrentRewards", 5},
                                          {"PermanentRewards", 6}},
                                         905);
    ExpectKeys<POCO::VIP::VipConfig>({{"VipTierThatEveryPlayerHas", 0},
                                      {"LuckyCharmRefillMultiplier", 1},
                                      {"LuckyCharmRefillCost", 2},
                                      {"HardCurrencyToVipPointsRate", 3},
                                      {"ChanceToIncreaseLuckyCharm", 4},
                                      {"Tiers", 5},
                                      {"DonatedEquipmentToVipRatio", 6}},
                                     905);
    ExpectKeys<TO::VIP::RefillLuckyCharmTO>({{"PlayerId", 0}, {"BossId", 1}, {"Mode", 2}}, 3);
    ExpectKeys<POCO::Offer::OfferTimeSpan>({{"Start", 0}, {"End", 1}}, 2);
    ExpectKeys<POCO::Offer::OfferRewardQuantityConfig>({{"Id", 0}, {"Quantity", 1}}, 2);
    ExpectKeys<POCO::Offer::OfferItemRewardConfig>({{"ItemId", 0}, {"Minerals", 1}}, 2);
    ExpectKeys<POCO::Offer::OfferFragmentRewardConfig>({{"ItemId", 0}}, 1);
    ExpectKeys<POCO::Offer::OfferCurrencyRewardConfig>(
        {{"HardCurrency", 0}, {"SoftCurrency", 1}, {"Experience", 2}, {"VipPoints", 3}}, 4);
    ExpectKeys<POCO::Offer::OfferLootRewardConfig>({{"DynamicBoosters", 0},
                                                    {"Trinkets", 1},
                                                    {"Minerals", 2},
                                                    {"MineralsFragments", 3},
                                                    {"Items", 4},
                                                    {"Fragments", 5},
                                                    {"StaticShopBoosters", 6}},
                                                   7);
    ExpectKeys<POCO::Offer::OfferRewardConfig>(
        {{"Currencies", 0}, {"Loot", 1}, {"Potions", 2}, {"MultiplayerChests", 3}}, 4);
    ExpectKeys<POCO::Offer::OfferConfig>({{"Id", 0},
                                          {"OfferType", 1},
                                          {"AvailabilityType", 3},
                                          {"AbsoluteTimeSpan", 4},
                                          {"RelativeDurationInHours", 5},
                                          {"Rewards", 6},
                                          {"TitleNameKey", 7},
                                          {"MenuItemTexturePath", 8},
                                          {"MainTexturePath", 9},
                                          {"LairIconTexturePath", 10},
                                          {"BoosterModelPath", 11},
                                          {"DiscountPercentage", 12},
                                          {"DroppedSpriteName", 13},
                                          {"PlaythroughIndex", 14}},
                                         15);
    ExpectKeys<POCO::Offer::OfferCollection>({{"AllOffers", 0}}, 1);
}

TEST(RecordKeys, QuestsStats) {
    ExpectKeys<POCO::CollectedDailyQuest>(
        {{"QuestId", 0}, {"Quantity", 1}, {"LastTimeCollected", 2}, {"Requirement", 3}, {"Type", 4}}, 905);
    ExpectKeys<POCO::OneSignal::OneSignalNotificationModel>({{"Id", 0}, {"Type", 1}, {"DeliveryDate", 2}}, 905);
    ExpectKeys<POCO::DailyQuestModel>({{"Id", 0},
                                       {"TargetQuantity", 1},
                                       {"HardCurrencyReward", 2},
                                       {"SoftCurrencyMultiplier", 3},
                                       {"XpMultiplier", 4},
                                       {"Requirement", 5},
                                       {"Type", 6},
                                       {"VipPointsReward", 7},
                                       {"TicketReward", 8}},
                                      905);
    ExpectKeys<TO::DailyQuests::CollectDailyQuestTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"QuestId", 2}, {"ServerClientTimeDiff", 3}}, 4);
    ExpectKeys<TO::DailyQuests::UpdateDailyQuestTO>({{"PlayerId", 0}, {"QuestId", 1}, {"Quantity", 2}}, 3);
    ExpectKeys<POCO::OneSignal::OneSignalTagItem>({{"Key", 0}, {"Relation", 1}, {"Value", 2}}, 905);
    ExpectKeys<POCO::OneSignal::OneSignalCreateNotificationModel>({{"Id", 0},
                                                                   {"Type", 1},
                                                                   {"DeliveryDate", 2},
                                                                   {"AppId", 3},
                                                                   {"Contents", 4},
                                                                   {"Headings", 5},
                                                                   {"IsIos", 6},
                                                                   {"IsAndroid", 7},
                                                                   {"IsWp", 8},
                                                                   {"IsWpWns", 9},
                                                                   {"IsAdm", 10},
                                                                   {"IsChrome", 11},
                                                                   {"IsChromeWeb", 12},
                                                                   {"IsFirefox", 13},
                                                                   {"IsSafari", 14},
                                                                   {"IsAnyWeb", 15},
                                                                   {"IncludedSegments", 16},
                                                                   {"ExcludedSegments", 17},
                                                                   {"IncludePlayerIds", 18},
                                                                   {"IncludeIosTokens", 19},
                                                                   {"IncludeAndroidRegIds", 20},
                                                                   {"IncludeWpUris", 21},
                                                                   {"IncludeWpWnsUris", 22},
                                                                   {"IncludeAmazonRegIds", 23},
                                                                   {"IncludeChromeRegIds", 24},
                                                                   {"IncludeChromeWebRegIds", 25},
                                                                   {"AppIds", 26},
                                                                   {"Tags", 27},
                                                                   {"IosBadgeType", 28},
                                                                   {"IosBadgeCount", 29},
                                                                   {"CollapseId", 30},
                                                                   {"IosSound", 31},
                                                                   {"AndroidSound", 32},
                                                                   {"AdmSound", 33},
                                                                   {"WpSound", 34},
                                                                   {"WpWnsSound", 35},
                                                                   {"Data", 36},
                                                                   {"Buttons", 37},
                                                                   {"WebButtons", 38},
                                                                   {"SmallIcon", 39},
                                                                   {"LargeIcon", 40},
                                                                   {"BigPicture", 41},
                                                                   {"AdmSmallIcon", 42},
                                                                   {"AdmLargeIcon", 43},
                                                                   {"AdmBigPicture", 44},
                                                                   {"ChromeIcon", 45},
                                                                   {"ChromeBigPicure", 46},
                                                                   {"ChromeWebIcon", 47},
                                                                   {"FirefoxIcon", 48},
                                                                   {"Url", 49},
                                                                   {"SendAfter", 50},
                                                                   {"DelayedOption", 51},
                                                                   {"DeliveryTimeOfDay", 52},
                                                                   {"AndroidLedColor", 53},
                                                                   {"AndroidAccentColor", 54},
                                                                   {"AndroidVisibility", 55},
                                                                   {"AndroidGroup", 56},
                                                                   {"ContentAvailable", 57},
                                                                   {"AmazonBackgroundData", 58},
                                                                   {"TemplateId", 59},
                                                                   {"AdmGroup", 60},
                                                                   {"AndroidGroupMessage", 61},
                                                                   {"TimeToLive", 62},
                                                                   {"Priority", 63},
                                                                   {"IosCategory", 64}},
                                                                  905);
    ExpectKeys<TO::OneSignal::UpdateOneSignalPlayerIdTO>({{"PlayerId", 0}, {"OneSignalPlayerId", 1}}, 2);
    ExpectKeys<TO::OneSignal::CancelPushNotificationTO>({{"PlayerId", 0}, {"Type", 1}}, 2);
    ExpectKeys<TO::OneSignal::CreatePushNotificationTO>({{"PlayerId", 0}, {"Delay", 1}, {"Title", 2}, {"Message", 3}},
                                                        4);
    ExpectKeys<POCO::Achievement>({{"PreviousAchievements", 0},
                                   {"Id", 1},
                                   {"Type", 2},
                                   {"Level", 3},
                                   {"Title", 4},
                                   {"Description", 5},
                                   {"SpritePath", 6},
                                   {"ValueRequired", 7},
                                   {"BossClass", 8},
                                   {"BossRace", 9},
                                   {"EquipTier", 10},
                                   {"UniqueBoss", 11},
                                   {"SoftCurrencyReward", 12},
                                   {"HardCurrencyReward", 13},
                                   {"BoosterId", 14},
                                   {"BoosterQuantity", 15},
                                   {"BossTitleId", 16},
                                   {"VipPointsReward", 17}},
                                  905);
    ExpectKeys<POCO::DailyLoginRewardBundle>({{"Rewards", 0}}, 905);
    ExpectKeys<TO::DailyLoginReward::CollectDailyLoginRewardTO>(
        {{"PlayerId", 0}, {"BossId", 1}, {"ServerClientTimeDiff", 2}}, 3);
    ExpectKeys<TO::Achievements::CollectAchievementTO>(
        {{"PlayerId", 0}, {"AchievementId", 1}, {"ServerClientTimeDiff", 2}}, 3);
    ExpectKeys<TO::Achievements::UnlockAchievementTO>({{"PlayerId", 0}, {"AchievementId", 1}}, 2);
    ExpectKeys<POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>({{"SkillName", 0}, {"Damage", 1}}, 905);
    ExpectKeys<TO::GameplayStatistics::GameplayStatisticsTO>({{"IsHiredBoss", 0},
                                                              {"BossName", 1},
                                                              {"LevelPlayed", 2},
                                                              {"Race", 3},
                                                              {"Class", 4},
                                                              {"Spec", 5},
                                                              {"Special", 6},
                                                              {"AttackPower", 7},
                                                              {"DefensePower", 8},
                                                              {"Health", 9},
                                                              {"LifeSteal", 10},
                                                              {"Speed", 11},
                                                              {"AttackSpeed", 12},
                                                              {"CriticalChance", 13},
                                                              {"CriticalDamageMultiplier", 14},
                                                              {"LifeRegen", 15},
                                                              {"AbsorptionRegen", 16},
                                                              {"DamageReflection", 17},
                                                              {"BlockChance", 18},
                                                              {"CooldownReduction", 19},
                                                              {"QuadDamageChance", 20},
                                                              {"ItemLevel", 21},
                                                              {"SelectedActiveSkills", 22},
                                                              {"SelectedPassiveSkills", 23},
                                                              {"TotalDamageDone", 24},
                                                              {"TotalHits", 25},
                                                              {"DamagePerSkill", 26},
                                                              {"HealthRegenerated", 27},
                                                              {"HealthDrained", 28},
                                                              {"HealthApplicableEffects", 29},
                                                              {"TimeUntilDeath", 30},
                                                              {"TimeUntilLevelComplete", 31},
                                                              {"ReducedDamage", 32},
                                                              {"AbsorbedHealth", 33},
                                                              {"BlockedDamage", 34},
                                                              {"HealthPercentLevelComplete", 35},
                                                              {"UnitsKilled", 36}},
                                                             37);
    ExpectKeys<POCO::GameplayStatistics::GameplayStatisticsModel>({{"IsHiredBoss", 0},
                                                                   {"BossName", 1},
                                                                   {"LevelPlayed", 2},
                                                                   {"Race", 3},
                                                                   {"Class", 4},
                                                                   {"Spec", 5},
                                                                   {"Special", 6},
                                                                   {"AttackPower", 7},
                                                                   {"DefensePower", 8},
                                                                   {"Health", 9},
                                                                   {"LifeSteal", 10},
                                                                   {"Speed", 11},
                                                                   {"AttackSpeed", 12},
                                                                   {"CriticalChance", 13},
                                                                   {"CriticalDamageMultiplier", 14},
                                                                   {"LifeRegen", 15},
                                                                   {"AbsorptionRegen", 16},
                                                                   {"DamageReflection", 17},
                                                                   {"BlockChance", 18},
                                                                   {"CooldownReduction", 19},
                                                                   {"QuadDamageChance", 20},
                                                                   {"ItemLevel", 21},
                                                                   {"SelectedActiveSkills", 22},
                                                                   {"SelectedPassiveSkills", 23},
                                                                   {"TotalDamageDone", 24},
                                                                   {"TotalHits", 25},
                                                                   {"DamagePerSkill", 26},
                                                                   {"HealthRegenerated", 27},
                                                                   {"HealthDrained", 28},
                                                                   {"HealthApplicableEffects", 29},
                                                                   {"TimeUntilDeath", 30},
                                                                   {"TimeUntilLevelComplete", 31},
                                                                   {"ReducedDamage", 32},
                                                                   {"AbsorbedHealth", 33},
                                                                   {"BlockedDamage", 34},
                                                                   {"HealthPercentLevelComplete", 35},
                                                                   {"UnitsKilled", 36}},
                                                                  905);
    ExpectKeys<TO::GameplayStatistics::CreateGameplayStatisticsTO>({{"Statistics", 0}}, 1);
    ExpectKeys<TO::Tutorials::FinishBossForHireTutorialTO>({{"PlayerId", 0}, {"LevelId", 1}}, 2);
    ExpectKeys<TO::Tutorials::FinishCastingTutorialTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    ExpectKeys<TO::Tutorials::FinishClassSkillTutorialTO>({{"PlayerId", 0}}, 1);
    ExpectKeys<TO::Tutorials::FinishInventoryTutorialTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    ExpectKeys<TO::Tutorials::FinishQuestTutorialTO>({{"PlayerId", 0}, {"BossId", 1}, {"ServerClientTimeDiff", 2}}, 3);
    ExpectKeys<TO::Tutorials::FinishRaidTutorialTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    ExpectKeys<TO::Tutorials::FinishShopTutorialTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
}

TEST(RecordKeys, Developer) {
    ExpectKeys<TO::Hacks::SetBossExperienceTO>({{"PlayerId", 0}, {"BossId", 1}, {"Experience", 2}}, 3);
    ExpectKeys<TO::Hacks::SetPlayerProgressionTO>({{"PlayerId", 0}, {"Progression", 1}}, 2);
    ExpectKeys<TO::Hacks::SingleBossForPvpRequest>({{"playerId", 0}, {"bossId", 1}}, 2);
    ExpectKeys<TO::Hacks::BossForPvpRequestTO>({{"listOfRequest", 0}}, 1);
    ExpectKeys<TO::Hacks::ClearBossEquipmentTO>({{"PlayerId", 0}, {"BossId", 1}}, 2);
    ExpectKeys<TO::Hacks::CustomFormationTO>({{"PlayerId", 0}, {"Archetypes", 1}}, 2);
    ExpectKeys<TO::Hacks::SetBossEvilnessTO>({{"PlayerId", 0}, {"BossId", 1}, {"Evilness", 2}}, 3);
    ExpectKeys<TO::Bots::SaveBotsTO>({{"Players", 0}}, 1);
    ExpectKeys<TO::Migration::SavePlayersMigrationTO>({{"NamesToReplace", 0}}, 1);
}

// The mail message declares the envelope itself: its member at 903 is EnvelopeMessage, its wire name "Message".
TEST(RecordKeys, MailMessage) {
    ExpectKeys<POCO::Message>({{"Id", 0},
                               {"PrecompiledMessageId", 1},
                               {"PrecompiledMessageExistsLocally", 2},
                               {"SenderId", 3},
                               {"SenderName", 4},
                               {"SenderProfilePicture", 5},
                               {"Date", 6},
                               {"Subject", 7},
                               {"Content", 8},
                               {"Rewards", 9},
                               {"Error", 900},
                               {"ServerTime", 901},
                               {"MaintenanceTime", 902},
                               {"Message", 903},
                               {"MaintenanceHappened", 904}},
                              905);
}
