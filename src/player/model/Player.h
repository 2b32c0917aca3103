#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/bosses/BossInformation.h"
#include "items/catalogues/EquipmentConfig.h"
#include "net/records/config/GuildSkillDataModel.h"
#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/levels/PlayedLevel.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/Message.h"
#include "net/records/vip_offers/OfferData.h"
#include "net/records/vip_offers/VipConfig.h"
#include "net/records/vip_offers/VipData.h"
#include "platform/time/DateTime.h"
#include "player/model/Friend.h"
#include "player/model/Inventory.h"
#include "player/model/RuntimeMineral.h"
#include "player/model/RuntimeMineralFragment.h"

namespace Corvane::Multiplayer {
class MultiplayerInventory;
}

namespace Corvane::Players {

// The signed-in player in memory: identity, bosses, experience, currencies, tutorial flags,
// lifetime counters, mail, friends, guild, daily rewards, VIP and player-against-player data.
// The server is authoritative: the model is built from its record at load and changed only to
// mirror what the server accepted; nothing of it is stored on the device. Change events fire on
// every set (no comparison with the old value); subscribers run inside the setter, last
// registered first. Main thread only.
class Player {
public:
    using Boss = Units::Items::BossInformation;
    using BossPtr = std::shared_ptr<Boss>;

    Player() = default;

    std::string Id;
    Platform::DateTime CreationTime;
    std::string Name;
    std::string Nickname;
    int UnlockedBossSlots = 0;
    bool IsAdministrator = false;
    Callback<> OnAvatarIdChange{1, false};
    std::vector<BossPtr> Bosses;
    Callback<int> ExperienceChange{1, false};
    Callback<int> ExperienceLevelChange{1, false};
    Callback<int> VipTierChange{1, false};

    bool FinishedInitialTutorial = false;
    bool FinishedBossCreationTutorial = false;
    bool FinishedWorldMapTutorial = false;
    bool FinishedClassSkillTutorial = false;
    bool FinishedInventoryTutorial = false;
    bool FinishedCraftingTutorial = false;
    bool FinishedRaidTutorial = false;
    bool FinishedQuestsTutorial = false;
    bool FinishedOptionalObjectivesTutorial = false;
    bool FinishedMailTutorial = false;
    bool FinishedShopTutorial = false;
    bool FinishedOptionalNodeTutorial = false;
    bool FinishedBossForHireTutorial = false;
    bool FinishedGlobalWarTutorial = false;
    bool FinishedGuildTutorial = false;
    bool FinishedGuildRaidTutorial = false;
    bool FinishedPlaythroughTutorial = false;
    bool FinishedItemSkinsTutorial = false;
    bool FinishedGroupTasksTutorial = false;
    bool FinishedSecondBossCreationTutorial = false;
    bool FinishedMultiplayerInitialTutorial = false;

    int DatabaseInventoryUpgrades = 0;
    // Items a reward granted that did not fit and wait for room.
    std::vector<Units::Items::InventoryItem> OverloadedItems;
    Players::Inventory Inventory;
    Callback<> onExpandInventory{1, false};
    Callback<> onTryExpandInventory{1, false};
    Callback<> onCancelExpandInventory{1, false};
    std::vector<int> FragmentsEquipmentIds;
    std::vector<int> FragmentsQuantity;
    std::vector<int> CompleteRecipes;
    Callback<> OnDonationTicketChanged{1, false};
    int DonationTicketLifeTime = 0;
    Callback<int> SoftCurrencyChange{1, false};
    Callback<int> HardCurrencyChange{1, false};
    Callback<int> TicketAmmountChange{1, false};
    Callback<int> VoucherAmmountChange{1, false};
    std::vector<int> Progression;
    std::vector<int> OptionalConditionsCompleted;
    int LevelLifetime = 0;
    int UsedPotionsLifetime = 0;
    int BoughtPotionsLifetime = 0;
    int DefeatedHeroesWarrior = 0;
    int DefeatedHeroesRanged = 0;
    int DefeatedHeroesMage = 0;
    int DefeatedHeroesSkeleton = 0;
    int DefeatedHeroesDragon = 0;
    int DefeatedHeroesSquid = 0;
    int SoldItemsLifetime = 0;
    int CraftedItemsLifetime = 0;
    int TimesRaidedLifetime = 0;
    std::vector<int> CollectedAchievements;
    std::vector<int> UnlockedAchievements;
    std::vector<RuntimeMineral> Minerals;
    std::vector<RuntimeMineralFragment> MineralFragments;
    std::vector<int> PotionsIds;
    std::vector<int> PotionsQuantities;
    int Goblins = 0;
    Callback<> onNewMessagesChange{1, false};
    std::vector<std::shared_ptr<POCO::Message>> Messages;
    std::string FacebookId;
    std::vector<std::string> FriendIds;
    std::vector<std::string> FriendsRequestSent;
    std::vector<std::string> FriendsRequestReceived;
    std::vector<std::shared_ptr<Friend>> Friends;
    std::vector<std::shared_ptr<Friend>> FriendsRequestSentEntities;
    std::vector<std::shared_ptr<Friend>> FriendsRequestReceivedEntities;
    std::string GoogleId;
    std::string GameCenterId;
    Platform::DateTime NextLoginRewardTime;
    Platform::DateTime LastCollectedLoginRewardTime;
    int LastCollectedLoginRewardIndex = 0;
    int LastCollectedLoginRewardBundleId = 0;
    bool CanCollectNewDailyReward = false;
    std::vector<std::shared_ptr<POCO::CollectedDailyQuest>> DailyQuests;
    Callback<const std::shared_ptr<POCO::Guild::PlayerGuildModel>&> OnGuildChange{1, false};
    Platform::DateTime LastTimeRequestFragment;
    std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel> RequestToGuild;
    std::vector<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>> GuildInvite;
    int LastGuildRaidRanking = 0;
    bool HasGuildRaidRewardToCollect = false;
    int GuildRaidLifeTime = 0;
    std::vector<int> UnlockedAvatars;
    Platform::DateTime LastTimeLogin;
    std::string OneSignalUserId;
    Platform::DateTime LastTimeCollectVideoReward;
    int VideoRewardReducedCount = 0;
    Platform::DateTime LastTimeReducedVideoRewardCooldown;
    int VideoRewardReducedCountToday = 0;
    std::shared_ptr<POCO::Player::BossForHire::BossForHireRewardModel> HiredBossReward;
    // The platform's name of the player's game language ("English").
    std::string Language;
    std::shared_ptr<POCO::Offer::OfferData> OfferData;
    std::vector<std::shared_ptr<POCO::Player::PlayedLevel>> PlayedLevels;
    std::shared_ptr<POCO::VIP::VipData> VipData;
    bool GaveVipRecurrentRewards = false;
    Platform::DateTime LastLuckyCharmRefill;
    bool DisplayRankingNotification = false;
    bool DisplayFreeTicket = false;
    std::shared_ptr<POCO::Multiplayer::MultiplayerData> MultiplayerData;
    // The mode's index over MultiplayerData, built by the mode when the player is converted (none
    // without the mode installed or without a mode record).
    std::shared_ptr<Multiplayer::MultiplayerInventory> MultiplayerInventory;
    std::shared_ptr<POCO::Player::GuildSkillDataModel> GuildSkillData;
    Callback<int> SoulStoneAmmountChange{1, false};
    int MVideoRewardReducedCount = 0;

    // The VIP programme whose tiers GiveCurrencies compares; none: every player is at tier 0.
    static inline std::shared_ptr<const POCO::VIP::VipConfig> VipProgramme;
    // The unit configuration's experience multiplier of the player's experience curve.
    static inline int BaseExperienceNeededMultiplier = 0;

    int AvatarId() const { return _avatarId; }
    // Raises OnAvatarIdChange; the guild screens mirror the id into the player's member entry.
    void SetAvatarId(int value);
    int SoftCurrency() const { return _softCurrency; }
    void SetSoftCurrency(int value);
    int HardCurrency() const { return _hardCurrency; }
    void SetHardCurrency(int value);
    int Tickets() const { return _tickets; }
    void SetTickets(int value);
    int Vouchers() const { return _vouchers; }
    void SetVouchers(int value);
    // The player-against-player coins; 0 without player-against-player data.
    int SoulStones() const;
    void SetSoulStones(int value);
    int DonationTicket() const { return _donationTicket; }
    void SetDonationTicket(int value);
    int NewMessages() const { return _newMessages; }
    // Never below 0: a count of unread messages cannot be negative.
    void SetNewMessages(int value);
    const std::shared_ptr<POCO::Guild::PlayerGuildModel>& Guild() const { return _guild; }
    void SetGuild(std::shared_ptr<POCO::Guild::PlayerGuildModel> value);
    int SoftCurrencyLifetime() const { return _softCurrencyLifetime; }
    void SetSoftCurrencyLifetime(int value);
    int HardCurrencyLifetime() const { return _hardCurrencyLifetime; }
    void SetHardCurrencyLifetime(int value);
    int GuildsLifeTime() const { return _guildsLifeTime; }
    void SetGuildsLifeTime(int value);

    // Experience within the current level; the setter levels up while the need is reached.
    int Experience() const { return _experience; }
    void SetExperience(int value);
    int ExperienceLevel() const { return _experienceLevel; }
    void SetExperienceLevel(int value);
    void InitializeExperiences(int xp);
    int TotalExperience() const;
    int ExperienceNeededToLevelUp() const { return CalculateNeededExperience(_experienceLevel); }
    static int CalculateNeededExperience(int level);
    static int CalculateExperiencelevel(int experience);

    // The boss being played: the first boss until another is chosen; null without bosses.
    Boss* CurrentBoss();
    void SetCurrentBoss(BossPtr boss) { _currentBoss = std::move(boss); }

    void OnExperienceChange(int value) { ExperienceChange.Call(value); }
    void OnExperienceLevelChange(int value) { ExperienceLevelChange.Call(value); }
    void OnSoftCurrencyChange(int value) { SoftCurrencyChange.Call(value); }
    void OnHardCurrencyChange(int value) { HardCurrencyChange.Call(value); }
    void OnTicketAmmountChange(int value) { TicketAmmountChange.Call(value); }
    void OnVoucherAmmountChange(int value) { VoucherAmmountChange.Call(value); }
    void OnSoulStoneAmmountChange(int value) { SoulStoneAmmountChange.Call(value); }

    // Adds signed amounts (negative ones pay prices), with the bonus rules when giveBonus is set,
    // the lifetime totals and the currency analytics under analitycsKey.
    void GiveCurrencies(int softCurrencyToIncrement, int hardCurrencyToIncrement, int donationTicketToIncrement,
                        int playerExperienceToIncrement, int bossExperienceToIncrement, const std::string& analitycsKey,
                        bool giveBonus, bool usePowerUp, int vipPointsToIncrement = 0, int ticketsToIncrement = 0,
                        int vouchersToIncrement = 0, int soulStonesToIncrement = 0);
    // The absolute values of a load.
    void SetCurrencies(int softCurrency, int softCurrencyLifetime, int hardCurrency, int hardCurrencyLifetime,
                       int donationTicket, int donationTicketLifeTime, int tickets, int vouchers);
    void ResetBarEventRegistrations();

    // Inventory places: the base slots plus those bought, never above the configured maximum.
    int InventorySize() const;
    // A place for an item leaving the current boss's equipment: -2 for a switch (it trades places
    // with an inventory item), -1 with the warning line when the inventory is full, else the
    // smallest free position.
    int FindAvailableInventorySlot(bool isItemSwitch);
    // Asks the player to buy one more inventory upgrade and performs it through the server; the
    // model changes only once the server accepted. `callback` gets true after an expansion and false
    // when the player declines, cannot pay or the inventory is at its maximum; it is called once,
    // except when the server refuses the request (the request pipeline's error popup follows, and
    // the player is left unchanged). A player destroyed meanwhile is never reached, nor is `callback`.
    void ExpandInventory(std::function<void(bool)> callback);

    // Adds fragments of an equipment; true when this call completed its recipe (reached the
    // fragments it needs), the first addition of an equipment included.
    bool AddFragment(const Units::Items::EquipmentConfig& equipment, int quantity);
    // -1 when the player holds no fragment of it.
    int FragmentQuantityById(int id) const;
    // Adds to the equipment's fragments (a guild member's donation), creating the entry.
    void IncrementFragmentQuantityById(int id, int increment);
    // Sets of 8 completed recipes of one class, tier and set index, filtered by tier, class and race
    // (the "any" values match everything); `max` -1: no cap.
    int GetCompletedSetQuantity(Units::Items::EquipmentTier tier, Units::UnitClassNew bossClass, Units::UnitRace race,
                                int max) const;
    // Uses one mineral; an entry left at 0 goes. A mineral not held is an error in the log.
    void ConsumeMineral(const Minerals::MineralAsset* mineral);
    void ConsumeMineralFragment(const Minerals::MineralFragmentAsset* fragment);
    // The highest rank among the bosses; 0 without bosses.
    int GetMaxBossRank() const;
    // The price of the next boss slot: the configuration's base price and a step for each slot
    // already bought; 0 without the configuration.
    int NextSlotPrice() const;
    // Adds to the mineral's entry (any sign), creating it at the end.
    void AddMineral(const Minerals::MineralAsset* mineral, int quantity);
    int MineralQuantity(int mineralId) const;
    // Sets (not adds) the fragment's quantity, creating its entry at the end.
    void SetMineralFragment(const Minerals::MineralFragmentAsset* fragment, int quantity);
    std::optional<int> MineralFragmentQuantity(int fragmentId) const;
    // The player helpers' AddPotionToPlayer on this player.
    void AddPotion(int potionId, int quantity);
    // Every potion the player holds, of all kinds together.
    int PotionQuantity() const;
    // The position of the friend with that player id in Friends; -1 when none.
    int GetFriendIndexByPlayerId(const std::string& playerId) const;

    // An item taken off the current boss goes back into the inventory at itemPos (-1: the inventory
    // chooses), and off the boss's equipment (or, for the skin form, its skins).
    void StoreEquippedItem(const Units::Items::InventoryItem& item, int itemPos);
    void StoreEquippedItemSkin(const Units::Items::InventoryItem& item, int itemPos);
    // The kill check after the hero counters of a race (class AnyClass) or a class (race
    // AnyPlayableRace) grew: the kill achievements that name a wildcard and fit are unlocked once
    // complete; those that name both a race and a class never are here.
    static void ValidateAchievementsKills(Units::UnitRace race, Units::UnitClassNew unitClass);
    // Whether the loaded player (the handler's, not this one) may go to a level of these
    // dependencies: always without any, never without a progression, else when all are done.
    static bool CanGoToLevel(const std::vector<int>& dependencies);
    // Whether a level is a quest of the loaded player (the handler's): an optional level always, a
    // story level while the progression lacks it (also with no player loaded).
    static bool IsCurrentlyActiveQuest(bool isOptional, int levelId);
    // The player's record of that daily quest; none when the quest never progressed.
    POCO::CollectedDailyQuest* CollectedDailyQuestById(int id) const;
    std::string ToString() const;

    static int VipLevelOf(int vipPoints);

private:
    static void CheckAchievements(int achievementType);
    void ExpandInventoryAnswered(bool confirmed, int price, int vipPoints, std::function<void(bool)> callback);
    void CancelExpandInventory(const std::function<void(bool)>& callback);
    void InventoryExpanded(int price, int vipPoints, const std::function<void(bool)>& callback);

    // Popup and server answers reach the player only while this token lives.
    std::shared_ptr<char> _alive = std::make_shared<char>();

    int _avatarId = 0;
    int _experience = 0;
    int _experienceLevel = 1;
    int _softCurrency = 0;
    int _hardCurrency = 0;
    int _donationTicket = 0;
    int _softCurrencyLifetime = 0;
    int _hardCurrencyLifetime = 0;
    int _guildsLifeTime = 0;
    int _newMessages = 0;
    int _tickets = 0;
    int _vouchers = 0;
    std::shared_ptr<POCO::Guild::PlayerGuildModel> _guild;
    BossPtr _currentBoss;
};

}  // namespace Corvane::Players
