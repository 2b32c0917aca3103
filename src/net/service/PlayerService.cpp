#include "net/service/PlayerService.h"

#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/EquipRaceSkillTO.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchEquipedRaceSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/config/UnlockGuildSkillTO.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/developer/SetPlayerProgressionTO.h"
#include "net/records/levels/LevelCompleteTO.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/LevelRankingTO.h"
#include "net/records/levels/OpenLevelTO.h"
#include "net/records/levels/QuitLevelTO.h"
#include "net/records/levels/RaidTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/levels/RetryLevelTO.h"
#include "net/records/player/CreateByFacebookReferralTO.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/player/UpdateFacebookIdTO.h"
#include "net/records/player/UpdateNameTO.h"
#include "net/records/player/UpdateNicknameTO.h"
#include "net/NetworkConfiguration.h"
#include "net/service/RequestHandler.h"
#include "net/service/RequestServices.h"
#include "net/service/ServiceCall.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/PlayerPrefs.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::RequestHandler;
using Corvane::Network::Service::RequestServices;
using Corvane::Network::Service::ServiceCall;

namespace {

constexpr bool On = true;
constexpr bool Off = false;

template <class T>
std::shared_ptr<T> New() {
    return std::make_shared<T>();
}

// The device fields both creation requests carry.
template <class T>
void FillDevice(T& record) {
    record.SystemMemorySize = Platform::DeviceInfo::systemMemorySize();
    record.DeviceModel = Platform::DeviceInfo::deviceModel();
    record.OperationalSystem = Platform::DeviceInfo::operatingSystem();
    if (const auto* texts = RequestServices::Texts) {
        record.Language = texts->CurrentLanguageName();
    }
}

// The records of a played level: the player, the boss, the level and the time zone.
template <class T>
std::shared_ptr<T> LevelRecord(const std::string& playerId, std::int32_t bossId, std::int32_t levelId) {
    auto record = New<T>();
    record->PlayerId = playerId;
    record->BossId = bossId;
    record->LevelId = levelId;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    return record;
}

template <class T>
std::shared_ptr<T> BossRecord(const std::string& playerId, std::int32_t bossId) {
    auto record = New<T>();
    record->PlayerId = playerId;
    record->BossId = bossId;
    return record;
}

std::shared_ptr<TO::Ranking::LevelRankingTO> RankingRecord(std::int32_t levelId, const std::string& playerId,
                                                           std::int32_t bossId) {
    auto record = New<TO::Ranking::LevelRankingTO>();
    record->LevelId = levelId;
    record->PlayerId = playerId;
    record->BossId = bossId;
    return record;
}

}  // namespace

std::string PlayerService::Path(const std::string& action) { return ServiceCall::Path(Family, action); }

void PlayerService::Awake() { mock_ = Platform::PlayerPrefs::GetInt(PlayOfflineKey, 0) == 1; }

void PlayerService::SendText(const char* action, const std::string& text, RequestCallback<> callback) {
    ServiceCall::Send(Family, action, ServiceCall::Text(text), On, std::move(callback));
}

void PlayerService::Create(const std::string& UDID, const std::string& playerName, RequestCallback<> callback,
                           Errors customErrorCallback) {
    auto record = New<TO::CreatePlayer::CreatePlayerTO>();
    record->UDID = UDID;
    record->Name = playerName;
    FillDevice(*record);
    ServiceCall::Send(Family, "create", std::move(record), On, std::move(callback), std::move(customErrorCallback));
}

void PlayerService::CreateByFacebookReferral(const std::string& UDID, const std::string& playerName,
                                             const std::string& facebookId,
                                             const std::string& referralFacebookFriendId, RequestCallback<> callback,
                                             Errors customErrorCallback) {
    auto record = New<TO::CreatePlayer::CreateByFacebookReferralTO>();
    record->UniqueDeviceId = UDID;
    record->Name = playerName;
    record->FacebookId = facebookId;
    record->ReferralFacebookFriendId = referralFacebookFriendId;
    FillDevice(*record);
    ServiceCall::Send(Family, "create_by_facebook_referral", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::RetrieveByUniqueDeviceId(const std::string& uniqueDeviceId, Answer<POCO::PlayerModel> callback,
                                             Errors customErrorCallback) {
    auto record = New<TO::Retrieve::RetrieveByUniqueDeviceIdTO>();
    record->UniqueDeviceId = uniqueDeviceId;
    record->Version = RequestHandler::Configuration().Version;
    ServiceCall::Send<POCO::PlayerModel>(Family, "retrieve_by_unique_device_id", std::move(record), On,
                                         std::move(callback), std::move(customErrorCallback));
}

void PlayerService::RetrieveById(const std::string& id, Answer<POCO::PlayerModel> callback, bool autoHandleLoading) {
    ServiceCall::Send<POCO::PlayerModel>(Family, "retrieve_by_id", ServiceCall::Text(id), autoHandleLoading,
                                         std::move(callback));
}

void PlayerService::RetrieveGuildById(const std::string& id, Answer<POCO::Guild::PlayerGuildModel> callback,
                                      bool autoHandleLoading) {
    ServiceCall::Send<POCO::Guild::PlayerGuildModel>(Family, "retrieve_player_guild_by_id", ServiceCall::Text(id),
                                                     autoHandleLoading, std::move(callback));
}

void PlayerService::RetrieveFriends(const std::string& playerId, Answer<POCO::PlayerModelList> callback,
                                    Errors customErrorCallback, bool autoHandleLoading) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::PlayerModelList>(Family, "retrieve_friends", ServiceCall::Text(playerId),
                                             autoHandleLoading, std::move(callback), std::move(customErrorCallback));
}

void PlayerService::RetrieveFriendRequestsSent(const std::string& playerId, Answer<POCO::PlayerModelList> callback,
                                               Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::PlayerModelList>(Family, "retrieve_friend_requests_sent", ServiceCall::Text(playerId), On,
                                             std::move(callback), std::move(customErrorCallback));
}

void PlayerService::RetrieveFriendRequestsReceived(const std::string& playerId,
                                                   Answer<POCO::PlayerModelList> callback,
                                                   Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::PlayerModelList>(Family, "retrieve_friend_requests_received",
                                             ServiceCall::Text(playerId), On, std::move(callback),
                                             std::move(customErrorCallback));
}

void PlayerService::Inspect(const std::string& playerId, Answer<POCO::PlayerModel> callback,
                            Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::PlayerModel>(Family, "inspect", ServiceCall::Text(playerId), On, std::move(callback),
                                         std::move(customErrorCallback));
}

void PlayerService::RetrieveGuildInvite(const std::string& playerId,
                                        Answer<POCO::Guild::GuildInviteToPlayerModelList> callback,
                                        Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::Guild::GuildInviteToPlayerModelList>(Family, "retrieve_guild_invite",
                                                                 ServiceCall::Text(playerId), On, std::move(callback),
                                                                 std::move(customErrorCallback));
}

void PlayerService::RetrievePlayerRequest(const std::string& playerId,
                                          Answer<POCO::Guild::PlayerRequestToGuildModel> callback,
                                          Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::Guild::PlayerRequestToGuildModel>(Family, "retrieve_player_request",
                                                              ServiceCall::Text(playerId), On, std::move(callback),
                                                              std::move(customErrorCallback));
}

void PlayerService::RetrieveServerStatus(Answer<POCO::Server::ServerStatusModel> callback,
                                         Errors customErrorCallback) {
    ServiceCall::Send<POCO::Server::ServerStatusModel>(Family, "heartbeat", ServiceCall::Text(""), Off,
                                                       std::move(callback), std::move(customErrorCallback));
}

void PlayerService::RetrieveLevelRanking(std::int32_t levelId, const std::string& playerId, std::int32_t bossId,
                                         Answer<POCO::Ranking::LevelRankingList> callback,
                                         Errors customErrorCallback) {
    ServiceCall::Send<POCO::Ranking::LevelRankingList>(Family, "retrieve_ranking",
                                                       RankingRecord(levelId, playerId, bossId), Off,
                                                       std::move(callback), std::move(customErrorCallback));
}

void PlayerService::RetrieveFullLevelRanking(std::int32_t levelId, const std::string& playerId, std::int32_t bossId,
                                             Answer<POCO::Ranking::LevelRankingList> callback,
                                             Errors customErrorCallback) {
    ServiceCall::Send<POCO::Ranking::LevelRankingList>(Family, "retrieve_full_ranking",
                                                       RankingRecord(levelId, playerId, bossId), Off,
                                                       std::move(callback), std::move(customErrorCallback));
}

void PlayerService::ClearRankingNotification(const std::string& playerId, std::int32_t bossId,
                                             RequestCallback<> callback, Errors customErrorCallback) {
    ServiceCall::Send(Family, "clear_ranking_notification", RankingRecord(0, playerId, bossId), Off,
                      std::move(callback), std::move(customErrorCallback));
}

void PlayerService::UpdateAvatar(const std::string& playerId, std::int32_t avatarId, RequestCallback<> callback) {
    auto record = New<TO::BasicInformation::UpdateAvatarTO>();
    record->PlayerId = playerId;
    record->AvatarId = avatarId;
    ServiceCall::Send(Family, "update_avatar", std::move(record), On, std::move(callback));
}

void PlayerService::UpdateFacebookId(const std::string& playerId, const std::string& facebookId,
                                     RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    auto record = New<TO::BasicInformation::UpdateFacebookIdTO>();
    record->PlayerId = playerId;
    record->FacebookId = facebookId;
    ServiceCall::Send(Family, "update_facebook_id", std::move(record), autoHandleLoading, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::UpdateName(const std::string& playerId, const std::string& newName, RequestCallback<> callback) {
    auto record = New<TO::BasicInformation::UpdateNameTO>();
    record->PlayerId = playerId;
    record->Name = newName;
    ServiceCall::Send(Family, "update_name", std::move(record), On, std::move(callback));
}

void PlayerService::UpdateNickName(const std::string& playerId, const std::string& nickname,
                                   RequestCallback<> callback) {
    auto record = New<TO::BasicInformation::UpdateNicknameTO>();
    record->PlayerId = playerId;
    record->Nickname = nickname;
    ServiceCall::Send(Family, "update_nickname", std::move(record), On, std::move(callback));
}

void PlayerService::OpenLevel(const std::string& playerId, std::int32_t bossId, std::int32_t luckyCharmSpent,
                              std::int32_t ticketSpent, std::int32_t levelId, std::int32_t equipedPotionId,
                              const std::vector<std::int32_t>& powerups, RequestCallback<> callback) {
    auto record = LevelRecord<TO::Level::OpenLevelTO>(playerId, bossId, levelId);
    record->EquipedPotionId = equipedPotionId;
    record->PowerUps = powerups;
    record->LuckyCharmSpent = luckyCharmSpent;
    record->Tickets = ticketSpent;
    ServiceCall::Send(Family, "open_level", std::move(record), On, std::move(callback));
}

void PlayerService::RetryLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                               RequestCallback<> callback) {
    ServiceCall::Send(Family, "retry_level", LevelRecord<TO::Level::RetryLevelTO>(playerId, bossId, levelId), On,
                      std::move(callback));
}

void PlayerService::ReplayLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                std::int32_t luckyCharmSpent, RequestCallback<> callback) {
    auto record = LevelRecord<TO::Level::ReplayLevelTO>(playerId, bossId, levelId);
    record->LuckyCharmSpent = luckyCharmSpent;
    ServiceCall::Send(Family, "replay_level", std::move(record), On, std::move(callback));
}

void PlayerService::LevelFailed(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                std::int32_t droppedBoostersQuantity, std::int32_t potionsToDecrement,
                                std::int32_t /*goblinsToDecrement*/, std::int32_t heroesKilled,
                                Answer<POCO::RewardInfo> callback) {
    auto record = LevelRecord<TO::Level::LevelFailedTO>(playerId, bossId, levelId);
    record->DroppedBoostersQuantity = droppedBoostersQuantity;
    record->PotionsToDecrement = potionsToDecrement;
    record->HeroesKilled = heroesKilled;
    ServiceCall::Send<POCO::RewardInfo>(Family, "level_failed", std::move(record), On, std::move(callback));
}

void PlayerService::LevelComplete(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                  std::int32_t droppedBoostersQuantity, std::int32_t potionsToDecrement,
                                  std::int32_t /*goblinsToDecrement*/, std::int32_t heroesKilled,
                                  float specialEventBonuses, std::int32_t score, std::int32_t vouchers,
                                  const std::vector<std::int32_t>& levelConditionsCompleted,
                                  const std::string& hiredBossPlayerId, bool autoHandleLoading,
                                  Answer<POCO::RewardInfo> callback) {
    auto record = LevelRecord<TO::Level::LevelCompleteTO>(playerId, bossId, levelId);
    record->DroppedBoostersQuantity = droppedBoostersQuantity;
    record->PotionsToDecrement = potionsToDecrement;
    record->HeroesKilled = heroesKilled;
    record->LevelConditionsCompleted = levelConditionsCompleted;
    record->HiredBossPlayerId = hiredBossPlayerId;
    record->SpecialEventBonuses = specialEventBonuses;
    record->LevelScore = score;
    record->Vouchers = vouchers;
    ServiceCall::Send<POCO::RewardInfo>(Family, "level_complete", std::move(record), autoHandleLoading,
                                        std::move(callback));
}

void PlayerService::DoubleLoot(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                               std::int32_t droppedBoostersQuantity,
                               const std::vector<std::int32_t>& levelConditionsCompleted,
                               Answer<POCO::RewardInfo> callback) {
    auto record = LevelRecord<TO::Level::LevelCompleteTO>(playerId, bossId, levelId);
    record->DroppedBoostersQuantity = droppedBoostersQuantity;
    record->LevelConditionsCompleted = levelConditionsCompleted;
    ServiceCall::Send<POCO::RewardInfo>(Family, "double_loot", std::move(record), On, std::move(callback));
}

void PlayerService::QuitLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                              RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send(Family, "quit_level", LevelRecord<TO::Level::QuitLevelTO>(playerId, bossId, levelId), On,
                      std::move(callback));
}

void PlayerService::Raid(const std::string& playerId, std::int32_t bossId, std::int32_t luckyCharmSpent,
                         std::int32_t levelId, std::int32_t raidQuantity, Answer<POCO::RewardInfo> callback,
                         Errors customErrorCallback) {
    auto record = LevelRecord<TO::Raid::RaidTO>(playerId, bossId, levelId);
    record->RaidQuantity = raidQuantity;
    record->LuckyCharmSpent = luckyCharmSpent;
    ServiceCall::Send<POCO::RewardInfo>(Family, "raid", std::move(record), On, std::move(callback),
                                        std::move(customErrorCallback));
}

void PlayerService::DoubleLootRaid(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                   std::int32_t raidQuantity, Answer<POCO::RewardInfo> callback,
                                   Errors customErrorCallback) {
    auto record = LevelRecord<TO::Raid::RaidTO>(playerId, bossId, levelId);
    record->RaidQuantity = raidQuantity;
    ServiceCall::Send<POCO::RewardInfo>(Family, "double_loot_raid", std::move(record), On, std::move(callback),
                                        std::move(customErrorCallback));
}

void PlayerService::BuyBossSlot(const std::string& playerId, RequestCallback<> callback) {
    SendText("buy_boss_slot", playerId, std::move(callback));
}

void PlayerService::AddBoss(const std::string& playerId, const std::string& bossName, const POCO::UnitType& type,
                            Answer<POCO::BossModel> callback, Errors customErrorCallback) {
    auto record = New<TO::Bosses::AddBossTO>();
    record->PlayerId = playerId;
    record->UnitType = std::make_shared<POCO::UnitType>(type);
    record->BossName = bossName;
    ServiceCall::Send<POCO::BossModel>(Family, "add_boss", std::move(record), On, std::move(callback),
                                       std::move(customErrorCallback));
}

void PlayerService::RemoveBoss(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    ServiceCall::Send(Family, "remove_boss", BossRecord<TO::Bosses::RemoveBossTO>(playerId, bossId), On,
                      std::move(callback));
}

void PlayerService::RenameBoss(const std::string& playerId, std::int32_t bossId, const std::string& newName,
                               RequestCallback<> callback) {
    auto record = BossRecord<TO::Bosses::RenameBossTO>(playerId, bossId);
    record->NewName = newName;
    ServiceCall::Send(Family, "rename_boss", std::move(record), On, std::move(callback));
}

void PlayerService::UnlockPassiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                       RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::PassiveSkillTO>(playerId, bossId);
    record->PassiveSkillId = skillId;
    ServiceCall::Send(Family, "unlock_passive_skill", std::move(record), On, std::move(callback));
}

void PlayerService::UpgradePassiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                        RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::PassiveSkillTO>(playerId, bossId);
    record->PassiveSkillId = skillId;
    ServiceCall::Send(Family, "upgrade_passive_skill", std::move(record), On, std::move(callback));
}

void PlayerService::UnlockActiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                      RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::ActiveSkillTO>(playerId, bossId);
    record->ActiveSkillId = skillId;
    ServiceCall::Send(Family, "unlock_active_skill", std::move(record), On, std::move(callback));
}

void PlayerService::SwitchUnlockedActiveSkill(const std::string& playerId, std::int32_t bossId,
                                              std::int32_t newSkillId, std::int32_t oldSkillId,
                                              RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::SwitchUnlockedActiveSkillsTO>(playerId, bossId);
    record->OldActiveSkillId = oldSkillId;
    record->NewActiveSkillId = newSkillId;
    ServiceCall::Send(Family, "switch_unlocked_active_skill", std::move(record), On, std::move(callback));
}

void PlayerService::UnlockGuildSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                     RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::UnlockGuildSkillTO>(playerId, bossId);
    record->SkillId = skillId;
    ServiceCall::Send(Family, "unlock_guild_skill", std::move(record), On, std::move(callback));
}

void PlayerService::EquipRaceSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                   std::int32_t skillPosition, RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::EquipRaceSkillTO>(playerId, bossId);
    record->RaceSkillId = skillId;
    record->RaceSkillPosition = skillPosition;
    ServiceCall::Send(Family, "equip_race_skill", std::move(record), On, std::move(callback));
}

void PlayerService::SwitchEquipedRaceSkills(const std::string& playerId, std::int32_t bossId,
                                            std::int32_t firstSkillId, std::int32_t firstSkillPosition,
                                            std::int32_t secondSkillId, std::int32_t secondSkillPosition,
                                            RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::SwitchEquipedRaceSkillsTO>(playerId, bossId);
    record->FirstSkillId = firstSkillId;
    record->FirstSkillPosition = firstSkillPosition;
    record->SecondSkillId = secondSkillId;
    record->SecondSkillPosition = secondSkillPosition;
    ServiceCall::Send(Family, "switch_equiped_race_skills", std::move(record), On, std::move(callback));
}

void PlayerService::ResetSkills(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    ServiceCall::Send(Family, "reset_skills", BossRecord<TO::Skills::ResetSkillsTO>(playerId, bossId), On,
                      std::move(callback));
}

void PlayerService::UpgradeInventory(const std::string& playerId, RequestCallback<> callback) {
    SendText("upgrade_inventory_size", playerId, std::move(callback));
}

void PlayerService::FinishInitialTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_initial_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishBossCreationTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_boss_creation_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishWorldMapTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_world_map_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishOptionalObjectivesTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_optional_objectives_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishMailTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_mail_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishGuildTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_guild_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishGuildRaidTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_guild_raid_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishPlaythroughTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_playthrough_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishItemSkinsTutorial(const std::string& playerId, RequestCallback<> callback) {
    SendText("finish_item_skins_tutorial", playerId, std::move(callback));
}

void PlayerService::SavePlayer(const std::shared_ptr<POCO::PlayerModel>& player, RequestCallback<> callback) {
    ServiceCall::Send(Family, "save_player", player, On, std::move(callback));
}

void PlayerService::ClearAllBosses(const std::string& playerId, RequestCallback<> callback) {
    if (ServiceCall::DeveloperActionsAllowed("clear_all_bosses")) {
        SendText("clear_all_bosses", playerId, std::move(callback));
    }
}

void PlayerService::SetBossExperience(const std::string& playerId, std::int32_t bossId, std::int32_t experience,
                                      RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("set_boss_experience")) {
        return;
    }
    auto record = BossRecord<TO::Hacks::SetBossExperienceTO>(playerId, bossId);
    record->Experience = experience;
    ServiceCall::Send(Family, "set_boss_experience", std::move(record), On, std::move(callback));
}

void PlayerService::HackForIncreaseBossLevel(const std::string& playerId, std::int32_t bossId, std::int32_t level,
                                             RequestCallback<> callback, Errors customErrorCallback) {
    if (!ServiceCall::DeveloperActionsAllowed("set_boss_experience")) {
        return;
    }
    auto record = BossRecord<TO::Hacks::SetBossExperienceTO>(playerId, bossId);
    record->Experience = level;
    ServiceCall::Send(Family, "set_boss_experience", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::SetPlayerProgression(const std::string& playerId, const std::vector<std::int32_t>& progression,
                                         RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("set_player_progression")) {
        return;
    }
    auto record = New<TO::Hacks::SetPlayerProgressionTO>();
    record->PlayerId = playerId;
    record->Progression = progression;
    ServiceCall::Send(Family, "set_player_progression", std::move(record), On, std::move(callback));
}

}  // namespace Assets::Scripts::Service
