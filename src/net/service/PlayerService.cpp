#include "net/service/PlayerService.h"

#include <algorithm>
#include <limits>

#include "net/records/account/AccountLinkTO.h"
#include "net/records/config/IncreaseBossRankTO.h"
#include "net/records/developer/BossForPvpRequestTO.h"
#include "net/records/developer/SaveBotsTO.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/BuyTemporaryBoostTO.h"
#include "net/records/inventory/CraftItemTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/SellItemsFromEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryAndEquipmentTO.h"
#include "net/records/inventory/SellItemsFromInventoryTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"
#include "net/records/levels/FillEnergyTO.h"
#include "net/records/levels/HandleOverloadedItemTO.h"
#include "net/records/player/UpdateLanguageTO.h"
#include "net/records/pvp/CachedActionsTO.h"
#include "net/records/pvp/GameResultTO.h"
#include "net/records/pvp/StartGameTO.h"
#include "net/records/pvp/TimedChestTO.h"
#include "net/records/pvp/TutorialTO.h"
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
#include "net/records/quests_stats/UpdateDailyQuestTO.h"
#include "net/records/quests_stats/UpdateOneSignalPlayerIdTO.h"
#include "net/records/shop/BuyBoosterTO.h"
#include "net/records/shop/BuyCageTO.h"
#include "net/records/shop/BuyCoinsTO.h"
#include "net/records/shop/BuySoftCurrencyTO.h"
#include "net/records/shop/BuyTicketTO.h"
#include "net/records/shop/CoinsPackTO.h"
#include "net/records/shop/CollectVideoRewardTO.h"
#include "net/records/shop/ShopEventTO.h"
#include "net/records/social/AcceptFriendRequestTO.h"
#include "net/records/social/AddFacebookFriendsTO.h"
#include "net/records/social/BossForHireFeedbackTO.h"
#include "net/records/social/CollectBossForHireReward.h"
#include "net/records/social/CollectMessageTO.h"
#include "net/records/social/DeleteMessageTO.h"
#include "net/records/social/FeedbackTO.h"
#include "net/records/social/RefuseFriendRequestTO.h"
#include "net/records/social/RemoveFriendTO.h"
#include "net/records/social/RetrieveBossesForHireTO.h"
#include "net/records/social/SendFriendRequestTO.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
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
#include "net/records/config/PassiveSkill.h"
#include "net/records/config/UnitTypeText.h"
#include "net/service/PlayerMockStore.h"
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

// Records that name only the player.
template <class T>
std::shared_ptr<T> PlayerRecord(const std::string& playerId) {
    auto record = New<T>();
    record->PlayerId = playerId;
    return record;
}

Wire::List<Wire::Text> Texts(const std::vector<std::string>& texts) {
    return std::vector<Wire::Text>(texts.begin(), texts.end());
}

template <class T>
std::shared_ptr<T> TimedChest(const std::string& playerId, std::int32_t chestSlotIndex) {
    auto record = PlayerRecord<T>(playerId);
    record->ChestSlotId = chestSlotIndex;
    return record;
}

// The account records of linking, importing and transferring an account.
std::shared_ptr<TO::AccountLink::AccountLinkTO> AccountLink(const std::string& playerId, POCO::AccountLinkType type,
                                                            const std::string& id) {
    auto record = New<TO::AccountLink::AccountLinkTO>();
    record->AccountId = id;
    record->PlayerId = playerId;
    record->AccountType = type;
    if (const auto* identity = RequestServices::DeviceIdentity) {
        record->UniqueDeviceId = identity->UniqueDeviceId();
    }
    record->ServerClientHourTimeDiff = ServiceCall::ServerClientTimeDiff();
    return record;
}

std::shared_ptr<POCO::BossModel> FirstBoss(POCO::PlayerModel& player, std::int32_t bossId) {
    if (player.Bosses) {
        for (const auto& boss : *player.Bosses) {
            if (boss && boss->Id == bossId) {
                return boss;
            }
        }
    }
    return nullptr;
}

template <class F>
void ForEachBoss(POCO::PlayerModel& player, std::int32_t bossId, F f) {
    if (player.Bosses) {
        for (const auto& boss : *player.Bosses) {
            if (boss && boss->Id == bossId) {
                f(*boss);
            }
        }
    }
}

// The local copy's counts stop at the ends of their range instead of wrapping round.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Plus(std::int32_t value, std::int32_t added) { return Saturated(std::int64_t{value} + added); }

std::int32_t Minus(std::int32_t value, std::int32_t taken) { return Saturated(std::int64_t{value} - taken); }

// The local copy's hard currency never falls below zero.
std::int32_t SpendHardCurrency(std::int32_t balance, std::int32_t price) {
    return price >= balance ? 0 : Minus(balance, price);
}

std::int32_t RenamePrice() {
    const auto* game = RequestServices::OfflineGame;
    return game != nullptr ? game->ChangeBossNamePrice() : 0;
}

std::int32_t ClassSkillSlots() {
    const auto* game = RequestServices::OfflineGame;
    return game != nullptr ? game->MaximumClassSkillSlots() : 3;
}

// The active skill every boss of a class starts with.
std::int32_t BaseActiveSkill(const POCO::BossModel& boss) {
    switch (POCO::UnitTypeText::Parse(boss.UnitType).Class) {
        case POCO::UnitClassNew::Warrior: return 100;
        case POCO::UnitClassNew::Mage: return 200;
        case POCO::UnitClassNew::Archer: return 300;
        default: return -1;
    }
}

}  // namespace

std::string PlayerService::Path(const std::string& action) { return ServiceCall::Path(Family, action); }

void PlayerService::Awake() { mock_ = Platform::PlayerPrefs::GetInt(PlayOfflineKey, 0) == 1; }

void PlayerService::SendText(const char* action, const std::string& text, RequestCallback<> callback) {
    ServiceCall::Send(Family, action, ServiceCall::Text(text), On, std::move(callback));
}

void PlayerService::SendMultiplayerText(const char* action, const std::string& text, RequestCallback<> callback) {
    ServiceCall::Send(MultiplayerFamily, action, ServiceCall::Text(text), On, std::move(callback));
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
    if (mock_) {
        auto player = StoredPlayer();
        Reply(callback, player ? player : std::make_shared<POCO::PlayerModel>());
        return;
    }
    auto record = New<TO::Retrieve::RetrieveByUniqueDeviceIdTO>();
    record->UniqueDeviceId = uniqueDeviceId;
    record->Version = RequestHandler::Configuration().Version;
    ServiceCall::Send<POCO::PlayerModel>(Family, "retrieve_by_unique_device_id", std::move(record), On,
                                         std::move(callback), std::move(customErrorCallback));
}

void PlayerService::RetrieveById(const std::string& id, Answer<POCO::PlayerModel> callback, bool autoHandleLoading) {
    if (mock_) {
        auto player = StoredPlayer();
        Reply(callback, player ? player : std::make_shared<POCO::PlayerModel>());
        return;
    }
    ServiceCall::Send<POCO::PlayerModel>(Family, "retrieve_by_id", ServiceCall::Text(id), autoHandleLoading,
                                         std::move(callback));
}

void PlayerService::RetrieveGuildById(const std::string& id, Answer<POCO::Guild::PlayerGuildModel> callback,
                                      bool autoHandleLoading) {
    if (mock_) {
        auto player = StoredPlayer();
        Reply(callback, player && player->Guild ? player->Guild : std::make_shared<POCO::Guild::PlayerGuildModel>());
        return;
    }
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
    if (PlayLevelOffline(bossId, &equipedPotionId, callback)) {
        return;
    }
    auto record = LevelRecord<TO::Level::OpenLevelTO>(playerId, bossId, levelId);
    record->EquipedPotionId = equipedPotionId;
    record->PowerUps = powerups;
    record->LuckyCharmSpent = luckyCharmSpent;
    record->Tickets = ticketSpent;
    ServiceCall::Send(Family, "open_level", std::move(record), On, std::move(callback));
}

void PlayerService::RetryLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                               RequestCallback<> callback) {
    if (PlayLevelOffline(bossId, nullptr, callback)) {
        return;
    }
    ServiceCall::Send(Family, "retry_level", LevelRecord<TO::Level::RetryLevelTO>(playerId, bossId, levelId), On,
                      std::move(callback));
}

void PlayerService::ReplayLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                std::int32_t luckyCharmSpent, RequestCallback<> callback) {
    if (PlayLevelOffline(bossId, nullptr, callback)) {
        return;
    }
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
    if (RaidOffline(callback)) {
        return;
    }
    auto record = LevelRecord<TO::Raid::RaidTO>(playerId, bossId, levelId);
    record->RaidQuantity = raidQuantity;
    record->LuckyCharmSpent = luckyCharmSpent;
    ServiceCall::Send<POCO::RewardInfo>(Family, "raid", std::move(record), On, std::move(callback),
                                        std::move(customErrorCallback));
}

void PlayerService::DoubleLootRaid(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                   std::int32_t raidQuantity, Answer<POCO::RewardInfo> callback,
                                   Errors customErrorCallback) {
    if (RaidOffline(callback)) {
        return;
    }
    auto record = LevelRecord<TO::Raid::RaidTO>(playerId, bossId, levelId);
    record->RaidQuantity = raidQuantity;
    ServiceCall::Send<POCO::RewardInfo>(Family, "double_loot_raid", std::move(record), On, std::move(callback),
                                        std::move(customErrorCallback));
}

void PlayerService::BuyBossSlot(const std::string& playerId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.ExtraBossSlots = Plus(player.ExtraBossSlots, 1);
        }, callback)) {
        return;
    }
    SendText("buy_boss_slot", playerId, std::move(callback));
}

void PlayerService::AddBoss(const std::string& playerId, const std::string& bossName, const POCO::UnitType& type,
                            Answer<POCO::BossModel> callback, Errors customErrorCallback) {
    auto boss = std::make_shared<POCO::BossModel>();
    boss->Name = bossName;
    boss->UnitType = POCO::UnitTypeText::Format(type);
    AddBoss(playerId, bossName, type, boss, std::move(callback), std::move(customErrorCallback));
}

void PlayerService::AddBoss(const std::string& playerId, const std::string& bossName, const POCO::UnitType& type,
                            const std::shared_ptr<POCO::BossModel>& bossModel, Answer<POCO::BossModel> callback,
                            Errors customErrorCallback) {
    if (mock_) {
        EditStored([&](POCO::PlayerModel& player) {
            (player.Bosses ? *player.Bosses : player.Bosses.emplace()).push_back(bossModel);
        });
        Reply(callback, bossModel);
        return;
    }
    auto record = New<TO::Bosses::AddBossTO>();
    record->PlayerId = playerId;
    record->UnitType = std::make_shared<POCO::UnitType>(type);
    record->BossName = bossName;
    ServiceCall::Send<POCO::BossModel>(Family, "add_boss", std::move(record), On, std::move(callback),
                                       std::move(customErrorCallback));
}

void PlayerService::RemoveBoss(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            if (player.Bosses) {
                const auto first = std::find_if(player.Bosses->begin(), player.Bosses->end(),
                                                [&](const auto& boss) { return boss && boss->Id == bossId; });
                if (first != player.Bosses->end()) {
                    player.Bosses->erase(first);
                }
            }
        }, callback)) {
        return;
    }
    ServiceCall::Send(Family, "remove_boss", BossRecord<TO::Bosses::RemoveBossTO>(playerId, bossId), On,
                      std::move(callback));
}

void PlayerService::RenameBoss(const std::string& playerId, std::int32_t bossId, const std::string& newName,
                               RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.HardCurrency = SpendHardCurrency(player.HardCurrency, RenamePrice());
            if (auto boss = FirstBoss(player, bossId)) {
                boss->Name = newName;
            }
        }, callback)) {
        return;
    }
    auto record = BossRecord<TO::Bosses::RenameBossTO>(playerId, bossId);
    record->NewName = newName;
    ServiceCall::Send(Family, "rename_boss", std::move(record), On, std::move(callback));
}

void PlayerService::UnlockPassiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                       RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            // A skill already unlocked is not added a second time.
            ForEachBoss(player, bossId, [&](POCO::BossModel& boss) {
                auto& skills = boss.PassiveSkills ? *boss.PassiveSkills : boss.PassiveSkills.emplace();
                if (std::none_of(skills.begin(), skills.end(),
                                 [&](const auto& skill) { return skill && skill->Id == skillId; })) {
                    auto skill = std::make_shared<POCO::PassiveSkill>();
                    skill->Id = skillId;
                    skill->Level = 1;
                    skills.push_back(std::move(skill));
                }
            });
        }, callback)) {
        return;
    }
    auto record = BossRecord<TO::Skills::PassiveSkillTO>(playerId, bossId);
    record->PassiveSkillId = skillId;
    ServiceCall::Send(Family, "unlock_passive_skill", std::move(record), On, std::move(callback));
}

void PlayerService::UpgradePassiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                        RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            ForEachBoss(player, bossId, [&](POCO::BossModel& boss) {
                if (!boss.PassiveSkills) {
                    return;
                }
                for (const auto& skill : *boss.PassiveSkills) {
                    if (skill && skill->Id == skillId) {
                        skill->Level = Plus(skill->Level, 1);
                        return;
                    }
                }
            });
        }, callback)) {
        return;
    }
    auto record = BossRecord<TO::Skills::PassiveSkillTO>(playerId, bossId);
    record->PassiveSkillId = skillId;
    ServiceCall::Send(Family, "upgrade_passive_skill", std::move(record), On, std::move(callback));
}

void PlayerService::UnlockActiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                      RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            if (auto boss = FirstBoss(player, bossId)) {
                (boss->UnlockedActiveSkills ? *boss->UnlockedActiveSkills : boss->UnlockedActiveSkills.emplace())
                    .push_back(skillId);
            }
        }, callback)) {
        return;
    }
    auto record = BossRecord<TO::Skills::ActiveSkillTO>(playerId, bossId);
    record->ActiveSkillId = skillId;
    ServiceCall::Send(Family, "unlock_active_skill", std::move(record), On, std::move(callback));
}

void PlayerService::SwitchUnlockedActiveSkill(const std::string& playerId, std::int32_t bossId,
                                              std::int32_t newSkillId, std::int32_t oldSkillId,
                                              RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            ForEachBoss(player, bossId, [&](POCO::BossModel& boss) {
                auto& skills = boss.UnlockedActiveSkills ? *boss.UnlockedActiveSkills : boss.UnlockedActiveSkills.emplace();
                if (const auto old = std::find(skills.begin(), skills.end(), oldSkillId); old != skills.end()) {
                    skills.erase(old);
                }
                skills.push_back(newSkillId);
            });
        }, callback)) {
        return;
    }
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
    if (EditOffline([&](POCO::PlayerModel& player) {
            if (auto boss = FirstBoss(player, bossId)) {
                auto& skills = boss->EquipedRaceSkills ? *boss->EquipedRaceSkills : boss->EquipedRaceSkills.emplace();
                if (static_cast<std::int64_t>(skills.size()) < ClassSkillSlots()) {
                    skills.push_back(skillId);
                } else if (skillPosition >= 0 && static_cast<std::size_t>(skillPosition) < skills.size()) {
                    skills[static_cast<std::size_t>(skillPosition)] = skillId;
                }
            }
        }, callback)) {
        return;
    }
    auto record = BossRecord<TO::Skills::EquipRaceSkillTO>(playerId, bossId);
    record->RaceSkillId = skillId;
    record->RaceSkillPosition = skillPosition;
    ServiceCall::Send(Family, "equip_race_skill", std::move(record), On, std::move(callback));
}

void PlayerService::SwitchEquipedRaceSkills(const std::string& playerId, std::int32_t bossId,
                                            std::int32_t firstSkillId, std::int32_t firstSkillPosition,
                                            std::int32_t secondSkillId, std::int32_t secondSkillPosition,
                                            RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            auto boss = FirstBoss(player, bossId);
            if (!boss || !boss->EquipedRaceSkills) {
                return;
            }
            auto& skills = *boss->EquipedRaceSkills;
            const auto first = std::find(skills.begin(), skills.end(), firstSkillId);
            const auto second = std::find(skills.begin(), skills.end(), secondSkillId);
            if (first != skills.end() && second != skills.end()) {
                std::iter_swap(first, second);
            }
        }, callback)) {
        return;
    }
    auto record = BossRecord<TO::Skills::SwitchEquipedRaceSkillsTO>(playerId, bossId);
    record->FirstSkillId = firstSkillId;
    record->FirstSkillPosition = firstSkillPosition;
    record->SecondSkillId = secondSkillId;
    record->SecondSkillPosition = secondSkillPosition;
    ServiceCall::Send(Family, "switch_equiped_race_skills", std::move(record), On, std::move(callback));
}

void PlayerService::ResetSkills(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            // The base skill of the class of the boss being reset.
            if (auto boss = FirstBoss(player, bossId)) {
                boss->PassiveSkills.emplace();
                boss->UnlockedActiveSkills.emplace(1, BaseActiveSkill(*boss));
            }
        }, callback)) {
        return;
    }
    ServiceCall::Send(Family, "reset_skills", BossRecord<TO::Skills::ResetSkillsTO>(playerId, bossId), On,
                      std::move(callback));
}

void PlayerService::UpgradeInventory(const std::string& playerId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.InventoryUpgrades = Plus(player.InventoryUpgrades, 1);
        }, callback)) {
        return;
    }
    SendText("upgrade_inventory_size", playerId, std::move(callback));
}

void PlayerService::FinishInitialTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.FinishedInitialTutorial = true;
        }, callback)) {
        return;
    }
    SendText("finish_initial_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishBossCreationTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    SendText("finish_boss_creation_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishWorldMapTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.FinishedWorldMapTutorial = true;
        }, callback)) {
        return;
    }
    SendText("finish_world_map_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishOptionalObjectivesTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.FinishedOptionalObjectivesTutorial = true;
        }, callback)) {
        return;
    }
    SendText("finish_optional_objectives_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishMailTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.FinishedMailTutorial = true;
        }, callback)) {
        return;
    }
    SendText("finish_mail_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishGuildTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    SendText("finish_guild_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishGuildRaidTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    SendText("finish_guild_raid_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishPlaythroughTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    SendText("finish_playthrough_tutorial", playerId, std::move(callback));
}

void PlayerService::FinishItemSkinsTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    SendText("finish_item_skins_tutorial", playerId, std::move(callback));
}

void PlayerService::SavePlayer(const std::shared_ptr<POCO::PlayerModel>& player, RequestCallback<> callback) {
    if (mock_) {
        if (player) {
            StorePlayer(*player);
        }
        Reply(callback);
        return;
    }
    ServiceCall::Send(Family, "save_player", player, On, std::move(callback));
}

// The developer actions are refused off the development server also on the local copy.
void PlayerService::ClearAllBosses(const std::string& playerId, RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("clear_all_bosses")) {
        return;
    }
    if (EditOffline([&](POCO::PlayerModel& player) { player.Bosses.emplace(); }, callback)) {
        return;
    }
    SendText("clear_all_bosses", playerId, std::move(callback));
}

void PlayerService::SetBossExperience(const std::string& playerId, std::int32_t bossId, std::int32_t experience,
                                      RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("set_boss_experience")) {
        return;
    }
    if (EditOffline([&](POCO::PlayerModel& player) {
            if (auto boss = FirstBoss(player, bossId)) {
                boss->Experience = experience;
            }
        }, callback)) {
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

void PlayerService::LinkAccount(const std::string& playerId, POCO::AccountLinkType type, const std::string& id,
                                RequestCallback<> callback) {
    ServiceCall::Send(Family, "link_account", AccountLink(playerId, type, id), On, std::move(callback));
}

void PlayerService::RetrieveFriendsAndRequests(const std::string& playerId,
                                               Answer<POCO::Player::RetrieveFriendsAndRequests> callback,
                                               Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::Player::RetrieveFriendsAndRequests>(Family, "retrieve_friend_and_requests",
                                                                ServiceCall::Text(playerId), On, std::move(callback),
                                                                std::move(customErrorCallback));
}

void PlayerService::RetrieveBossesForHire(const std::string& playerId, std::int32_t bossId,
                                          Answer<POCO::Boss::BossForHireList> callback, Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::Boss::BossForHireList>(Family, "retrieve_bosses_for_hire",
                                                   BossRecord<TO::BossForHire::RetrieveBossesForHireTO>(playerId, bossId),
                                                   On, std::move(callback), std::move(customErrorCallback));
}

void PlayerService::HandleOverloadedItems(const std::string& playerId,
                                          const std::vector<std::int32_t>& soldItemsFromInventoryInstanceIds,
                                          const std::vector<std::int32_t>& itemsToAddInstanceIds,
                                          Answer<POCO::RewardInfo> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Level::HandleOverloadedItemTO>(playerId);
    record->SoldItemsFromInventoryInstanceIds = soldItemsFromInventoryInstanceIds;
    record->ItemsToAddInstanceIds = itemsToAddInstanceIds;
    ServiceCall::Send<POCO::RewardInfo>(Family, "handle_overloaded_items", std::move(record), On, std::move(callback));
}

void PlayerService::BuySoftCurrency(const std::string& playerId, std::int32_t softCurrencyPackId,
                                    RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Currencies::BuySoftCurrencyTO>(playerId);
    record->SoftCurrencyPackId = softCurrencyPackId;
    record->ServerClientHourTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "buy_soft_currency", std::move(record), Off, std::move(callback));
}

void PlayerService::SetRaceSkills(const std::string& /*playerId*/, std::int32_t /*bossId*/, std::int32_t /*firstId*/,
                                  std::int32_t /*secondId*/, std::int32_t /*thirdId*/, RequestCallback<> callback) {
    if (callback && callback.IsValidTarget()) {
        callback();
    }
}

void PlayerService::IncreaseBossRank(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback,
                                     Errors customErrorCallback) {
    ServiceCall::Send(Family, "increase_boss_rank", BossRecord<TO::Bosses::IncreaseBossRankTO>(playerId, bossId), On,
                      std::move(callback), std::move(customErrorCallback));
}

void PlayerService::EquipItem(const std::string& playerId, std::int32_t bossId,
                              const std::shared_ptr<POCO::Item>& newItem, RequestCallback<> callback,
                              Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Equipment::EquipItemTO>(playerId, bossId);
    record->Item = newItem;
    ServiceCall::Send(Family, "equip_item", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::EquipItem(const std::string& playerId, std::int32_t bossId,
                              const std::shared_ptr<POCO::Item>& newItem, const std::shared_ptr<POCO::Item>& oldItem,
                              RequestCallback<> callback, Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Equipment::SwitchedEquipedItemTO>(playerId, bossId);
    record->NewItem = newItem;
    record->OldItem = oldItem;
    ServiceCall::Send(Family, "switch_equiped_item", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::UnequipItem(const std::string& playerId, std::int32_t bossId,
                                const std::shared_ptr<POCO::Item>& item, RequestCallback<> callback,
                                Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Equipment::UnequipItemTO>(playerId, bossId);
    record->Item = item;
    ServiceCall::Send(Family, "unequip_item", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::EquipItemSkin(const std::string& playerId, std::int32_t bossId,
                                  const std::shared_ptr<POCO::Item>& newItem, RequestCallback<> callback,
                                  Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Equipment::EquipItemTO>(playerId, bossId);
    record->Item = newItem;
    ServiceCall::Send(Family, "equip_item_skin", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::EquipItemSkin(const std::string& playerId, std::int32_t bossId,
                                  const std::shared_ptr<POCO::Item>& newItem,
                                  const std::shared_ptr<POCO::Item>& oldItem, RequestCallback<> callback,
                                  Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Equipment::SwitchedEquipedItemTO>(playerId, bossId);
    record->NewItem = newItem;
    record->OldItem = oldItem;
    ServiceCall::Send(Family, "switch_equipped_item_skin", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::UnequipItemSkin(const std::string& playerId, std::int32_t bossId,
                                    const std::shared_ptr<POCO::Item>& item, RequestCallback<> callback,
                                    Errors customErrorCallback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Equipment::UnequipItemTO>(playerId, bossId);
    record->Item = item;
    ServiceCall::Send(Family, "unequip_item_skin", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::CraftItem(const std::string& playerId, const std::shared_ptr<POCO::Item>& item,
                              std::int32_t position, const std::vector<std::shared_ptr<POCO::Mineral>>& mineralsToRemove,
                              Answer<POCO::Item> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Craft::CraftItemTO>(playerId);
    record->Item = item;
    record->ItemPosition = position;
    record->MineralsToDiscount = mineralsToRemove;
    ServiceCall::Send<POCO::Item>(Family, "craft_item", std::move(record), On, std::move(callback),
                                  std::move(customErrorCallback));
}

void PlayerService::SellItemsFromInventory(const std::string& playerId,
                                           const std::vector<std::shared_ptr<POCO::Item>>& items,
                                           std::int32_t totalValue, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            // Each sold item leaves the inventory by its own instance, never another copy of the same
            // catalogue item.
            player.SoftCurrency = Plus(player.SoftCurrency, totalValue);
            if (!player.Inventory) {
                return;
            }
            for (const auto& sold : items) {
                if (!sold) {
                    continue;
                }
                const auto match = std::find_if(player.Inventory->begin(), player.Inventory->end(), [&](const auto& item) {
                    return item && item->InstanceId == sold->InstanceId;
                });
                if (match != player.Inventory->end()) {
                    player.Inventory->erase(match);
                }
            }
        }, callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Inventory::SellItemsFromInventoryTO>(playerId);
    record->Items = items;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "sell_items_from_inventory", std::move(record), On, std::move(callback));
}

void PlayerService::SellItemsFromEquipment(const std::string& playerId, std::int32_t bossId,
                                           const std::vector<std::shared_ptr<POCO::Item>>& items,
                                           RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Inventory::SellItemsFromEquipmentTO>(playerId, bossId);
    record->Items = items;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "sell_items_from_equipment", std::move(record), On, std::move(callback));
}

void PlayerService::SellItemsFromInventoryAndEquipment(
    const std::string& playerId, const std::vector<std::shared_ptr<POCO::Item>>& itemsFromInventory,
    std::int32_t bossId, const std::vector<std::shared_ptr<POCO::Item>>& itemsFromEquipment,
    RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Inventory::SellItemsFromInventoryAndEquipmentTO>(playerId, bossId);
    record->ItemsFromInventory = itemsFromInventory;
    record->ItemsFromEquipment = itemsFromEquipment;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "sell_items_from_inventory_and_equipment", std::move(record), On, std::move(callback));
}

void PlayerService::FillEnergy(const std::string& playerId, std::int32_t bossId,
                               std::int32_t hardCurrencyToDecrement, std::int32_t energyToIncrement,
                               RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.HardCurrency = SpendHardCurrency(player.HardCurrency, hardCurrencyToDecrement);
            ForEachBoss(player, bossId, [&](POCO::BossModel& boss) { boss.CurrentEnergy = Plus(boss.CurrentEnergy, energyToIncrement); });
        }, callback)) {
        return;
    }
    ServiceCall::Send(Family, "fill_energy", BossRecord<TO::Energy::FillEnergyTO>(playerId, bossId), On,
                      std::move(callback));
}

void PlayerService::FillEnergyVideo(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send(Family, "fill_energy", BossRecord<TO::Energy::FillEnergyTO>(playerId, bossId), On,
                      std::move(callback));
}

void PlayerService::BuyPotion(const std::string& playerId, std::int32_t potionId,
                              std::int32_t potionQuantityToIncrement, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Potions::BuyPotionTO>(playerId);
    record->PotionId = potionId;
    record->PotionQuantityToIncrement = potionQuantityToIncrement;
    record->ServerClientHourTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "buy_potion", std::move(record), On, std::move(callback));
}

void PlayerService::BuyTemporaryBoost(const std::string& playerId, std::int32_t bossId, std::int32_t boostId,
                                      POCO::Boss::BoostType boostType, RequestCallback<> callback) {
    auto record = BossRecord<TO::Potions::BuyTemporaryBoostTO>(playerId, bossId);
    record->BoostId = boostId;
    record->BoostType = boostType;
    ServiceCall::Send(Family, "buy_boost", std::move(record), On, std::move(callback));
}

void PlayerService::BuyBooster(const std::string& playerId, std::int32_t bossId, std::int32_t boosterId,
                               std::int32_t boosterQuantityToIncrement, Answer<POCO::RewardInfo> callback) {
    // Offline a booster gives nothing: the answer is no reward at all, not an empty one.
    if (mock_) {
        Reply(callback, std::shared_ptr<POCO::RewardInfo>());
        return;
    }
    auto record = BossRecord<TO::Booster::BuyBoosterTO>(playerId, bossId);
    record->BoosterId = boosterId;
    record->BoosterQuantityToIncrement = boosterQuantityToIncrement;
    record->ServerClientHourTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send<POCO::RewardInfo>(Family, "buy_booster", std::move(record), On, std::move(callback));
}

void PlayerService::CollectDailyLoginReward(const std::string& playerId, std::int32_t bossId,
                                            Answer<POCO::RewardInfo> callback) {
    if (mock_) {
        // Offline the day's currencies come from the catalogue, without the day's item.
        const auto* game = RequestServices::OfflineGame;
        if (callback && game != nullptr) {
            Reply(callback, game->DailyLoginReward());
        }
        return;
    }
    auto record = BossRecord<TO::DailyLoginReward::CollectDailyLoginRewardTO>(playerId, bossId);
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send<POCO::RewardInfo>(Family, "collect_login_reward", std::move(record), On, std::move(callback));
}

void PlayerService::CollectAchievement(const std::string& playerId, std::int32_t achievementId,
                                       RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Achievements::CollectAchievementTO>(playerId);
    record->AchievementId = achievementId;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "collect_achievement", std::move(record), On, std::move(callback));
}

void PlayerService::DeleteMessage(const std::string& playerId, std::int32_t messageId, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Messages::DeleteMessageTO>(playerId);
    record->MessageId = messageId;
    ServiceCall::Send(Family, "delete_message", std::move(record), On, std::move(callback));
}

void PlayerService::CollectMessage(const std::string& playerId, std::int32_t messageId,
                                   Answer<POCO::RewardInfo> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Messages::CollectMessageTO>(playerId);
    record->MessageId = messageId;
    ServiceCall::Send<POCO::RewardInfo>(Family, "collect_message", std::move(record), On, std::move(callback));
}

void PlayerService::UpdateDailyQuest(const std::string& playerId, std::int32_t questId, RequestCallback<> callback,
                                     Errors callbackError) {
    auto record = PlayerRecord<TO::DailyQuests::UpdateDailyQuestTO>(playerId);
    record->QuestId = questId;
    ServiceCall::Send(Family, "update_daily_quest", std::move(record), On, std::move(callback),
                      std::move(callbackError));
}

void PlayerService::CollectDailyQuest(const std::string& playerId, std::int32_t bossId, std::int32_t questId,
                                      RequestCallback<> callback, Errors callbackError) {
    auto record = BossRecord<TO::DailyQuests::CollectDailyQuestTO>(playerId, bossId);
    record->QuestId = questId;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "collect_daily_quest", std::move(record), On, std::move(callback),
                      std::move(callbackError));
}

void PlayerService::CollectVideoReward(const std::string& playerId, std::int32_t bossId,
                                       Answer<POCO::RewardInfo> callback) {
    ServiceCall::Send<POCO::RewardInfo>(Family, "collect_video_reward",
                                        BossRecord<TO::VideoReward::CollectVideoRewardTO>(playerId, bossId), On,
                                        std::move(callback));
}

void PlayerService::ReduceVideoRewardCooldown(const std::string& playerId, RequestCallback<> callback) {
    SendText("reduce_video_reward_cooldown", playerId, std::move(callback));
}

void PlayerService::SendBossForHireFeedback(const std::string& playerId, std::int32_t bossId,
                                            const std::string& hiredPlayerId, RequestCallback<> callback,
                                            Errors errorCallback) {
    auto record = BossRecord<TO::BossForHire::BossForHireFeedbackTO>(playerId, bossId);
    record->HiredPlayerId = hiredPlayerId;
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "boss_for_hire_feedback", std::move(record), On, std::move(callback),
                      std::move(errorCallback));
}

void PlayerService::CollectBossForHireReward(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Send(Family, "collect_boss_for_hire_reward",
                      PlayerRecord<TO::BossForHire::CollectBossForHireReward>(playerId), On, std::move(callback));
}

void PlayerService::RemoveFriend(const std::string& playerId, const std::vector<std::string>& friendIds,
                                 RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Friends::RemoveFriendTO>(playerId);
    record->FriendsIds = Texts(friendIds);
    ServiceCall::Send(Family, "remove_friend", std::move(record), On, std::move(callback));
}

void PlayerService::SendFriendRequest(const std::string& playerId, const std::string& friendName,
                                      Answer<POCO::PlayerModel> callback, Errors errorCallback) {
    auto record = PlayerRecord<TO::Friends::SendFriendRequestTO>(playerId);
    record->FriendName = friendName;
    ServiceCall::Send<POCO::PlayerModel>(Family, "send_friend_request", std::move(record), On, std::move(callback),
                                         std::move(errorCallback));
}

void PlayerService::AcceptFriendRequest(const std::string& playerId, const std::string& friendId,
                                        RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Friends::AcceptFriendRequestTO>(playerId);
    record->FriendId = friendId;
    ServiceCall::Send(Family, "accept_friend_request", std::move(record), On, std::move(callback));
}

void PlayerService::RefuseFriendRequest(const std::string& playerId, const std::string& friendId,
                                        RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Friends::RefuseFriendRequestTO>(playerId);
    record->FriendId = friendId;
    ServiceCall::Send(Family, "refuse_friend_request", std::move(record), On, std::move(callback));
}

void PlayerService::AddFacebookFriends(const std::string& playerId, const std::vector<std::string>& facebookIds,
                                       Answer<POCO::PlayerModelList> callback, bool autoHandleLoading) {
    auto record = PlayerRecord<TO::Friends::AddFacebookFriendsTO>(playerId);
    record->FacebookIds = Texts(facebookIds);
    ServiceCall::Send<POCO::PlayerModelList>(Family, "add_facebook_friends", std::move(record), autoHandleLoading,
                                             std::move(callback));
}

void PlayerService::UpdateLanguage(const std::string& playerId, const std::string& language,
                                   RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Language::UpdateLanguageTO>(playerId);
    record->Language = language;
    ServiceCall::Send(Family, "update_language", std::move(record), On, std::move(callback));
}

void PlayerService::UpdateOneSignalPlayerId(const std::string& playerId, const std::string& newOneSignalPlayerId,
                                            RequestCallback<> callback, Errors errorCallback) {
    auto record = PlayerRecord<TO::OneSignal::UpdateOneSignalPlayerIdTO>(playerId);
    record->OneSignalPlayerId = newOneSignalPlayerId;
    ServiceCall::Send(Family, "update_one_signal_player_id", std::move(record), On, std::move(callback),
                      std::move(errorCallback));
}

void PlayerService::CancelOneSignalNotification(const std::string& playerId,
                                                POCO::OneSignal::OneSignalNotificationType type,
                                                RequestCallback<> callback) {
    auto record = PlayerRecord<TO::OneSignal::CancelPushNotificationTO>(playerId);
    record->Type = type;
    ServiceCall::Send(Family, "cancel_push_notification", std::move(record), On, std::move(callback));
}

void PlayerService::SendFeedback(const std::string& playerId, const std::string& message,
                                 RequestCallback<> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<Corvane::Network::TO::Feedback::FeedbackTO>(playerId);
    record->Message = message;
    record->IsReply = false;
    record->DeviceModel = Platform::DeviceInfo::deviceModel();
    record->DeviceName = Platform::DeviceInfo::graphicsDeviceName();
    record->GraphicsDeviceType = Platform::DeviceInfo::graphicsDeviceType();
    record->GraphicsMemorySize = Platform::DeviceInfo::graphicsMemorySize();
    record->MaxTextureSize = Platform::DeviceInfo::maxTextureSize();
    record->OperationSystem = Platform::DeviceInfo::operatingSystem();
    record->SystemMemorySize = Platform::DeviceInfo::systemMemorySize();
    ServiceCall::Send(Family, "feedback", std::move(record), Off, std::move(callback), std::move(customErrorCallback));
}

void PlayerService::GenerateDeviceCode(const std::string& deviceId, Answer<POCO::AccountLinkDeviceCode> callback) {
    ServiceCall::Send<POCO::AccountLinkDeviceCode>(Family, "generate_device_code", ServiceCall::Text(deviceId), On,
                                                   std::move(callback));
}

void PlayerService::RetrieveAccountPlayer(const std::string& playerId, POCO::AccountLinkType type,
                                          const std::string& id, Answer<POCO::PlayerModel> callback,
                                          Errors customErrorCallback) {
    ServiceCall::Send<POCO::PlayerModel>(Family, "retrieve_account_player", AccountLink(playerId, type, id), On,
                                         std::move(callback), std::move(customErrorCallback));
}

void PlayerService::TransferAccount(const std::string& playerId, POCO::AccountLinkType type, const std::string& id,
                                    RequestCallback<> callback) {
    ServiceCall::Send(Family, "transfer_account", AccountLink(playerId, type, id), On, std::move(callback));
}

void PlayerService::Delete(const std::string& playerId, RequestCallback<> callback) {
    if (mock_) {
        Corvane::Network::Service::PlayerMockStore::Remove();
        Reply(callback);
        return;
    }
    SendText("delete", playerId, std::move(callback));
}

void PlayerService::DeleteByUniqueDeviceId(const std::string& UDID, RequestCallback<> callback) {
    if (mock_) {
        Corvane::Network::Service::PlayerMockStore::Remove();
        Reply(callback);
        return;
    }
    SendText("delete", UDID, std::move(callback));
}

void PlayerService::RefillLuckyCharm(const std::string& playerId, std::int32_t bossId,
                                     POCO::VIP::LuckyCharmRefillMode mode, RequestCallback<> callback) {
    auto record = BossRecord<TO::VIP::RefillLuckyCharmTO>(playerId, bossId);
    record->Mode = mode;
    ServiceCall::Send(Family, "refill_lucky_charm", std::move(record), On, std::move(callback));
}

void PlayerService::VipRecurrentRewardsByPlayerId(const std::string& playerId,
                                                  Answer<POCO::VIP::VipRecurrentRewardBundle> callback) {
    ServiceCall::Send<POCO::VIP::VipRecurrentRewardBundle>(Family, "vip_recurrent_rewards",
                                                           ServiceCall::Text(playerId), On, std::move(callback));
}

void PlayerService::BuyShopEvent(const std::string& playerId, std::int32_t itemId, Answer<POCO::RewardInfo> callback,
                                 Errors customErrorCallback) {
    auto record = PlayerRecord<TO::ShopEvent::ShopEventTO>(playerId);
    record->ItemId = itemId;
    ServiceCall::Send<POCO::RewardInfo>(Family, "buy_shop_event", std::move(record), On, std::move(callback),
                                        std::move(customErrorCallback));
}

void PlayerService::BuyTickets(const std::string& playerId, std::int32_t ticketPackId, RequestCallback<> callback,
                               Errors customErrorCallback) {
    auto record = PlayerRecord<TO::ShopEvent::BuyTicketTO>(playerId);
    record->TicketPackId = ticketPackId;
    ServiceCall::Send(Family, "buy_tickets", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::EndGameQuickPlay(const std::string& playerId, bool win,
                                     Answer<POCO::Multiplayer::EndGameResult> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::GameResultTO>(playerId);
    record->Win = win;
    ServiceCall::Send<POCO::Multiplayer::EndGameResult>(MultiplayerFamily, "end_game_quick_play", std::move(record),
                                                        Off, std::move(callback), std::move(customErrorCallback));
}

void PlayerService::EndGameChampionship(const std::string& playerId, bool win,
                                        Answer<POCO::Multiplayer::EndGameChampionshipResult> callback,
                                        Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::GameResultTO>(playerId);
    record->Win = win;
    ServiceCall::Send<POCO::Multiplayer::EndGameChampionshipResult>(MultiplayerFamily, "end_game_championship",
                                                                    std::move(record), Off, std::move(callback),
                                                                    std::move(customErrorCallback));
}

void PlayerService::StartChestOpening(const std::string& playerId, std::int32_t chestSlotIndex,
                                      RequestCallback<> callback, Errors customErrorCallback) {
    ServiceCall::Send(MultiplayerFamily, "start_chest_opening",
                      TimedChest<TO::Multiplayer::TimedChestTO>(playerId, chestSlotIndex), Off, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::CollectChest(const std::string& playerId, std::int32_t chestSlotIndex,
                                 Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback) {
    ServiceCall::Send<POCO::Multiplayer::ChestContent>(
        MultiplayerFamily, "collect_chest", TimedChest<TO::Multiplayer::TimedChestTO>(playerId, chestSlotIndex), Off,
        std::move(callback), std::move(customErrorCallback));
}

void PlayerService::CollectChestWithHardCurrency(const std::string& playerId, std::int32_t chestSlotIndex,
                                                 Answer<POCO::Multiplayer::ChestContent> callback,
                                                 Errors customErrorCallback) {
    ServiceCall::Send<POCO::Multiplayer::ChestContent>(
        MultiplayerFamily, "collect_chest_with_hard_currency",
        TimedChest<TO::Multiplayer::TimedChestTO>(playerId, chestSlotIndex), Off, std::move(callback),
        std::move(customErrorCallback));
}

void PlayerService::ProcessCachedActions(const std::string& playerId,
                                         const std::vector<std::shared_ptr<POCO::Multiplayer::CachedAction>>& actions,
                                         RequestCallback<> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::CachedActionsTO>(playerId);
    record->Actions = actions;
    ServiceCall::Send(MultiplayerFamily, "process_cached_actions", std::move(record), Off, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::BuyCage(const std::string& playerId, std::int32_t cageId,
                            Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::BuyCageTO>(playerId);
    record->CageId = cageId;
    ServiceCall::Send<POCO::Multiplayer::ChestContent>(MultiplayerFamily, "buy_cage", std::move(record), Off,
                                                       std::move(callback), std::move(customErrorCallback));
}

void PlayerService::SkipQuickPlay(const std::string& playerId, Answer<POCO::Multiplayer::Opponent> callback,
                                  Errors customErrorCallback) {
    ServiceCall::Send<POCO::Multiplayer::Opponent>(MultiplayerFamily, "skip_quick_play",
                                                   PlayerRecord<TO::Multiplayer::StartGameTO>(playerId), Off,
                                                   std::move(callback), std::move(customErrorCallback));
}

void PlayerService::GetQuickPlayOpponent(const std::string& playerId,
                                         Answer<POCO::Multiplayer::OpponentList> callback,
                                         Errors customErrorCallback) {
    ServiceCall::Send<POCO::Multiplayer::OpponentList>(MultiplayerFamily, "get_quick_play_opponent",
                                                       PlayerRecord<TO::Multiplayer::StartGameTO>(playerId), Off,
                                                       std::move(callback), std::move(customErrorCallback));
}

void PlayerService::GetChampionshipOpponent(const std::string& playerId, Answer<POCO::Multiplayer::Opponent> callback,
                                            Errors customErrorCallback) {
    ServiceCall::Send<POCO::Multiplayer::Opponent>(MultiplayerFamily, "get_championship_opponent",
                                                   PlayerRecord<TO::Multiplayer::StartGameTO>(playerId), Off,
                                                   std::move(callback), std::move(customErrorCallback));
}

void PlayerService::ReduceVideoRewardCooldownMultiplayer(const std::string& playerId, RequestCallback<> callback) {
    SendMultiplayerText("reduce_video_reward_cooldown", playerId, std::move(callback));
}

void PlayerService::FinishMultiplayerTutorial(const std::string& playerId, POCO::Multiplayer::Tutorial tutorial,
                                              RequestCallback<> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::TutorialTO>(playerId);
    record->Tutorial = tutorial;
    ServiceCall::Send(MultiplayerFamily, "finish_tutorial", std::move(record), On, std::move(callback),
                      std::move(customErrorCallback));
}

void PlayerService::FreeDailyCage(const std::string& playerId, Answer<POCO::Multiplayer::ChestContent> callback,
                                  Errors customErrorCallback) {
    ServiceCall::Send<POCO::Multiplayer::ChestContent>(MultiplayerFamily, "free_daily_cage",
                                                       ServiceCall::Text(playerId), On, std::move(callback),
                                                       std::move(customErrorCallback));
}

void PlayerService::MultiplayerTutorialChest(const std::string& playerId, POCO::Multiplayer::Tutorial tutorial,
                                             Answer<POCO::Multiplayer::ChestContent> callback,
                                             Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::TutorialTO>(playerId);
    record->Tutorial = tutorial;
    ServiceCall::Send<POCO::Multiplayer::ChestContent>(MultiplayerFamily, "get_tutorial_chest", std::move(record), On,
                                                       std::move(callback), std::move(customErrorCallback));
}

void PlayerService::MultiplayerUpgradeBox(const std::string& playerId, std::int32_t upgradeBoxConfigId,
                                          Answer<POCO::Multiplayer::UpgradeBox> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::UpgradeBoxTO>(playerId);
    record->UpgradeBoxConfigId = upgradeBoxConfigId;
    ServiceCall::Send<POCO::Multiplayer::UpgradeBox>(MultiplayerFamily, "get_upgrade_box", std::move(record), On,
                                                     std::move(callback), std::move(customErrorCallback));
}

void PlayerService::BuySoulStonePack(const std::string& playerId, std::int32_t packId,
                                     Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::CoinsPackTO>(playerId);
    record->PackId = packId;
    ServiceCall::Send<POCO::Multiplayer::ChestContent>(MultiplayerFamily, "buy_coins_pack", std::move(record), On,
                                                       std::move(callback), std::move(customErrorCallback));
}

void PlayerService::BuyMultiplayerCoins(const std::string& playerId, std::int32_t quantity,
                                        Answer<POCO::Multiplayer::BuyCoinsResult> callback,
                                        Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::BuyCoinsTO>(playerId);
    record->Coins = quantity;
    ServiceCall::Send<POCO::Multiplayer::BuyCoinsResult>(MultiplayerFamily, "buy_multiplayer_coins", std::move(record),
                                                         On, std::move(callback), std::move(customErrorCallback));
}

void PlayerService::GiveExclusiveMinion(const std::string& playerId, Answer<POCO::Multiplayer::ChestContent> callback,
                                        Errors customErrorCallback) {
    ServiceCall::Send<POCO::Multiplayer::ChestContent>(MultiplayerFamily, "give_exclusive_minion",
                                                       ServiceCall::Text(playerId), On, std::move(callback),
                                                       std::move(customErrorCallback));
}

void PlayerService::ResetProgression(const std::string& playerId, Answer<POCO::Multiplayer::ResetResult> callback,
                                     Errors customErrorCallback) {
    ServiceCall::Send<POCO::Multiplayer::ResetResult>(MultiplayerFamily, "reset_progression",
                                                      ServiceCall::Text(playerId), On, std::move(callback),
                                                      std::move(customErrorCallback));
}

void PlayerService::FinishClassSkillTutorial(const std::string& playerId, RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send(Family, "finish_class_skill_tutorial",
                      PlayerRecord<TO::Tutorials::FinishClassSkillTutorialTO>(playerId), On, std::move(callback));
}

void PlayerService::FinishInventoryTutorial(const std::string& playerId, std::int32_t bossId,
                                            RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send(Family, "finish_inventory_tutorial",
                      BossRecord<TO::Tutorials::FinishInventoryTutorialTO>(playerId, bossId), On, std::move(callback));
}

void PlayerService::FinishShopTutorial(const std::string& playerId, std::int32_t bossId,
                                       Answer<POCO::RewardInfo> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    ServiceCall::Send<POCO::RewardInfo>(Family, "finish_shop_tutorial",
                                        BossRecord<TO::Tutorials::FinishShopTutorialTO>(playerId, bossId), On,
                                        std::move(callback));
}

void PlayerService::FinishCraftingTutorial(const std::string& playerId, std::int32_t bossId,
                                           RequestCallback<> callback) {
    ServiceCall::Send(Family, "finish_crafting_tutorial",
                      BossRecord<TO::Tutorials::FinishCastingTutorialTO>(playerId, bossId), On, std::move(callback));
}

void PlayerService::FinishRaidTutorial(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    if (EditOffline([&](POCO::PlayerModel& player) {
            player.FinishedRaidTutorial = true;
        }, callback)) {
        return;
    }
    ServiceCall::Send(Family, "finish_raid_tutorial", BossRecord<TO::Tutorials::FinishRaidTutorialTO>(playerId, bossId),
                      On, std::move(callback));
}

void PlayerService::FinishQuestsTutorial(const std::string& playerId, std::int32_t bossId,
                                         RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = BossRecord<TO::Tutorials::FinishQuestTutorialTO>(playerId, bossId);
    record->ServerClientTimeDiff = ServiceCall::ServerClientTimeDiff();
    ServiceCall::Send(Family, "finish_quests_tutorial", std::move(record), On, std::move(callback));
}

void PlayerService::FinishBossForHireTutorial(const std::string& playerId, std::int32_t levelId,
                                              RequestCallback<> callback) {
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Tutorials::FinishBossForHireTutorialTO>(playerId);
    record->LevelId = levelId;
    ServiceCall::Send(Family, "finish_boss_for_hire_tutorial", std::move(record), On, std::move(callback));
}

void PlayerService::SaveBots(const std::vector<std::shared_ptr<POCO::PlayerModel>>& players,
                             RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("save_bots")) {
        return;
    }
    if (AnswerOffline(callback)) {
        return;
    }
    auto record = New<TO::Bots::SaveBotsTO>();
    record->Players = std::make_shared<POCO::PlayerModelList>();
    record->Players->Players = players;
    ServiceCall::Send(Family, "save_bots", std::move(record), On, std::move(callback));
}

void PlayerService::RetrieveBossesForPvp(const std::vector<TO::Hacks::SingleBossForPvpRequest>& bossList,
                                         Answer<POCO::Boss::BossForHireList> callback, Errors customErrorCallback) {
    if (!ServiceCall::DeveloperActionsAllowed("retrieve_bosses_for_pvp")) {
        return;
    }
    auto record = New<TO::Hacks::BossForPvpRequestTO>();
    record->listOfRequest = bossList;
    ServiceCall::Send<POCO::Boss::BossForHireList>(Family, "retrieve_bosses_for_pvp", std::move(record), On,
                                                   std::move(callback), std::move(customErrorCallback));
}

// The hard-currency changes and the progression reset exist only on the local copy: with Mock off
// they do nothing. They are cheats, so the developer tools' gate applies to them as to the others.
void PlayerService::IncrementHardCurrency(const std::string& /*playerId*/, std::int32_t hardCurrencyToAdd,
                                          RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("increment_hard_currency")) {
        return;
    }
    EditOffline([&](POCO::PlayerModel& player) { player.HardCurrency = Plus(player.HardCurrency, hardCurrencyToAdd); },
                callback);
}

void PlayerService::DecrementHardCurrency(const std::string& /*playerId*/, std::int32_t hardCurrencyToRemove,
                                          RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("decrement_hard_currency")) {
        return;
    }
    EditOffline(
        [&](POCO::PlayerModel& player) {
            player.HardCurrency = SpendHardCurrency(player.HardCurrency, hardCurrencyToRemove);
        },
        callback);
}

void PlayerService::ClearPlayerProgression(const std::string& /*playerId*/, RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("clear_player_progression")) {
        return;
    }
    EditOffline([](POCO::PlayerModel& player) { player.Progression.reset(); }, callback);
}

void PlayerService::UseMock(bool use, bool saveToPrefs) {
    mock_ = use;
    if (saveToPrefs) {
        Platform::PlayerPrefs::SetInt(PlayOfflineKey, use ? 1 : 0);
    }
}

std::shared_ptr<POCO::PlayerModel> PlayerService::StoredPlayer() {
    return Corvane::Network::Service::PlayerMockStore::Get();
}

void PlayerService::StorePlayer(const POCO::PlayerModel& player) {
    Corvane::Network::Service::PlayerMockStore::Save(player);
}

bool PlayerService::RaidOffline(const Answer<POCO::RewardInfo>& callback) const {
    if (!mock_) {
        return false;
    }
    const auto* game = RequestServices::OfflineGame;
    if (game != nullptr && game->TutorialRunning()) {
        if (auto reward = game->TutorialRaidReward()) {
            Reply(callback, reward);
        } else {
            RequestHandler::LogError("Error: the tutorial rewards hold no raid reward for the current boss's unit type");
        }
    }
    return true;
}

bool PlayerService::PlayLevelOffline(std::int32_t bossId, const std::int32_t* equipedPotionId,
                                     const RequestCallback<>& callback) {
    return EditOffline(
        [&](POCO::PlayerModel& player) {
            auto boss = FirstBoss(player, bossId);
            if (!boss) {
                return;
            }
            if (equipedPotionId != nullptr) {
                boss->EquipedPotion = *equipedPotionId;
            }
            const auto* game = RequestServices::OfflineGame;
            if (game == nullptr) {
                return;
            }
            boss->CurrentEnergy = Minus(boss->CurrentEnergy, game->CurrentLevelLuckyCharmRate());
            if (const auto now = game->ServerNow()) {
                boss->LastTimeEnergyChanged = *now;
            }
        },
        callback);
}

}  // namespace Assets::Scripts::Service
