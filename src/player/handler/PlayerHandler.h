#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "core/collections/Callback.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/ResetResult.h"
#include "net/records/social/BossForHire.h"
#include "net/service/RequestCallback.h"
#include "net/service/BusinessErrors.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/storage/ISecureKeyStore.h"
#include "platform/tasks/Task.h"
#include "player/IPlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Players {

class IPlayerNewsEvents;

// The long-lived scene component that owns the current player for the whole run. When created it
// finds the device identity in the secure key store; Init loads the player of that identity from
// the server or, when the server knows none, opens the name panel and creates one. OnPlayerLoaded
// is raised after every load, OnPlayerLoadedDelayed once the social network has initialised
// (whatever its result). Events call their listeners last-registered first.
//
// Lifetime: every stored callback (server answers, the social network, the name panel, popups)
// reaches the handler through a weak handle, so a handler destroyed while work is in flight is
// never called; it unregisters from the name panel when destroyed.
class PlayerHandler : public Platform::Component, public IPlayerHandler {
public:
    static constexpr const char* DeviceIdKey = "uid";
    static constexpr const char* ClearPrefsKey = "CLEAR_PREFS_0.9.8";
    static constexpr const char* DefaultTestName = "dofegiruhoja";

    // The device identity sent to the server; never written to the log.
    static const std::string& UniqueDeviceId() { return _uniqueDeviceId; }
    static void SetUniqueDeviceId(std::string id) { _uniqueDeviceId = std::move(id); }
    static PlayerHandler* Instance() { return _instance.Get(); }
    // The loaded player of the handler that lives now; none before the handler or its player.
    static Players::Player* CurrentPlayer() {
        PlayerHandler* handler = Instance();
        return handler != nullptr ? handler->Player.get() : nullptr;
    }
    static void SetInstance(PlayerHandler* handler) { _instance = Platform::ObjectRef<PlayerHandler>(handler); }

    // Where the device identity is kept; installed by start-up, not owned. None: the identity
    // lives only for the run.
    static inline Platform::ISecureKeyStore* KeyStore = nullptr;
    // Whether the game manager is in maintenance; installed by start-up.
    static inline bool (*IsOnMaintenance)() = nullptr;
    // The test name that creates an account through the social referral road and wipes the local
    // preferences. Off unless a developer build turns it on.
    static inline bool TestNameEnabled = false;

    int BossForHireId = 0;
    // The hired boss chosen for the next level; none until the hire popup sets it.
    std::shared_ptr<POCO::BossForHire> HiredBoss;
    // Empties the power-ups chosen for the level (the level layer installs it).
    static inline std::function<void()> ClearLevelPowerUps;
    std::unique_ptr<Players::Player> Player = std::make_unique<Players::Player>();
    Callback<> OnPlayerLoaded{1, false};
    Callback<> OnPlayerLoadedDelayed{1, false};
    Callback<> OnStartUnlockingDailyReward{1, false};
    Callback<> OnNewDailyRewardUnlocked{1, false};
    Callback<> OnGuildInviteUpdated{1, false};
    Callback<> OnPlayerRequestToGuildUpdated{1, false};
    bool IsPlayingOnIphoneX = false;
    std::string _facebookId;
    std::string _refferalId;
    std::string _facebookTestName = DefaultTestName;
    int LastRaidedLevelId = 0;
    int LastRaidedQuantity = 0;

    bool PlayerLoaded() const { return _playerLoaded; }

    virtual void Init();
    void LoadDeviceId();
    void GetPlayer();
    void LoadPlayer();
    void CreateNewPlayer();
    void OpenCreatePlayerPopup() { CreateNewPlayer(); }
    void CreatePlayerWithName(const std::string& name);
    void PlayerCreated();
    void HandleErrorCreatingPlayer(Network::Service::BusinessErrors error);
    void EquipSkills();

    // Upkeep after a load. The daily reward task and the video countdown wait in game time, at most
    // one of each at a time (a new start stops the old one); both stop with the handler.
    // (Re)starts the daily reward task when the tutorials have unlocked daily rewards.
    void UnlockNextDailyReward();
    // Makes the next login reward collectable.
    void UnlockNewDailyReward();
    void VideoRewardCountdown();
    bool VideoRewardCountingDown() const { return _videoRewardCountdownTask.IsRunning(); }
    // Rebuilds the mails of the pending guild invitations.
    void CreateMailIfGuildRequest();
    void CreateMailIfBossForHire();
    void ClearGuildInvite();
    void RemovePlayerRequestToGuild();
    void HandleAchievements();
    void HandleDailyQuests();
    // The item skins open with their tutorial, or once the campaign's ninth level is completed.
    static constexpr int ItemSkinsLevel = 9;
    bool IsItemSkinsActive() const;
    // The application left (true) or returned to (false) the foreground: on return the daily
    // reward task is recomputed from the server clock, its wait having stood still meanwhile.
    virtual void OnApplicationPause(bool isPaused);
    // Ask the server again for the pending guild invitations / the request to join a guild.
    void GuildInviteUpdated();
    void PlayerRequestToGuildChange();

    // Applies a reward the server granted once its bundles are loaded, then calls `callback`.
    void ProcessRewardInfos(std::shared_ptr<POCO::RewardInfo> rewardInfo, std::string currencySourceKey,
                            bool usePowerUp, std::function<void()> callback);
    void InnerProcessRewardInfo(const POCO::RewardInfo& rewardInfo, const std::string& currencySourceKey,
                                bool usePowerUp);
    static std::vector<std::shared_ptr<POCO::MineralFragment>> StackMineralFragments(
        const std::vector<std::shared_ptr<POCO::MineralFragment>>& allFragments);
    // The reward's items that did not fit into the inventory: booster items first, then its own.
    static std::vector<Units::Items::InventoryItem> GetOverloadedItems(const POCO::RewardInfo& rewardInfo);
    // Opens the inventory-full popup for the items that did not fit; `callback` follows its close
    // (at once for an empty list, or when no popup could open).
    void ManageInventory(std::vector<Units::Items::InventoryItem> overloadedItems, std::function<void()> callback);
    // Sends the player's choice for the overloaded items (the inventory items sold to make room, the
    // reward items to keep) and applies the reward the server answers; the waiting list is then
    // empty. In the offline game the choice is applied on the device, since no reward comes back.
    void HandleOverloadedItems(std::vector<std::int32_t> soldItemsFromInventoryInstanceIds,
                               std::vector<std::int32_t> itemsToAddInstanceIds, std::function<void()> callback);
    // The level's kills into the lifetime counters of the current boss's race and class.
    void HandleLevelKilledHeroes();

    // After a level: the hired boss and the chosen power-ups are forgotten.
    void ClearGamePlayChanges();
    // The chosen power-ups are emptied and the current boss's attributes and skill-point badge
    // computed again without them.
    void ResetPowerUpAttributes();
    // Starts the player-against-player progression again; business errors go the pipeline's way.
    void ResetProgression(Network::Service::RequestCallback<const std::shared_ptr<POCO::Multiplayer::ResetResult>&> callback);

    std::optional<int> CurrentBossId() const override;
    bool IsAdministrator() const override { return Player && Player->IsAdministrator; }

    // A copy of a template's handler is a fresh handler: the player, the services and the
    // subscriptions belong to the handler that loaded them.
    std::unique_ptr<Platform::Component> Clone() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayerModel(const std::shared_ptr<POCO::PlayerModel>& record);
    // True after opening the error path for a record the check refused.
    static bool RefusedRecord(const std::optional<std::string>& fault);
    void OnRepeatedNamePopupClosed();
    void OnSocialNetworkInitialised();
    void ReferralPlayerCreated();
    Platform::Task PlayerLoadedComplete(int seconds);
    Platform::Task LoadBundlesAndProcessRewards(std::shared_ptr<POCO::RewardInfo> rewardInfo,
                                                std::string currencySourceKey, bool usePowerUp,
                                                std::function<void()> callback);
    void ApplyMessages(const POCO::RewardInfo& rewardInfo);
    Platform::Task DailyRewardTask();
    void AnnounceNewGuildInvites(const std::vector<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>& known,
                                 const std::vector<std::shared_ptr<POCO::Guild::GuildInviteToPlayerModel>>& received) const;
    Platform::Task VideoRewardCountdownTask(float seconds);
    void SettleOverloadedItemsOffline(const std::vector<std::int32_t>& soldItemsFromInventoryInstanceIds,
                                      const std::vector<std::int32_t>& itemsToAddInstanceIds);
    void ConfirmNames();
    void ListenToNews();
    void StopListeningToNews();
    void StopConfirmingNames();

    static inline std::string _uniqueDeviceId;
    static inline Platform::ObjectRef<PlayerHandler> _instance;
    bool _playerLoaded = false;
    bool _listeningToNames = false;
    Platform::TaskHandle _dailyRewardTask;
    // Whether an invitation answer has filled the list since the load.
    bool _hasGuildInviteList = false;
    Platform::TaskHandle _videoRewardCountdownTask;
    // The news events this handler listens to, so it registers once however often it reloads.
    IPlayerNewsEvents* _news = nullptr;
};

}  // namespace Corvane::Players
