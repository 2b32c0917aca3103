#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/GuildSkillDataModel.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/OverloadedItems.h"
#include "net/records/inventory/Potion.h"
#include "net/records/levels/LevelPlayedInfoModel.h"
#include "net/records/levels/LootInfoModel.h"
#include "net/records/levels/PlayedLevel.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/quests_stats/OneSignalNotificationModel.h"
// The rewards of the mail and of the hire reward travel inside the profile.
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/HardCurrencyPack.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/Message.h"
#include "net/records/vip_offers/OfferData.h"
#include "net/records/vip_offers/VipData.h"
#include "platform/time/DateTime.h"

namespace POCO {

// The player's whole profile as the server keeps it: the answer of the player retrievals, the
// body of the save action and the offline mock's copy. Keys without a member stay nil. Member
// names keep the server's spelling.
struct PlayerModel : ::POCO::Misc::ReturnPackage {
    // Null or empty: the device has no player yet.
    Wire::Text Id;
    Wire::Text UniqueDeviceId;
    std::int32_t Experience = 0;
    std::int32_t LifetimeExperience = 0;
    Platform::DateTime CreationTime;
    Wire::Text FacebookId;
    std::int32_t AvatarId = 0;
    Wire::Text Name;
    Wire::Text Nickname;
    std::int32_t SoftCurrency = 0;
    std::int32_t HardCurrency = 0;
    std::int32_t InventoryUpgrades = 0;
    std::shared_ptr<POCO::Player::LootInfoModel> LootInfo;
    Wire::List<std::int32_t> Progression;
    std::int32_t ExtraBossSlots = 0;
    Wire::List<std::shared_ptr<POCO::BossModel>> Bosses;
    Wire::List<std::shared_ptr<POCO::Fragment>> Fragments;
    Wire::List<std::shared_ptr<POCO::Item>> Inventory;
    Wire::List<std::shared_ptr<POCO::Mineral>> Minerals;
    Wire::List<std::shared_ptr<POCO::Potion>> Potions;
    bool FinishedInitialTutorial = false;
    bool FinishedBossCreationTutorial = false;
    bool FinishedWorldMapTutorial = false;
    bool FinishedClassSkillTutorial = false;
    bool FinishedInventoryTutorial = false;
    bool FinishedOptionalObjectivesTutorial = false;
    bool FinishedCraftingTutorial = false;
    bool FinishedGroupTasksTutorial = false;
    bool FinishedSecondBossCreationTutorial = false;
    bool FinishedRaidTutorial = false;
    bool FinishedShopTutorial = false;
    bool FinishedMailTutorial = false;
    bool FinishedQuestsTutorial = false;
    bool FinishedBossForHireTutorial = false;
    bool FinishGlobalWarTutorial = false;
    bool FinishedGuildTutorial = false;
    bool FinishedGuildRaidTutorial = false;
    bool FinishedPlaythroughTutorial = false;
    Platform::DateTime LastCollectedLoginRewardTime;
    std::int32_t LastCollectedLoginRewardIndex = 0;
    std::int32_t LastCollectedLoginRewardBundleId = 0;
    std::shared_ptr<POCO::OverloadedItems> OverloadedItems;
    std::int32_t Playthrough = 0;
    Wire::List<std::int32_t> LevelConditionsCompleted;
    Wire::List<std::int32_t> UnlockedAchievements;
    Wire::List<std::int32_t> CollectedAchievements;
    std::int32_t SoftCurrencyLifetime = 0;
    std::int32_t HardCurrencyLifetime = 0;
    std::int32_t LevelLifetime = 0;
    std::int32_t UsedPotionsLifetime = 0;
    std::int32_t BoughtPotionsLifeTime = 0;
    std::int32_t TimeRaidsLifeTime = 0;
    std::int32_t SoldItemsLifeTime = 0;
    std::int32_t CraftItemsLifeTime = 0;
    std::int32_t DefeatedHeroesWarriorLifetime = 0;
    std::int32_t DefeatedHeroesMageLifetime = 0;
    std::int32_t DefeatedHeroesArcherLifetime = 0;
    std::int32_t DefeatedHeroesSkeletonLifetime = 0;
    std::int32_t DefeatedHeroesDragonLifetime = 0;
    std::int32_t DefeatedHeroesSquidLifetime = 0;
    Wire::List<std::int32_t> UnlockedTitles;
    Wire::List<std::shared_ptr<POCO::Message>> Messages;
    Wire::List<Wire::Text> Friends;
    Wire::List<Wire::Text> FriendsRequestsSent;
    Wire::List<Wire::Text> FriendsRequestsReceived;
    Wire::List<std::shared_ptr<POCO::CollectedDailyQuest>> DailyQuests;
    Wire::List<std::shared_ptr<POCO::HardCurrencyPack>> HardCurrencyPacks;
    // Null when the player belongs to no guild.
    std::shared_ptr<POCO::Guild::PlayerGuildModel> Guild;
    Platform::DateTime LastTimeRequestFragment;
    std::int32_t GuildsLifetime = 0;
    Wire::List<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>> GuildInvite;
    std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel> RequestToGuild;
    std::int32_t FragmentsDonationLifeTime = 0;
    Wire::List<std::int32_t> PowerUps;
    bool IsBot = false;
    Platform::DateTime LastTimeLogin;
    Wire::Text Language;
    Wire::Text OneSignalUserId;
    Wire::List<Wire::Text> ExcludedFriends;
    Wire::List<std::shared_ptr<POCO::OneSignal::OneSignalNotificationModel>> OneSignalNotifications;
    Wire::List<std::int32_t> RecipesCompleted;
    Platform::DateTime LastTimeCollectVideoReward;
    std::int32_t VideoRewardReducedCount = 0;
    std::int32_t VideoRewardReducedCountToday = 0;
    Platform::DateTime LastTimeReducedVideoRewardCooldown;
    Wire::List<std::shared_ptr<POCO::Player::BossForHire::BossForHireRewardModel>> HiredBossRewards;
    std::int32_t DonationTicket = 0;
    std::int32_t DonationTicketLifeTime = 0;
    std::int32_t LastGuildRaidRanking = 0;
    bool HasGuildRaidRewardToCollect = false;
    std::int32_t GuildRaidLifeTime = 0;
    std::int32_t SystemMemorySize = 0;
    Wire::Text OperatinalSystem;
    Wire::Text DeviceModel;
    std::int32_t MaxBossTier = 0;
    Wire::Text TimeZoneStandartName;
    Wire::List<std::shared_ptr<POCO::MineralFragment>> MineralFragments;
    std::shared_ptr<POCO::Player::BossForHire::BossForHireRewardModel> HiredBossReward;
    std::shared_ptr<POCO::Offer::OfferData> OfferData;
    Wire::List<Wire::Text> ReadedGlobalMessages;
    std::shared_ptr<POCO::VIP::VipData> VipData;
    std::shared_ptr<POCO::Player::LevelPlayedInfoModel> LevelPlayedInfo;
    Wire::Text GoogleId;
    Wire::Text GameCenterId;
    Wire::List<std::shared_ptr<POCO::Player::PlayedLevel>> PlayedLevels;
    bool GaveVipRecurrentReward = false;
    Platform::DateTime LastLuckyCharmRefill;
    bool FinishedItemSkinsTutorial = false;
    std::int32_t Tickets = 0;
    std::int32_t Vouchers = 0;
    bool IsAdministrator = false;
    Platform::DateTime LastFreeTicket;
    bool DisplayFreeTicket = false;
    std::shared_ptr<POCO::Multiplayer::MultiplayerData> MultiplayerData;
    std::int32_t MaxBossRank = 0;
    bool ShouldTrack = false;
    std::shared_ptr<POCO::Player::GuildSkillDataModel> GuildSkillData;

    static constexpr auto WireKeys = Wire::Keys<PlayerModel>(
        Wire::Key<0>(&PlayerModel::Id, "Id"),
        Wire::Key<1>(&PlayerModel::UniqueDeviceId, "UniqueDeviceId"),
        Wire::Key<2>(&PlayerModel::Experience, "Experience"),
        Wire::Key<3>(&PlayerModel::LifetimeExperience, "LifetimeExperience"),
        Wire::Key<4>(&PlayerModel::CreationTime, "CreationTime"),
        Wire::Key<5>(&PlayerModel::FacebookId, "FacebookId"),
        Wire::Key<6>(&PlayerModel::AvatarId, "AvatarId"),
        Wire::Key<7>(&PlayerModel::Name, "Name"),
        Wire::Key<8>(&PlayerModel::Nickname, "Nickname"),
        Wire::Key<9>(&PlayerModel::SoftCurrency, "SoftCurrency"),
        Wire::Key<10>(&PlayerModel::HardCurrency, "HardCurrency"),
        Wire::Key<11>(&PlayerModel::InventoryUpgrades, "InventoryUpgrades"),
        Wire::Key<12>(&PlayerModel::LootInfo, "LootInfo"),
        Wire::Key<16>(&PlayerModel::Progression, "Progression"),
        Wire::Key<17>(&PlayerModel::ExtraBossSlots, "ExtraBossSlots"),
        Wire::Key<18>(&PlayerModel::Bosses, "Bosses"),
        Wire::Key<19>(&PlayerModel::Fragments, "Fragments"),
        Wire::Key<20>(&PlayerModel::Inventory, "Inventory"),
        Wire::Key<21>(&PlayerModel::Minerals, "Minerals"),
        Wire::Key<22>(&PlayerModel::Potions, "Potions"),
        Wire::Key<25>(&PlayerModel::FinishedInitialTutorial, "FinishedInitialTutorial"),
        Wire::Key<26>(&PlayerModel::FinishedBossCreationTutorial, "FinishedBossCreationTutorial"),
        Wire::Key<27>(&PlayerModel::FinishedWorldMapTutorial, "FinishedWorldMapTutorial"),
        Wire::Key<28>(&PlayerModel::FinishedClassSkillTutorial, "FinishedClassSkillTutorial"),
        Wire::Key<29>(&PlayerModel::FinishedInventoryTutorial, "FinishedInventoryTutorial"),
        Wire::Key<30>(&PlayerModel::FinishedOptionalObjectivesTutorial, "FinishedOptionalObjectivesTutorial"),
        Wire::Key<31>(&PlayerModel::FinishedCraftingTutorial, "FinishedCraftingTutorial"),
        Wire::Key<32>(&PlayerModel::FinishedGroupTasksTutorial, "FinishedGroupTasksTutorial"),
        Wire::Key<33>(&PlayerModel::FinishedSecondBossCreationTutorial, "FinishedSecondBossCreationTutorial"),
        Wire::Key<34>(&PlayerModel::FinishedRaidTutorial, "FinishedRaidTutorial"),
        Wire::Key<35>(&PlayerModel::FinishedShopTutorial, "FinishedShopTutorial"),
        Wire::Key<36>(&PlayerModel::FinishedMailTutorial, "FinishedMailTutorial"),
        Wire::Key<37>(&PlayerModel::FinishedQuestsTutorial, "FinishedQuestsTutorial"),
        Wire::Key<38>(&PlayerModel::FinishedBossForHireTutorial, "FinishedBossForHireTutorial"),
        Wire::Key<39>(&PlayerModel::FinishGlobalWarTutorial, "FinishGlobalWarTutorial"),
        Wire::Key<40>(&PlayerModel::FinishedGuildTutorial, "FinishedGuildTutorial"),
        Wire::Key<41>(&PlayerModel::FinishedGuildRaidTutorial, "FinishedGuildRaidTutorial"),
        Wire::Key<42>(&PlayerModel::FinishedPlaythroughTutorial, "FinishedPlaythroughTutorial"),
        Wire::Key<43>(&PlayerModel::LastCollectedLoginRewardTime, "LastCollectedLoginRewardTime"),
        Wire::Key<44>(&PlayerModel::LastCollectedLoginRewardIndex, "LastCollectedLoginRewardIndex"),
        Wire::Key<45>(&PlayerModel::LastCollectedLoginRewardBundleId, "LastCollectedLoginRewardBundleId"),
        Wire::Key<47>(&PlayerModel::OverloadedItems, "OverloadedItems"),
        Wire::Key<48>(&PlayerModel::Playthrough, "Playthrough"),
        Wire::Key<49>(&PlayerModel::LevelConditionsCompleted, "LevelConditionsCompleted"),
        Wire::Key<50>(&PlayerModel::UnlockedAchievements, "UnlockedAchievements"),
        Wire::Key<51>(&PlayerModel::CollectedAchievements, "CollectedAchievements"),
        Wire::Key<52>(&PlayerModel::SoftCurrencyLifetime, "SoftCurrencyLifetime"),
        Wire::Key<53>(&PlayerModel::HardCurrencyLifetime, "HardCurrencyLifetime"),
        Wire::Key<54>(&PlayerModel::LevelLifetime, "LevelLifetime"),
        Wire::Key<55>(&PlayerModel::UsedPotionsLifetime, "UsedPotionsLifetime"),
        Wire::Key<56>(&PlayerModel::BoughtPotionsLifeTime, "BoughtPotionsLifeTime"),
        Wire::Key<57>(&PlayerModel::TimeRaidsLifeTime, "TimeRaidsLifeTime"),
        Wire::Key<58>(&PlayerModel::SoldItemsLifeTime, "SoldItemsLifeTime"),
        Wire::Key<59>(&PlayerModel::CraftItemsLifeTime, "CraftItemsLifeTime"),
        Wire::Key<60>(&PlayerModel::DefeatedHeroesWarriorLifetime, "DefeatedHeroesWarriorLifetime"),
        Wire::Key<61>(&PlayerModel::DefeatedHeroesMageLifetime, "DefeatedHeroesMageLifetime"),
        Wire::Key<62>(&PlayerModel::DefeatedHeroesArcherLifetime, "DefeatedHeroesArcherLifetime"),
        Wire::Key<63>(&PlayerModel::DefeatedHeroesSkeletonLifetime, "DefeatedHeroesSkeletonLifetime"),
        Wire::Key<64>(&PlayerModel::DefeatedHeroesDragonLifetime, "DefeatedHeroesDragonLifetime"),
        Wire::Key<65>(&PlayerModel::DefeatedHeroesSquidLifetime, "DefeatedHeroesSquidLifetime"),
        Wire::Key<66>(&PlayerModel::UnlockedTitles, "UnlockedTitles"),
        Wire::Key<67>(&PlayerModel::Messages, "Messages"),
        Wire::Key<68>(&PlayerModel::Friends, "Friends"),
        Wire::Key<69>(&PlayerModel::FriendsRequestsSent, "FriendsRequestsSent"),
        Wire::Key<70>(&PlayerModel::FriendsRequestsReceived, "FriendsRequestsReceived"),
        Wire::Key<71>(&PlayerModel::DailyQuests, "DailyQuests"),
        Wire::Key<74>(&PlayerModel::HardCurrencyPacks, "HardCurrencyPacks"),
        Wire::Key<75>(&PlayerModel::Guild, "Guild"),
        Wire::Key<76>(&PlayerModel::LastTimeRequestFragment, "LastTimeRequestFragment"),
        Wire::Key<77>(&PlayerModel::GuildsLifetime, "GuildsLifetime"),
        Wire::Key<79>(&PlayerModel::GuildInvite, "GuildInvite"),
        Wire::Key<80>(&PlayerModel::RequestToGuild, "RequestToGuild"),
        Wire::Key<81>(&PlayerModel::FragmentsDonationLifeTime, "FragmentsDonationLifeTime"),
        Wire::Key<82>(&PlayerModel::PowerUps, "PowerUps"),
        Wire::Key<83>(&PlayerModel::IsBot, "IsBot"),
        Wire::Key<84>(&PlayerModel::LastTimeLogin, "LastTimeLogin"),
        Wire::Key<85>(&PlayerModel::Language, "Language"),
        Wire::Key<86>(&PlayerModel::OneSignalUserId, "OneSignalUserId"),
        Wire::Key<87>(&PlayerModel::ExcludedFriends, "ExcludedFriends"),
        Wire::Key<88>(&PlayerModel::OneSignalNotifications, "OneSignalNotifications"),
        Wire::Key<89>(&PlayerModel::RecipesCompleted, "RecipesCompleted"),
        Wire::Key<90>(&PlayerModel::LastTimeCollectVideoReward, "LastTimeCollectVideoReward"),
        Wire::Key<91>(&PlayerModel::VideoRewardReducedCount, "VideoRewardReducedCount"),
        Wire::Key<92>(&PlayerModel::VideoRewardReducedCountToday, "VideoRewardReducedCountToday"),
        Wire::Key<93>(&PlayerModel::LastTimeReducedVideoRewardCooldown, "LastTimeReducedVideoRewardCooldown"),
        Wire::Key<94>(&PlayerModel::HiredBossRewards, "HiredBossRewards"),
        Wire::Key<95>(&PlayerModel::DonationTicket, "DonationTicket"),
        Wire::Key<96>(&PlayerModel::DonationTicketLifeTime, "DonationTicketLifeTime"),
        Wire::Key<97>(&PlayerModel::LastGuildRaidRanking, "LastGuildRaidRanking"),
        Wire::Key<98>(&PlayerModel::HasGuildRaidRewardToCollect, "HasGuildRaidRewardToCollect"),
        Wire::Key<99>(&PlayerModel::GuildRaidLifeTime, "GuildRaidLifeTime"),
        Wire::Key<100>(&PlayerModel::SystemMemorySize, "SystemMemorySize"),
        Wire::Key<101>(&PlayerModel::OperatinalSystem, "OperatinalSystem"),
        Wire::Key<102>(&PlayerModel::DeviceModel, "DeviceModel"),
        Wire::Key<103>(&PlayerModel::MaxBossTier, "MaxBossTier"),
        Wire::Key<107>(&PlayerModel::TimeZoneStandartName, "TimeZoneStandartName"),
        Wire::Key<109>(&PlayerModel::MineralFragments, "MineralFragments"),
        Wire::Key<116>(&PlayerModel::HiredBossReward, "HiredBossReward"),
        Wire::Key<117>(&PlayerModel::OfferData, "OfferData"),
        Wire::Key<118>(&PlayerModel::ReadedGlobalMessages, "ReadedGlobalMessages"),
        Wire::Key<119>(&PlayerModel::VipData, "VipData"),
        Wire::Key<120>(&PlayerModel::LevelPlayedInfo, "LevelPlayedInfo"),
        Wire::Key<121>(&PlayerModel::GoogleId, "GoogleId"),
        Wire::Key<122>(&PlayerModel::GameCenterId, "GameCenterId"),
        Wire::Key<123>(&PlayerModel::PlayedLevels, "PlayedLevels"),
        Wire::Key<124>(&PlayerModel::GaveVipRecurrentReward, "GaveVipRecurrentReward"),
        Wire::Key<125>(&PlayerModel::LastLuckyCharmRefill, "LastLuckyCharmRefill"),
        Wire::Key<126>(&PlayerModel::FinishedItemSkinsTutorial, "FinishedItemSkinsTutorial"),
        Wire::Key<127>(&PlayerModel::Tickets, "Tickets"),
        Wire::Key<128>(&PlayerModel::Vouchers, "Vouchers"),
        Wire::Key<129>(&PlayerModel::IsAdministrator, "IsAdministrator"),
        Wire::Key<130>(&PlayerModel::LastFreeTicket, "LastFreeTicket"),
        Wire::Key<131>(&PlayerModel::DisplayFreeTicket, "DisplayFreeTicket"),
        Wire::Key<132>(&PlayerModel::MultiplayerData, "MultiplayerData"),
        Wire::Key<133>(&PlayerModel::MaxBossRank, "MaxBossRank"),
        Wire::Key<134>(&PlayerModel::ShouldTrack, "ShouldTrack"),
        Wire::Key<135>(&PlayerModel::GuildSkillData, "GuildSkillData"));
};

using PlayerModelFormatter = Wire::Formatter<PlayerModel>;

}  // namespace POCO
