/*
 * Checks the numeric wire keys of the guild, social and shop records. A record goes through one
 * ExpectKeys call, which takes a list of Pin entries, each tying a member pointer to its name and
 * key, followed by the expected array length. The member pointer is a template argument, so
 * renaming or removing a pinned member stops the build, while a wrong key number compiles and is
 * left for the test run. TO records use keys from 0 without gaps and a length equal to their pin
 * count, whereas most POCO records pass 905. Blocks share no state; their braces exist so that the
 * alias R can be declared again for the next record.
 */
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
using RecordTests::Pin;

// Every record's members at their documented wire keys, and the length of its array.
TEST(RecordKeys, Guild) {
    {
        using R = POCO::Guild::GuildInviteToPlayerModel;
        // The two arguments are independent: the pins end at key 8 while the length is 905, so the
        // length can't be worked out by counting pins here. The inviter is pinned with id, name
        // and experience, but the invited player with id and avatar alone.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::GuildName>("GuildName", 1),
                       Pin<R, &R::GuildAvatarId>("GuildAvatarId", 2),
                       Pin<R, &R::PlayerId>("PlayerId", 3),
                       Pin<R, &R::PlayerAvatarId>("PlayerAvatarId", 4),
                       Pin<R, &R::InviterId>("InviterId", 5),
                       Pin<R, &R::InviterName>("InviterName", 6),
                       Pin<R, &R::InviterExperience>("InviterExperience", 7),
                       Pin<R, &R::InviteTime>("InviteTime", 8)},
                      905);
    }
    {
        using R = POCO::Guild::PlayerRequestToGuildModel;
        // Close to the invitation record but not interchangeable with it: GuildId is 0 in both and
        // PlayerAvatarId is 4 in both, yet PlayerId is 1 here and 3 there. Copying pins between
        // the two blocks needs each number checked.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::PlayerName>("PlayerName", 2),
                       Pin<R, &R::PlayerExperience>("PlayerExperience", 3),
                       Pin<R, &R::PlayerAvatarId>("PlayerAvatarId", 4),
                       Pin<R, &R::RequestTime>("RequestTime", 5)},
                      905);
    }
    {
        using R = POCO::Guild::PlayerGuildModel;
        // Keys 0 and 1 agree with the invitation record, but key 2 is the ranking here and the
        // guild's avatar there.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::GuildName>("GuildName", 1),
                       Pin<R, &R::GuildRanking>("GuildRanking", 2)},
                      905);
    }
    {
        using R = POCO::Guild::GuildInviteToPlayerModelList;
        // The list is a member of its own record, at key 0, not a bare list. This pin fixes the
        // holder's layout alone and says nothing about the keys inside the elements.
        ExpectKeys<R>({Pin<R, &R::Invites>("Invites", 0)},
                      905);
    }
    {
        using R = POCO::Guild::PlayerRequestToGuildModelList;
        // Same shape as the invitation list, with a differently named member at key 0. The key by
        // itself therefore can't tell the two holders apart; the record type has to be known
        // beforehand.
        ExpectKeys<R>({Pin<R, &R::Requests>("Requests", 0)},
                      905);
    }
    {
        using R = POCO::Guild::GuildMemberModel;
        // The avatar comes before the name here (1, then 2), so this order can't be assumed for
        // other player data: the join request has the name at 2 and the avatar at 4. The raid
        // contributions run current (10), then last (11).
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::AvatarId>("AvatarId", 1),
                       Pin<R, &R::PlayerName>("PlayerName", 2),
                       Pin<R, &R::Privilege>("Privilege", 3),
                       Pin<R, &R::EntryTime>("EntryTime", 4),
                       Pin<R, &R::Experience>("Experience", 5),
                       Pin<R, &R::WeaklyDonationToFragmentRequest>("WeaklyDonationToFragmentRequest", 6),
                       Pin<R, &R::LastLogin>("LastLogin", 7),
                       Pin<R, &R::DailyRaidCount>("DailyRaidCount", 8),
                       Pin<R, &R::LastTimeResetRaidCount>("LastTimeResetRaidCount", 9),
                       Pin<R, &R::CurrentGuildRaidContribution>("CurrentGuildRaidContribution", 10),
                       Pin<R, &R::LastGuildRaidContribution>("LastGuildRaidContribution", 11)},
                      905);
    }
    {
        using R = POCO::Guild::GuildModel;
        // Current and last values don't keep one order in this record. LastGuildRaid (17) precedes
        // CurrentGuildRaid (18), CurrentRaidPoints (19) precedes LastGuildRaidPoints (20), and
        // LastRankingPosition (22) precedes CurrentRankingPosition (23). Assuming a single order
        // for the three pairs would exchange the values of at least one of them, so go by the
        // numbers. The pins fill keys 0 to 23 without a gap.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::Name>("Name", 1),
                       Pin<R, &R::Description>("Description", 2),
                       Pin<R, &R::IsOpen>("IsOpen", 3),
                       Pin<R, &R::AvatarId>("AvatarId", 4),
                       Pin<R, &R::Country>("Country", 5),
                       Pin<R, &R::MinLevel>("MinLevel", 6),
                       Pin<R, &R::MessageOfTheDay>("MessageOfTheDay", 7),
                       Pin<R, &R::Members>("Members", 8),
                       Pin<R, &R::MembersCount>("MembersCount", 9),
                       Pin<R, &R::MembersAndInvitesCount>("MembersAndInvitesCount", 10),
                       Pin<R, &R::CreationTime>("CreationTime", 11),
                       Pin<R, &R::PlayersRequests>("PlayersRequests", 12),
                       Pin<R, &R::InvitesToPlayers>("InvitesToPlayers", 13),
                       Pin<R, &R::Messages>("Messages", 14),
                       Pin<R, &R::FragmentRequests>("FragmentRequests", 15),
                       Pin<R, &R::LastTimeResetWeaklyDonations>("LastTimeResetWeaklyDonations", 16),
                       Pin<R, &R::LastGuildRaid>("LastGuildRaid", 17),
                       Pin<R, &R::CurrentGuildRaid>("CurrentGuildRaid", 18),
                       Pin<R, &R::CurrentRaidPoints>("CurrentRaidPoints", 19),
                       Pin<R, &R::LastGuildRaidPoints>("LastGuildRaidPoints", 20),
                       Pin<R, &R::GuildRaidLifeTimeWon>("GuildRaidLifeTimeWon", 21),
                       Pin<R, &R::LastRankingPosition>("LastRankingPosition", 22),
                       Pin<R, &R::CurrentRankingPosition>("CurrentRankingPosition", 23)},
                      905);
    }
    {
        using R = POCO::Guild::GuildModelList;
        // A holder with one member, like the invitation and request lists; a second member would
        // take key 1, since key 0 is in use.
        ExpectKeys<R>({Pin<R, &R::Guilds>("Guilds", 0)},
                      905);
    }
    // The chat message's members in the order the guild record describes them, then its text; a
    // fragment request continues after the message's keys.
    {
        using R = POCO::Guild::ChatMessageModel;
        // Content at 6 is the last key a message may use without touching the fragment request,
        // which places FragmentId at 7. A new message member at 7 would collide with it, so the
        // two blocks have to be changed together.
        ExpectKeys<R>({Pin<R, &R::MessageType>("MessageType", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::PlayerName>("PlayerName", 2),
                       Pin<R, &R::PlayerExperience>("PlayerExperience", 3),
                       Pin<R, &R::PlayerLastLogin>("PlayerLastLogin", 4),
                       Pin<R, &R::NewGuildPrivilige>("NewGuildPrivilige", 5),
                       Pin<R, &R::Content>("Content", 6)},
                      905);
    }
    {
        using R = POCO::Guild::ChatMessageModelList;
        // Messages is at 0 here but at 14 in GuildModel: a key belongs to the record that holds
        // the member, not to the member's name.
        ExpectKeys<R>({Pin<R, &R::Messages>("Messages", 0)}, 905);
    }
    // With an empty list no member key is stated, which leaves the record type and the length 905.
    // The type is written in full because no member pointers need the short alias.
    ExpectKeys<POCO::Guild::FragmentDonatorModel>({}, 905);
    {
        using R = POCO::Guild::FragmentRequestModel;
        // Keys 0 to 6 must stay equal to those of ChatMessageModel, member for member. The
        // record's own data starts right after them, with FragmentId at 6 + 1 = 7 and
        // ReceivedQuantity at 8.
        ExpectKeys<R>({Pin<R, &R::MessageType>("MessageType", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::PlayerName>("PlayerName", 2),
                       Pin<R, &R::PlayerExperience>("PlayerExperience", 3),
                       Pin<R, &R::PlayerLastLogin>("PlayerLastLogin", 4),
                       Pin<R, &R::NewGuildPrivilige>("NewGuildPrivilige", 5),
                       Pin<R, &R::Content>("Content", 6),
                       Pin<R, &R::FragmentId>("FragmentId", 7),
                       Pin<R, &R::ReceivedQuantity>("ReceivedQuantity", 8)},
                      905);
    }
    {
        using R = POCO::Guild::FragmentRequestModelList;
        // FragmentRequests is at 0 in this holder and at 15 in GuildModel, so the two numbers are
        // not meant to match.
        ExpectKeys<R>({Pin<R, &R::FragmentRequests>("FragmentRequests", 0)}, 905);
    }
    // The empty braces are still required, because the length is the second argument. Once a
    // member of such a record gets a pin, it goes between them and the length stays a separate
    // value.
    ExpectKeys<POCO::Guild::GuildRaidPlayerContributionModel>({}, 905);
    ExpectKeys<POCO::Guild::GuildRaidModel>({}, 905);
    ExpectKeys<POCO::Guild::MessageOfTheDayModel>({}, 905);
    ExpectKeys<POCO::Guild::GuildRaidAndRankingModel>({}, 905);
    {
        using R = TO::CreateGuild::CreateGuildTO;
        // From this block to the end of the guild test the length equals the number of pins: keys
        // 0 to 6 give 7. A new member at key 7 would need both its own pin and a length of 8.
        // PlayerId sits in the middle, at 3, not at the front.
        ExpectKeys<R>({Pin<R, &R::Name>("Name", 0),
                       Pin<R, &R::Description>("Description", 1),
                       Pin<R, &R::AvatarId>("AvatarId", 2),
                       Pin<R, &R::PlayerId>("PlayerId", 3),
                       Pin<R, &R::IsOpen>("IsOpen", 4),
                       Pin<R, &R::MinLevel>("MinLevel", 5),
                       Pin<R, &R::Country>("Country", 6)},
                      7);
    }
    {
        using R = TO::Guild::Retrieve::RetrieveGuildByIdTO;
        // The guild comes first and the player second; the flag follows at 2, so the length is 3.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::ClearNews>("ClearNews", 2)},
                      3);
    }
    {
        using R = TO::Guild::SearchRecommendedTO;
        // Shares four members with CreateGuildTO, but only PlayerId keeps its key, 3. Country
        // moves from 6 to 0, MinLevel from 5 to 1 and IsOpen from 4 to 2.
        ExpectKeys<R>({Pin<R, &R::Country>("Country", 0),
                       Pin<R, &R::MinLevel>("MinLevel", 1),
                       Pin<R, &R::IsOpen>("IsOpen", 2),
                       Pin<R, &R::PlayerId>("PlayerId", 3)},
                      4);
    }
    {
        using R = TO::Guild::Update::UpdateGuildBasicInfoTO;
        // The keys are not those of CreateGuildTO plus a fixed offset. Name, Description and
        // AvatarId move up by two (0 to 2, 1 to 3, 2 to 4), while IsOpen, MinLevel and Country
        // move up by one, because PlayerId goes from 3 to 1 and GuildId is added at 0.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::Name>("Name", 2),
                       Pin<R, &R::Description>("Description", 3),
                       Pin<R, &R::AvatarId>("AvatarId", 4),
                       Pin<R, &R::IsOpen>("IsOpen", 5),
                       Pin<R, &R::MinLevel>("MinLevel", 6),
                       Pin<R, &R::Country>("Country", 7)},
                      8);
    }
    {
        using R = TO::Guild::Update::UpdateGuildOwnerTO;
        // Key 1 is named OwnerId here, where the single-value updates below have PlayerId. The
        // present owner comes before the new one, and exchanging 1 and 2 would reverse the
        // direction of the handover.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::OwnerId>("OwnerId", 1),
                       Pin<R, &R::NewOwnerId>("NewOwnerId", 2)},
                      3);
    }
    {
        using R = TO::Guild::Update::UpdateGuildAvatarTO;
        // First of six updates with one layout: guild at 0, player at 1, the changed value at 2.
        // Since the positions are the same in all six, only the record type tells what key 2
        // means.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::NewAvatar>("NewAvatar", 2)},
                      3);
    }
    {
        using R = TO::Guild::Update::UpdateGuildCountryTO;
        // The changed value has no New prefix in this record, nor in the IsOpen and MinLevel
        // updates, but has one for avatar, description and name. Each pin must use the name as
        // declared or it won't compile.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::Country>("Country", 2)},
                      3);
    }
    {
        using R = TO::Guild::Update::UpdateGuildDescriptionTO;
        // The description is at 2 here and at 3 in UpdateGuildBasicInfoTO, so the single update
        // and the combined one can't share key numbers.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::NewDescription>("NewDescription", 2)},
                      3);
    }
    {
        using R = TO::Guild::Update::UpdateGuildIsOpenTO;
        // The guild is named Id in this record and GuildId in UpdateGuildBasicInfoTO, though both
        // sit at key 0.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::IsOpen>("IsOpen", 2)},
                      3);
    }
    {
        using R = TO::Guild::Update::UpdateGuildMinLevelTO;
        // MinLevel has a different key in each of the four requests that carry it: 5 when
        // creating, 1 when searching, 6 in the combined update and 2 here.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::MinLevel>("MinLevel", 2)},
                      3);
    }
    {
        using R = TO::Guild::Update::UpdateGuildNameTO;
        // The one single-value update whose changed value has the same key as in
        // UpdateGuildBasicInfoTO, where Name is also at 2. That is no pattern to rely on: the
        // avatar, for instance, is at 2 alone and at 4 in the combined update.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::NewName>("NewName", 2)},
                      3);
    }
    {
        using R = TO::Guild::Player::AddGuildPlayerTO;
        // Carries two player ids side by side, at 1 and 2. A mix-up of the two numbers would
        // compile, so the pins are what keeps them apart.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::NewPlayerId>("NewPlayerId", 2)},
                      3);
    }
    {
        using R = TO::Guild::Player::RemoveGuildPlayerTO;
        // Same positions as AddGuildPlayerTO, with the affected player again at 2, but this name
        // has no Id suffix.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::PlayerToRemove>("PlayerToRemove", 2)},
                      3);
    }
    {
        using R = TO::Guild::Player::LeaveGuildTO;
        // Leaving concerns one player, so there is no second player at key 2 and the length drops
        // to 2.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1)},
                      2);
    }
    {
        using R = TO::Guild::Player::PromoteToGuildAdmTO;
        // The player to be promoted is at 2, after PlayerId at 1, the same split as when adding or
        // removing a player.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::AdmToBeId>("AdmToBeId", 2)},
                      3);
    }
    {
        using R = TO::Guild::Player::DemoteFromAdmTO;
        // Differs from the promotion in the name at key 2 only. The two layouts can't be told
        // apart by position or by length, as both are 3 long.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::AdmToDemoteId>("AdmToDemoteId", 2)},
                      3);
    }
    {
        using R = TO::Guild::InviteAndRequest::CreatePlayerRequestTO;
        // Has the same two keys and the same length as LeaveGuildTO, so the record type alone
        // separates joining from leaving.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1)},
                      2);
    }
    {
        using R = TO::Guild::InviteAndRequest::AcceptPlayerRequestTO;
        // AdmId precedes PlayerId here, the reverse of DenyPlayerRequestTO below. Copying one
        // block over the other would exchange the two ids.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::AdmId>("AdmId", 1),
                       Pin<R, &R::PlayerId>("PlayerId", 2)},
                      3);
    }
    {
        using R = TO::Guild::InviteAndRequest::DenyPlayerRequestTO;
        // Keys 1 and 2 are reversed compared with the accept record. With 5 at key 1 and 9 at key
        // 2, this record means player 5 and administrator id 9, whereas AcceptPlayerRequestTO
        // would read administrator id 5 and player 9.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::AdmId>("AdmId", 2)},
                      3);
    }
    {
        using R = TO::Guild::InviteAndRequest::RetrievePlayerRequestTO;
        // The player comes first and the guild second; RetrieveGuildInviteTO below has them the
        // other way round.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::GuildId>("GuildId", 1)},
                      2);
    }
    {
        using R = TO::Guild::InviteAndRequest::CreateGuildInviteTO;
        // PlayerId at 1 and InviteeId at 2 are different people, and their order matches the add
        // and remove player records.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::InviteeId>("InviteeId", 2)},
                      3);
    }
    {
        using R = TO::Guild::InviteAndRequest::AcceptGuildInviteTO;
        // Needs no administrator id, so it is one key shorter than AcceptPlayerRequestTO: length 2
        // against 3.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1)},
                      2);
    }
    {
        using R = TO::Guild::InviteAndRequest::DenyGuildInviteTO;
        // Unlike the pair for join requests, accepting and denying an invitation use the same
        // layout.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1)},
                      2);
    }
    {
        using R = TO::Guild::InviteAndRequest::RemoveGuildInviteTO;
        // Begins with the player and then the guild, the opposite of CreateGuildInviteTO, where Id
        // is 0 and PlayerId is 1. InviteeId is at 2 in both, so a swapped pair is easy to
        // overlook.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::GuildId>("GuildId", 1),
                       Pin<R, &R::InviteeId>("InviteeId", 2)},
                      3);
    }
    {
        using R = TO::Guild::InviteAndRequest::RetrieveGuildInviteTO;
        // Mirror image of RetrievePlayerRequestTO: here GuildId is 0 and PlayerId is 1.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1)},
                      2);
    }
    {
        using R = TO::Guild::RetrieveRequestTO;
        // RequestTime is at 2 in this request and at 5 in PlayerRequestToGuildModel.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::RequestTime>("RequestTime", 2)},
                      3);
    }
    {
        using R = TO::Guild::DonatoToFragmentRequestTO;
        // Two players appear, PlayerId at 1 and RequesterId at 2, which pushes FragmentId to 3; in
        // AddFragmentRequestTO, with one player, it is at 2. Keys 0 to 5 give the length 6.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::RequesterId>("RequesterId", 2),
                       Pin<R, &R::FragmentId>("FragmentId", 3),
                       Pin<R, &R::Quantity>("Quantity", 4),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 5)},
                      6);
    }
    {
        using R = TO::Guild::AddFragmentRequestTO;
        // No quantity is pinned when a request is added; it appears only in the donation record
        // above.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::FragmentId>("FragmentId", 2)},
                      3);
    }
    {
        using R = TO::RetrieveMessageOfTheDayTO;
        // Sits directly in namespace TO, not in TO::Guild like its neighbours, so the alias has to
        // name it that way.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1)},
                      2);
    }
    {
        using R = TO::Guild::Message::RetrieveGuildMessageTO;
        // The time is the third member, after guild and player, and is named MessagesTime in the
        // plural.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::MessagesTime>("MessagesTime", 2)},
                      3);
    }
    {
        using R = TO::Guild::Message::AddGuildMessageTO;
        // Content is at 2 when a message is sent and at 6 in ChatMessageModel, which has five more
        // keys about the sender and the message between PlayerId's neighbours and the text.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::Content>("Content", 2)},
                      3);
    }
    {
        using R = TO::Guild::Message::UpdateMessageOfTheDayTO;
        // Names the guild GuildId, where the other two records in this namespace use Id. The text
        // is at 2 here but at 7 in GuildModel.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::MessageOfTheDay>("MessageOfTheDay", 2)},
                      3);
    }
    {
        using R = TO::Guild::Raid::CollectGuildRaidLootTO;
        // The player precedes the guild, unlike the finish, retrieve and start records of this
        // namespace, which begin with GuildId. BossId is at 2 here as in the start and finish
        // records.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::GuildId>("GuildId", 1),
                       Pin<R, &R::BossId>("BossId", 2),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 3)},
                      4);
    }
    {
        using R = TO::Guild::Raid::FinishPlayGuildRaidTO;
        // Keys 0 to 3 agree with StartPlayGuildRaidTO, and after that the two part: key 4 is the
        // dropped boosters here and the potion there, and ServerClientTimeDiff is at 8 here and at
        // 6 there. Keys 0 to 9 give the length 10.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::BossId>("BossId", 2),
                       Pin<R, &R::LevelId>("LevelId", 3),
                       Pin<R, &R::DroppedBoostersQuantity>("DroppedBoostersQuantity", 4),
                       Pin<R, &R::PotionsToDecrement>("PotionsToDecrement", 5),
                       Pin<R, &R::HeroesKilled>("HeroesKilled", 6),
                       Pin<R, &R::LevelConditionsCompleted>("LevelConditionsCompleted", 7),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 8),
                       Pin<R, &R::LuckyCharmSpent>("LuckyCharmSpent", 9)},
                      10);
    }
    {
        using R = TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO;
        // Carries neither a guild nor a player id. From and To come first, so Current is at 2, not
        // between them.
        ExpectKeys<R>({Pin<R, &R::From>("From", 0),
                       Pin<R, &R::To>("To", 1),
                       Pin<R, &R::Current>("Current", 2)},
                      3);
    }
    {
        using R = TO::Guild::Raid::RetrieveGuildRaidTO;
        // Uses GuildId and then PlayerId, the same start as the play records.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1)},
                      2);
    }
    {
        using R = TO::Guild::Raid::StartPlayGuildRaidTO;
        // The last member is spelled LuckCharmSpent, while the finish record has LuckyCharmSpent.
        // Both spellings come from the declarations, so making the pins uniform without renaming
        // the members would break the build. The keys differ too: 7 here, 9 there.
        ExpectKeys<R>({Pin<R, &R::GuildId>("GuildId", 0),
                       Pin<R, &R::PlayerId>("PlayerId", 1),
                       Pin<R, &R::BossId>("BossId", 2),
                       Pin<R, &R::LevelId>("LevelId", 3),
                       Pin<R, &R::EquipedPotionId>("EquipedPotionId", 4),
                       Pin<R, &R::PowerUps>("PowerUps", 5),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 6),
                       Pin<R, &R::LuckCharmSpent>("LuckCharmSpent", 7)},
                      8);
    }
}

// In this test every POCO record passes 905 and every TO record passes its pin count. The
// namespace decides, not the suffix: RetrieveFriendsAndRequests lives in POCO and gets 905, while
// CollectBossForHireReward lives in TO and gets 1, though neither name ends in TO.
TEST(RecordKeys, Social) {
    {
        using R = POCO::Player::BossForHire::BossForHireRewardModel;
        // BossForHire is a namespace in this path but a class in POCO::BossForHire further down,
        // so the full qualification matters.
        ExpectKeys<R>({Pin<R, &R::Reward>("Reward", 0),
                       Pin<R, &R::HiredCount>("HiredCount", 1),
                       Pin<R, &R::LastTimeHired>("LastTimeHired", 2)},
                      905);
    }
    {
        using R = POCO::FriendModel;
        // Name (4) and Nickname (5) are separate members next to each other, and exchanging their
        // keys would compile unnoticed. FacebookId at 2 is distinct from the record's own Id at 0.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::Experience>("Experience", 1),
                       Pin<R, &R::FacebookId>("FacebookId", 2),
                       Pin<R, &R::AvatarId>("AvatarId", 3),
                       Pin<R, &R::Name>("Name", 4),
                       Pin<R, &R::Nickname>("Nickname", 5),
                       Pin<R, &R::Bosses>("Bosses", 6),
                       Pin<R, &R::UnlockedTitles>("UnlockedTitles", 7)},
                      905);
    }
    {
        using R = POCO::FriendBonusModel;
        // The threshold comes at 1, before the two multipliers, which follow as soft currency (2)
        // and experience (3).
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::FriendsRequired>("FriendsRequired", 1),
                       Pin<R, &R::SoftCurrencyMultiplier>("SoftCurrencyMultiplier", 2),
                       Pin<R, &R::ExperienceMultiplier>("ExperienceMultiplier", 3)},
                      905);
    }
    {
        using R = POCO::Player::RetrieveFriendsAndRequests;
        // Sent requests are at 1 and received ones at 2. Swapping these numbers would present a
        // player's outgoing requests as incoming.
        ExpectKeys<R>({Pin<R, &R::Friends>("Friends", 0),
                       Pin<R, &R::FriendRequestsSent>("FriendRequestsSent", 1),
                       Pin<R, &R::FriendRequestsReceived>("FriendRequestsReceived", 2)},
                      905);
    }
    {
        using R = TO::Friends::SendFriendRequestTO;
        // A request names the friend by FriendName, while accepting and refusing use FriendId; all
        // three keep that member at key 1.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::FriendName>("FriendName", 1)},
                      2);
    }
    {
        using R = TO::Friends::AcceptFriendRequestTO;
        // Accepting and refusing have identical keys and lengths, so the choice between them rests
        // on the record type.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::FriendId>("FriendId", 1)},
                      2);
    }
    {
        using R = TO::Friends::RefuseFriendRequestTO;
        // Has to be kept as its own block even though it looks like a copy of the one above: R is
        // another type, and its keys can change independently.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::FriendId>("FriendId", 1)},
                      2);
    }
    {
        using R = TO::Friends::RemoveFriendTO;
        // The member is the plural FriendsIds, not FriendId as in the two records above, though it
        // sits at the same key.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::FriendsIds>("FriendsIds", 1)},
                      2);
    }
    {
        using R = TO::Friends::AddFacebookFriendsTO;
        // Key 1 holds Facebook ids here, in contrast to the friend ids of RemoveFriendTO at the
        // same position.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::FacebookIds>("FacebookIds", 1)},
                      2);
    }
    {
        using R = POCO::BossForHire;
        // Spelling varies within the record: EquippedItems and EquippedSkins have a double p,
        // EquipedRaceSkills has one. The pins follow the declarations. Keys 0 to 11 are filled
        // without a gap.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::BossName>("BossName", 2),
                       Pin<R, &R::Experience>("Experience", 3),
                       Pin<R, &R::UnitType>("UnitType", 4),
                       Pin<R, &R::EquippedItems>("EquippedItems", 5),
                       Pin<R, &R::UnlockedActiveSkills>("UnlockedActiveSkills", 6),
                       Pin<R, &R::EquipedRaceSkills>("EquipedRaceSkills", 7),
                       Pin<R, &R::PassiveSkills>("PassiveSkills", 8),
                       Pin<R, &R::EquippedSkins>("EquippedSkins", 9),
                       Pin<R, &R::LastRanking>("LastRanking", 10),
                       Pin<R, &R::GuildSkills>("GuildSkills", 11)},
                      905);
    }
    {
        using R = POCO::Boss::BossForHireList;
        // The holder's member is named Bosses and sits at 0; FriendModel has a member of the same
        // name at 6.
        ExpectKeys<R>({Pin<R, &R::Bosses>("Bosses", 0)},
                      905);
    }
    {
        using R = TO::BossForHire::RetrieveBossesForHireTO;
        // Both keys here match keys 0 and 1 of the feedback record below, which adds two more
        // behind them.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1)},
                      2);
    }
    {
        using R = TO::BossForHire::BossForHireFeedbackTO;
        // PlayerId at 0 and HiredPlayerId at 2 are two players separated by the boss, so the ids
        // are not adjacent as they are in the guild requests.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::HiredPlayerId>("HiredPlayerId", 2),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 3)},
                      4);
    }
    {
        using R = TO::BossForHire::CollectBossForHireReward;
        // With a single member at key 0 the array is still expected, with length 1; the value is
        // not sent bare.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0)},
                      1);
    }
    {
        using R = TO::Messages::CollectMessageTO;
        // Collecting and deleting share one layout, so a payload of either kind has the same
        // shape.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::MessageId>("MessageId", 1)},
                      2);
    }
    {
        using R = TO::Messages::DeleteMessageTO;
        // Same numbers as the collect record; a change to one doesn't carry over to the other, as
        // each has its own pins.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::MessageId>("MessageId", 1)},
                      2);
    }
    {
        using R = TO::Messages::SendMessageTO;
        // Key 1 is the message itself here, while the collect and delete records have a MessageId
        // in that place.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::Message>("Message", 1)},
                      2);
    }
    {
        using R = TO::NewsTO;
        // The two members are found in NewsModel as well, but at other keys: EntityId is 0 here
        // and 1 there, NewsTime is 1 here and 3 there.
        ExpectKeys<R>({Pin<R, &R::EntityId>("EntityId", 0),
                       Pin<R, &R::NewsTime>("NewsTime", 1)},
                      2);
    }
    {
        using R = POCO::NewsModel;
        // Starts with its own Id, which moves EntityId to 1. The two id collections follow at 4
        // and 5, after the time.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::EntityId>("EntityId", 1),
                       Pin<R, &R::NewsFlags>("NewsFlags", 2),
                       Pin<R, &R::NewsTime>("NewsTime", 3),
                       Pin<R, &R::FragmentRequestIds>("FragmentRequestIds", 4),
                       Pin<R, &R::GuildRaidIds>("GuildRaidIds", 5)},
                      905);
    }
    {
        using R = POCO::NewsAchievementUnlockedParameterModel;
        // A parameter record with its own numbering from 0, not a continuation of NewsModel's
        // keys, which end at 5.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::AchievementId>("AchievementId", 1)},
                      905);
    }
    {
        using R = POCO::NewsFragmentRequestParameterModel;
        // The donator has both id and name, the receiver an id only. FragmentId (3) and Quantity
        // (4) happen to have the same keys as in DonatoToFragmentRequestTO, but keys 0 to 2 mean
        // something else.
        ExpectKeys<R>({Pin<R, &R::DonatorId>("DonatorId", 0),
                       Pin<R, &R::DonatorName>("DonatorName", 1),
                       Pin<R, &R::ReceiverId>("ReceiverId", 2),
                       Pin<R, &R::FragmentId>("FragmentId", 3),
                       Pin<R, &R::Quantity>("Quantity", 4)},
                      905);
    }
    {
        using R = POCO::Feedback::FeedbackRewardsModel;
        // Rubies come before gold, at 0 and 1; with the two exchanged, a reward would be paid in
        // the wrong currency.
        ExpectKeys<R>({Pin<R, &R::Rubies>("Rubies", 0),
                       Pin<R, &R::Gold>("Gold", 1),
                       Pin<R, &R::Items>("Items", 2)},
                      905);
    }
    {
        using R = POCO::Feedback::FeedbackMessageModel;
        // IsReply at 2 stands ahead of the device details, which take keys 3 to 9. FeedbackTO
        // below orders the same details differently, so the two blocks can't be copied from each
        // other.
        ExpectKeys<R>({Pin<R, &R::FeedbackMessage>("FeedbackMessage", 0),
                       Pin<R, &R::Date>("Date", 1),
                       Pin<R, &R::IsReply>("IsReply", 2),
                       Pin<R, &R::OperationSystem>("OperationSystem", 3),
                       Pin<R, &R::GraphicsMemorySize>("GraphicsMemorySize", 4),
                       Pin<R, &R::SystemMemorySize>("SystemMemorySize", 5),
                       Pin<R, &R::DeviceName>("DeviceName", 6),
                       Pin<R, &R::DeviceModel>("DeviceModel", 7),
                       Pin<R, &R::GraphicsDeviceType>("GraphicsDeviceType", 8),
                       Pin<R, &R::MaxTextureSize>("MaxTextureSize", 9),
                       Pin<R, &R::GameVersion>("GameVersion", 10),
                       Pin<R, &R::Rewards>("Rewards", 11)},
                      905);
    }
    {
        using R = POCO::Feedback::FeedbackModel;
        // Messages is at 3, after the three members about the player, and the unreplied flag
        // follows at 4.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::PlayerName>("PlayerName", 1),
                       Pin<R, &R::PlayerLanguage>("PlayerLanguage", 2),
                       Pin<R, &R::Messages>("Messages", 3),
                       Pin<R, &R::HasUnrepliedMessages>("HasUnrepliedMessages", 4)},
                      905);
    }
    {
        using R = POCO::Feedback::FeedbackModelList;
        // Only the outer list is pinned here, at key 0.
        ExpectKeys<R>({Pin<R, &R::Feedbacks>("Feedbacks", 0)},
                      905);
    }
    {
        using R = Corvane::Network::TO::Feedback::FeedbackTO;
        // The device details sit one lower than in FeedbackMessageModel: OperationSystem goes from
        // 3 to 2 and MaxTextureSize from 9 to 8. IsReply moves the other way, from 2 to 9. Date,
        // GameVersion and Rewards have no pins here, and keys 0 to 9 give the length 10.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::Message>("Message", 1),
                       Pin<R, &R::OperationSystem>("OperationSystem", 2),
                       Pin<R, &R::GraphicsMemorySize>("GraphicsMemorySize", 3),
                       Pin<R, &R::SystemMemorySize>("SystemMemorySize", 4),
                       Pin<R, &R::DeviceName>("DeviceName", 5),
                       Pin<R, &R::DeviceModel>("DeviceModel", 6),
                       Pin<R, &R::GraphicsDeviceType>("GraphicsDeviceType", 7),
                       Pin<R, &R::MaxTextureSize>("MaxTextureSize", 8),
                       Pin<R, &R::IsReply>("IsReply", 9)},
                      10);
    }
}

// The patterns of the other two tests have exceptions here: two POCO records pass their pin count
// and not 905, and two others skip key numbers. Check both arguments when adding a shop record,
// instead of inferring them from a neighbour.
TEST(RecordKeys, Shop) {
    {
        using R = POCO::HardCurrencyPack;
        // The keys jump from 0 to 3, with no pins at 1 and 2. Renumbering the later members to 1,
        // 2 and 3 to close the gap would change their place on the wire. The four pins therefore
        // end at key 5, not 3.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::HardCurrencyAmmount>("HardCurrencyAmmount", 3),
                       Pin<R, &R::Quantity>("Quantity", 4),
                       Pin<R, &R::VipPointsAmmount>("VipPointsAmmount", 5)},
                      905);
    }
    {
        using R = POCO::SoftCurrencyPack;
        // Here keys 1 and 2 are used, by StoreId and HardCurrencyPrice. The amount is at 3, the
        // same key as the amount in HardCurrencyPack.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::StoreId>("StoreId", 1),
                       Pin<R, &R::HardCurrencyPrice>("HardCurrencyPrice", 2),
                       Pin<R, &R::SoftCurrencyAmmount>("SoftCurrencyAmmount", 3)},
                      905);
    }
    {
        using R = POCO::StaticBooster;
        // MineralFragmentQuantity is at 5, apart from MineralQuantity at 2, since two other
        // members stand between them.
        ExpectKeys<R>({Pin<R, &R::BoosterId>("BoosterId", 0),
                       Pin<R, &R::FragmentQuantity>("FragmentQuantity", 1),
                       Pin<R, &R::MineralQuantity>("MineralQuantity", 2),
                       Pin<R, &R::TrinketQuantity>("TrinketQuantity", 3),
                       Pin<R, &R::ExtraClassConfig>("ExtraClassConfig", 4),
                       Pin<R, &R::MineralFragmentQuantity>("MineralFragmentQuantity", 5)},
                      905);
    }
    {
        using R = POCO::StaticShopBooster;
        // Keys 0 to 5 repeat StaticBooster member for member, and the shop's prices and contents
        // follow from 6 to 11. A new StaticBooster member at 6 would clash with SoftCurrencyPrice,
        // so look at both blocks before adding one.
        ExpectKeys<R>({Pin<R, &R::BoosterId>("BoosterId", 0),
                       Pin<R, &R::FragmentQuantity>("FragmentQuantity", 1),
                       Pin<R, &R::MineralQuantity>("MineralQuantity", 2),
                       Pin<R, &R::TrinketQuantity>("TrinketQuantity", 3),
                       Pin<R, &R::ExtraClassConfig>("ExtraClassConfig", 4),
                       Pin<R, &R::MineralFragmentQuantity>("MineralFragmentQuantity", 5),
                       Pin<R, &R::SoftCurrencyPrice>("SoftCurrencyPrice", 6),
                       Pin<R, &R::HardCurrencyPrice>("HardCurrencyPrice", 7),
                       Pin<R, &R::Fragments>("Fragments", 8),
                       Pin<R, &R::Minerals>("Minerals", 9),
                       Pin<R, &R::MineralFragments>("MineralFragments", 10),
                       Pin<R, &R::Trinkets>("Trinkets", 11)},
                      905);
    }
    {
        using R = POCO::DynamicBooster;
        // Resembles StaticBooster but is numbered on its own. GuaranteedEpicQuantity at 2 pushes
        // MineralQuantity from 2 to 3 and TrinketQuantity from 3 to 4, and MineralFragmentQuantity
        // goes from 5 to 6.
        ExpectKeys<R>({Pin<R, &R::BoosterId>("BoosterId", 0),
                       Pin<R, &R::FragmentQuantity>("FragmentQuantity", 1),
                       Pin<R, &R::GuaranteedEpicQuantity>("GuaranteedEpicQuantity", 2),
                       Pin<R, &R::MineralQuantity>("MineralQuantity", 3),
                       Pin<R, &R::TrinketQuantity>("TrinketQuantity", 4),
                       Pin<R, &R::Source>("Source", 5),
                       Pin<R, &R::MineralFragmentQuantity>("MineralFragmentQuantity", 6),
                       Pin<R, &R::OriginalPrice>("OriginalPrice", 7),
                       Pin<R, &R::InitialOriginalPrice>("InitialOriginalPrice", 8),
                       Pin<R, &R::CurrencyType>("CurrencyType", 9)},
                      905);
    }
    {
        using R = POCO::ItemsPack;
        // Hard currency price precedes soft currency price (1, then 2), the reverse of
        // StaticShopBooster, where soft is 6 and hard is 7.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::HardCurrencyPrice>("HardCurrencyPrice", 1),
                       Pin<R, &R::SoftCurrencyPrice>("SoftCurrencyPrice", 2),
                       Pin<R, &R::Items>("Items", 3)},
                      905);
    }
    {
        using R = POCO::DynamicShop::DynamicShopEvent;
        // HardCurrencyPack and SoftCurrencyPack are members here, although classes in POCO bear
        // the same names. The pointer is taken through R, so it names the member at 2 or 3 and not
        // the class.
        ExpectKeys<R>({Pin<R, &R::StartDate>("StartDate", 0),
                       Pin<R, &R::EndDate>("EndDate", 1),
                       Pin<R, &R::HardCurrencyPack>("HardCurrencyPack", 2),
                       Pin<R, &R::SoftCurrencyPack>("SoftCurrencyPack", 3),
                       Pin<R, &R::ShopBoosters>("ShopBoosters", 4),
                       Pin<R, &R::Potions>("Potions", 5),
                       Pin<R, &R::Offers>("Offers", 6)},
                      905);
    }
    {
        using R = POCO::DynamicShop::DynamicShopConfiguration;
        // One holder member at 0; the dates and packs of an event are numbered in the event's own
        // record, not here.
        ExpectKeys<R>({Pin<R, &R::Events>("Events", 0)},
                      905);
    }
    {
        using R = POCO::Multiplayer::CoinsPack;
        // Key 1 is skipped: Id is at 0 and the price at 2. Like the gap in HardCurrencyPack, it
        // has to stay as it is, because moving the price to 1 would change the wire position.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::SoftCurrencyPrice>("SoftCurrencyPrice", 2),
                       Pin<R, &R::CoinsAmmount>("CoinsAmmount", 3)},
                      905);
    }
    {
        using R = POCO::Multiplayer::BuyCoinsResult;
        // The price is named RubiesPrice and not HardCurrencyPrice as in the packs, and it comes
        // after the coins.
        ExpectKeys<R>({Pin<R, &R::CoinsBought>("CoinsBought", 0),
                       Pin<R, &R::RubiesPrice>("RubiesPrice", 1)},
                      905);
    }
    {
        using R = POCO::Multiplayer::ShopCage;
        // A POCO record that passes its pin count: keys 0 to 3, length 4. Unlike with the 905
        // records, a member added at key 4 would also mean raising the length to 5.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::HardCurrencyBasePrice>("HardCurrencyBasePrice", 1),
                       Pin<R, &R::PriceGrowthByLeague>("PriceGrowthByLeague", 2),
                       Pin<R, &R::ChestConfig>("ChestConfig", 3)},
                      4);
    }
    {
        using R = POCO::Multiplayer::OfferChest;
        // The second POCO record with a counted length, here 1. ChestConfig is at 0, while
        // ShopCage has it at 3.
        ExpectKeys<R>({Pin<R, &R::ChestConfig>("ChestConfig", 0)},
                      1);
    }
    {
        using R = TO::Booster::BuyBoosterTO;
        // The time member is ServerClientHourTimeDiff in this record and in BuySoftCurrencyTO, not
        // ServerClientTimeDiff as in the guild raid requests.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::BoosterId>("BoosterId", 2),
                       Pin<R, &R::BoosterQuantityToIncrement>("BoosterQuantityToIncrement", 3),
                       Pin<R, &R::ServerClientHourTimeDiff>("ServerClientHourTimeDiff", 4)},
                      5);
    }
    {
        using R = TO::Currencies::BuySoftCurrencyTO;
        // The time difference is the last member here too, but at 2 and not at 4, because fewer
        // members come before it.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::SoftCurrencyPackId>("SoftCurrencyPackId", 1),
                       Pin<R, &R::ServerClientHourTimeDiff>("ServerClientHourTimeDiff", 2)},
                      3);
    }
    {
        using R = TO::ItemPack::BuyItemPackTO;
        // Carries only the player and the pack; no price is pinned, unlike in ItemsPack, where
        // prices are at 1 and 2.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::PackId>("PackId", 1)},
                      2);
    }
    {
        using R = TO::ShopEvent::BuyTicketTO;
        // Same shape as the item pack purchase, but key 1 is named TicketPackId.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::TicketPackId>("TicketPackId", 1)},
                      2);
    }
    {
        using R = TO::ShopEvent::ShopEventTO;
        // Key 1 is ItemId here, so the two records of this namespace agree in positions but not in
        // what the second value means.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::ItemId>("ItemId", 1)},
                      2);
    }
    {
        using R = TO::VideoReward::CollectVideoRewardTO;
        // Names a boss at key 1, as BuyBoosterTO does, and has nothing after it.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1)},
                      2);
    }
    {
        using R = TO::Multiplayer::BuyCageTO;
        // Refers to the cage by id only; the base price and growth by league are pinned in
        // ShopCage.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::CageId>("CageId", 1)},
                      2);
    }
    {
        using R = TO::Multiplayer::BuyCoinsTO;
        // Key 1 is Coins here and PackId in CoinsPackTO below, with both records 2 long. Taking
        // one for the other would read a coin value as a pack id.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::Coins>("Coins", 1)},
                      2);
    }
    {
        using R = TO::Multiplayer::CoinsPackTO;
        // A purchase by pack, with the same names and keys as BuyItemPackTO, so the record type
        // has to say which kind of pack the id refers to.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::PackId>("PackId", 1)},
                      2);
    }
}
