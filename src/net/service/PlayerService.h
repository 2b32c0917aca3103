#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/SingletonComponent.h"
#include "net/records/config/BossModel.h"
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
// only through its callbacks: it fills a new request record (or a text body), builds the path
// "{0}/{1}" from the family and the action, and hands both to the request pipeline; a method with
// a local answer answers from the offline mock instead while Mock is set.
class PlayerService : public Corvane::Utils::SingletonComponent<PlayerService> {
public:
    static constexpr const char* Family = "api/player";
    static constexpr const char* PlayOfflineKey = "play_offline";

    template <class T>
    using Answer = RequestCallback<const std::shared_ptr<T>&>;
    using Errors = RequestCallback<BusinessErrors>;

    bool Mock() const { return mock_; }
    void SetMock(bool mock) { mock_ = mock; }

    // Creation.
    // Creates the player of a device. The device fields come from the platform, the language from
    // the localisation.
    void Create(const std::string& UDID, const std::string& playerName, RequestCallback<> callback,
                Errors customErrorCallback);
    void CreateByFacebookReferral(const std::string& UDID, const std::string& playerName,
                                  const std::string& facebookId, const std::string& referralFacebookFriendId,
                                  RequestCallback<> callback, Errors customErrorCallback);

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
    // autoHandleLoading chooses the loading overlay.
    void UpdateFacebookId(const std::string& playerId, const std::string& facebookId, RequestCallback<> callback,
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
    // autoHandleLoading chooses the loading overlay.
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

    // Bosses and skills.
    void BuyBossSlot(const std::string& playerId, RequestCallback<> callback);
    // type is the record form of the boss's unit type.
    void AddBoss(const std::string& playerId, const std::string& bossName, const POCO::UnitType& type,
                 Answer<POCO::BossModel> callback, Errors customErrorCallback);
    void RemoveBoss(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    void RenameBoss(const std::string& playerId, std::int32_t bossId, const std::string& newName,
                    RequestCallback<> callback);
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
    void ResetSkills(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback);
    void UpgradeInventory(const std::string& playerId, RequestCallback<> callback);

    // Tutorials and the whole player.
    void FinishInitialTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishBossCreationTutorial(const std::string& playerId, RequestCallback<> callback);
    void FinishWorldMapTutorial(const std::string& playerId, RequestCallback<> callback);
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

    static std::string Path(const std::string& action);

protected:
    void Awake() override;

private:
    void SendText(const char* action, const std::string& text, RequestCallback<> callback);

    // The local answer of the actions the offline mock cannot know anything about (other players,
    // invitations, leaving a level): with Mock set they answer at once with an empty record, so a
    // screen waiting on them during an interface tutorial is never left hanging. True when it answered.
    template <class T>
    bool AnswerOffline(const Answer<T>& callback) const {
        if (!mock_) {
            return false;
        }
        if (callback && callback.IsValidTarget()) {
            callback(std::make_shared<T>());
        }
        return true;
    }
    bool AnswerOffline(const RequestCallback<>& callback) const {
        if (!mock_) {
            return false;
        }
        if (callback && callback.IsValidTarget()) {
            callback();
        }
        return true;
    }

    bool mock_ = false;
};

}  // namespace Assets::Scripts::Service
