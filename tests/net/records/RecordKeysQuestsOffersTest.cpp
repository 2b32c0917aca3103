/*
 * Checks the array layout of record types by pairing each listed member with its wire name and its
 * integer key. Each block aliases one record type as R, builds a list of Pin entries and passes it
 * to ExpectKeys with the expected array length. A pin names the member through a pointer such as
 * &R::VipPoints, so renaming or removing that member stops this code from compiling, while the
 * wire name and key are plain values that must be edited by hand. The blocks share no state, and R
 * is local to each, so their order doesn't matter. Pins are grouped into four tests of one suite,
 * and one group can fail without hiding the results of the others.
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

// The quest, statistics, offer, developer and mail records' members at their documented wire keys, and
// the length of each array; apart from the guild, social and shop records' so that neither file takes a
// sanitized compiler near 2 GB.
TEST(RecordKeys, VipOffers) {
    {
        using R = POCO::VIP::VipData;
        // The length isn't the number of pins. Two members sit at keys 0 and 1, yet the array is
        // 905 long, because an array indexed by key must reach its highest key plus one. The mail
        // record at the end of these tests spells out keys 900 to 904, and 904 + 1 = 905. Those
        // high keys aren't pinned here, so this block guards them only through the length.
        ExpectKeys<R>({Pin<R, &R::LastTimeRecurrentRewardsGiven>("LastTimeRecurrentRewardsGiven", 0),
                       Pin<R, &R::VipPoints>("VipPoints", 1)},
                      905);
    }
    {
        using R = POCO::Offer::OfferTriggersData;
        // Both members are completion times with similar names, so a swap of keys 0 and 1 would be
        // easy to miss when reading the record. Pinning each name to its own key makes such a swap
        // visible.
        ExpectKeys<R>({Pin<R, &R::ShopTutorialCompletionTime>("ShopTutorialCompletionTime", 0),
                       Pin<R, &R::ItemSkinsTutorialCompletionTime>("ItemSkinsTutorialCompletionTime", 1)},
                      905);
    }
    {
        using R = POCO::Offer::OfferBoughtData;
        // The length is larger than the pins suggest: the highest pinned key is 1, which alone
        // would give 2, but the array is 4 long. Slots 2 and 3 therefore belong to the layout
        // without a pin here. Don't shorten the length to match the pins, since the two are
        // separate expectations.
        ExpectKeys<R>({Pin<R, &R::OfferId>("OfferId", 0),
                       Pin<R, &R::BuyTime>("BuyTime", 1)},
                      4);
    }
    {
        using R = POCO::Offer::OfferData;
        // OffersBought and OffersBoughtData are different members with nearly the same name, at
        // keys 0 and 2, with Triggers between them. Take care to keep the pointer, the string and
        // the key of each pin together when editing this list.
        ExpectKeys<R>({Pin<R, &R::OffersBought>("OffersBought", 0),
                       Pin<R, &R::Triggers>("Triggers", 1),
                       Pin<R, &R::OffersBoughtData>("OffersBoughtData", 2)},
                      905);
    }
    {
        using R = POCO::VIP::VipRecurrentRewardBundle;
        // Keys start at 1 here, and slot 0 has no pin. Renumbering the members from 0 would move
        // both currencies: a reader expecting HardCurrency at 1 would find SoftCurrency there.
        // OfferCurrencyRewardConfig uses the same two names at keys 0 and 1, so the numbers can't
        // be copied from one record to the other.
        ExpectKeys<R>({Pin<R, &R::HardCurrency>("HardCurrency", 1),
                       Pin<R, &R::SoftCurrency>("SoftCurrency", 2)},
                      905);
    }
    {
        using R = POCO::VIP::VipPermanentRewardBundle;
        // Nine multipliers fill keys 0 to 8 without a gap. The strings repeat the member names
        // letter for letter, so a change to a member's spelling touches the pointer, while the
        // string changes only if the wire name does too.
        ExpectKeys<R>({Pin<R, &R::HardCurrencyPackAmmountMultiplier>("HardCurrencyPackAmmountMultiplier", 0),
                       Pin<R, &R::SoftCurrencyPackAmmountMultiplier>("SoftCurrencyPackAmmountMultiplier", 1),
                       Pin<R, &R::BossSlotPriceMultiplier>("BossSlotPriceMultiplier", 2),
                       Pin<R, &R::InvetoryUpgradePriceMultiplier>("InvetoryUpgradePriceMultiplier", 3),
                       Pin<R, &R::RenameBossPriceMultiplier>("RenameBossPriceMultiplier", 4),
                       Pin<R, &R::SwitchSkillPriceMultiplier>("SwitchSkillPriceMultiplier", 5),
                       Pin<R, &R::ResetSkillPriceMultiplier>("ResetSkillPriceMultiplier", 6),
                       Pin<R, &R::PotionPriceMultiplier>("PotionPriceMultiplier", 7),
                       Pin<R, &R::BoostersPriceMultiplier>("BoostersPriceMultiplier", 8)},
                      905);
    }
    {
        using R = POCO::VIP::VipTierConfig;
        // RecurrentRewards and PermanentRewards take one slot each, at keys 5 and 6. Whatever they
        // hold has its own numbering, so adding a member to a reward bundle doesn't shift any key
        // in this list.
        ExpectKeys<R>({Pin<R, &R::VipLevel>("VipLevel", 0),
                       Pin<R, &R::VipName>("VipName", 1),
                       Pin<R, &R::RequiredEvilPoints>("RequiredEvilPoints", 2),
                       Pin<R, &R::LuckyCharmCap>("LuckyCharmCap", 3),
                       Pin<R, &R::TexturePath>("TexturePath", 4),
                       Pin<R, &R::RecurrentRewards>("RecurrentRewards", 5),
                       Pin<R, &R::PermanentRewards>("PermanentRewards", 6)},
                      905);
    }
    {
        using R = POCO::VIP::VipConfig;
        // The order of the keys is the contract, not a grouping by topic:
        // DonatedEquipmentToVipRatio follows Tiers at key 6 although the other rates and costs
        // come before it. Moving it next to them would renumber Tiers and break agreement with
        // data already laid out by these keys.
        ExpectKeys<R>({Pin<R, &R::VipTierThatEveryPlayerHas>("VipTierThatEveryPlayerHas", 0),
                       Pin<R, &R::LuckyCharmRefillMultiplier>("LuckyCharmRefillMultiplier", 1),
                       Pin<R, &R::LuckyCharmRefillCost>("LuckyCharmRefillCost", 2),
                       Pin<R, &R::HardCurrencyToVipPointsRate>("HardCurrencyToVipPointsRate", 3),
                       Pin<R, &R::ChanceToIncreaseLuckyCharm>("ChanceToIncreaseLuckyCharm", 4),
                       Pin<R, &R::Tiers>("Tiers", 5),
                       Pin<R, &R::DonatedEquipmentToVipRatio>("DonatedEquipmentToVipRatio", 6)},
                      905);
    }
    {
        using R = TO::VIP::RefillLuckyCharmTO;
        // A short record, with length 3 = highest key 2 + 1. Every record pinned from a TO
        // namespace in these tests follows this rule instead of having the length of 905, so a new
        // last member must raise the length together with its key.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::Mode>("Mode", 2)},
                      3);
    }
    {
        using R = POCO::Offer::OfferTimeSpan;
        // Start before End is fixed by the keys 0 and 1. Exchanging them would still give an array
        // of length 2, so the length alone couldn't reveal the change; the pins do.
        ExpectKeys<R>({Pin<R, &R::Start>("Start", 0),
                       Pin<R, &R::End>("End", 1)},
                      2);
    }
    {
        using R = POCO::Offer::OfferRewardQuantityConfig;
        // A two-slot pair in which Id must stay at 0 and Quantity at 1. If both slots hold
        // numbers, an exchange would still look like a well-formed array, which is why the names
        // are pinned as well as the length.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::Quantity>("Quantity", 1)},
                      2);
    }
    {
        using R = POCO::Offer::OfferItemRewardConfig;
        // ItemId is at key 0 here and also in OfferFragmentRewardConfig, but the lengths, 2 and 1,
        // keep the two layouts apart. Minerals at key 1 is specific to this record;
        // OfferLootRewardConfig has a member of the same name at key 2.
        ExpectKeys<R>({Pin<R, &R::ItemId>("ItemId", 0),
                       Pin<R, &R::Minerals>("Minerals", 1)},
                      2);
    }
    {
        using R = POCO::Offer::OfferFragmentRewardConfig;
        // Even a record with a single member has an array of its own, of length 1, so its value
        // sits inside an array and isn't written bare in the parent's slot.
        ExpectKeys<R>({Pin<R, &R::ItemId>("ItemId", 0)},
                      1);
    }
    {
        using R = POCO::Offer::OfferCurrencyRewardConfig;
        // The four amounts are told apart by position alone within the array. VipPoints is at 3
        // here but at 1 in VipData, so a key belongs to its record and can't be looked up by
        // member name across records.
        ExpectKeys<R>({Pin<R, &R::HardCurrency>("HardCurrency", 0),
                       Pin<R, &R::SoftCurrency>("SoftCurrency", 1),
                       Pin<R, &R::Experience>("Experience", 2),
                       Pin<R, &R::VipPoints>("VipPoints", 3)},
                      4);
    }
    {
        using R = POCO::Offer::OfferLootRewardConfig;
        // Seven members at keys 0 to 6 give length 7. MineralsFragments at 3 and Fragments at 5
        // are separate slots with similar names, as are DynamicBoosters at 0 and
        // StaticShopBoosters at 6.
        ExpectKeys<R>({Pin<R, &R::DynamicBoosters>("DynamicBoosters", 0),
                       Pin<R, &R::Trinkets>("Trinkets", 1),
                       Pin<R, &R::Minerals>("Minerals", 2),
                       Pin<R, &R::MineralsFragments>("MineralsFragments", 3),
                       Pin<R, &R::Items>("Items", 4),
                       Pin<R, &R::Fragments>("Fragments", 5),
                       Pin<R, &R::StaticShopBoosters>("StaticShopBoosters", 6)},
                      7);
    }
    {
        using R = POCO::Offer::OfferRewardConfig;
        // Each kind of reward takes one slot, and Loot at key 1 counts once however many members
        // its own record has. A further kind of reward would take key 4 and make the length 5.
        ExpectKeys<R>({Pin<R, &R::Currencies>("Currencies", 0),
                       Pin<R, &R::Loot>("Loot", 1),
                       Pin<R, &R::Potions>("Potions", 2),
                       Pin<R, &R::MultiplayerChests>("MultiplayerChests", 3)},
                      4);
    }
    {
        using R = POCO::Offer::OfferConfig;
        // Key 2 is skipped: OfferType is at 1 and AvailabilityType at 3. That leaves fourteen pins
        // for an array of 15, since the length follows the highest key, 14 + 1, and not the number
        // of pins. Closing the gap would move every member from AvailabilityType onwards down by
        // one, for example Rewards from 6 to 5, so the hole has to stay when members are added. A
        // new member at the end would take key 15 and make the length 16.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::OfferType>("OfferType", 1),
                       Pin<R, &R::AvailabilityType>("AvailabilityType", 3),
                       Pin<R, &R::AbsoluteTimeSpan>("AbsoluteTimeSpan", 4),
                       Pin<R, &R::RelativeDurationInHours>("RelativeDurationInHours", 5),
                       Pin<R, &R::Rewards>("Rewards", 6),
                       Pin<R, &R::TitleNameKey>("TitleNameKey", 7),
                       Pin<R, &R::MenuItemTexturePath>("MenuItemTexturePath", 8),
                       Pin<R, &R::MainTexturePath>("MainTexturePath", 9),
                       Pin<R, &R::LairIconTexturePath>("LairIconTexturePath", 10),
                       Pin<R, &R::BoosterModelPath>("BoosterModelPath", 11),
                       Pin<R, &R::DiscountPercentage>("DiscountPercentage", 12),
                       Pin<R, &R::DroppedSpriteName>("DroppedSpriteName", 13),
                       Pin<R, &R::PlaythroughIndex>("PlaythroughIndex", 14)},
                      15);
    }
    {
        using R = POCO::Offer::OfferCollection;
        // The whole set of offers sits in one slot, so the length stays 1 however many offers
        // there are. It counts the slots of this record and not the elements of AllOffers.
        ExpectKeys<R>({Pin<R, &R::AllOffers>("AllOffers", 0)},
                      1);
    }
}

// Covers daily quests, push notifications, achievements, login rewards, gameplay statistics and
// tutorials. Two kinds of length alternate here: some POCO records have 905, while the TO records
// end right after their highest pinned key. When adding a block, take the length from the record
// itself and not from its neighbour.
TEST(RecordKeys, QuestsStats) {
    {
        using R = POCO::CollectedDailyQuest;
        // Requirement and Type are at keys 3 and 4 here but at 5 and 6 in DailyQuestModel. The two
        // records share these names without sharing numbers, so a value can't be carried from one
        // to the other by key.
        ExpectKeys<R>({Pin<R, &R::QuestId>("QuestId", 0),
                       Pin<R, &R::Quantity>("Quantity", 1),
                       Pin<R, &R::LastTimeCollected>("LastTimeCollected", 2),
                       Pin<R, &R::Requirement>("Requirement", 3),
                       Pin<R, &R::Type>("Type", 4)},
                      905);
    }
    {
        using R = POCO::OneSignal::OneSignalNotificationModel;
        // These three members have the same names and keys as the first three of
        // OneSignalCreateNotificationModel: Id 0, Type 1, DeliveryDate 2. Renumbering them in one
        // record alone would end that match.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::Type>("Type", 1),
                       Pin<R, &R::DeliveryDate>("DeliveryDate", 2)},
                      905);
    }
    {
        using R = POCO::DailyQuestModel;
        // VipPointsReward and TicketReward sit at the end, at keys 7 and 8, apart from
        // HardCurrencyReward at 2. Placing them beside it would push SoftCurrencyMultiplier and
        // the members after it to new keys. A member can be appended at 9 without changing the
        // length, because 905 already covers that slot.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::TargetQuantity>("TargetQuantity", 1),
                       Pin<R, &R::HardCurrencyReward>("HardCurrencyReward", 2),
                       Pin<R, &R::SoftCurrencyMultiplier>("SoftCurrencyMultiplier", 3),
                       Pin<R, &R::XpMultiplier>("XpMultiplier", 4),
                       Pin<R, &R::Requirement>("Requirement", 5),
                       Pin<R, &R::Type>("Type", 6),
                       Pin<R, &R::VipPointsReward>("VipPointsReward", 7),
                       Pin<R, &R::TicketReward>("TicketReward", 8)},
                      905);
    }
    {
        using R = TO::DailyQuests::CollectDailyQuestTO;
        // BossId comes between PlayerId and QuestId, which puts QuestId at 2. In
        // UpdateDailyQuestTO, which has no BossId, QuestId is at 1, so the two requests can't
        // share one list of pins.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::QuestId>("QuestId", 2),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 3)},
                      4);
    }
    {
        using R = TO::DailyQuests::UpdateDailyQuestTO;
        // Without a boss the quest moves up to key 1 and the quantity follows at 2, giving length
        // 3.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::QuestId>("QuestId", 1),
                       Pin<R, &R::Quantity>("Quantity", 2)},
                      3);
    }
    {
        using R = POCO::OneSignal::OneSignalTagItem;
        // Relation is between Key and Value, so Value is at 2 and not at 1 as in a plain key and
        // value pair. Key here is the name of a member and has nothing to do with the integer keys
        // of the pins.
        ExpectKeys<R>({Pin<R, &R::Key>("Key", 0),
                       Pin<R, &R::Relation>("Relation", 1),
                       Pin<R, &R::Value>("Value", 2)},
                      905);
    }
    {
        using R = POCO::OneSignal::OneSignalCreateNotificationModel;
        // The longest list in these tests: 65 pins at keys 0 to 64 without a gap. Inserting a
        // member in the middle would shift all those after it; one placed before Url, for
        // instance, would move Url from 49 to 50 and every later member with it. Appending at key
        // 65 leaves the existing ones alone. Similar names sit far apart, such as AppId at 3 and
        // AppIds at 26, or AndroidGroup at 56 and AndroidGroupMessage at 61, so check the number
        // as well as the name when editing.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::Type>("Type", 1),
                       Pin<R, &R::DeliveryDate>("DeliveryDate", 2),
                       Pin<R, &R::AppId>("AppId", 3),
                       Pin<R, &R::Contents>("Contents", 4),
                       Pin<R, &R::Headings>("Headings", 5),
                       Pin<R, &R::IsIos>("IsIos", 6),
                       Pin<R, &R::IsAndroid>("IsAndroid", 7),
                       Pin<R, &R::IsWp>("IsWp", 8),
                       Pin<R, &R::IsWpWns>("IsWpWns", 9),
                       Pin<R, &R::IsAdm>("IsAdm", 10),
                       Pin<R, &R::IsChrome>("IsChrome", 11),
                       Pin<R, &R::IsChromeWeb>("IsChromeWeb", 12),
                       Pin<R, &R::IsFirefox>("IsFirefox", 13),
                       Pin<R, &R::IsSafari>("IsSafari", 14),
                       Pin<R, &R::IsAnyWeb>("IsAnyWeb", 15),
                       Pin<R, &R::IncludedSegments>("IncludedSegments", 16),
                       Pin<R, &R::ExcludedSegments>("ExcludedSegments", 17),
                       Pin<R, &R::IncludePlayerIds>("IncludePlayerIds", 18),
                       Pin<R, &R::IncludeIosTokens>("IncludeIosTokens", 19),
                       Pin<R, &R::IncludeAndroidRegIds>("IncludeAndroidRegIds", 20),
                       Pin<R, &R::IncludeWpUris>("IncludeWpUris", 21),
                       Pin<R, &R::IncludeWpWnsUris>("IncludeWpWnsUris", 22),
                       Pin<R, &R::IncludeAmazonRegIds>("IncludeAmazonRegIds", 23),
                       Pin<R, &R::IncludeChromeRegIds>("IncludeChromeRegIds", 24),
                       Pin<R, &R::IncludeChromeWebRegIds>("IncludeChromeWebRegIds", 25),
                       Pin<R, &R::AppIds>("AppIds", 26),
                       Pin<R, &R::Tags>("Tags", 27),
                       Pin<R, &R::IosBadgeType>("IosBadgeType", 28),
                       Pin<R, &R::IosBadgeCount>("IosBadgeCount", 29),
                       Pin<R, &R::CollapseId>("CollapseId", 30),
                       Pin<R, &R::IosSound>("IosSound", 31),
                       Pin<R, &R::AndroidSound>("AndroidSound", 32),
                       Pin<R, &R::AdmSound>("AdmSound", 33),
                       Pin<R, &R::WpSound>("WpSound", 34),
                       Pin<R, &R::WpWnsSound>("WpWnsSound", 35),
                       Pin<R, &R::Data>("Data", 36),
                       Pin<R, &R::Buttons>("Buttons", 37),
                       Pin<R, &R::WebButtons>("WebButtons", 38),
                       Pin<R, &R::SmallIcon>("SmallIcon", 39),
                       Pin<R, &R::LargeIcon>("LargeIcon", 40),
                       Pin<R, &R::BigPicture>("BigPicture", 41),
                       Pin<R, &R::AdmSmallIcon>("AdmSmallIcon", 42),
                       Pin<R, &R::AdmLargeIcon>("AdmLargeIcon", 43),
                       Pin<R, &R::AdmBigPicture>("AdmBigPicture", 44),
                       Pin<R, &R::ChromeIcon>("ChromeIcon", 45),
                       Pin<R, &R::ChromeBigPicure>("ChromeBigPicure", 46),
                       Pin<R, &R::ChromeWebIcon>("ChromeWebIcon", 47),
                       Pin<R, &R::FirefoxIcon>("FirefoxIcon", 48),
                       Pin<R, &R::Url>("Url", 49),
                       Pin<R, &R::SendAfter>("SendAfter", 50),
                       Pin<R, &R::DelayedOption>("DelayedOption", 51),
                       Pin<R, &R::DeliveryTimeOfDay>("DeliveryTimeOfDay", 52),
                       Pin<R, &R::AndroidLedColor>("AndroidLedColor", 53),
                       Pin<R, &R::AndroidAccentColor>("AndroidAccentColor", 54),
                       Pin<R, &R::AndroidVisibility>("AndroidVisibility", 55),
                       Pin<R, &R::AndroidGroup>("AndroidGroup", 56),
                       Pin<R, &R::ContentAvailable>("ContentAvailable", 57),
                       Pin<R, &R::AmazonBackgroundData>("AmazonBackgroundData", 58),
                       Pin<R, &R::TemplateId>("TemplateId", 59),
                       Pin<R, &R::AdmGroup>("AdmGroup", 60),
                       Pin<R, &R::AndroidGroupMessage>("AndroidGroupMessage", 61),
                       Pin<R, &R::TimeToLive>("TimeToLive", 62),
                       Pin<R, &R::Priority>("Priority", 63),
                       Pin<R, &R::IosCategory>("IosCategory", 64)},
                      905);
    }
    {
        using R = TO::OneSignal::UpdateOneSignalPlayerIdTO;
        // Two different identifiers of a player are next to each other: PlayerId at 0 and
        // OneSignalPlayerId at 1. Swapping them keeps the length at 2, so only the pins tell the
        // two orders apart.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::OneSignalPlayerId>("OneSignalPlayerId", 1)},
                      2);
    }
    {
        using R = TO::OneSignal::CancelPushNotificationTO;
        // Type is at key 1, the same key it has in both notification models, though the record
        // ends there with length 2.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::Type>("Type", 1)},
                      2);
    }
    {
        using R = TO::OneSignal::CreatePushNotificationTO;
        // The text goes in two slots, Title at 2 and Message at 3, after the delay. This Message
        // is an ordinary member at a low key, unlike the wire name "Message" at 903 in the mail
        // record.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::Delay>("Delay", 1),
                       Pin<R, &R::Title>("Title", 2),
                       Pin<R, &R::Message>("Message", 3)},
                      4);
    }
    {
        using R = POCO::Achievement;
        // PreviousAchievements takes key 0, so Id is at 1. That differs from DailyQuestModel and
        // OfferConfig, where Id is at 0, and code that assumes the first slot is the identifier
        // would read the wrong member. SoftCurrencyReward at 12 also comes before
        // HardCurrencyReward at 13, the reverse of the order in the offer and VIP currency
        // records.
        ExpectKeys<R>({Pin<R, &R::PreviousAchievements>("PreviousAchievements", 0),
                       Pin<R, &R::Id>("Id", 1),
                       Pin<R, &R::Type>("Type", 2),
                       Pin<R, &R::Level>("Level", 3),
                       Pin<R, &R::Title>("Title", 4),
                       Pin<R, &R::Description>("Description", 5),
                       Pin<R, &R::SpritePath>("SpritePath", 6),
                       Pin<R, &R::ValueRequired>("ValueRequired", 7),
                       Pin<R, &R::BossClass>("BossClass", 8),
                       Pin<R, &R::BossRace>("BossRace", 9),
                       Pin<R, &R::EquipTier>("EquipTier", 10),
                       Pin<R, &R::UniqueBoss>("UniqueBoss", 11),
                       Pin<R, &R::SoftCurrencyReward>("SoftCurrencyReward", 12),
                       Pin<R, &R::HardCurrencyReward>("HardCurrencyReward", 13),
                       Pin<R, &R::BoosterId>("BoosterId", 14),
                       Pin<R, &R::BoosterQuantity>("BoosterQuantity", 15),
                       Pin<R, &R::BossTitleId>("BossTitleId", 16),
                       Pin<R, &R::VipPointsReward>("VipPointsReward", 17)},
                      905);
    }
    {
        using R = POCO::DailyLoginRewardBundle;
        // One pinned member, yet a length of 905: the clearest case of the length not following
        // from the pins. OfferCollection also has a single member at key 0 but ends there, with
        // length 1.
        ExpectKeys<R>({Pin<R, &R::Rewards>("Rewards", 0)},
                      905);
    }
    {
        using R = TO::DailyLoginReward::CollectDailyLoginRewardTO;
        // ServerClientTimeDiff is the last member at key 2, as in CollectAchievementTO and
        // FinishQuestTutorialTO. CollectDailyQuestTO has it at 3 because of the extra quest
        // identifier.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 2)},
                      3);
    }
    {
        using R = TO::Achievements::CollectAchievementTO;
        // AchievementId takes the slot that holds BossId in CollectDailyLoginRewardTO. Both
        // records have length 3 with PlayerId and ServerClientTimeDiff at the same keys, so the
        // name at key 1 is all that separates these two lists.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::AchievementId>("AchievementId", 1),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 2)},
                      3);
    }
    {
        using R = TO::Achievements::UnlockAchievementTO;
        // The same first two slots as CollectAchievementTO, without the time difference, which
        // makes the length 2 and not 3.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::AchievementId>("AchievementId", 1)},
                      2);
    }
    {
        using R = POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel;
        // SkillName and Damage fill keys 0 and 1, but the array length is 905, not 2. The larger
        // length belongs to each record of this type by itself and isn't shared with a record that
        // holds it.
        ExpectKeys<R>({Pin<R, &R::SkillName>("SkillName", 0),
                       Pin<R, &R::Damage>("Damage", 1)},
                      905);
    }
    {
        using R = TO::GameplayStatistics::GameplayStatisticsTO;
        // The 37 names and keys from 0 to 36 are the same as in GameplayStatisticsModel; only the
        // length differs, 36 + 1 = 37 here against 905 there. A statistic added to both at key 37
        // would therefore raise this length to 38 and leave the model's as it is. The member name
        // Class is legal because C++ is case-sensitive and only lowercase class is a keyword.
        ExpectKeys<R>({Pin<R, &R::IsHiredBoss>("IsHiredBoss", 0),
                       Pin<R, &R::BossName>("BossName", 1),
                       Pin<R, &R::LevelPlayed>("LevelPlayed", 2),
                       Pin<R, &R::Race>("Race", 3),
                       Pin<R, &R::Class>("Class", 4),
                       Pin<R, &R::Spec>("Spec", 5),
                       Pin<R, &R::Special>("Special", 6),
                       Pin<R, &R::AttackPower>("AttackPower", 7),
                       Pin<R, &R::DefensePower>("DefensePower", 8),
                       Pin<R, &R::Health>("Health", 9),
                       Pin<R, &R::LifeSteal>("LifeSteal", 10),
                       Pin<R, &R::Speed>("Speed", 11),
                       Pin<R, &R::AttackSpeed>("AttackSpeed", 12),
                       Pin<R, &R::CriticalChance>("CriticalChance", 13),
                       Pin<R, &R::CriticalDamageMultiplier>("CriticalDamageMultiplier", 14),
                       Pin<R, &R::LifeRegen>("LifeRegen", 15),
                       Pin<R, &R::AbsorptionRegen>("AbsorptionRegen", 16),
                       Pin<R, &R::DamageReflection>("DamageReflection", 17),
                       Pin<R, &R::BlockChance>("BlockChance", 18),
                       Pin<R, &R::CooldownReduction>("CooldownReduction", 19),
                       Pin<R, &R::QuadDamageChance>("QuadDamageChance", 20),
                       Pin<R, &R::ItemLevel>("ItemLevel", 21),
                       Pin<R, &R::SelectedActiveSkills>("SelectedActiveSkills", 22),
                       Pin<R, &R::SelectedPassiveSkills>("SelectedPassiveSkills", 23),
                       Pin<R, &R::TotalDamageDone>("TotalDamageDone", 24),
                       Pin<R, &R::TotalHits>("TotalHits", 25),
                       Pin<R, &R::DamagePerSkill>("DamagePerSkill", 26),
                       Pin<R, &R::HealthRegenerated>("HealthRegenerated", 27),
                       Pin<R, &R::HealthDrained>("HealthDrained", 28),
                       Pin<R, &R::HealthApplicableEffects>("HealthApplicableEffects", 29),
                       Pin<R, &R::TimeUntilDeath>("TimeUntilDeath", 30),
                       Pin<R, &R::TimeUntilLevelComplete>("TimeUntilLevelComplete", 31),
                       Pin<R, &R::ReducedDamage>("ReducedDamage", 32),
                       Pin<R, &R::AbsorbedHealth>("AbsorbedHealth", 33),
                       Pin<R, &R::BlockedDamage>("BlockedDamage", 34),
                       Pin<R, &R::HealthPercentLevelComplete>("HealthPercentLevelComplete", 35),
                       Pin<R, &R::UnitsKilled>("UnitsKilled", 36)},
                      37);
    }
    {
        using R = POCO::GameplayStatistics::GameplayStatisticsModel;
        // This list is written out again and not shared with GameplayStatisticsTO, since each pin
        // takes its member pointer from R and R is a different type here. An edit to one list has
        // no effect on the other, so a key changed in both records needs both lists changed.
        ExpectKeys<R>({Pin<R, &R::IsHiredBoss>("IsHiredBoss", 0),
                       Pin<R, &R::BossName>("BossName", 1),
                       Pin<R, &R::LevelPlayed>("LevelPlayed", 2),
                       Pin<R, &R::Race>("Race", 3),
                       Pin<R, &R::Class>("Class", 4),
                       Pin<R, &R::Spec>("Spec", 5),
                       Pin<R, &R::Special>("Special", 6),
                       Pin<R, &R::AttackPower>("AttackPower", 7),
                       Pin<R, &R::DefensePower>("DefensePower", 8),
                       Pin<R, &R::Health>("Health", 9),
                       Pin<R, &R::LifeSteal>("LifeSteal", 10),
                       Pin<R, &R::Speed>("Speed", 11),
                       Pin<R, &R::AttackSpeed>("AttackSpeed", 12),
                       Pin<R, &R::CriticalChance>("CriticalChance", 13),
                       Pin<R, &R::CriticalDamageMultiplier>("CriticalDamageMultiplier", 14),
                       Pin<R, &R::LifeRegen>("LifeRegen", 15),
                       Pin<R, &R::AbsorptionRegen>("AbsorptionRegen", 16),
                       Pin<R, &R::DamageReflection>("DamageReflection", 17),
                       Pin<R, &R::BlockChance>("BlockChance", 18),
                       Pin<R, &R::CooldownReduction>("CooldownReduction", 19),
                       Pin<R, &R::QuadDamageChance>("QuadDamageChance", 20),
                       Pin<R, &R::ItemLevel>("ItemLevel", 21),
                       Pin<R, &R::SelectedActiveSkills>("SelectedActiveSkills", 22),
                       Pin<R, &R::SelectedPassiveSkills>("SelectedPassiveSkills", 23),
                       Pin<R, &R::TotalDamageDone>("TotalDamageDone", 24),
                       Pin<R, &R::TotalHits>("TotalHits", 25),
                       Pin<R, &R::DamagePerSkill>("DamagePerSkill", 26),
                       Pin<R, &R::HealthRegenerated>("HealthRegenerated", 27),
                       Pin<R, &R::HealthDrained>("HealthDrained", 28),
                       Pin<R, &R::HealthApplicableEffects>("HealthApplicableEffects", 29),
                       Pin<R, &R::TimeUntilDeath>("TimeUntilDeath", 30),
                       Pin<R, &R::TimeUntilLevelComplete>("TimeUntilLevelComplete", 31),
                       Pin<R, &R::ReducedDamage>("ReducedDamage", 32),
                       Pin<R, &R::AbsorbedHealth>("AbsorbedHealth", 33),
                       Pin<R, &R::BlockedDamage>("BlockedDamage", 34),
                       Pin<R, &R::HealthPercentLevelComplete>("HealthPercentLevelComplete", 35),
                       Pin<R, &R::UnitsKilled>("UnitsKilled", 36)},
                      905);
    }
    {
        using R = TO::GameplayStatistics::CreateGameplayStatisticsTO;
        // Statistics occupies one slot whatever the size of its contents. The 37 keys of
        // GameplayStatisticsTO aren't flattened into this array, so the length stays 1 when a
        // statistic is added there.
        ExpectKeys<R>({Pin<R, &R::Statistics>("Statistics", 0)},
                      1);
    }
    {
        using R = TO::Tutorials::FinishBossForHireTutorialTO;
        // Key 1 holds LevelId here, whereas the other two-member tutorial records have BossId in
        // that slot. Code that treats these records alike by position would take a level for a
        // boss.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::LevelId>("LevelId", 1)},
                      2);
    }
    {
        using R = TO::Tutorials::FinishCastingTutorialTO;
        // This layout, PlayerId at 0 and BossId at 1, recurs in the inventory, raid and shop
        // tutorial records. Each type still has its own block, because a change to one of them
        // wouldn't show in the pins of another.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1)},
                      2);
    }
    {
        using R = TO::Tutorials::FinishClassSkillTutorialTO;
        // The one tutorial record here with the player alone, hence length 1. Adding a boss as in
        // its siblings would mean both a pin at key 1 and a length of 2.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0)},
                      1);
    }
    {
        using R = TO::Tutorials::FinishInventoryTutorialTO;
        // The length matters as much as the two pins: a third member added to the record would
        // take the array past 2 even though PlayerId and BossId stayed where they are.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1)},
                      2);
    }
    {
        using R = TO::Tutorials::FinishQuestTutorialTO;
        // Extends the common player and boss pair with ServerClientTimeDiff at key 2. Because it
        // comes last, the first two keys still match those of the other boss tutorials.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::ServerClientTimeDiff>("ServerClientTimeDiff", 2)},
                      3);
    }
    {
        using R = TO::Tutorials::FinishRaidTutorialTO;
        // No time difference follows the boss here, unlike in the quest tutorial record, so the
        // array ends after key 1.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1)},
                      2);
    }
    {
        using R = TO::Tutorials::FinishShopTutorialTO;
        // Ends after BossId with length 2. The shop tutorial's completion time is a separate
        // member, pinned in OfferTriggersData at key 0, and isn't part of this request.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1)},
                      2);
    }
}

// All the records in this group end right after their last pinned key, with lengths from 1 to 3
// and none of 905. There are no gaps either, so here the length does equal the number of pins.
TEST(RecordKeys, Developer) {
    {
        using R = TO::Hacks::SetBossExperienceTO;
        // Experience is at key 2, directly after the player and boss. SetBossEvilnessTO has the
        // same shape with another name in that slot, and the pinned name is what keeps the two
        // from being confused.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::Experience>("Experience", 2)},
                      3);
    }
    {
        using R = TO::Hacks::SetPlayerProgressionTO;
        // Progression takes key 1, the slot used for BossId in the boss records of this group.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::Progression>("Progression", 1)},
                      2);
    }
    {
        using R = TO::Hacks::SingleBossForPvpRequest;
        // These names begin with a lowercase letter, in the member and on the wire alike. The case
        // is significant: "playerId" and "PlayerId" are different strings, and &R::PlayerId
        // wouldn't name this member. Don't bring them into line with the other records without
        // changing the record too.
        ExpectKeys<R>({Pin<R, &R::playerId>("playerId", 0),
                       Pin<R, &R::bossId>("bossId", 1)},
                      2);
    }
    {
        using R = TO::Hacks::BossForPvpRequestTO;
        // The list is one slot, so the length is 1 whether it holds no requests or many. Its name
        // also starts in lowercase and has to be written that way in both places.
        ExpectKeys<R>({Pin<R, &R::listOfRequest>("listOfRequest", 0)},
                      1);
    }
    {
        using R = TO::Hacks::ClearBossEquipmentTO;
        // Only the identifiers of the player and the boss are in the array; there is no slot for a
        // list of equipment.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1)},
                      2);
    }
    {
        using R = TO::Hacks::CustomFormationTO;
        // Archetypes is a single slot at key 1, so the number of archetypes has no effect on the
        // length of 2.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::Archetypes>("Archetypes", 1)},
                      2);
    }
    {
        using R = TO::Hacks::SetBossEvilnessTO;
        // Shares keys 0 and 1 with SetBossExperienceTO and has Evilness at 2. With equal lengths
        // of 3, an array of one kind has the same shape as the other, and its meaning depends on
        // which type is used to read it.
        ExpectKeys<R>({Pin<R, &R::PlayerId>("PlayerId", 0),
                       Pin<R, &R::BossId>("BossId", 1),
                       Pin<R, &R::Evilness>("Evilness", 2)},
                      3);
    }
    {
        using R = TO::Bots::SaveBotsTO;
        // Players is one member in one slot, even though its name is a plural. The expected length
        // would become 2 only if the record gained another member, not if more players were saved.
        ExpectKeys<R>({Pin<R, &R::Players>("Players", 0)},
                      1);
    }
    {
        using R = TO::Migration::SavePlayersMigrationTO;
        // A single slot at key 0. The entries inside NamesToReplace are its own content and have
        // no keys at this level.
        ExpectKeys<R>({Pin<R, &R::NamesToReplace>("NamesToReplace", 0)},
                      1);
    }
}

// The mail message declares the envelope itself: its member at 903 is EnvelopeMessage, its wire name "Message".
TEST(RecordKeys, MailMessage) {
    {
        using R = POCO::Message;
        // Two ranges of keys are pinned: 0 to 9 for the mail itself and 900 to 904 for the
        // envelope. Fifteen pins in an array of 905 leave 890 slots, 10 to 899, without one. The
        // pin at 903 is the one place in these tests where the pointer and the string differ, so
        // the string must not be "corrected" to match the member. New mail members can take keys
        // from 10 up without touching the envelope or the length.
        ExpectKeys<R>({Pin<R, &R::Id>("Id", 0),
                       Pin<R, &R::PrecompiledMessageId>("PrecompiledMessageId", 1),
                       Pin<R, &R::PrecompiledMessageExistsLocally>("PrecompiledMessageExistsLocally", 2),
                       Pin<R, &R::SenderId>("SenderId", 3),
                       Pin<R, &R::SenderName>("SenderName", 4),
                       Pin<R, &R::SenderProfilePicture>("SenderProfilePicture", 5),
                       Pin<R, &R::Date>("Date", 6),
                       Pin<R, &R::Subject>("Subject", 7),
                       Pin<R, &R::Content>("Content", 8),
                       Pin<R, &R::Rewards>("Rewards", 9),
                       Pin<R, &R::Error>("Error", 900),
                       Pin<R, &R::ServerTime>("ServerTime", 901),
                       Pin<R, &R::MaintenanceTime>("MaintenanceTime", 902),
                       Pin<R, &R::EnvelopeMessage>("Message", 903),
                       Pin<R, &R::MaintenanceHappened>("MaintenanceHappened", 904)},
                      905);
    }
}
