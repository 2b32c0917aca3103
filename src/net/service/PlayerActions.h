/*
 * Describes the player requests as compile-time data, so that path, record types, loading overlay
 * and offline behaviour stand side by side. The template arguments of a row fix its request and
 * answer types; its initialiser gives the method name, family, action literal, overlay and offline
 * choice, then the edit function and developer flag where they apply. A request goes from a
 * PlayerService method through its row to the server or, with the mock on, to what the offline
 * choice says. All hands the rows out through their common type ActionRow. C++ cannot list a
 * struct's members by itself, so a new row also has to join what All returns.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkTO.h"
#include "net/records/account/AccountLinkType.h"
#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/BoostType.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/EquipRaceSkillTO.h"
#include "net/records/config/IncreaseBossRankTO.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchEquipedRaceSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/config/UnitType.h"
#include "net/records/config/UnlockGuildSkillTO.h"
#include "net/records/developer/BossForPvpRequestTO.h"
#include "net/records/developer/SaveBotsTO.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/developer/SetPlayerProgressionTO.h"
#include "net/records/developer/SingleBossForPvpRequest.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/BuyTemporaryBoostTO.h"
#include "net/records/inventory/CraftItemTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/SellItemsFromEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryAndEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"
#include "net/records/levels/FillEnergyTO.h"
#include "net/records/quests_stats/CreateGameplayStatisticsTO.h"
#include "net/records/levels/HandleOverloadedItemTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/player/CreateByFacebookReferralTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/PlayerModelList.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/player/UpdateFacebookIdTO.h"
#include "net/records/player/UpdateLanguageTO.h"
#include "net/records/player/UpdateNameTO.h"
#include "net/records/player/UpdateNicknameTO.h"
#include "net/records/pvp/CachedAction.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/GameResultTO.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/ResetResult.h"
#include "net/records/pvp/StartGameTO.h"
#include "net/records/pvp/TimedChestTO.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/pvp/TutorialTO.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/pvp/UpgradeBoxTO.h"
#include "net/records/quests_stats/CancelPushNotificationTO.h"
#include "net/records/quests_stats/CollectAchievementTO.h"
#include "net/records/quests_stats/CollectDailyLoginRewardTO.h"
#include "net/records/quests_stats/CollectDailyQuestTO.h"
#include "net/records/quests_stats/FinishBossForHireTutorialTO.h"
#include "net/records/quests_stats/FinishCastingTutorialTO.h"
#include "net/records/quests_stats/FinishClassSkillTutorialTO.h"
#include "net/records/quests_stats/FinishInventoryTutorialTO.h"
#include "net/records/quests_stats/FinishQuestTutorialTO.h"
#include "net/records/quests_stats/FinishRaidTutorialTO.h"
#include "net/records/quests_stats/FinishShopTutorialTO.h"
#include "net/records/quests_stats/OneSignalNotificationType.h"
#include "net/records/quests_stats/UpdateDailyQuestTO.h"
#include "net/records/quests_stats/UpdateOneSignalPlayerIdTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/server/ServerStatusModel.h"
#include "net/records/shop/BuyBoosterTO.h"
#include "net/records/shop/BuyCageTO.h"
#include "net/records/shop/BuyCoinsResult.h"
#include "net/records/shop/BuyCoinsTO.h"
#include "net/records/shop/BuySoftCurrencyTO.h"
#include "net/records/shop/BuyTicketTO.h"
#include "net/records/shop/CoinsPackTO.h"
#include "net/records/shop/CollectVideoRewardTO.h"
#include "net/records/shop/ShopEventTO.h"
#include "net/records/social/AcceptFriendRequestTO.h"
#include "net/records/social/AddFacebookFriendsTO.h"
#include "net/records/social/BossForHireFeedbackTO.h"
#include "net/records/social/BossForHireList.h"
#include "net/records/social/CollectBossForHireReward.h"
#include "net/records/social/CollectMessageTO.h"
#include "net/records/social/DeleteMessageTO.h"
#include "net/records/social/FeedbackTO.h"
#include "net/records/social/RefuseFriendRequestTO.h"
#include "net/records/social/RemoveFriendTO.h"
#include "net/records/social/RetrieveBossesForHireTO.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"
#include "net/records/social/SendFriendRequestTO.h"
#include "net/records/vip_offers/LuckyCharmRefillMode.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "net/service/PlayerMockEdits.h"
#include "net/service/ServiceAction.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::ActionRow;
using Corvane::Network::Service::ServiceAction;

// The server's player actions, one row each: the facade method that makes the request, the family
// and action literal of its path, the request record (std::string: the argument text itself), the
// answer record (none: the plain envelope), the loading overlay, what the action does while the
// offline mock is on and, for an edit, how the stored player changes. PlayerService makes each of
// its methods from its row: the method fills the request from its arguments and hands it to the
// row. A new action is a new row here and its method there.
struct PlayerActions {
    // An action literal is unique only within its family: reduce_video_reward_cooldown appears
    // under this one and under Multiplayer.
    static constexpr std::string_view Player = "api/player";
    // Every row of this family is marked Sends, so the offline mock has no local answer for these
    // actions.
    static constexpr std::string_view Multiplayer = "api/multiplayer";
    // Used by one row, CreateGameplayStatistics.
    static constexpr std::string_view GameplayStatistics = "api/gameplay_statistics";

    // Short names for the enum values, so that a row stays readable on a line or two. On and Off
    // settle the overlay in the row, and the caller has no say.
    static constexpr auto On = Corvane::Network::Service::Overlay::On;
    // For requests that should not cover the screen, such as the heartbeat, the rankings and the
    // search for an opponent.
    static constexpr auto Off = Corvane::Network::Service::Overlay::Off;
    // Leaves the overlay to whoever calls the method. Only RetrieveById, RetrieveGuildById and
    // RetrieveFriends use it, so only they need to be told.
    static constexpr auto Caller = Corvane::Network::Service::Overlay::Caller;
    // The request goes to the server even while the mock is on.
    static constexpr auto Sends = Corvane::Network::Service::Offline::Sends;
    // The mock answers without the server, and the row names no edit of the stored player. Where
    // such a row has an answer record, as Inspect does, a callback must not count on finding data
    // in it.
    static constexpr auto Empty = Corvane::Network::Service::Offline::Empty;
    // The mock changes the stored player with the function named next in the row. Every Edit row
    // names one, and every Edit row answers with the plain envelope; an action that has to give a
    // record back, such as AddBoss, is marked Own.
    static constexpr auto Edit = Corvane::Network::Service::Offline::Edit;
    // The PlayerService method makes the offline answer itself, for instance where a record has to
    // be built, as for Raid.
    static constexpr auto Own = Corvane::Network::Service::Offline::Own;
    // Lets the end of a row read as a word where a bare true would say nothing. The six rows of
    // the last group pass it; the others leave it out.
    static constexpr bool Developer = true;

    // Creation and account link.
    static constexpr ServiceAction<TO::CreatePlayer::CreatePlayerTO> Create{
        "Create", Player, "create", On, Sends};
    // A separate action with its own record, not an option of Create. Both answer with the plain
    // envelope, so the new player's data has to come from a retrieval.
    static constexpr ServiceAction<TO::CreatePlayer::CreateByFacebookReferralTO> CreateByFacebookReferral{
        "CreateByFacebookReferral", Player, "create_by_facebook_referral", On, Sends};
    // AccountLinkTO also serves RetrieveAccountPlayer and TransferAccount, so a change to the
    // record reaches all three requests.
    static constexpr ServiceAction<TO::AccountLink::AccountLinkTO> LinkAccount{
        "LinkAccount", Player, "link_account", On, Sends};

    // Retrieval.
    static constexpr ServiceAction<TO::Retrieve::RetrieveByUniqueDeviceIdTO,
                                   POCO::PlayerModel>
        RetrieveByUniqueDeviceId{"RetrieveByUniqueDeviceId", Player, "retrieve_by_unique_device_id", On, Own};
    // The request is the id text itself, with no record around it. Inspect has the same types but
    // is marked Empty, so offline only this row can be relied on for a player.
    static constexpr ServiceAction<std::string, POCO::PlayerModel> RetrieveById{
        "RetrieveById", Player, "retrieve_by_id", Caller, Own};
    // The literal is longer than the method name. The answer is a PlayerGuildModel, not the
    // GuildModel that GuildService::RetrieveGuildById gives.
    static constexpr ServiceAction<std::string, POCO::Guild::PlayerGuildModel> RetrieveGuildById{
        "RetrieveGuildById", Player, "retrieve_player_guild_by_id", Caller, Own};
    // The one friend retrieval whose overlay the caller decides; the three below always show it.
    static constexpr ServiceAction<std::string, POCO::PlayerModelList> RetrieveFriends{
        "RetrieveFriends", Player, "retrieve_friends", Caller, Empty};
    // Has the same types as RetrieveFriendRequestsReceived. Only the literal tells the two
    // directions apart, so a mix-up would compile and show the wrong list.
    static constexpr ServiceAction<std::string, POCO::PlayerModelList> RetrieveFriendRequestsSent{
        "RetrieveFriendRequestsSent", Player, "retrieve_friend_requests_sent", On, Empty};
    static constexpr ServiceAction<std::string, POCO::PlayerModelList> RetrieveFriendRequestsReceived{
        "RetrieveFriendRequestsReceived", Player, "retrieve_friend_requests_received", On, Empty};
    // Brings friends and requests in one answer, which saves a screen that needs both from waiting
    // for separate requests. The literal says friend in the singular and has to stay as the server
    // knows it.
    static constexpr ServiceAction<std::string, POCO::Player::RetrieveFriendsAndRequests> RetrieveFriendsAndRequests{
        "RetrieveFriendsAndRequests", Player, "retrieve_friend_and_requests", On, Empty};
    static constexpr ServiceAction<TO::BossForHire::RetrieveBossesForHireTO,
                                   POCO::Boss::BossForHireList>
        RetrieveBossesForHire{"RetrieveBossesForHire", Player, "retrieve_bosses_for_hire", On, Empty};
    // Offline this gives no usable player, so a view that opens on the answer has to cope with
    // that.
    static constexpr ServiceAction<std::string, POCO::PlayerModel> Inspect{
        "Inspect", Player, "inspect", On, Empty};
    // Answers with a list in spite of its singular name, while RetrievePlayerRequest below answers
    // with one record.
    static constexpr ServiceAction<std::string, POCO::Guild::GuildInviteToPlayerModelList> RetrieveGuildInvite{
        "RetrieveGuildInvite", Player, "retrieve_guild_invite", On, Empty};
    static constexpr ServiceAction<std::string, POCO::Guild::PlayerRequestToGuildModel> RetrievePlayerRequest{
        "RetrievePlayerRequest", Player, "retrieve_player_request", On, Empty};
    // The literal is heartbeat, not the method's name. It is sent even with the mock on, since a
    // local answer could say nothing about the state of the server.
    static constexpr ServiceAction<std::string, POCO::Server::ServerStatusModel> RetrieveServerStatus{
        "RetrieveServerStatus", Player, "heartbeat", Off, Sends};
    // LevelRankingTO is shared by this row and the next two, so each of them sends the same
    // fields.
    static constexpr ServiceAction<TO::Ranking::LevelRankingTO, POCO::Ranking::LevelRankingList> RetrieveLevelRanking{
        "RetrieveLevelRanking", Player, "retrieve_ranking", Off, Sends};
    // Differs from RetrieveLevelRanking in nothing but name and literal; a callback written for
    // one fits the other.
    static constexpr ServiceAction<TO::Ranking::LevelRankingTO,
                                   POCO::Ranking::LevelRankingList>
        RetrieveFullLevelRanking{"RetrieveFullLevelRanking", Player, "retrieve_full_ranking", Off, Sends};
    // Uses the ranking record to name what to clear and gets no ranking back.
    static constexpr ServiceAction<TO::Ranking::LevelRankingTO> ClearRankingNotification{
        "ClearRankingNotification", Player, "clear_ranking_notification", Off, Sends};

    // Profile.
    static constexpr ServiceAction<TO::BasicInformation::UpdateAvatarTO> UpdateAvatar{
        "UpdateAvatar", Player, "update_avatar", On, Sends};
    // The profile rows have no edit: with the mock on they still go to the server, and the row
    // itself changes nothing in the stored player.
    static constexpr ServiceAction<TO::BasicInformation::UpdateFacebookIdTO> UpdateFacebookId{
        "UpdateFacebookId", Player, "update_facebook_id", On, Sends};
    static constexpr ServiceAction<TO::BasicInformation::UpdateNameTO> UpdateName{
        "UpdateName", Player, "update_name", On, Sends};
    // The method writes NickName, the record and the literal write it as one word.
    static constexpr ServiceAction<TO::BasicInformation::UpdateNicknameTO> UpdateNickName{
        "UpdateNickName", Player, "update_nickname", On, Sends};

    // Levels.
    static constexpr ServiceAction<TO::Level::OpenLevelTO> OpenLevel{
        "OpenLevel", Player, "open_level", On, Own};
    // Opening, retrying and replaying a level are all marked Own. The energy a level costs is
    // known to the running game (IOfflineGame::CurrentLevelLuckyCharmRate), not to the row.
    static constexpr ServiceAction<TO::Level::RetryLevelTO> RetryLevel{
        "RetryLevel", Player, "retry_level", On, Own};
    static constexpr ServiceAction<TO::Level::ReplayLevelTO> ReplayLevel{
        "ReplayLevel", Player, "replay_level", On, Own};
    // A failed level also answers with a RewardInfo, so its callback handles a reward just as that
    // of LevelComplete does.
    static constexpr ServiceAction<TO::Level::LevelFailedTO, POCO::RewardInfo> LevelFailed{
        "LevelFailed", Player, "level_failed", On, Sends};
    static constexpr ServiceAction<TO::Level::LevelCompleteTO, POCO::RewardInfo> LevelComplete{
        "LevelComplete", Player, "level_complete", On, Sends};
    // Takes the same LevelCompleteTO as LevelComplete; the literal alone makes it the doubled
    // reward.
    static constexpr ServiceAction<TO::Level::LevelCompleteTO, POCO::RewardInfo> DoubleLoot{
        "DoubleLoot", Player, "double_loot", On, Sends};
    // Answers with the plain envelope, so unlike LevelFailed it brings no reward.
    static constexpr ServiceAction<TO::Level::QuitLevelTO> QuitLevel{
        "QuitLevel", Player, "quit_level", On, Empty};
    // Marked Own because the offline reward has to come from the game:
    // IOfflineGame::TutorialRaidReward gives one for the current boss's unit type, or null when
    // there is none.
    static constexpr ServiceAction<TO::Raid::RaidTO, POCO::RewardInfo> Raid{
        "Raid", Player, "raid", On, Own};
    // Same records as Raid, so the two differ only in name and literal.
    static constexpr ServiceAction<TO::Raid::RaidTO, POCO::RewardInfo> DoubleLootRaid{
        "DoubleLootRaid", Player, "double_loot_raid", On, Own};
    // Offline the RewardInfo brings nothing, because the row is marked Empty.
    static constexpr ServiceAction<TO::Level::HandleOverloadedItemTO, POCO::RewardInfo> HandleOverloadedItems{
        "HandleOverloadedItems", Player, "handle_overloaded_items", On, Empty};

    // Currencies, bosses and skills.
    static constexpr ServiceAction<TO::Currencies::BuySoftCurrencyTO> BuySoftCurrency{
        "BuySoftCurrency", Player, "buy_soft_currency", Off, Empty};
    // The request is bare text, so there is no field for a price or a number of slots.
    static constexpr ServiceAction<std::string> BuyBossSlot{
        "BuyBossSlot", Player, "buy_boss_slot", On, Edit, &PlayerMockEdits::BuyBossSlot};
    // Answers with a BossModel. An Edit row answers with the plain envelope and could not deliver
    // it, hence Own.
    static constexpr ServiceAction<TO::Bosses::AddBossTO, POCO::BossModel> AddBoss{
        "AddBoss", Player, "add_boss", On, Own};
    static constexpr ServiceAction<TO::Bosses::RemoveBossTO> RemoveBoss{
        "RemoveBoss", Player, "remove_boss", On, Edit, &PlayerMockEdits::RemoveBoss};
    // Renaming has a price, which offline comes from IOfflineGame::ChangeBossNamePrice; when no
    // game is installed, the mock takes none.
    static constexpr ServiceAction<TO::Bosses::RenameBossTO> RenameBoss{
        "RenameBoss", Player, "rename_boss", On, Edit, &PlayerMockEdits::RenameBoss};
    // Shares PassiveSkillTO with UpgradePassiveSkill, but each row has its own edit. Literal and
    // edit belong together: changing one alone would make the mock and the server do different
    // things.
    static constexpr ServiceAction<TO::Skills::PassiveSkillTO> UnlockPassiveSkill{
        "UnlockPassiveSkill", Player, "unlock_passive_skill", On, Edit, &PlayerMockEdits::UnlockPassiveSkill};
    static constexpr ServiceAction<TO::Skills::PassiveSkillTO> UpgradePassiveSkill{
        "UpgradePassiveSkill", Player, "upgrade_passive_skill", On, Edit, &PlayerMockEdits::UpgradePassiveSkill};
    // Active skills have their own record type, so this row cannot be given a passive skill's
    // request by mistake.
    static constexpr ServiceAction<TO::Skills::ActiveSkillTO> UnlockActiveSkill{
        "UnlockActiveSkill", Player, "unlock_active_skill", On, Edit, &PlayerMockEdits::UnlockActiveSkill};
    static constexpr ServiceAction<TO::Skills::SwitchUnlockedActiveSkillsTO> SwitchUnlockedActiveSkill{
        "SwitchUnlockedActiveSkill", Player, "switch_unlocked_active_skill", On, Edit,
        &PlayerMockEdits::SwitchUnlockedActiveSkill};
    // The one skill row without an edit. Like the actions of GuildService, it goes to the server
    // even while the mock is on.
    static constexpr ServiceAction<TO::Skills::UnlockGuildSkillTO> UnlockGuildSkill{
        "UnlockGuildSkill", Player, "unlock_guild_skill", On, Sends};
    static constexpr ServiceAction<TO::Skills::EquipRaceSkillTO> EquipRaceSkill{
        "EquipRaceSkill", Player, "equip_race_skill", On, Edit, &PlayerMockEdits::EquipRaceSkill};
    // Literals are matched by the server, so their spelling is part of the protocol: equiped has
    // one p here, while switch_equipped_item_skin has two. Adjusting one in this table alone would
    // ask for a different action.
    static constexpr ServiceAction<TO::Skills::SwitchEquipedRaceSkillsTO> SwitchEquipedRaceSkills{
        "SwitchEquipedRaceSkills", Player, "switch_equiped_race_skills", On, Edit,
        &PlayerMockEdits::SwitchEquipedRaceSkills};
    static constexpr ServiceAction<TO::Skills::ResetSkillsTO> ResetSkills{
        "ResetSkills", Player, "reset_skills", On, Edit, &PlayerMockEdits::ResetSkills};
    // Has no edit, unlike the other changes to a boss in this group: the rank is raised by the
    // server alone.
    static constexpr ServiceAction<TO::Bosses::IncreaseBossRankTO> IncreaseBossRank{
        "IncreaseBossRank", Player, "increase_boss_rank", On, Sends};

    // Equipment and inventory.
    static constexpr ServiceAction<TO::Equipment::EquipItemTO> EquipItem{
        "EquipItem", Player, "equip_item", On, Empty};
    // Bears the method name EquipItem, as the row above does, so a search by method name can find
    // two rows. The literal tells them apart, and the request record differs too.
    static constexpr ServiceAction<TO::Equipment::SwitchedEquipedItemTO> SwitchEquipedItem{
        "EquipItem", Player, "switch_equiped_item", On, Empty};
    // Equipping, switching and unequipping are marked Empty for items and for skins alike, so
    // offline these rows change nothing in the stored player.
    static constexpr ServiceAction<TO::Equipment::UnequipItemTO> UnequipItem{
        "UnequipItem", Player, "unequip_item", On, Empty};
    // Reuses EquipItemTO. Whether an item or a skin is meant is told by the literal alone.
    static constexpr ServiceAction<TO::Equipment::EquipItemTO> EquipItemSkin{
        "EquipItemSkin", Player, "equip_item_skin", On, Empty};
    // Shares the method name EquipItemSkin with the row above, in the same way as the two
    // EquipItem rows.
    static constexpr ServiceAction<TO::Equipment::SwitchedEquipedItemTO> SwitchEquippedItemSkin{
        "EquipItemSkin", Player, "switch_equipped_item_skin", On, Empty};
    static constexpr ServiceAction<TO::Equipment::UnequipItemTO> UnequipItemSkin{
        "UnequipItemSkin", Player, "unequip_item_skin", On, Empty};
    // The answer is the crafted item. The request is sent even with the mock on, so the item comes
    // from the server.
    static constexpr ServiceAction<TO::Craft::CraftItemTO, POCO::Item> CraftItem{
        "CraftItem", Player, "craft_item", On, Sends};
    // The literal ends in _size, which the method name does not.
    static constexpr ServiceAction<std::string> UpgradeInventory{
        "UpgradeInventory", Player, "upgrade_inventory_size", On, Edit, &PlayerMockEdits::UpgradeInventory};
    // Marked Own, while the other two selling rows are Empty: offline, only a sale purely from the
    // inventory is worked out by its method.
    static constexpr ServiceAction<TO::Inventory::SellItemsFromInventoryTO> SellItemsFromInventory{
        "SellItemsFromInventory", Player, "sell_items_from_inventory", On, Own};
    static constexpr ServiceAction<TO::Inventory::SellItemsFromEquipmentTO> SellItemsFromEquipment{
        "SellItemsFromEquipment", Player, "sell_items_from_equipment", On, Empty};
    // Sells from both places in one request, so a mixed sale cannot end half done between two
    // separate ones.
    static constexpr ServiceAction<TO::Inventory::SellItemsFromInventoryAndEquipmentTO>
        SellItemsFromInventoryAndEquipment{
        "SellItemsFromInventoryAndEquipment", Player, "sell_items_from_inventory_and_equipment", On, Empty};

    // Energy, potions, boosts and boosters.
    static constexpr ServiceAction<TO::Energy::FillEnergyTO> FillEnergy{
        "FillEnergy", Player, "fill_energy", On, Own};
    // Sends the same literal and record type as FillEnergy, so the server can tell the two apart
    // only by what the record holds. The row exists for its offline choice: FillEnergy is answered
    // by its method, this one with Empty.
    static constexpr ServiceAction<TO::Energy::FillEnergyTO> FillEnergyVideo{
        "FillEnergyVideo", Player, "fill_energy", On, Empty};
    static constexpr ServiceAction<TO::Potions::BuyPotionTO> BuyPotion{
        "BuyPotion", Player, "buy_potion", On, Empty};
    // The literal buy_boost is close to buy_booster two rows below; they are different actions
    // with different records, and only the latter answers with a reward.
    static constexpr ServiceAction<TO::Potions::BuyTemporaryBoostTO> BuyTemporaryBoost{
        "BuyTemporaryBoost", Player, "buy_boost", On, Sends};
    // Marked Own, so the method itself builds the RewardInfo when the mock is on.
    static constexpr ServiceAction<TO::Booster::BuyBoosterTO, POCO::RewardInfo> BuyBooster{
        "BuyBooster", Player, "buy_booster", On, Own};

    // Rewards, mail, daily quests and bosses for hire.
    static constexpr ServiceAction<TO::DailyLoginReward::CollectDailyLoginRewardTO,
                                   POCO::RewardInfo>
        CollectDailyLoginReward{"CollectDailyLoginReward", Player, "collect_login_reward", On, Own};
    // Collecting an achievement answers with the plain envelope, whereas CollectMessage answers
    // with a RewardInfo, so its callback learns of no reward from the answer.
    static constexpr ServiceAction<TO::Achievements::CollectAchievementTO> CollectAchievement{
        "CollectAchievement", Player, "collect_achievement", On, Empty};
    static constexpr ServiceAction<TO::Messages::DeleteMessageTO> DeleteMessage{
        "DeleteMessage", Player, "delete_message", On, Empty};
    // Offline the reward record brings nothing, so the callback must manage without one.
    static constexpr ServiceAction<TO::Messages::CollectMessageTO, POCO::RewardInfo> CollectMessage{
        "CollectMessage", Player, "collect_message", On, Empty};
    static constexpr ServiceAction<TO::DailyQuests::UpdateDailyQuestTO> UpdateDailyQuest{
        "UpdateDailyQuest", Player, "update_daily_quest", On, Sends};
    // Like CollectAchievement, it gives no reward record back.
    static constexpr ServiceAction<TO::DailyQuests::CollectDailyQuestTO> CollectDailyQuest{
        "CollectDailyQuest", Player, "collect_daily_quest", On, Sends};
    static constexpr ServiceAction<TO::VideoReward::CollectVideoRewardTO, POCO::RewardInfo> CollectVideoReward{
        "CollectVideoReward", Player, "collect_video_reward", On, Sends};
    // Has a twin in ReduceVideoRewardCooldownMultiplayer with the same literal and request type.
    // The family is the only thing in the path that separates them.
    static constexpr ServiceAction<std::string> ReduceVideoRewardCooldown{
        "ReduceVideoRewardCooldown", Player, "reduce_video_reward_cooldown", On, Sends};
    static constexpr ServiceAction<TO::BossForHire::BossForHireFeedbackTO> SendBossForHireFeedback{
        "SendBossForHireFeedback", Player, "boss_for_hire_feedback", On, Sends};
    // The request record has the same name as the row. The qualification with TO::BossForHire
    // keeps the two apart, so it cannot be shortened inside this struct.
    static constexpr ServiceAction<TO::BossForHire::CollectBossForHireReward> CollectBossForHireReward{
        "CollectBossForHireReward", Player, "collect_boss_for_hire_reward", On, Sends};

    // Friends, language, push notifications and feedback.
    static constexpr ServiceAction<TO::Friends::RemoveFriendTO> RemoveFriend{
        "RemoveFriend", Player, "remove_friend", On, Sends};
    // Answers with a PlayerModel, while accepting, refusing and removing answer with the plain
    // envelope.
    static constexpr ServiceAction<TO::Friends::SendFriendRequestTO, POCO::PlayerModel> SendFriendRequest{
        "SendFriendRequest", Player, "send_friend_request", On, Sends};
    static constexpr ServiceAction<TO::Friends::AcceptFriendRequestTO> AcceptFriendRequest{
        "AcceptFriendRequest", Player, "accept_friend_request", On, Sends};
    static constexpr ServiceAction<TO::Friends::RefuseFriendRequestTO> RefuseFriendRequest{
        "RefuseFriendRequest", Player, "refuse_friend_request", On, Sends};
    // Answers with a list, since one request can add several friends.
    static constexpr ServiceAction<TO::Friends::AddFacebookFriendsTO, POCO::PlayerModelList> AddFacebookFriends{
        "AddFacebookFriends", Player, "add_facebook_friends", On, Sends};
    static constexpr ServiceAction<TO::Language::UpdateLanguageTO> UpdateLanguage{
        "UpdateLanguage", Player, "update_language", On, Sends};
    static constexpr ServiceAction<TO::OneSignal::UpdateOneSignalPlayerIdTO> UpdateOneSignalPlayerId{
        "UpdateOneSignalPlayerId", Player, "update_one_signal_player_id", On, Sends};
    // The literal does not name the push service, while update_one_signal_player_id above does.
    static constexpr ServiceAction<TO::OneSignal::CancelPushNotificationTO> CancelOneSignalNotification{
        "CancelOneSignalNotification", Player, "cancel_push_notification", On, Sends};
    // The record is spelled from Corvane on, because a plain TO here would not be looked up in
    // Corvane::Network. Overlay Off lets the player go on while the text is sent.
    static constexpr ServiceAction<Corvane::Network::TO::Feedback::FeedbackTO> SendFeedback{
        "SendFeedback", Player, "feedback", Off, Sends};
    // Sent only to the development server; the method itself answers elsewhere, without a word.
    static constexpr ServiceAction<::TO::GameplayStatistics::CreateGameplayStatisticsTO> CreateGameplayStatistics{
        "CreateGameplayStatistics", GameplayStatistics, "create_gameplay_statistics", On, Sends};

    // Account link, import and deletion.
    static constexpr ServiceAction<std::string, POCO::AccountLinkDeviceCode> GenerateDeviceCode{
        "GenerateDeviceCode", Player, "generate_device_code", On, Sends};
    // Only fetches the account's player; moving the account is the separate action
    // TransferAccount, which takes the same record.
    static constexpr ServiceAction<TO::AccountLink::AccountLinkTO, POCO::PlayerModel> RetrieveAccountPlayer{
        "RetrieveAccountPlayer", Player, "retrieve_account_player", On, Sends};
    static constexpr ServiceAction<TO::AccountLink::AccountLinkTO> TransferAccount{
        "TransferAccount", Player, "transfer_account", On, Sends};
    // The request is bare text and the answer the plain envelope. Marked Own, so with the mock on
    // the method decides what a deletion does.
    static constexpr ServiceAction<std::string> Delete{
        "Delete", Player, "delete", On, Own};
    // Uses the literal and request type of Delete. The text sent is all that differs, so the
    // server has to recognise from it which kind of id it was given.
    static constexpr ServiceAction<std::string> DeleteByUniqueDeviceId{
        "DeleteByUniqueDeviceId", Player, "delete", On, Own};

    // VIP, event shop and tickets.
    static constexpr ServiceAction<TO::VIP::RefillLuckyCharmTO> RefillLuckyCharm{
        "RefillLuckyCharm", Player, "refill_lucky_charm", On, Sends};
    // The literal leaves out the ByPlayerId of the method name; the player id is the text of the
    // request.
    static constexpr ServiceAction<std::string, POCO::VIP::VipRecurrentRewardBundle> VipRecurrentRewardsByPlayerId{
        "VipRecurrentRewardsByPlayerId", Player, "vip_recurrent_rewards", On, Sends};
    static constexpr ServiceAction<TO::ShopEvent::ShopEventTO, POCO::RewardInfo> BuyShopEvent{
        "BuyShopEvent", Player, "buy_shop_event", On, Sends};
    // Buying tickets answers with the plain envelope, buying in the event shop with a RewardInfo.
    static constexpr ServiceAction<TO::ShopEvent::BuyTicketTO> BuyTickets{
        "BuyTickets", Player, "buy_tickets", On, Sends};

    // Player against player.
    static constexpr ServiceAction<TO::Multiplayer::GameResultTO, POCO::Multiplayer::EndGameResult> EndGameQuickPlay{
        "EndGameQuickPlay", Multiplayer, "end_game_quick_play", Off, Sends};
    // Takes the same GameResultTO as EndGameQuickPlay but answers with another type, so a callback
    // for one mode does not compile for the other.
    static constexpr ServiceAction<TO::Multiplayer::GameResultTO,
                                   POCO::Multiplayer::EndGameChampionshipResult>
        EndGameChampionship{"EndGameChampionship", Multiplayer, "end_game_championship", Off, Sends};
    // TimedChestTO names the chest here and in both collecting rows, so a caller can fill it the
    // same way for opening and for collecting.
    static constexpr ServiceAction<TO::Multiplayer::TimedChestTO> StartChestOpening{
        "StartChestOpening", Multiplayer, "start_chest_opening", Off, Sends};
    static constexpr ServiceAction<TO::Multiplayer::TimedChestTO, POCO::Multiplayer::ChestContent> CollectChest{
        "CollectChest", Multiplayer, "collect_chest", Off, Sends};
    // Same records as CollectChest. The literal alone marks the payment with hard currency, so
    // picking the wrong row would compile and could cost the player.
    static constexpr ServiceAction<TO::Multiplayer::TimedChestTO,
                                   POCO::Multiplayer::ChestContent>
        CollectChestWithHardCurrency{
        "CollectChestWithHardCurrency", Multiplayer, "collect_chest_with_hard_currency", Off, Sends};
    // Sends a batch of actions in one request. The plain envelope carries no result per action, so
    // a caller cannot read from it how a single one fared.
    static constexpr ServiceAction<TO::Multiplayer::CachedActionsTO> ProcessCachedActions{
        "ProcessCachedActions", Multiplayer, "process_cached_actions", Off, Sends};
    // A bought cage answers with a ChestContent, like a chest, so the same code can show both.
    static constexpr ServiceAction<TO::Multiplayer::BuyCageTO, POCO::Multiplayer::ChestContent> BuyCage{
        "BuyCage", Multiplayer, "buy_cage", Off, Sends};
    // Answers with one Opponent, while GetQuickPlayOpponent below answers with a list for the same
    // StartGameTO.
    static constexpr ServiceAction<TO::Multiplayer::StartGameTO, POCO::Multiplayer::Opponent> SkipQuickPlay{
        "SkipQuickPlay", Multiplayer, "skip_quick_play", Off, Sends};
    // The name is singular but the answer is an OpponentList; a callback has to allow for an empty
    // one.
    static constexpr ServiceAction<TO::Multiplayer::StartGameTO, POCO::Multiplayer::OpponentList> GetQuickPlayOpponent{
        "GetQuickPlayOpponent", Multiplayer, "get_quick_play_opponent", Off, Sends};
    static constexpr ServiceAction<TO::Multiplayer::StartGameTO, POCO::Multiplayer::Opponent> GetChampionshipOpponent{
        "GetChampionshipOpponent", Multiplayer, "get_championship_opponent", Off, Sends};
    // From here to the end of the group the overlay is On, while the rows above it in this family
    // leave it Off.
    static constexpr ServiceAction<std::string> ReduceVideoRewardCooldownMultiplayer{
        "ReduceVideoRewardCooldownMultiplayer", Multiplayer, "reduce_video_reward_cooldown", On, Sends};
    // The literal is just finish_tutorial, because the family already says multiplayer. The
    // tutorials of the player family name theirs in full.
    static constexpr ServiceAction<TO::Multiplayer::TutorialTO> FinishMultiplayerTutorial{
        "FinishMultiplayerTutorial", Multiplayer, "finish_tutorial", On, Sends};
    static constexpr ServiceAction<std::string, POCO::Multiplayer::ChestContent> FreeDailyCage{
        "FreeDailyCage", Multiplayer, "free_daily_cage", On, Sends};
    // Takes the TutorialTO of FinishMultiplayerTutorial but has its own action, so finishing the
    // tutorial and receiving its chest are two requests.
    static constexpr ServiceAction<TO::Multiplayer::TutorialTO,
                                   POCO::Multiplayer::ChestContent>
        MultiplayerTutorialChest{"MultiplayerTutorialChest", Multiplayer, "get_tutorial_chest", On, Sends};
    static constexpr ServiceAction<TO::Multiplayer::UpgradeBoxTO, POCO::Multiplayer::UpgradeBox> MultiplayerUpgradeBox{
        "MultiplayerUpgradeBox", Multiplayer, "get_upgrade_box", On, Sends};
    // The literal speaks of a coins pack and the method of soul stones. BuyMultiplayerCoins below
    // is another action with other records.
    static constexpr ServiceAction<TO::Multiplayer::CoinsPackTO, POCO::Multiplayer::ChestContent> BuySoulStonePack{
        "BuySoulStonePack", Multiplayer, "buy_coins_pack", On, Sends};
    static constexpr ServiceAction<TO::Multiplayer::BuyCoinsTO, POCO::Multiplayer::BuyCoinsResult> BuyMultiplayerCoins{
        "BuyMultiplayerCoins", Multiplayer, "buy_multiplayer_coins", On, Sends};
    static constexpr ServiceAction<std::string, POCO::Multiplayer::ChestContent> GiveExclusiveMinion{
        "GiveExclusiveMinion", Multiplayer, "give_exclusive_minion", On, Sends};
    // Answers with a ResetResult, not with a player, so a caller that needs the whole player
    // retrieves it afterwards.
    static constexpr ServiceAction<std::string, POCO::Multiplayer::ResetResult> ResetProgression{
        "ResetProgression", Multiplayer, "reset_progression", On, Sends};

    // Tutorials and the whole player.
    static constexpr ServiceAction<std::string> FinishInitialTutorial{
        "FinishInitialTutorial", Player, "finish_initial_tutorial", On, Edit, &PlayerMockEdits::FinishInitialTutorial};
    // Marked Empty, while the tutorial rows before and after it are Edit. Offline, only the Edit
    // rows change the stored player through the table.
    static constexpr ServiceAction<std::string> FinishBossCreationTutorial{
        "FinishBossCreationTutorial", Player, "finish_boss_creation_tutorial", On, Empty};
    // The edit lets the mock change the stored player when the tutorial ends, as
    // FinishWorldMapTutorial on the server would.
    static constexpr ServiceAction<std::string> FinishWorldMapTutorial{
        "FinishWorldMapTutorial", Player, "finish_world_map_tutorial", On, Edit,
        &PlayerMockEdits::FinishWorldMapTutorial};
    static constexpr ServiceAction<TO::Tutorials::FinishClassSkillTutorialTO> FinishClassSkillTutorial{
        "FinishClassSkillTutorial", Player, "finish_class_skill_tutorial", On, Empty};
    static constexpr ServiceAction<TO::Tutorials::FinishInventoryTutorialTO> FinishInventoryTutorial{
        "FinishInventoryTutorial", Player, "finish_inventory_tutorial", On, Empty};
    // The one tutorial row of this group with an answer record. Offline it is Empty, so the
    // callback must manage without a reward.
    static constexpr ServiceAction<TO::Tutorials::FinishShopTutorialTO, POCO::RewardInfo> FinishShopTutorial{
        "FinishShopTutorial", Player, "finish_shop_tutorial", On, Empty};
    // The request type says Casting and the row Crafting; the literal follows the row. It is the
    // one tutorial row of this group that goes to the server even while the mock is on.
    static constexpr ServiceAction<TO::Tutorials::FinishCastingTutorialTO> FinishCraftingTutorial{
        "FinishCraftingTutorial", Player, "finish_crafting_tutorial", On, Sends};
    // Takes a record where the mail and optional objectives tutorials send bare text, yet it is an
    // Edit row as they are.
    static constexpr ServiceAction<TO::Tutorials::FinishRaidTutorialTO> FinishRaidTutorial{
        "FinishRaidTutorial", Player, "finish_raid_tutorial", On, Edit, &PlayerMockEdits::FinishRaidTutorial};
    static constexpr ServiceAction<TO::Tutorials::FinishQuestTutorialTO> FinishQuestsTutorial{
        "FinishQuestsTutorial", Player, "finish_quests_tutorial", On, Empty};
    static constexpr ServiceAction<TO::Tutorials::FinishBossForHireTutorialTO> FinishBossForHireTutorial{
        "FinishBossForHireTutorial", Player, "finish_boss_for_hire_tutorial", On, Empty};
    static constexpr ServiceAction<std::string> FinishOptionalObjectivesTutorial{
        "FinishOptionalObjectivesTutorial", Player, "finish_optional_objectives_tutorial", On, Edit,
        &PlayerMockEdits::FinishOptionalObjectivesTutorial};
    static constexpr ServiceAction<std::string> FinishMailTutorial{
        "FinishMailTutorial", Player, "finish_mail_tutorial", On, Edit, &PlayerMockEdits::FinishMailTutorial};
    static constexpr ServiceAction<std::string> FinishGuildTutorial{
        "FinishGuildTutorial", Player, "finish_guild_tutorial", On, Empty};
    static constexpr ServiceAction<std::string> FinishGuildRaidTutorial{
        "FinishGuildRaidTutorial", Player, "finish_guild_raid_tutorial", On, Empty};
    static constexpr ServiceAction<std::string> FinishPlaythroughTutorial{
        "FinishPlaythroughTutorial", Player, "finish_playthrough_tutorial", On, Empty};
    static constexpr ServiceAction<std::string> FinishItemSkinsTutorial{
        "FinishItemSkinsTutorial", Player, "finish_item_skins_tutorial", On, Empty};
    // Sends the whole PlayerModel as the request. With one template argument the type is what goes
    // out; in RetrieveById the same model stands second and is what comes back.
    static constexpr ServiceAction<POCO::PlayerModel> SavePlayer{
        "SavePlayer", Player, "save_player", On, Own};

    // Developer and cheat actions.
    static constexpr ServiceAction<std::string> ClearAllBosses{
        "ClearAllBosses", Player, "clear_all_bosses", On, Edit, &PlayerMockEdits::ClearAllBosses, Developer};
    // Combines an edit with the developer flag, so the flag stands after the edit function; rows
    // without an edit put it straight after the offline choice.
    static constexpr ServiceAction<TO::Hacks::SetBossExperienceTO> SetBossExperience{
        "SetBossExperience", Player, "set_boss_experience", On, Edit, &PlayerMockEdits::SetBossExperience, Developer};
    // Same literal and record as SetBossExperience, but marked Sends: with the mock on this one
    // still reaches the server, while the other changes the stored player.
    static constexpr ServiceAction<TO::Hacks::SetBossExperienceTO> HackForIncreaseBossLevel{
        "HackForIncreaseBossLevel", Player, "set_boss_experience", On, Sends, Developer};
    static constexpr ServiceAction<TO::Hacks::SetPlayerProgressionTO> SetPlayerProgression{
        "SetPlayerProgression", Player, "set_player_progression", On, Sends, Developer};
    // Marked Empty, so while the mock is on no bots reach the server.
    static constexpr ServiceAction<TO::Bots::SaveBotsTO> SaveBots{
        "SaveBots", Player, "save_bots", On, Empty, Developer};
    // Answers with the BossForHireList that RetrieveBossesForHire also uses, so code that reads
    // the one list can read the other.
    static constexpr ServiceAction<TO::Hacks::BossForPvpRequestTO, POCO::Boss::BossForHireList> RetrieveBossesForPvp{
        "RetrieveBossesForPvp", Player, "retrieve_bosses_for_pvp", On, Sends, Developer};

    // Every row above, in table order.
    static std::span<const ActionRow* const> All();
};

}  // namespace Assets::Scripts::Service
