#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/SingletonComponent.h"
#include "net/records/account/AccountLinkDeviceCode.h"
#include "net/records/account/AccountLinkType.h"
#include "net/records/config/BoostType.h"
#include "net/records/config/BossModel.h"
#include "net/records/developer/SingleBossForPvpRequest.h"
#include "net/records/inventory/Item.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/pvp/CachedAction.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/EndGameChampionshipResult.h"
#include "net/records/pvp/EndGameResult.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/records/pvp/ResetResult.h"
#include "net/records/pvp/Tutorial.h"
#include "net/records/quests_stats/GameplayStatisticsTO.h"
#include "net/records/pvp/UpgradeBox.h"
#include "net/records/quests_stats/OneSignalNotificationType.h"
#include "net/records/shop/BuyCoinsResult.h"
#include "net/records/social/BossForHireList.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"
#include "net/records/vip_offers/LuckyCharmRefillMode.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "net/records/config/UnitType.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/PlayerModelList.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/server/ServerStatusModel.h"
#include "net/service/BusinessErrors.h"
#include "net/service/RequestCallback.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestCallback;

// The facade of the server's player actions. Every action method returns at once and reports
// only through its callbacks. Each is made from its row of PlayerActions, which names its path,
// its request and answer records, its overlay and what it does while Mock is set: the method fills
// a new request record (or the text body) from its arguments and hands it to its row, which answers
// from the offline copy or sends it to the request pipeline.
class PlayerService : public Corvane::Utils::SingletonComponent<PlayerService> {
public:
    static constexpr const char* PlayOfflineKey = "play_offline";

    template <class T>
    using Answer = RequestCallback<const std::shared_ptr<T>&>;
    using Errors = RequestCallback<BusinessErrors>;

    bool Mock() const { return mock_; }
    void SetMock(bool mock) { mock_ = mock; }
    // Sets the switch; with saveToPrefs also keeps it in "play_offline" for the next start.
    void UseMock(bool use, bool saveToPrefs);

    // Creation.
    // Creates the player of a device. The device fields come from the platform, the language from
    // the localisation.
    void Create(const std::string& UDID, const std::string& playerName, RequestCallback<> callback,
                Errors customErrorCallback);
    void CreateByFacebookReferral(const std::string& UDID, const std::string& playerName,
                                  const std::string& facebookId, const std::string& referralFacebookFriendId,
                                  RequestCallback<> callback, Errors customErrorCallback);

    void LinkAccount(const std::string& playerId, POCO::AccountLinkType type, const std::string& id,
                     RequestCallback<> callback);

    // Retrieval.
    void RetrieveByUniqueDeviceId(const std::string& uniqueDeviceId, Answer<POCO::PlayerModel> callback,
                                  Errors customErrorCallback);
    void RetrieveById(const std::string& id, Answer<POCO::PlayerModel> callback, bool autoHandleLoading);
    void RetrieveGuildById(const std::string& id, Answer<POCO::Guild::PlayerGuildModel> callback,
                           bool autoHandleLoading);
    void RetrieveFriends(const std::string& playerId, Answer<POCO::PlayerModelList> callback,
                         Errors customErrorCallback, bool autoHandleLoading);
    void RetrieveFriendRequestsSent(const std::string& playerId, Answer<POCO::PlayerModelList> callback,
                                    Errors customErrorCallback);
    void RetrieveFriendRequestsReceived(const std::string& playerId, Answer<POCO::PlayerModelList> callback,
                                        Errors customErrorCallback);
    void RetrieveFriendsAndRequests(const std::string& playerId,
                                    Answer<POCO::Player::RetrieveFriendsAndRequests> callback,
                                    Errors customErrorCallback);
    void RetrieveBossesForHire(const std::string& playerId, std::int32_t bossId,
                               Answer<POCO::Boss::BossForHireList> callback, Errors customErrorCallback);
    void Inspect(const std::string& playerId, Answer<POCO::PlayerModel> callback, Errors customErrorCallback);
    void RetrieveGuildInvite(const std::string& playerId,
                             Answer<POCO::Guild::GuildInviteToPlayerModelList> callback, Errors customErrorCallback);
    void RetrievePlayerRequest(const std::string& playerId, Answer<POCO::Guild::PlayerRequestToGuildModel> callback,
                               Errors customErrorCallback);
    // The heartbeat: the server's status, sent as the empty text without the loading overlay.
    void RetrieveServerStatus(Answer<POCO::Server::ServerStatusModel> callback, Errors customErrorCallback);
    void RetrieveLevelRanking(std::int32_t levelId, const std::string& playerId, std::int32_t bossId,
                              Answer<POCO::Ranking::LevelRankingList> callback, Errors customErrorCallback);
    void RetrieveFullLevelRanking(std::int32_t levelId, const std::string& playerId, std::int32_t bossId,
                                  Answer<POCO::Ranking::LevelRankingList> callback, Errors customErrorCallback);
    void ClearRankingNotification(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback,
                                  Errors customErrorCallback);

    // Profile.
    void UpdateAvatar(const std::string& playerId, std::int32_t avatarId, RequestCallback<> callback);
    // The overlay shows whatever autoHandleLoading says; callers still pass it.
    void UpdateFacebookId(const std::string& playerId, const Wire::Text& facebookId, RequestCallback<> callback,
                          Errors customErrorCallback, bool autoHandleLoading);
    void UpdateName(const std::string& playerId, const std::string& newName, RequestCallback<> callback);
    void UpdateNickName(const std::string& playerId, const std::string& nickname, RequestCallback<> callback);

    // Levels.
    void OpenLevel(const std::string& playerId, std::int32_t bossId, std::int32_t luckyCharmSpent,
                   std::int32_t ticketSpent, std::int32_t levelId, std::int32_t equipedPotionId,
                   const std::vector<std::int32_t>& powerups, RequestCallback<> callback);
    void RetryLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                    RequestCallback<> callback);
    void ReplayLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                     std::int32_t luckyCharmSpent, RequestCallback<> callback);
    // goblinsToDecrement has no field on the wire.
    void LevelFailed(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                     std::int32_t droppedBoostersQuantity, std::int32_t potionsToDecrement,
                     std::int32_t goblinsToDecrement, std::int32_t heroesKilled, Answer<POCO::RewardInfo> callback);
    // The overlay shows whatever autoHandleLoading says; callers still pass it.
    void LevelComplete(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                       std::int32_t droppedBoostersQuantity, std::int32_t potionsToDecrement,
                       std::int32_t goblinsToDecrement, std::int32_t heroesKilled, float specialEventBonuses,
                       std::int32_t score, std::int32_t vouchers,
                       const std::vector<std::int32_t>& levelConditionsCompleted, const std::string& hiredBossPlayerId,
                       bool autoHandleLoading, Answer<POCO::RewardInfo> callback);
    void DoubleLoot(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                    std::int32_t droppedBoostersQuantity, const std::vector<std::int32_t>& levelConditionsCompleted,
                    Answer<POCO::RewardInfo> callback);
    void QuitLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId, RequestCallback<> callback);
    void Raid(const std::string& playerId, std::int32_t bossId, std::int32_t luckyCharmSpent, std::int32_t levelId,
              std::int32_t raidQuantity, Answer<POCO::RewardInfo> callback, Errors customErrorCallback);
    void DoubleLootRaid(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                        std::int32_t raidQuantity, Answer<POCO::RewardInfo> callback, Errors customErrorCallback);

    void HandleOverloadedItems(const std::string& playerId,
                               const std::vector<std::int32_t>& soldItemsFromInventoryInstanceIds,
                               const std::vector<std::int32_t>& itemsToAddInstanceIds,
                               Answer<POCO::RewardInfo> callback);

    // Currencies. The hard-currency changes exist only in the offline mock: with Mock off they do
    // nothing and never call back.
    void BuySoftCurrency(const std::string& playerId, std::int32_t softCurrencyPackId, RequestCallback<> callback);
    // The same, with the refusal given to the caller, which shows its own overlay and must end it.
    void BuySoftCurrency(const std::string& playerId, std::int32_t softCurrencyPackId, RequestCallback<> callback,
                         Errors customErrorCallback);
    void IncrementHardCurrency(const std::string& playerId, std::int32_t hardCurrencyToAdd,
                               RequestCallback<> callback);
    void DecrementHardCurrency(const std::string& playerId, std::int32_t hardCurrencyToRemove,
                               RequestCallback<> callback);

    // Bosses and skills.
    void BuyBossSlot(const std::string& playerId, RequestCallback<> callback);
    // type is the record form of the boss's unit type.
    void AddBoss(const std::string& playerId, const std::string& bossName, const POCO::UnitType& type,
                 Answer<POCO::BossModel> callback, Errors customErrorCallback);
    // As above; the offline mock appends bossModel itself, which the caller has built.
    void AddBoss(const std::string& playerId, const std::string& bossName, const POCO::UnitType& type,
                 const std::shared_ptr<POCO::BossModel>& bossModel, Answer<POCO::BossModel> callback,
                 Errors customErrorCallback);
    void RemoveBoss(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    // Without `customErrorCallback` a refusal takes the default handling (the business-error popup).
    void RenameBoss(const std::string& playerId, std::int32_t bossId, const std::string& newName,
                    RequestCallback<> callback, Errors customErrorCallback = nullptr);
    void UnlockPassiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                            RequestCallback<> callback);
    void UpgradePassiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                             RequestCallback<> callback);
    void UnlockActiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                           RequestCallback<> callback);
    void SwitchUnlockedActiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t newSkillId,
                                   std::int32_t oldSkillId, RequestCallback<> callback);
    void UnlockGuildSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                          RequestCallback<> callback);
    void EquipRaceSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                        std::int32_t skillPosition, RequestCallback<> callback);
    void SwitchEquipedRaceSkills(const std::string& playerId, std::int32_t bossId, std::int32_t firstSkillId,
                                 std::int32_t firstSkillPosition, std::int32_t secondSkillId,
                                 std::int32_t secondSkillPosition, RequestCallback<> callback);
    // Sends nothing: the race skills are set through EquipRaceSkill; this only calls back.
    void SetRaceSkills(const std::string& playerId, std::int32_t bossId, std::int32_t firstId, std::int32_t secondId,
                       std::int32_t thirdId, RequestCallback<> callback);
    void ResetSkills(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    void IncreaseBossRank(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback,
                          Errors customErrorCallback);

    // Equipment, crafting, inventory and selling. With one item the item is equipped into an
    // empty place; with two the new one replaces the old.
    // A refusal of any of these reaches `customErrorCallback` when one is given (instead of the
    // business-error popup), so that the screen can undo its waiting state: give the drag copy back,
    // open its request gate again, release the transition lock.
    void EquipItem(const std::string& playerId, std::int32_t bossId, const std::shared_ptr<POCO::Item>& newItem,
                   RequestCallback<> callback, Errors customErrorCallback = nullptr);
    void EquipItem(const std::string& playerId, std::int32_t bossId, const std::shared_ptr<POCO::Item>& newItem,
                   const std::shared_ptr<POCO::Item>& oldItem, RequestCallback<> callback,
                   Errors customErrorCallback = nullptr);
    void UnequipItem(const std::string& playerId, std::int32_t bossId, const std::shared_ptr<POCO::Item>& item,
                     RequestCallback<> callback, Errors customErrorCallback = nullptr);
    void EquipItemSkin(const std::string& playerId, std::int32_t bossId, const std::shared_ptr<POCO::Item>& newItem,
                       RequestCallback<> callback, Errors customErrorCallback = nullptr);
    void EquipItemSkin(const std::string& playerId, std::int32_t bossId, const std::shared_ptr<POCO::Item>& newItem,
                       const std::shared_ptr<POCO::Item>& oldItem, RequestCallback<> callback,
                       Errors customErrorCallback = nullptr);
    void UnequipItemSkin(const std::string& playerId, std::int32_t bossId, const std::shared_ptr<POCO::Item>& item,
                         RequestCallback<> callback, Errors customErrorCallback = nullptr);
    void CraftItem(const std::string& playerId, const std::shared_ptr<POCO::Item>& item, std::int32_t position,
                   const std::vector<std::shared_ptr<POCO::Mineral>>& mineralsToRemove, Answer<POCO::Item> callback,
                   Errors customErrorCallback = nullptr);
    void UpgradeInventory(const std::string& playerId, RequestCallback<> callback);
    // totalValue is not sent: the server prices the items itself.
    void SellItemsFromInventory(const std::string& playerId, const std::vector<std::shared_ptr<POCO::Item>>& items,
                                std::int32_t totalValue, RequestCallback<> callback);
    void SellItemsFromEquipment(const std::string& playerId, std::int32_t bossId,
                                const std::vector<std::shared_ptr<POCO::Item>>& items, RequestCallback<> callback);
    void SellItemsFromInventoryAndEquipment(const std::string& playerId,
                                            const std::vector<std::shared_ptr<POCO::Item>>& itemsFromInventory,
                                            std::int32_t bossId,
                                            const std::vector<std::shared_ptr<POCO::Item>>& itemsFromEquipment,
                                            RequestCallback<> callback);

    // Energy, potions, boosts and boosters. The two amounts of FillEnergy serve the offline mock
    // only; the server decides them itself.
    void FillEnergy(const std::string& playerId, std::int32_t bossId, std::int32_t hardCurrencyToDecrement,
                    std::int32_t energyToIncrement, RequestCallback<> callback);
    void FillEnergyVideo(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    // The prices say which currency pays (the one above 0); the server charges its own price in it.
    void BuyPotion(const std::string& playerId, std::int32_t potionId, std::int32_t potionQuantityToIncrement,
                   RequestCallback<> callback, std::int32_t softPrice = 0, std::int32_t hardPrice = 0);
    void BuyTemporaryBoost(const std::string& playerId, std::int32_t bossId, std::int32_t boostId,
                           POCO::Boss::BoostType boostType, RequestCallback<> callback);
    // A refusal goes to `errorCallback` when given (the buyer frees its controls), else to the
    // pipeline's own popup.
    void BuyBooster(const std::string& playerId, std::int32_t bossId, std::int32_t boosterId,
                    std::int32_t boosterQuantityToIncrement, Answer<POCO::RewardInfo> callback,
                    RequestCallback<BusinessErrors> errorCallback = nullptr);

    // Rewards, mail, daily quests and bosses for hire.
    void CollectDailyLoginReward(const std::string& playerId, std::int32_t bossId, Answer<POCO::RewardInfo> callback);
    void CollectAchievement(const std::string& playerId, std::int32_t achievementId, RequestCallback<> callback);
    void DeleteMessage(const std::string& playerId, std::int32_t messageId, RequestCallback<> callback);
    void CollectMessage(const std::string& playerId, std::int32_t messageId, Answer<POCO::RewardInfo> callback);
    void UpdateDailyQuest(const std::string& playerId, std::int32_t questId, RequestCallback<> callback,
                          Errors callbackError);
    void CollectDailyQuest(const std::string& playerId, std::int32_t bossId, std::int32_t questId,
                           RequestCallback<> callback, Errors callbackError);
    void CollectVideoReward(const std::string& playerId, std::int32_t bossId, Answer<POCO::RewardInfo> callback);
    void ReduceVideoRewardCooldown(const std::string& playerId, RequestCallback<> callback);
    void SendBossForHireFeedback(const std::string& playerId, std::int32_t bossId, const std::string& hiredPlayerId,
                                 RequestCallback<> callback, Errors errorCallback);
    void CollectBossForHireReward(const std::string& playerId, RequestCallback<> callback);

    // Friends, language, push notifications and feedback.
    void RemoveFriend(const std::string& playerId, const std::vector<std::string>& friendIds,
                      RequestCallback<> callback);
    void SendFriendRequest(const std::string& playerId, const std::string& friendName,
                           Answer<POCO::PlayerModel> callback, Errors errorCallback);
    void AcceptFriendRequest(const std::string& playerId, const std::string& friendId, RequestCallback<> callback);
    void RefuseFriendRequest(const std::string& playerId, const std::string& friendId, RequestCallback<> callback);
    // The overlay shows whatever autoHandleLoading says; callers still pass it.
    void AddFacebookFriends(const std::string& playerId, const std::vector<std::string>& facebookIds,
                            Answer<POCO::PlayerModelList> callback, bool autoHandleLoading);
    void UpdateLanguage(const std::string& playerId, const std::string& language, RequestCallback<> callback);
    void UpdateOneSignalPlayerId(const std::string& playerId, const std::string& newOneSignalPlayerId,
                                 RequestCallback<> callback, Errors errorCallback);
    void CancelOneSignalNotification(const std::string& playerId, POCO::OneSignal::OneSignalNotificationType type,
                                     RequestCallback<> callback);
    // The device's model, system and memory travel with the message; never the overlay.
    void SendFeedback(const std::string& playerId, const std::string& message, RequestCallback<> callback,
                      Errors customErrorCallback);

    // The statistics of the bosses of a played level, one record each. Only the development server
    // collects them: elsewhere the callback runs at once and nothing is sent.
    void CreateGameplayStatistics(std::vector<std::shared_ptr<::TO::GameplayStatistics::GameplayStatisticsTO>> statistics,
                                  RequestCallback<> callback, Errors customErrorCallback);

    // Account link, import and deletion.
    void GenerateDeviceCode(const std::string& deviceId, Answer<POCO::AccountLinkDeviceCode> callback);
    void RetrieveAccountPlayer(const std::string& playerId, POCO::AccountLinkType type, const std::string& id,
                               Answer<POCO::PlayerModel> callback, Errors customErrorCallback);
    void TransferAccount(const std::string& playerId, POCO::AccountLinkType type, const std::string& id,
                         RequestCallback<> callback);
    void Delete(const std::string& playerId, RequestCallback<> callback);
    void DeleteByUniqueDeviceId(const std::string& UDID, RequestCallback<> callback);

    // VIP, event shop and tickets.
    void RefillLuckyCharm(const std::string& playerId, std::int32_t bossId, POCO::VIP::LuckyCharmRefillMode mode,
                          RequestCallback<> callback);
    void VipRecurrentRewardsByPlayerId(const std::string& playerId,
                                       Answer<POCO::VIP::VipRecurrentRewardBundle> callback);
    void BuyShopEvent(const std::string& playerId, std::int32_t itemId, Answer<POCO::RewardInfo> callback,
                      Errors customErrorCallback);
    void BuyTickets(const std::string& playerId, std::int32_t ticketPackId, RequestCallback<> callback,
                    Errors customErrorCallback);

    // Player against player ("api/multiplayer").
    void EndGameQuickPlay(const std::string& playerId, bool win, Answer<POCO::Multiplayer::EndGameResult> callback,
                          Errors customErrorCallback);
    void EndGameChampionship(const std::string& playerId, bool win,
                             Answer<POCO::Multiplayer::EndGameChampionshipResult> callback,
                             Errors customErrorCallback);
    void StartChestOpening(const std::string& playerId, std::int32_t chestSlotIndex, RequestCallback<> callback,
                           Errors customErrorCallback);
    void CollectChest(const std::string& playerId, std::int32_t chestSlotIndex,
                      Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback);
    void CollectChestWithHardCurrency(const std::string& playerId, std::int32_t chestSlotIndex,
                                      Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback);
    void ProcessCachedActions(const std::string& playerId,
                              const std::vector<std::shared_ptr<POCO::Multiplayer::CachedAction>>& actions,
                              RequestCallback<> callback, Errors customErrorCallback);
    void BuyCage(const std::string& playerId, std::int32_t cageId, Answer<POCO::Multiplayer::ChestContent> callback,
                 Errors customErrorCallback);
    void SkipQuickPlay(const std::string& playerId, Answer<POCO::Multiplayer::Opponent> callback,
                       Errors customErrorCallback);
    void GetQuickPlayOpponent(const std::string& playerId, Answer<POCO::Multiplayer::OpponentList> callback,
                              Errors customErrorCallback);
    void GetChampionshipOpponent(const std::string& playerId, Answer<POCO::Multiplayer::Opponent> callback,
                                 Errors customErrorCallback);
    void ReduceVideoRewardCooldownMultiplayer(const std::string& playerId, RequestCallback<> callback);
    void FinishMultiplayerTutorial(const std::string& playerId, POCO::Multiplayer::Tutorial tutorial,
                                   RequestCallback<> callback, Errors customErrorCallback);
    void FreeDailyCage(const std::string& playerId, Answer<POCO::Multiplayer::ChestContent> callback,
                       Errors customErrorCallback);
    void MultiplayerTutorialChest(const std::string& playerId, POCO::Multiplayer::Tutorial tutorial,
                                  Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback);
    void MultiplayerUpgradeBox(const std::string& playerId, std::int32_t upgradeBoxConfigId,
                               Answer<POCO::Multiplayer::UpgradeBox> callback, Errors customErrorCallback);
    void BuySoulStonePack(const std::string& playerId, std::int32_t packId,
                          Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback);
    void BuyMultiplayerCoins(const std::string& playerId, std::int32_t quantity,
                             Answer<POCO::Multiplayer::BuyCoinsResult> callback, Errors customErrorCallback);
    void GiveExclusiveMinion(const std::string& playerId, Answer<POCO::Multiplayer::ChestContent> callback,
                             Errors customErrorCallback);
    void ResetProgression(const std::string& playerId, Answer<POCO::Multiplayer::ResetResult> callback,
                          Errors customErrorCallback);

    // Tutorials and the whole player.
    void FinishInitialTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishBossCreationTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishWorldMapTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishClassSkillTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishInventoryTutorial(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    void FinishShopTutorial(const std::string& playerId, std::int32_t bossId, Answer<POCO::RewardInfo> callback);
    void FinishCraftingTutorial(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    void FinishRaidTutorial(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    void FinishQuestsTutorial(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    void FinishBossForHireTutorial(const std::string& playerId, std::int32_t levelId, RequestCallback<> callback);
    void FinishOptionalObjectivesTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishMailTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishGuildTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishGuildRaidTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishPlaythroughTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishItemSkinsTutorial(const std::string& playerId, RequestCallback<> callback);
    void SavePlayer(const std::shared_ptr<POCO::PlayerModel>& player, RequestCallback<> callback);

    // Developer and cheat actions: refused unless the network configuration is set for the
    // development server.
    void ClearAllBosses(const std::string& playerId, RequestCallback<> callback);
    void SetBossExperience(const std::string& playerId, std::int32_t bossId, std::int32_t experience,
                           RequestCallback<> callback);
    // The level travels in the experience field.
    void HackForIncreaseBossLevel(const std::string& playerId, std::int32_t bossId, std::int32_t level,
                                  RequestCallback<> callback, Errors customErrorCallback);
    void SetPlayerProgression(const std::string& playerId, const std::vector<std::int32_t>& progression,
                              RequestCallback<> callback);
    void SaveBots(const std::vector<std::shared_ptr<POCO::PlayerModel>>& players, RequestCallback<> callback);
    // Acts only on the offline mock's copy; with Mock off it does nothing and never calls back.
    void ClearPlayerProgression(const std::string& playerId, RequestCallback<> callback);
    void RetrieveBossesForPvp(const std::vector<TO::Hacks::SingleBossForPvpRequest>& bossList,
                              Answer<POCO::Boss::BossForHireList> callback, Errors customErrorCallback);

protected:
    void Awake() override;

private:
    // With Mock set: reads the local copy, lets `edit` change it, stores it and calls back. True
    // when it answered. Without a stored copy nothing is changed and the callback still runs.
    template <class Edit>
    bool EditOffline(Edit edit, const RequestCallback<>& callback) const {
        if (!mock_) {
            return false;
        }
        EditStored(edit);
        Reply(callback);
        return true;
    }
    template <class Edit>
    static void EditStored(Edit edit) {
        if (auto player = StoredPlayer()) {
            edit(*player);
            StorePlayer(*player);
        }
    }
    // A callback whose target is gone is dropped.
    template <class T>
    static void Reply(const Answer<T>& callback, const std::shared_ptr<T>& answer) {
        callback(answer);
    }
    static void Reply(const RequestCallback<>& callback) { callback(); }
    static std::shared_ptr<POCO::PlayerModel> StoredPlayer();
    static void StorePlayer(const POCO::PlayerModel& player);
    // The local answer of the two raids: the tutorial's raid reward for the current boss while an
    // interface tutorial runs, nothing otherwise. True when the mock is on.
    bool RaidOffline(const Answer<POCO::RewardInfo>& callback) const;
    // The local answer of the three level actions: the first boss of the id pays the level's energy.
    bool PlayLevelOffline(std::int32_t bossId, const std::int32_t* equipedPotionId, const RequestCallback<>& callback);

    bool mock_ = false;
};

}  // namespace Assets::Scripts::Service
