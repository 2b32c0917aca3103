/*
 * Turns player operations into server calls: a method packs its arguments into a record or a bare
 * text, picks the matching entry of PlayerActions and hands both to ServiceCall::Run with the
 * callbacks. The state these methods share is mock_, read at the moment of a call, which says
 * whether the local copy in PlayerMockStore stands in for the server. Some methods answer offline
 * themselves, through the stored player, EditOffline or a hook of RequestServices, and return
 * before a request is built. The templates at the top fill the fields many records have in common,
 * so that a method adds what is particular to it.
 */
#include "net/service/PlayerService.h"

#include "net/NetworkConfiguration.h"
#include "net/records/config/UnitTypeText.h"
#include "net/service/PlayerActions.h"
#include "net/service/PlayerMockEdits.h"
#include "net/service/PlayerMockStore.h"
#include "net/service/RequestHandler.h"
#include "net/service/RequestServices.h"
#include "net/service/ServiceCall.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/PlayerPrefs.h"

namespace Assets::Scripts::Service {

using Corvane::Network::Service::PlayerMockStore;
using Corvane::Network::Service::RequestHandler;
using Corvane::Network::Service::RequestServices;
using Corvane::Network::Service::ServiceCall;
using A = PlayerActions;

namespace {

// Fields that a method does not set keep the defaults of T. Several methods below depend on that
// when they borrow a larger record and fill part of it, as DoubleLoot does with LevelCompleteTO.
template <class T>
std::shared_ptr<T> New() {
    return std::make_shared<T>();
}

// For actions whose argument is a lone text, usually an id, and not a record with members.
// Text(playerId) and PlayerRecord<T>(playerId) are different arguments for Run, so a method can't
// be switched from one to the other without the action expecting the new form.
std::shared_ptr<std::string> Text(const std::string& text) { return ServiceCall::Text(text); }

// The device fields both creation requests carry.
template <class T>
void FillDevice(T& record) {
    // T needs the four members filled here; both creation records have them under the same names,
    // which is what lets one template serve two unrelated types.
    record.SystemMemorySize = Platform::DeviceInfo::systemMemorySize();
    record.DeviceModel = Platform::DeviceInfo::deviceModel();
    record.OperationalSystem = Platform::DeviceInfo::operatingSystem();
    // Texts is a hook that may be null. The record then goes out with Language at its default,
    // while the three device fields above are filled regardless, so creation does not depend on
    // the hook being installed.
    if (const auto* texts = RequestServices::Texts) {
        record.Language = texts->CurrentLanguageName();
    }
}

// Records that name only the player.
template <class T>
std::shared_ptr<T> PlayerRecord(const std::string& playerId) {
    // The lowest step of a chain of helpers: BossRecord starts from this record and LevelRecord
    // starts from BossRecord's. A change here therefore reaches the boss and level requests too,
    // not just those that name the player alone.
    auto record = New<T>();
    record->PlayerId = playerId;
    return record;
}

// T needs PlayerId and BossId. The record comes back as a shared pointer that nobody else holds
// yet, so the caller can go on filling it before it moves it into ServiceCall::Run.
template <class T>
std::shared_ptr<T> BossRecord(const std::string& playerId, std::int32_t bossId) {
    auto record = PlayerRecord<T>(playerId);
    record->BossId = bossId;
    return record;
}

// The records of a played level: the player, the boss, the level and the time zone.
template <class T>
std::shared_ptr<T> LevelRecord(const std::string& playerId, std::int32_t bossId, std::int32_t levelId) {
    auto record = BossRecord<T>(playerId, bossId);
    record->LevelId = levelId;
    // The difference is asked for while the record is being built, so it belongs to this call and
    // is not a value kept from an earlier one. Records that spell the member
    // ServerClientHourTimeDiff can't use this template and set it by hand from the same function.
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    return record;
}

// Built from BossRecord and not from LevelRecord, because no time difference is put into a ranking
// record. Mind the parameter order: the level comes first here, as in the two ranking methods,
// whereas LevelRecord takes it last. Both ids are std::int32_t, so swapped arguments would still
// compile.
std::shared_ptr<TO::Ranking::LevelRankingTO> RankingRecord(std::int32_t levelId, const std::string& playerId,
                                                           std::int32_t bossId) {
    auto record = BossRecord<TO::Ranking::LevelRankingTO>(playerId, bossId);
    record->LevelId = levelId;
    return record;
}

// The slot number is passed on unchanged, without an offset: chestSlotIndex 2 is sent as
// ChestSlotId 2. Starting, collecting and paying for a chest all build their record here, so they
// can't disagree about how slots are counted.
template <class T>
std::shared_ptr<T> TimedChest(const std::string& playerId, std::int32_t chestSlotIndex) {
    auto record = PlayerRecord<T>(playerId);
    record->ChestSlotId = chestSlotIndex;
    return record;
}

// Converts string by string into a new vector, which then becomes the wire list. Order and
// duplicates are kept, and an empty input gives a list that is present with no elements: two ids
// "a" and "b" give exactly those two texts in that order.
Wire::List<Wire::Text> Texts(const std::vector<std::string>& texts) {
    return std::vector<Wire::Text>(texts.begin(), texts.end());
}

// The account records of linking, importing and transferring an account.
std::shared_ptr<TO::AccountLink::AccountLinkTO> AccountLink(const std::string& playerId, POCO::AccountLinkType type,
                                                            const std::string& id) {
    auto record = New<TO::AccountLink::AccountLinkTO>();
    record->AccountId = id;
    // Both ids are needed: PlayerId is the player making the call and AccountId is the id within
    // the kind of account named by AccountType. The parameters are both strings, so exchanging
    // them would not be caught by the compiler.
    record->PlayerId = playerId;
    record->AccountType = type;
    // DeviceIdentity is another hook that may be null; UniqueDeviceId then keeps its default and
    // the record is still sent. The device id is read here and not taken from the caller, so the
    // account methods don't have to pass it.
    if (const auto* identity = RequestServices::DeviceIdentity) {
        record->UniqueDeviceId = identity->UniqueDeviceId();
    }
    record->ServerClientHourTimeDiff = ServiceCall::GetServerClientTimeDiff();
    return record;
}

}  // namespace

// Takes the mode from the last UseMock that was saved. A missing preference counts as 0, and a
// stored value other than 1 also means online. Calling this again drops a mode that UseMock set
// without saving.
void PlayerService::Awake() { mock_ = Platform::PlayerPrefs::GetInt(PlayOfflineKey, 0) == 1; }

// The switch takes effect for the next call of a method, since mock_ is read as each call is made.
// A request already handed to ServiceCall::Run was given the value from before.
void PlayerService::UseMock(bool use, bool saveToPrefs) {
    mock_ = use;
    if (saveToPrefs) {
        // Writes the same 1 or 0 that Awake compares against, so the two have to change together.
        // With saveToPrefs false the preference keeps its earlier value: a saved 0 followed by
        // UseMock(true, false) is offline now and online again after the next Awake.
        Platform::PlayerPrefs::SetInt(PlayOfflineKey, use ? 1 : 0);
    }
}

// Creation and account link.

void PlayerService::Create(const std::string& UDID, const std::string& playerName, RequestCallback<> callback,
                           Errors customErrorCallback) {
    auto record = New<TO::CreatePlayer::CreatePlayerTO>();
    record->UDID = UDID;
    record->Name = playerName;
    // Has to come before the call to Run, because the record is moved away there and the local
    // pointer must not be used afterwards. The same order holds for the other methods that fill a
    // record step by step.
    FillDevice(*record);
    ServiceCall::Run(A::Create, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

void PlayerService::CreateByFacebookReferral(const std::string& UDID, const std::string& playerName,
                                             const std::string& facebookId,
                                             const std::string& referralFacebookFriendId, RequestCallback<> callback,
                                             Errors customErrorCallback) {
    auto record = New<TO::CreatePlayer::CreateByFacebookReferralTO>();
    // This record calls the device id UniqueDeviceId where CreatePlayerTO calls it UDID. The
    // argument is the same one, but the differing member names are why FillDevice leaves the id to
    // the two creation methods.
    record->UniqueDeviceId = UDID;
    record->Name = playerName;
    record->FacebookId = facebookId;
    record->ReferralFacebookFriendId = referralFacebookFriendId;
    FillDevice(*record);
    ServiceCall::Run(A::CreateByFacebookReferral, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

// Linking, retrieving the player of an account and transferring an account send the same
// AccountLinkTO. The action alone tells the server which of the three is meant, so the choice of
// entry in PlayerActions matters more than it looks.
void PlayerService::LinkAccount(const std::string& playerId, POCO::AccountLinkType type, const std::string& id,
                                RequestCallback<> callback) {
    ServiceCall::Run(A::LinkAccount, mock_, AccountLink(playerId, type, id), std::move(callback));
}

// Retrieval.

void PlayerService::RetrieveByUniqueDeviceId(const std::string& uniqueDeviceId, Answer<POCO::PlayerModel> callback,
                                             Errors customErrorCallback) {
    // Answers locally and returns before Run. Offline there is one stored player, so
    // uniqueDeviceId plays no part and customErrorCallback is not used.
    if (mock_) {
        auto player = StoredPlayer();
        // The callback gets an empty PlayerModel, not null, when no copy is stored or when the
        // stored text could not be read. A caller can use the pointer without a check but has to
        // look at the contents to tell a new player from a known one.
        Reply(callback, player ? player : std::make_shared<POCO::PlayerModel>());
        return;
    }
    auto record = New<TO::Retrieve::RetrieveByUniqueDeviceIdTO>();
    record->UniqueDeviceId = uniqueDeviceId;
    // The client's version goes with the device id in this request; RetrieveById sends the id
    // alone. The value comes from the shared configuration at the time of the call.
    record->Version = RequestHandler::Configuration().Version;
    ServiceCall::Run(A::RetrieveByUniqueDeviceId, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::RetrieveById(const std::string& id, Answer<POCO::PlayerModel> callback, bool autoHandleLoading) {
    // The id is not compared with the stored player's: offline, an id of some other player also
    // brings back the local copy. As in RetrieveByUniqueDeviceId, a missing copy becomes an empty
    // model and not null.
    if (mock_) {
        auto player = StoredPlayer();
        Reply(callback, player ? player : std::make_shared<POCO::PlayerModel>());
        return;
    }
    // The nullptr holds the place of the error callback so that autoHandleLoading can be given
    // after it. This method has no error callback of its own to pass on.
    ServiceCall::Run(A::RetrieveById, mock_, Text(id), std::move(callback), nullptr, autoHandleLoading);
}

void PlayerService::RetrieveGuildById(const std::string& id, Answer<POCO::Guild::PlayerGuildModel> callback,
                                      bool autoHandleLoading) {
    if (mock_) {
        // The stored player's own membership: none for a player outside every guild, as the server
        // would answer.
        auto player = StoredPlayer();
        // Unlike the player lookups, this one may answer null, either because nothing is stored or
        // because the stored player has no Guild. The test on player is needed before Guild is
        // read, since StoredPlayer returns null when there is no readable copy.
        Reply(callback, player ? player->Guild : std::shared_ptr<POCO::Guild::PlayerGuildModel>());
        return;
    }
    ServiceCall::Run(A::RetrieveGuildById, mock_, Text(id), std::move(callback), nullptr, autoHandleLoading);
}

// Both optional parts go on to Run: the error callback and the loading flag. The two
// friend-request lists below take no flag, so for them Run's own default for loading applies.
void PlayerService::RetrieveFriends(const std::string& playerId, Answer<POCO::PlayerModelList> callback,
                                    Errors customErrorCallback, bool autoHandleLoading) {
    ServiceCall::Run(A::RetrieveFriends, mock_, Text(playerId), std::move(callback), std::move(customErrorCallback),
                     autoHandleLoading);
}

void PlayerService::RetrieveFriendRequestsSent(const std::string& playerId, Answer<POCO::PlayerModelList> callback,
                                               Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveFriendRequestsSent, mock_, Text(playerId), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::RetrieveFriendRequestsReceived(const std::string& playerId,
                                                   Answer<POCO::PlayerModelList> callback,
                                                   Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveFriendRequestsReceived, mock_, Text(playerId), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::RetrieveFriendsAndRequests(const std::string& playerId,
                                               Answer<POCO::Player::RetrieveFriendsAndRequests> callback,
                                               Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveFriendsAndRequests, mock_, Text(playerId), std::move(callback),
                     std::move(customErrorCallback));
}

// The boss is sent along with the player, so the answer is asked for a particular boss and has to
// be requested again when another one is selected. The record is a temporary built inside the
// call, which avoids a local pointer that could be used after the move.
void PlayerService::RetrieveBossesForHire(const std::string& playerId, std::int32_t bossId,
                                          Answer<POCO::Boss::BossForHireList> callback, Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveBossesForHire, mock_,
                     BossRecord<TO::BossForHire::RetrieveBossesForHireTO>(playerId, bossId), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::Inspect(const std::string& playerId, Answer<POCO::PlayerModel> callback,
                            Errors customErrorCallback) {
    ServiceCall::Run(A::Inspect, mock_, Text(playerId), std::move(callback), std::move(customErrorCallback));
}

void PlayerService::RetrieveGuildInvite(const std::string& playerId,
                                        Answer<POCO::Guild::GuildInviteToPlayerModelList> callback,
                                        Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveGuildInvite, mock_, Text(playerId), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::RetrievePlayerRequest(const std::string& playerId,
                                          Answer<POCO::Guild::PlayerRequestToGuildModel> callback,
                                          Errors customErrorCallback) {
    ServiceCall::Run(A::RetrievePlayerRequest, mock_, Text(playerId), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::RetrieveServerStatus(Answer<POCO::Server::ServerStatusModel> callback,
                                         Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveServerStatus, mock_, Text(""), std::move(callback), std::move(customErrorCallback));
}

// The short and the full ranking take the same arguments and send the same kind of record; what
// differs is the action. A field added to RankingRecord therefore shows up in both requests and in
// ClearRankingNotification as well.
void PlayerService::RetrieveLevelRanking(std::int32_t levelId, const std::string& playerId, std::int32_t bossId,
                                         Answer<POCO::Ranking::LevelRankingList> callback,
                                         Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveLevelRanking, mock_, RankingRecord(levelId, playerId, bossId), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::RetrieveFullLevelRanking(std::int32_t levelId, const std::string& playerId, std::int32_t bossId,
                                             Answer<POCO::Ranking::LevelRankingList> callback,
                                             Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveFullLevelRanking, mock_, RankingRecord(levelId, playerId, bossId),
                     std::move(callback), std::move(customErrorCallback));
}

void PlayerService::ClearRankingNotification(const std::string& playerId, std::int32_t bossId,
                                             RequestCallback<> callback, Errors customErrorCallback) {
    // No level is involved here, so 0 fills the place that the shared record has for one. Player
    // "p1" with boss 7 gives PlayerId "p1", BossId 7 and LevelId 0.
    ServiceCall::Run(A::ClearRankingNotification, mock_, RankingRecord(0, playerId, bossId), std::move(callback),
                     std::move(customErrorCallback));
}

// Profile.

void PlayerService::UpdateAvatar(const std::string& playerId, std::int32_t avatarId, RequestCallback<> callback) {
    auto record = PlayerRecord<TO::BasicInformation::UpdateAvatarTO>(playerId);
    record->AvatarId = avatarId;
    ServiceCall::Run(A::UpdateAvatar, mock_, std::move(record), std::move(callback));
}

// facebookId is a Wire::Text and not a std::string as in the other profile methods, and it is
// handed to the record without passing through std::string. Whatever state the wire type can hold
// thus reaches the record as the caller gave it.
void PlayerService::UpdateFacebookId(const std::string& playerId, const Wire::Text& facebookId,
                                     RequestCallback<> callback, Errors customErrorCallback, bool autoHandleLoading) {
    auto record = PlayerRecord<TO::BasicInformation::UpdateFacebookIdTO>(playerId);
    record->FacebookId = facebookId;
    ServiceCall::Run(A::UpdateFacebookId, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback), autoHandleLoading);
}

void PlayerService::UpdateName(const std::string& playerId, const std::string& newName, RequestCallback<> callback) {
    auto record = PlayerRecord<TO::BasicInformation::UpdateNameTO>(playerId);
    record->Name = newName;
    ServiceCall::Run(A::UpdateName, mock_, std::move(record), std::move(callback));
}

void PlayerService::UpdateNickName(const std::string& playerId, const std::string& nickname,
                                   RequestCallback<> callback) {
    auto record = PlayerRecord<TO::BasicInformation::UpdateNicknameTO>(playerId);
    record->Nickname = nickname;
    ServiceCall::Run(A::UpdateNickName, mock_, std::move(record), std::move(callback));
}

// Levels.

void PlayerService::OpenLevel(const std::string& playerId, std::int32_t bossId, std::int32_t luckyCharmSpent,
                              std::int32_t ticketSpent, std::int32_t levelId, std::int32_t equipedPotionId,
                              const std::vector<std::int32_t>& powerups, RequestCallback<> callback) {
    // Has to come before the record is built and sent: a true result means the level was handled
    // on the local copy and nothing may go out. The callback is lent by reference, so it is still
    // whole for the online path when the result is false. The potion is passed as a pointer to
    // this method's own parameter, which lives until the method returns.
    if (PlayLevelOffline(bossId, &equipedPotionId, callback)) {
        return;
    }
    auto record = LevelRecord<TO::Level::OpenLevelTO>(playerId, bossId, levelId);
    record->EquipedPotionId = equipedPotionId;
    record->PowerUps = powerups;
    record->LuckyCharmSpent = luckyCharmSpent;
    record->Tickets = ticketSpent;
    ServiceCall::Run(A::OpenLevel, mock_, std::move(record), std::move(callback));
}

// Offline, a retry and a replay are the same edit of the stored player and both pass null for the
// potion. Null says that the call names no potion at all, which a number such as 0 would not
// express. Online they are separate actions with separate records.
void PlayerService::RetryLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                               RequestCallback<> callback) {
    if (PlayLevelOffline(bossId, nullptr, callback)) {
        return;
    }
    ServiceCall::Run(A::RetryLevel, mock_, LevelRecord<TO::Level::RetryLevelTO>(playerId, bossId, levelId),
                     std::move(callback));
}

void PlayerService::ReplayLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                std::int32_t luckyCharmSpent, RequestCallback<> callback) {
    if (PlayLevelOffline(bossId, nullptr, callback)) {
        return;
    }
    // ticketSpent, potions and power-ups belong to OpenLevel alone; a replay adds just the lucky
    // charms to the common level fields. Offline even these are not looked at, since
    // PlayLevelOffline takes the boss and the callback.
    auto record = LevelRecord<TO::Level::ReplayLevelTO>(playerId, bossId, levelId);
    record->LuckyCharmSpent = luckyCharmSpent;
    ServiceCall::Run(A::ReplayLevel, mock_, std::move(record), std::move(callback));
}

// The goblin count is part of the signature, but it is not put into the record. Its parameter is
// left unnamed so that the body can't use it by accident, and callers still have to supply a value
// to keep the later arguments in their places.
void PlayerService::LevelFailed(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                std::int32_t droppedBoostersQuantity, std::int32_t potionsToDecrement,
                                std::int32_t /*goblinsToDecrement*/, std::int32_t heroesKilled,
                                Answer<POCO::RewardInfo> callback) {
    auto record = LevelRecord<TO::Level::LevelFailedTO>(playerId, bossId, levelId);
    record->DroppedBoostersQuantity = droppedBoostersQuantity;
    record->PotionsToDecrement = potionsToDecrement;
    record->HeroesKilled = heroesKilled;
    ServiceCall::Run(A::LevelFailed, mock_, std::move(record), std::move(callback));
}

// Five of the neighbouring arguments are plain integers of one type, so their order is the thing
// to watch at the call. As in LevelFailed, the goblin count is accepted and not sent. The score
// ends up in a member called LevelScore, the other values in members named like their parameters.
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
    ServiceCall::Run(A::LevelComplete, mock_, std::move(record), std::move(callback), nullptr, autoHandleLoading);
}

void PlayerService::DoubleLoot(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                               std::int32_t droppedBoostersQuantity,
                               const std::vector<std::int32_t>& levelConditionsCompleted,
                               Answer<POCO::RewardInfo> callback) {
    // Borrows the record of LevelComplete and fills part of it. Score, vouchers, potions, heroes,
    // event bonuses and the hired boss's player keep their defaults, so the DoubleLoot action must
    // not be expected to carry them. A new field in LevelCompleteTO has to be considered for both
    // methods.
    auto record = LevelRecord<TO::Level::LevelCompleteTO>(playerId, bossId, levelId);
    record->DroppedBoostersQuantity = droppedBoostersQuantity;
    record->LevelConditionsCompleted = levelConditionsCompleted;
    ServiceCall::Run(A::DoubleLoot, mock_, std::move(record), std::move(callback));
}

void PlayerService::QuitLevel(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                              RequestCallback<> callback) {
    ServiceCall::Run(A::QuitLevel, mock_, LevelRecord<TO::Level::QuitLevelTO>(playerId, bossId, levelId),
                     std::move(callback));
}

// The result comes through an Answer with a RewardInfo, so one request covers the entire batch: a
// raidQuantity of 3 is sent once with RaidQuantity 3, not as three requests.
void PlayerService::Raid(const std::string& playerId, std::int32_t bossId, std::int32_t luckyCharmSpent,
                         std::int32_t levelId, std::int32_t raidQuantity, Answer<POCO::RewardInfo> callback,
                         Errors customErrorCallback) {
    // The offline check comes first, so that with mock_ on neither the record nor the time
    // difference is prepared. RaidOffline does not look at the level, the quantity or the charms;
    // they matter online.
    if (RaidOffline(callback)) {
        return;
    }
    auto record = LevelRecord<TO::Raid::RaidTO>(playerId, bossId, levelId);
    record->RaidQuantity = raidQuantity;
    record->LuckyCharmSpent = luckyCharmSpent;
    ServiceCall::Run(A::Raid, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

void PlayerService::DoubleLootRaid(const std::string& playerId, std::int32_t bossId, std::int32_t levelId,
                                   std::int32_t raidQuantity, Answer<POCO::RewardInfo> callback,
                                   Errors customErrorCallback) {
    if (RaidOffline(callback)) {
        return;
    }
    // Same record type as Raid, without LuckyCharmSpent, which keeps its default. The action is
    // what separates doubling the loot from the raid itself.
    auto record = LevelRecord<TO::Raid::RaidTO>(playerId, bossId, levelId);
    record->RaidQuantity = raidQuantity;
    ServiceCall::Run(A::DoubleLootRaid, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::HandleOverloadedItems(const std::string& playerId,
                                          const std::vector<std::int32_t>& soldItemsFromInventoryInstanceIds,
                                          const std::vector<std::int32_t>& itemsToAddInstanceIds,
                                          Answer<POCO::RewardInfo> callback) {
    // The two id lists mean opposite things, one for items sold and one for items added, and have
    // the same type. They are sent as given, with no check for an id that occurs in both or for
    // empty lists.
    auto record = PlayerRecord<TO::Level::HandleOverloadedItemTO>(playerId);
    record->SoldItemsFromInventoryInstanceIds = soldItemsFromInventoryInstanceIds;
    record->ItemsToAddInstanceIds = itemsToAddInstanceIds;
    ServiceCall::Run(A::HandleOverloadedItems, mock_, std::move(record), std::move(callback));
}

// Currencies, bosses and skills.

void PlayerService::BuySoftCurrency(const std::string& playerId, std::int32_t softCurrencyPackId,
                                    RequestCallback<> callback) {
    // Keeps the shorter signature for callers without an error callback and leaves the work to the
    // overload below. A change to the request belongs there, so that the two can't drift apart.
    BuySoftCurrency(playerId, softCurrencyPackId, std::move(callback), nullptr);
}

void PlayerService::BuySoftCurrency(const std::string& playerId, std::int32_t softCurrencyPackId,
                                    RequestCallback<> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Currencies::BuySoftCurrencyTO>(playerId);
    record->SoftCurrencyPackId = softCurrencyPackId;
    // This record uses the longer member name for the time difference, as BuyPotionTO,
    // BuyBoosterTO and AccountLinkTO do. The value comes from the same function that fills
    // ServerClientTimeDiff elsewhere.
    record->ServerClientHourTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::BuySoftCurrency, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

// The hard-currency changes and the progression reset exist only on the local copy: with Mock off
// they do nothing. They are cheats, so the developer tools' gate applies to them as to the others.
void PlayerService::IncrementHardCurrency(const std::string& /*playerId*/, std::int32_t hardCurrencyToAdd,
                                          RequestCallback<> callback) {
    // The gate is asked before the edit, because once EditOffline has run the stored player is
    // already changed. When it refuses, the method returns without calling the callback, so a
    // caller can't take the callback for granted.
    if (!ServiceCall::DeveloperActionsAllowed("increment_hard_currency")) {
        return;
    }
    // The result of EditOffline is dropped on purpose of the flow: there is no server action to
    // fall back on, unlike in SellItemsFromInventory. The lambda holds hardCurrencyToAdd by
    // reference, which requires that it is run before this method returns.
    EditOffline([&](POCO::PlayerModel& player) { PlayerMockEdits::IncrementHardCurrency(player, hardCurrencyToAdd); },
                callback);
}

void PlayerService::DecrementHardCurrency(const std::string& /*playerId*/, std::int32_t hardCurrencyToRemove,
                                          RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("decrement_hard_currency")) {
        return;
    }
    EditOffline(
        [&](POCO::PlayerModel& player) { PlayerMockEdits::DecrementHardCurrency(player, hardCurrencyToRemove); },
        callback);
}

// Changes the local copy through PlayerMockEdits and has no entry in PlayerActions. It is a
// different thing from ResetProgression, which goes through ServiceCall::Run and answers with a
// ResetResult.
void PlayerService::ClearPlayerProgression(const std::string& /*playerId*/, RequestCallback<> callback) {
    if (!ServiceCall::DeveloperActionsAllowed("clear_player_progression")) {
        return;
    }
    EditOffline([](POCO::PlayerModel& player) { PlayerMockEdits::ClearPlayerProgression(player); }, callback);
}

void PlayerService::BuyBossSlot(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::BuyBossSlot, mock_, Text(playerId), std::move(callback));
}

void PlayerService::AddBoss(const std::string& playerId, const std::string& bossName, const POCO::UnitType& type,
                            Answer<POCO::BossModel> callback, Errors customErrorCallback) {
    // Builds a minimal boss, with name and unit type, for callers that have no model at hand.
    // Online it makes no difference, as the overload below sends the name and type and not the
    // model; offline this object is what gets added and answered.
    auto boss = std::make_shared<POCO::BossModel>();
    boss->Name = bossName;
    // The model keeps the unit type as text, whereas the request carries it as a UnitType object.
    // That is why the type is formatted here and passed on in its original form too.
    boss->UnitType = POCO::UnitTypeText::Format(type);
    AddBoss(playerId, bossName, type, boss, std::move(callback), std::move(customErrorCallback));
}

void PlayerService::AddBoss(const std::string& playerId, const std::string& bossName, const POCO::UnitType& type,
                            const std::shared_ptr<POCO::BossModel>& bossModel, Answer<POCO::BossModel> callback,
                            Errors customErrorCallback) {
    if (mock_) {
        // Offline the model decides what is added: bossName and type are not read on this path. A
        // caller that passes its own model must therefore have set its name and unit type to match
        // the other arguments. EditStored is used and not EditOffline because the answer has to
        // carry the boss.
        EditStored([&](POCO::PlayerModel& player) { PlayerMockEdits::AddBoss(player, bossModel); });
        // The callback receives the very object that was given to the edit, after the edit has
        // run, so a change the edit makes to that object is visible to the caller. The player has
        // to be edited first for this reason.
        Reply(callback, bossModel);
        return;
    }
    auto record = PlayerRecord<TO::Bosses::AddBossTO>(playerId);
    // Makes a copy of the caller's type for the record, which holds it by shared pointer. The
    // record may outlive this call, and a pointer to the caller's reference could be left
    // dangling.
    record->UnitType = std::make_shared<POCO::UnitType>(type);
    record->BossName = bossName;
    ServiceCall::Run(A::AddBoss, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

void PlayerService::RemoveBoss(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    ServiceCall::Run(A::RemoveBoss, mock_, BossRecord<TO::Bosses::RemoveBossTO>(playerId, bossId),
                     std::move(callback));
}

void PlayerService::RenameBoss(const std::string& playerId, std::int32_t bossId, const std::string& newName,
                               RequestCallback<> callback, Errors customErrorCallback) {
    auto record = BossRecord<TO::Bosses::RenameBossTO>(playerId, bossId);
    record->NewName = newName;
    ServiceCall::Run(A::RenameBoss, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

void PlayerService::UnlockPassiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                       RequestCallback<> callback) {
    // Unlocking and upgrading a passive skill share PassiveSkillTO and differ in the action. The
    // record has no marker of its own for the step, so using the wrong entry would compile and ask
    // for the other operation.
    auto record = BossRecord<TO::Skills::PassiveSkillTO>(playerId, bossId);
    record->PassiveSkillId = skillId;
    ServiceCall::Run(A::UnlockPassiveSkill, mock_, std::move(record), std::move(callback));
}

void PlayerService::UpgradePassiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                        RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::PassiveSkillTO>(playerId, bossId);
    record->PassiveSkillId = skillId;
    ServiceCall::Run(A::UpgradePassiveSkill, mock_, std::move(record), std::move(callback));
}

void PlayerService::UnlockActiveSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                      RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::ActiveSkillTO>(playerId, bossId);
    record->ActiveSkillId = skillId;
    ServiceCall::Run(A::UnlockActiveSkill, mock_, std::move(record), std::move(callback));
}

void PlayerService::SwitchUnlockedActiveSkill(const std::string& playerId, std::int32_t bossId,
                                              std::int32_t newSkillId, std::int32_t oldSkillId,
                                              RequestCallback<> callback) {
    // The parameters come as new, then old, while the record is filled as old, then new. Both are
    // std::int32_t: for a change from skill 4 to skill 9 the caller passes 9, 4 and the record
    // ends with OldActiveSkillId 4 and NewActiveSkillId 9.
    auto record = BossRecord<TO::Skills::SwitchUnlockedActiveSkillsTO>(playerId, bossId);
    record->OldActiveSkillId = oldSkillId;
    record->NewActiveSkillId = newSkillId;
    ServiceCall::Run(A::SwitchUnlockedActiveSkill, mock_, std::move(record), std::move(callback));
}

void PlayerService::UnlockGuildSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                     RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::UnlockGuildSkillTO>(playerId, bossId);
    record->SkillId = skillId;
    ServiceCall::Run(A::UnlockGuildSkill, mock_, std::move(record), std::move(callback));
}

// Answers at once in both modes, sends no request and leaves the stored player as it is. The
// parameters are unnamed because nothing reads them. Methods that do send race skills are
// EquipRaceSkill and SwitchEquipedRaceSkills.
void PlayerService::SetRaceSkills(const std::string& /*playerId*/, std::int32_t /*bossId*/, std::int32_t /*firstId*/,
                                  std::int32_t /*secondId*/, std::int32_t /*thirdId*/, RequestCallback<> callback) {
    Reply(callback);
}

void PlayerService::EquipRaceSkill(const std::string& playerId, std::int32_t bossId, std::int32_t skillId,
                                   std::int32_t skillPosition, RequestCallback<> callback) {
    auto record = BossRecord<TO::Skills::EquipRaceSkillTO>(playerId, bossId);
    record->RaceSkillId = skillId;
    record->RaceSkillPosition = skillPosition;
    ServiceCall::Run(A::EquipRaceSkill, mock_, std::move(record), std::move(callback));
}

void PlayerService::SwitchEquipedRaceSkills(const std::string& playerId, std::int32_t bossId,
                                            std::int32_t firstSkillId, std::int32_t firstSkillPosition,
                                            std::int32_t secondSkillId, std::int32_t secondSkillPosition,
                                            RequestCallback<> callback) {
    // Sends two pairs of skill and position, and each id has to stay with its own position. With
    // skill 3 at position 0 and skill 8 at position 1, the arguments run 3, 0, 8, 1; this method
    // passes them on as they are and does no exchanging itself.
    auto record = BossRecord<TO::Skills::SwitchEquipedRaceSkillsTO>(playerId, bossId);
    record->FirstSkillId = firstSkillId;
    record->FirstSkillPosition = firstSkillPosition;
    record->SecondSkillId = secondSkillId;
    record->SecondSkillPosition = secondSkillPosition;
    ServiceCall::Run(A::SwitchEquipedRaceSkills, mock_, std::move(record), std::move(callback));
}

void PlayerService::ResetSkills(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    ServiceCall::Run(A::ResetSkills, mock_, BossRecord<TO::Skills::ResetSkillsTO>(playerId, bossId),
                     std::move(callback));
}

void PlayerService::IncreaseBossRank(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback,
                                     Errors customErrorCallback) {
    ServiceCall::Run(A::IncreaseBossRank, mock_, BossRecord<TO::Bosses::IncreaseBossRankTO>(playerId, bossId),
                     std::move(callback), std::move(customErrorCallback));
}

// Equipment and inventory.

void PlayerService::EquipItem(const std::string& playerId, std::int32_t bossId,
                              const std::shared_ptr<POCO::Item>& newItem, RequestCallback<> callback,
                              Errors customErrorCallback) {
    auto record = BossRecord<TO::Equipment::EquipItemTO>(playerId, bossId);
    record->Item = newItem;
    ServiceCall::Run(A::EquipItem, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

// The overload decides the action, not the value of oldItem: a null oldItem still goes out as
// SwitchEquipedItem. A caller with nothing to take off should use the overload with one item,
// which sends EquipItem.
void PlayerService::EquipItem(const std::string& playerId, std::int32_t bossId,
                              const std::shared_ptr<POCO::Item>& newItem, const std::shared_ptr<POCO::Item>& oldItem,
                              RequestCallback<> callback, Errors customErrorCallback) {
    auto record = BossRecord<TO::Equipment::SwitchedEquipedItemTO>(playerId, bossId);
    // The argument order is new item first, old item second, and both have the same type. Swapping
    // them would ask for the item that is already worn, without an error from the compiler.
    record->NewItem = newItem;
    record->OldItem = oldItem;
    ServiceCall::Run(A::SwitchEquipedItem, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::UnequipItem(const std::string& playerId, std::int32_t bossId,
                                const std::shared_ptr<POCO::Item>& item, RequestCallback<> callback,
                                Errors customErrorCallback) {
    auto record = BossRecord<TO::Equipment::UnequipItemTO>(playerId, bossId);
    record->Item = item;
    ServiceCall::Run(A::UnequipItem, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

// The skin methods reuse the equipment records: EquipItemTO, SwitchedEquipedItemTO and
// UnequipItemTO serve both families. The action tells a skin from an item, so a field meant just
// for skins would also appear in the item requests.
void PlayerService::EquipItemSkin(const std::string& playerId, std::int32_t bossId,
                                  const std::shared_ptr<POCO::Item>& newItem, RequestCallback<> callback,
                                  Errors customErrorCallback) {
    auto record = BossRecord<TO::Equipment::EquipItemTO>(playerId, bossId);
    record->Item = newItem;
    ServiceCall::Run(A::EquipItemSkin, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::EquipItemSkin(const std::string& playerId, std::int32_t bossId,
                                  const std::shared_ptr<POCO::Item>& newItem,
                                  const std::shared_ptr<POCO::Item>& oldItem, RequestCallback<> callback,
                                  Errors customErrorCallback) {
    // Follows the item version of the switch line by line, down to the record type. The one thing
    // that separates them is the action, spelled SwitchEquippedItemSkin here and SwitchEquipedItem
    // there; both spellings have to match PlayerActions.
    auto record = BossRecord<TO::Equipment::SwitchedEquipedItemTO>(playerId, bossId);
    record->NewItem = newItem;
    record->OldItem = oldItem;
    ServiceCall::Run(A::SwitchEquippedItemSkin, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::UnequipItemSkin(const std::string& playerId, std::int32_t bossId,
                                    const std::shared_ptr<POCO::Item>& item, RequestCallback<> callback,
                                    Errors customErrorCallback) {
    auto record = BossRecord<TO::Equipment::UnequipItemTO>(playerId, bossId);
    record->Item = item;
    ServiceCall::Run(A::UnequipItemSkin, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::CraftItem(const std::string& playerId, const std::shared_ptr<POCO::Item>& item,
                              std::int32_t position, const std::vector<std::shared_ptr<POCO::Mineral>>& mineralsToRemove,
                              Answer<POCO::Item> callback, Errors customErrorCallback) {
    // No boss is named: the crafted item is asked for the player with a position, and the finished
    // item comes back in the answer. The minerals to take away are listed by the caller, and this
    // method does not check them against the item.
    auto record = PlayerRecord<TO::Craft::CraftItemTO>(playerId);
    record->Item = item;
    record->ItemPosition = position;
    record->MineralsToDiscount = mineralsToRemove;
    ServiceCall::Run(A::CraftItem, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

void PlayerService::UpgradeInventory(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::UpgradeInventory, mock_, Text(playerId), std::move(callback));
}

// totalValue is used offline alone. The request carries the items without a total, so online the
// amount the caller worked out has no influence on what is sent.
void PlayerService::SellItemsFromInventory(const std::string& playerId,
                                           const std::vector<std::shared_ptr<POCO::Item>>& items,
                                           std::int32_t totalValue, RequestCallback<> callback) {
    // A true result means the sale was made on the local copy and the method must stop here; false
    // leaves the callback unused for the request below. The lambda refers to items and totalValue
    // by reference, so it may not be kept beyond this call.
    if (EditOffline([&](POCO::PlayerModel& player) { PlayerMockEdits::SellItemsFromInventory(player, items, totalValue); },
                    callback)) {
        return;
    }
    auto record = PlayerRecord<TO::Inventory::SellItemsFromInventoryTO>(playerId);
    record->Items = items;
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::SellItemsFromInventory, mock_, std::move(record), std::move(callback));
}

void PlayerService::SellItemsFromEquipment(const std::string& playerId, std::int32_t bossId,
                                           const std::vector<std::shared_ptr<POCO::Item>>& items,
                                           RequestCallback<> callback) {
    // Has no local edit as the inventory sale has: with mock_ on, the call still goes through Run,
    // which gets the flag and deals with it according to the action. The time difference is sent
    // as in the other sales.
    auto record = BossRecord<TO::Inventory::SellItemsFromEquipmentTO>(playerId, bossId);
    record->Items = items;
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::SellItemsFromEquipment, mock_, std::move(record), std::move(callback));
}

void PlayerService::SellItemsFromInventoryAndEquipment(
    const std::string& playerId, const std::vector<std::shared_ptr<POCO::Item>>& itemsFromInventory,
    std::int32_t bossId, const std::vector<std::shared_ptr<POCO::Item>>& itemsFromEquipment,
    RequestCallback<> callback) {
    // One request covers both sources, so the two lists are kept apart in the record and not
    // joined. The boss belongs to the equipment list; the inventory list needs the player alone.
    auto record = BossRecord<TO::Inventory::SellItemsFromInventoryAndEquipmentTO>(playerId, bossId);
    record->ItemsFromInventory = itemsFromInventory;
    record->ItemsFromEquipment = itemsFromEquipment;
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::SellItemsFromInventoryAndEquipment, mock_, std::move(record), std::move(callback));
}

// Energy, potions, boosts and boosters.

void PlayerService::FillEnergy(const std::string& playerId, std::int32_t bossId,
                               std::int32_t hardCurrencyToDecrement, std::int32_t energyToIncrement,
                               RequestCallback<> callback) {
    // Offline the caller's price and energy amount are applied to the stored player. They are not
    // part of the request: online just the player and the boss are sent, so changing these two
    // arguments has no effect there.
    if (EditOffline(
            [&](POCO::PlayerModel& player) {
                PlayerMockEdits::FillEnergy(player, bossId, hardCurrencyToDecrement, energyToIncrement);
            },
            callback)) {
        return;
    }
    ServiceCall::Run(A::FillEnergy, mock_, BossRecord<TO::Energy::FillEnergyTO>(playerId, bossId), std::move(callback));
}

// Sends the same FillEnergyTO as FillEnergy with a different action, which is how a refill by
// video is told apart from a paid one. It has no offline edit of its own and leaves mock_ to Run.
void PlayerService::FillEnergyVideo(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    ServiceCall::Run(A::FillEnergyVideo, mock_, BossRecord<TO::Energy::FillEnergyTO>(playerId, bossId),
                     std::move(callback));
}

void PlayerService::BuyPotion(const std::string& playerId, std::int32_t potionId,
                              std::int32_t potionQuantityToIncrement, RequestCallback<> callback, std::int32_t softPrice,
                              std::int32_t hardPrice) {
    // Unlike FillEnergy, this request does carry both prices. The callback comes before the prices
    // in the signature, and softPrice goes to SoftCurrencyToDecrement and hardPrice to
    // HardCurrencyToDecrement; both are sent, including one that is 0.
    auto record = PlayerRecord<TO::Potions::BuyPotionTO>(playerId);
    record->PotionId = potionId;
    record->PotionQuantityToIncrement = potionQuantityToIncrement;
    record->SoftCurrencyToDecrement = softPrice;
    record->HardCurrencyToDecrement = hardPrice;
    record->ServerClientHourTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::BuyPotion, mock_, std::move(record), std::move(callback));
}

void PlayerService::BuyTemporaryBoost(const std::string& playerId, std::int32_t bossId, std::int32_t boostId,
                                      POCO::Boss::BoostType boostType, RequestCallback<> callback) {
    // The boost is named by an id together with a type, so both have to describe the same boost.
    // No price and no time difference go with it, in contrast to BuyPotion.
    auto record = BossRecord<TO::Potions::BuyTemporaryBoostTO>(playerId, bossId);
    record->BoostId = boostId;
    record->BoostType = boostType;
    ServiceCall::Run(A::BuyTemporaryBoost, mock_, std::move(record), std::move(callback));
}

void PlayerService::BuyBooster(const std::string& playerId, std::int32_t bossId, std::int32_t boosterId,
                               std::int32_t boosterQuantityToIncrement, Answer<POCO::RewardInfo> callback,
                               RequestCallback<BusinessErrors> errorCallback) {
    // Offline a booster gives nothing: the answer is no reward at all, not an empty one.
    if (mock_) {
        // The typed empty pointer is what the callback receives, so a listener has to test it
        // before reading a reward. The error callback is not called, because offline this counts
        // as an answer and not as a failure.
        Reply(callback, std::shared_ptr<POCO::RewardInfo>());
        return;
    }
    auto record = BossRecord<TO::Booster::BuyBoosterTO>(playerId, bossId);
    record->BoosterId = boosterId;
    record->BoosterQuantityToIncrement = boosterQuantityToIncrement;
    record->ServerClientHourTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::BuyBooster, mock_, std::move(record), std::move(callback), std::move(errorCallback));
}

// Rewards, mail, daily quests and bosses for hire.

void PlayerService::CollectDailyLoginReward(const std::string& playerId, std::int32_t bossId,
                                            Answer<POCO::RewardInfo> callback) {
    if (mock_) {
        // Offline the day's currencies come from the catalogue, without the day's item.
        const auto* game = RequestServices::OfflineGame;
        // The callback is tested before the reward is asked for, so the catalogue is not consulted
        // when nobody is listening. With the hook null nothing is answered and the callback stays
        // uncalled.
        if (callback && game != nullptr) {
            Reply(callback, game->DailyLoginReward());
        }
        // Stands outside the inner condition, so that offline the method ends here whether or not
        // a reward was given. Inside it, a call without the hook would go on to build the request.
        return;
    }
    auto record = BossRecord<TO::DailyLoginReward::CollectDailyLoginRewardTO>(playerId, bossId);
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::CollectDailyLoginReward, mock_, std::move(record), std::move(callback));
}

void PlayerService::CollectAchievement(const std::string& playerId, std::int32_t achievementId,
                                       RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Achievements::CollectAchievementTO>(playerId);
    record->AchievementId = achievementId;
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::CollectAchievement, mock_, std::move(record), std::move(callback));
}

void PlayerService::DeleteMessage(const std::string& playerId, std::int32_t messageId, RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Messages::DeleteMessageTO>(playerId);
    record->MessageId = messageId;
    ServiceCall::Run(A::DeleteMessage, mock_, std::move(record), std::move(callback));
}

void PlayerService::CollectMessage(const std::string& playerId, std::int32_t messageId,
                                   Answer<POCO::RewardInfo> callback) {
    auto record = PlayerRecord<TO::Messages::CollectMessageTO>(playerId);
    record->MessageId = messageId;
    ServiceCall::Run(A::CollectMessage, mock_, std::move(record), std::move(callback));
}

void PlayerService::UpdateDailyQuest(const std::string& playerId, std::int32_t questId, RequestCallback<> callback,
                                     Errors callbackError) {
    auto record = PlayerRecord<TO::DailyQuests::UpdateDailyQuestTO>(playerId);
    record->QuestId = questId;
    ServiceCall::Run(A::UpdateDailyQuest, mock_, std::move(record), std::move(callback), std::move(callbackError));
}

void PlayerService::CollectDailyQuest(const std::string& playerId, std::int32_t bossId, std::int32_t questId,
                                      RequestCallback<> callback, Errors callbackError) {
    // Needs the boss and the time difference, whereas UpdateDailyQuest sends the player and the
    // quest alone. The callback tells that the call went through; it brings no RewardInfo, unlike
    // CollectMessage and CollectVideoReward.
    auto record = BossRecord<TO::DailyQuests::CollectDailyQuestTO>(playerId, bossId);
    record->QuestId = questId;
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::CollectDailyQuest, mock_, std::move(record), std::move(callback), std::move(callbackError));
}

void PlayerService::CollectVideoReward(const std::string& playerId, std::int32_t bossId,
                                       Answer<POCO::RewardInfo> callback) {
    ServiceCall::Run(A::CollectVideoReward, mock_, BossRecord<TO::VideoReward::CollectVideoRewardTO>(playerId, bossId),
                     std::move(callback));
}

void PlayerService::ReduceVideoRewardCooldown(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::ReduceVideoRewardCooldown, mock_, Text(playerId), std::move(callback));
}

void PlayerService::SendBossForHireFeedback(const std::string& playerId, std::int32_t bossId,
                                            const std::string& hiredPlayerId, RequestCallback<> callback,
                                            Errors errorCallback) {
    // Two players are involved: playerId, who sends the feedback, goes to PlayerId, and the owner
    // of the hired boss goes to HiredPlayerId. Both are strings, so their order at the call is not
    // checked by the compiler.
    auto record = BossRecord<TO::BossForHire::BossForHireFeedbackTO>(playerId, bossId);
    record->HiredPlayerId = hiredPlayerId;
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::SendBossForHireFeedback, mock_, std::move(record), std::move(callback),
                     std::move(errorCallback));
}

void PlayerService::CollectBossForHireReward(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::CollectBossForHireReward, mock_, PlayerRecord<TO::BossForHire::CollectBossForHireReward>(playerId),
                     std::move(callback));
}

// Friends, language, push notifications and feedback.

void PlayerService::RemoveFriend(const std::string& playerId, const std::vector<std::string>& friendIds,
                                 RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Friends::RemoveFriendTO>(playerId);
    // Several friends are removed with one request. The list is converted by Texts, so duplicates
    // are passed on as they come and an empty vector still causes a request with an empty list.
    record->FriendsIds = Texts(friendIds);
    ServiceCall::Run(A::RemoveFriend, mock_, std::move(record), std::move(callback));
}

void PlayerService::SendFriendRequest(const std::string& playerId, const std::string& friendName,
                                      Answer<POCO::PlayerModel> callback, Errors errorCallback) {
    auto record = PlayerRecord<TO::Friends::SendFriendRequestTO>(playerId);
    // The request names the friend by name, while accepting and refusing go by id. An id passed
    // here would be taken as a name; the player found comes back through the answer.
    record->FriendName = friendName;
    ServiceCall::Run(A::SendFriendRequest, mock_, std::move(record), std::move(callback), std::move(errorCallback));
}

void PlayerService::AcceptFriendRequest(const std::string& playerId, const std::string& friendId,
                                        RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Friends::AcceptFriendRequestTO>(playerId);
    record->FriendId = friendId;
    ServiceCall::Run(A::AcceptFriendRequest, mock_, std::move(record), std::move(callback));
}

void PlayerService::RefuseFriendRequest(const std::string& playerId, const std::string& friendId,
                                        RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Friends::RefuseFriendRequestTO>(playerId);
    record->FriendId = friendId;
    ServiceCall::Run(A::RefuseFriendRequest, mock_, std::move(record), std::move(callback));
}

// The whole list of ids goes out at once and the answer is a list of players. nullptr fills the
// place of the error callback, which this method does not offer, so that the loading flag can
// follow.
void PlayerService::AddFacebookFriends(const std::string& playerId, const std::vector<std::string>& facebookIds,
                                       Answer<POCO::PlayerModelList> callback, bool autoHandleLoading) {
    auto record = PlayerRecord<TO::Friends::AddFacebookFriendsTO>(playerId);
    record->FacebookIds = Texts(facebookIds);
    ServiceCall::Run(A::AddFacebookFriends, mock_, std::move(record), std::move(callback), nullptr, autoHandleLoading);
}

void PlayerService::UpdateLanguage(const std::string& playerId, const std::string& language,
                                   RequestCallback<> callback) {
    auto record = PlayerRecord<TO::Language::UpdateLanguageTO>(playerId);
    record->Language = language;
    ServiceCall::Run(A::UpdateLanguage, mock_, std::move(record), std::move(callback));
}

void PlayerService::UpdateOneSignalPlayerId(const std::string& playerId, const std::string& newOneSignalPlayerId,
                                            RequestCallback<> callback, Errors errorCallback) {
    auto record = PlayerRecord<TO::OneSignal::UpdateOneSignalPlayerIdTO>(playerId);
    record->OneSignalPlayerId = newOneSignalPlayerId;
    ServiceCall::Run(A::UpdateOneSignalPlayerId, mock_, std::move(record), std::move(callback),
                     std::move(errorCallback));
}

void PlayerService::CancelOneSignalNotification(const std::string& playerId,
                                                POCO::OneSignal::OneSignalNotificationType type,
                                                RequestCallback<> callback) {
    // Cancels by kind and not by a single notification: the record holds the player and the type,
    // so two pending notifications of one type can't be told apart here.
    auto record = PlayerRecord<TO::OneSignal::CancelPushNotificationTO>(playerId);
    record->Type = type;
    ServiceCall::Run(A::CancelOneSignalNotification, mock_, std::move(record), std::move(callback));
}

void PlayerService::CreateGameplayStatistics(
    std::vector<std::shared_ptr<::TO::GameplayStatistics::GameplayStatisticsTO>> statistics, RequestCallback<> callback,
    Errors customErrorCallback) {
    // Statistics are sent just to the development server. Elsewhere the callback runs at once, so
    // the caller goes on as after a successful call. The check comes before mock_ is looked at and
    // therefore holds offline as well. This callback is tested first because calling an empty one
    // would throw or fail.
    if (!RequestHandler::Configuration().UseDevelopmentServer) {
        if (callback) callback();
        return;
    }
    // The leading :: takes the TO namespace from global scope, whatever plain TO means inside
    // Assets::Scripts::Service. That is also why the type is written out here and not built with
    // New and the shorter name.
    auto record = std::make_shared<::TO::GameplayStatistics::CreateGameplayStatisticsTO>();
    // Sent also when no boss was named: an empty list, never nil.
    record->Statistics.emplace(std::move(statistics));
    // The vector came in by value and was moved into the record above, so from here on the record
    // holds the statistics and the parameter must not be read again.
    ServiceCall::Run(A::CreateGameplayStatistics, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::SendFeedback(const std::string& playerId, const std::string& message,
                                 RequestCallback<> callback, Errors customErrorCallback) {
    // FeedbackTO lives under Corvane::Network::TO and is therefore named in full. PlayerRecord
    // accepts it all the same, since the template asks for nothing but a PlayerId member.
    auto record = PlayerRecord<Corvane::Network::TO::Feedback::FeedbackTO>(playerId);
    record->Message = message;
    // Fixed to false because this method sends a message that the player writes, and there is no
    // parameter for a reply. The device data that follows is read at the time of sending and needs
    // no hook, unlike Language in FillDevice.
    record->IsReply = false;
    record->DeviceModel = Platform::DeviceInfo::deviceModel();
    record->DeviceName = Platform::DeviceInfo::graphicsDeviceName();
    record->GraphicsDeviceType = Platform::DeviceInfo::graphicsDeviceType();
    record->GraphicsMemorySize = Platform::DeviceInfo::graphicsMemorySize();
    record->MaxTextureSize = Platform::DeviceInfo::maxTextureSize();
    record->OperationSystem = Platform::DeviceInfo::operatingSystem();
    record->SystemMemorySize = Platform::DeviceInfo::systemMemorySize();
    ServiceCall::Run(A::SendFeedback, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

// Account link, import and deletion.

void PlayerService::GenerateDeviceCode(const std::string& deviceId, Answer<POCO::AccountLinkDeviceCode> callback) {
    ServiceCall::Run(A::GenerateDeviceCode, mock_, Text(deviceId), std::move(callback));
}

// Goes by the account id and type and returns the player behind them. playerId is the player who
// asks, so the model in the answer need not be the same player. With mock_ on, the local copy is
// not consulted in this method.
void PlayerService::RetrieveAccountPlayer(const std::string& playerId, POCO::AccountLinkType type,
                                          const std::string& id, Answer<POCO::PlayerModel> callback,
                                          Errors customErrorCallback) {
    ServiceCall::Run(A::RetrieveAccountPlayer, mock_, AccountLink(playerId, type, id), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::TransferAccount(const std::string& playerId, POCO::AccountLinkType type, const std::string& id,
                                    RequestCallback<> callback) {
    ServiceCall::Run(A::TransferAccount, mock_, AccountLink(playerId, type, id), std::move(callback));
}

// Offline the stored copy is dropped without comparing playerId with it, as there is one player in
// the store. After that StoredPlayer gives null, and the retrieval methods answer with an empty
// model until something is saved again.
void PlayerService::Delete(const std::string& playerId, RequestCallback<> callback) {
    if (mock_) {
        PlayerMockStore::Remove();
        Reply(callback);
        return;
    }
    ServiceCall::Run(A::Delete, mock_, Text(playerId), std::move(callback));
}

// Does the same as Delete offline, whichever device id is passed. The two differ online, where the
// text is a device id for one action and a player id for the other.
void PlayerService::DeleteByUniqueDeviceId(const std::string& UDID, RequestCallback<> callback) {
    if (mock_) {
        PlayerMockStore::Remove();
        Reply(callback);
        return;
    }
    ServiceCall::Run(A::DeleteByUniqueDeviceId, mock_, Text(UDID), std::move(callback));
}

// VIP, event shop and tickets.

void PlayerService::RefillLuckyCharm(const std::string& playerId, std::int32_t bossId,
                                     POCO::VIP::LuckyCharmRefillMode mode, RequestCallback<> callback) {
    // The mode says how the charm is refilled and is sent as it is; there is no price argument and
    // no offline edit here, in contrast to FillEnergy.
    auto record = BossRecord<TO::VIP::RefillLuckyCharmTO>(playerId, bossId);
    record->Mode = mode;
    ServiceCall::Run(A::RefillLuckyCharm, mock_, std::move(record), std::move(callback));
}

void PlayerService::VipRecurrentRewardsByPlayerId(const std::string& playerId,
                                                  Answer<POCO::VIP::VipRecurrentRewardBundle> callback) {
    ServiceCall::Run(A::VipRecurrentRewardsByPlayerId, mock_, Text(playerId), std::move(callback));
}

void PlayerService::BuyShopEvent(const std::string& playerId, std::int32_t itemId, Answer<POCO::RewardInfo> callback,
                                 Errors customErrorCallback) {
    auto record = PlayerRecord<TO::ShopEvent::ShopEventTO>(playerId);
    record->ItemId = itemId;
    ServiceCall::Run(A::BuyShopEvent, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

void PlayerService::BuyTickets(const std::string& playerId, std::int32_t ticketPackId, RequestCallback<> callback,
                               Errors customErrorCallback) {
    auto record = PlayerRecord<TO::ShopEvent::BuyTicketTO>(playerId);
    record->TicketPackId = ticketPackId;
    ServiceCall::Run(A::BuyTickets, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

// Player against player.

void PlayerService::EndGameQuickPlay(const std::string& playerId, bool win,
                                     Answer<POCO::Multiplayer::EndGameResult> callback, Errors customErrorCallback) {
    // Quick play and championship share GameResultTO with its single flag. The action and the type
    // of the answer keep them apart, so the answer type has to be changed together with the
    // action.
    auto record = PlayerRecord<TO::Multiplayer::GameResultTO>(playerId);
    record->Win = win;
    ServiceCall::Run(A::EndGameQuickPlay, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::EndGameChampionship(const std::string& playerId, bool win,
                                        Answer<POCO::Multiplayer::EndGameChampionshipResult> callback,
                                        Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::GameResultTO>(playerId);
    record->Win = win;
    ServiceCall::Run(A::EndGameChampionship, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

// The three chest methods send the same slot record. Starting an opening gives back no content;
// the content arrives with CollectChest or CollectChestWithHardCurrency.
void PlayerService::StartChestOpening(const std::string& playerId, std::int32_t chestSlotIndex,
                                      RequestCallback<> callback, Errors customErrorCallback) {
    ServiceCall::Run(A::StartChestOpening, mock_, TimedChest<TO::Multiplayer::TimedChestTO>(playerId, chestSlotIndex),
                     std::move(callback), std::move(customErrorCallback));
}

void PlayerService::CollectChest(const std::string& playerId, std::int32_t chestSlotIndex,
                                 Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback) {
    ServiceCall::Run(A::CollectChest, mock_, TimedChest<TO::Multiplayer::TimedChestTO>(playerId, chestSlotIndex),
                     std::move(callback), std::move(customErrorCallback));
}

// The request does not state a price. Its record is identical to that of CollectChest for the same
// slot, and the action alone says that hard currency is to be spent, so the two entries must not
// be mixed up.
void PlayerService::CollectChestWithHardCurrency(const std::string& playerId, std::int32_t chestSlotIndex,
                                                 Answer<POCO::Multiplayer::ChestContent> callback,
                                                 Errors customErrorCallback) {
    ServiceCall::Run(A::CollectChestWithHardCurrency, mock_,
                     TimedChest<TO::Multiplayer::TimedChestTO>(playerId, chestSlotIndex), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::ProcessCachedActions(const std::string& playerId,
                                         const std::vector<std::shared_ptr<POCO::Multiplayer::CachedAction>>& actions,
                                         RequestCallback<> callback, Errors customErrorCallback) {
    // The actions go out together in one record and in the order of the vector. An empty vector is
    // not filtered out here, so a caller that wants no request for it has to check beforehand.
    auto record = PlayerRecord<TO::Multiplayer::CachedActionsTO>(playerId);
    record->Actions = actions;
    ServiceCall::Run(A::ProcessCachedActions, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::BuyCage(const std::string& playerId, std::int32_t cageId,
                            Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::BuyCageTO>(playerId);
    record->CageId = cageId;
    ServiceCall::Run(A::BuyCage, mock_, std::move(record), std::move(callback), std::move(customErrorCallback));
}

// Skipping and the two opponent lookups send StartGameTO with the player alone. This one answers
// with a single Opponent, GetQuickPlayOpponent with an OpponentList and GetChampionshipOpponent
// with a single one again.
void PlayerService::SkipQuickPlay(const std::string& playerId, Answer<POCO::Multiplayer::Opponent> callback,
                                  Errors customErrorCallback) {
    ServiceCall::Run(A::SkipQuickPlay, mock_, PlayerRecord<TO::Multiplayer::StartGameTO>(playerId), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::GetQuickPlayOpponent(const std::string& playerId,
                                         Answer<POCO::Multiplayer::OpponentList> callback,
                                         Errors customErrorCallback) {
    ServiceCall::Run(A::GetQuickPlayOpponent, mock_, PlayerRecord<TO::Multiplayer::StartGameTO>(playerId),
                     std::move(callback), std::move(customErrorCallback));
}

void PlayerService::GetChampionshipOpponent(const std::string& playerId, Answer<POCO::Multiplayer::Opponent> callback,
                                            Errors customErrorCallback) {
    ServiceCall::Run(A::GetChampionshipOpponent, mock_, PlayerRecord<TO::Multiplayer::StartGameTO>(playerId),
                     std::move(callback), std::move(customErrorCallback));
}

void PlayerService::ReduceVideoRewardCooldownMultiplayer(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::ReduceVideoRewardCooldownMultiplayer, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishMultiplayerTutorial(const std::string& playerId, POCO::Multiplayer::Tutorial tutorial,
                                              RequestCallback<> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::TutorialTO>(playerId);
    record->Tutorial = tutorial;
    ServiceCall::Run(A::FinishMultiplayerTutorial, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::FreeDailyCage(const std::string& playerId, Answer<POCO::Multiplayer::ChestContent> callback,
                                  Errors customErrorCallback) {
    ServiceCall::Run(A::FreeDailyCage, mock_, Text(playerId), std::move(callback), std::move(customErrorCallback));
}

// Shares TutorialTO with FinishMultiplayerTutorial but is a separate action that brings back
// ChestContent. Calling one does not call the other, so a tutorial step that needs both has to
// make both calls.
void PlayerService::MultiplayerTutorialChest(const std::string& playerId, POCO::Multiplayer::Tutorial tutorial,
                                             Answer<POCO::Multiplayer::ChestContent> callback,
                                             Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::TutorialTO>(playerId);
    record->Tutorial = tutorial;
    ServiceCall::Run(A::MultiplayerTutorialChest, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::MultiplayerUpgradeBox(const std::string& playerId, std::int32_t upgradeBoxConfigId,
                                          Answer<POCO::Multiplayer::UpgradeBox> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::UpgradeBoxTO>(playerId);
    record->UpgradeBoxConfigId = upgradeBoxConfigId;
    ServiceCall::Run(A::MultiplayerUpgradeBox, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::BuySoulStonePack(const std::string& playerId, std::int32_t packId,
                                     Answer<POCO::Multiplayer::ChestContent> callback, Errors customErrorCallback) {
    auto record = PlayerRecord<TO::Multiplayer::CoinsPackTO>(playerId);
    record->PackId = packId;
    ServiceCall::Run(A::BuySoulStonePack, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::BuyMultiplayerCoins(const std::string& playerId, std::int32_t quantity,
                                        Answer<POCO::Multiplayer::BuyCoinsResult> callback,
                                        Errors customErrorCallback) {
    // quantity is sent as the number in Coins, whereas BuySoulStonePack and BuyTickets send the id
    // of a pack. Passing 50 here puts 50 into Coins; passing 50 there names pack 50.
    auto record = PlayerRecord<TO::Multiplayer::BuyCoinsTO>(playerId);
    record->Coins = quantity;
    ServiceCall::Run(A::BuyMultiplayerCoins, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::GiveExclusiveMinion(const std::string& playerId, Answer<POCO::Multiplayer::ChestContent> callback,
                                        Errors customErrorCallback) {
    ServiceCall::Run(A::GiveExclusiveMinion, mock_, Text(playerId), std::move(callback),
                     std::move(customErrorCallback));
}

// Goes through Run with the player's id and hands back a ResetResult. The stored player is not
// edited here; the local counterpart is ClearPlayerProgression, which has its own gate.
void PlayerService::ResetProgression(const std::string& playerId, Answer<POCO::Multiplayer::ResetResult> callback,
                                     Errors customErrorCallback) {
    ServiceCall::Run(A::ResetProgression, mock_, Text(playerId), std::move(callback), std::move(customErrorCallback));
}

// Tutorials and the whole player.

void PlayerService::FinishInitialTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishInitialTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishBossCreationTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishBossCreationTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishWorldMapTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishWorldMapTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishClassSkillTutorial(const std::string& playerId, RequestCallback<> callback) {
    // Sends a record with the player in it, while the steps before and several after it send the
    // id as a bare text. The form follows the action, so the neighbours are no model to copy
    // blindly.
    ServiceCall::Run(A::FinishClassSkillTutorial, mock_, PlayerRecord<TO::Tutorials::FinishClassSkillTutorialTO>(playerId),
                     std::move(callback));
}

void PlayerService::FinishInventoryTutorial(const std::string& playerId, std::int32_t bossId,
                                            RequestCallback<> callback) {
    ServiceCall::Run(A::FinishInventoryTutorial, mock_,
                     BossRecord<TO::Tutorials::FinishInventoryTutorialTO>(playerId, bossId), std::move(callback));
}

void PlayerService::FinishShopTutorial(const std::string& playerId, std::int32_t bossId,
                                       Answer<POCO::RewardInfo> callback) {
    // Answers with a RewardInfo, in contrast to the inventory, crafting, raid and quest steps,
    // which report completion without a value. The callback type therefore differs even though the
    // record is built the same way.
    ServiceCall::Run(A::FinishShopTutorial, mock_, BossRecord<TO::Tutorials::FinishShopTutorialTO>(playerId, bossId),
                     std::move(callback));
}

void PlayerService::FinishCraftingTutorial(const std::string& playerId, std::int32_t bossId,
                                           RequestCallback<> callback) {
    ServiceCall::Run(A::FinishCraftingTutorial, mock_,
                     BossRecord<TO::Tutorials::FinishCastingTutorialTO>(playerId, bossId), std::move(callback));
}

void PlayerService::FinishRaidTutorial(const std::string& playerId, std::int32_t bossId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishRaidTutorial, mock_, BossRecord<TO::Tutorials::FinishRaidTutorialTO>(playerId, bossId),
                     std::move(callback));
}

void PlayerService::FinishQuestsTutorial(const std::string& playerId, std::int32_t bossId,
                                         RequestCallback<> callback) {
    auto record = BossRecord<TO::Tutorials::FinishQuestTutorialTO>(playerId, bossId);
    // This step carries the time difference, which the inventory, shop, crafting and raid steps
    // leave out. It has to be set by hand, since BossRecord fills nothing beyond player and boss.
    record->ServerClientTimeDiff = ServiceCall::GetServerClientTimeDiff();
    ServiceCall::Run(A::FinishQuestsTutorial, mock_, std::move(record), std::move(callback));
}

void PlayerService::FinishBossForHireTutorial(const std::string& playerId, std::int32_t levelId,
                                              RequestCallback<> callback) {
    // Names a level without a boss, a combination no helper covers: BossRecord would demand a boss
    // and LevelRecord a boss and a time difference. Hence the plain player record with the level
    // added.
    auto record = PlayerRecord<TO::Tutorials::FinishBossForHireTutorialTO>(playerId);
    record->LevelId = levelId;
    ServiceCall::Run(A::FinishBossForHireTutorial, mock_, std::move(record), std::move(callback));
}

void PlayerService::FinishOptionalObjectivesTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishOptionalObjectivesTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishMailTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishMailTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishGuildTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishGuildTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishGuildRaidTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishGuildRaidTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishPlaythroughTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishPlaythroughTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::FinishItemSkinsTutorial(const std::string& playerId, RequestCallback<> callback) {
    ServiceCall::Run(A::FinishItemSkinsTutorial, mock_, Text(playerId), std::move(callback));
}

void PlayerService::SavePlayer(const std::shared_ptr<POCO::PlayerModel>& player, RequestCallback<> callback) {
    if (mock_) {
        // A null player offline changes nothing in the store, yet the callback still runs. Without
        // this test the dereference in the next line would be undefined behaviour. Online the
        // pointer goes to Run as it is, null included.
        if (player) {
            StorePlayer(*player);
        }
        Reply(callback);
        return;
    }
    // The player model itself is the argument, with no record around it. The pointer is not moved
    // because it came in by const reference and belongs to the caller too; changes the caller
    // makes to the model may therefore be seen by the request as long as it has not been written
    // out.
    ServiceCall::Run(A::SavePlayer, mock_, player, std::move(callback));
}

// Developer and cheat actions; their rows refuse them off the development server, also on the
// local copy.

void PlayerService::ClearAllBosses(const std::string& playerId, RequestCallback<> callback) {
    // Nothing in this method asks DeveloperActionsAllowed, in contrast to the hard-currency
    // changes above. Those bypass Run and have to ask themselves; here the action's row carries
    // the restriction, so calling around Run would lose it.
    ServiceCall::Run(A::ClearAllBosses, mock_, Text(playerId), std::move(callback));
}

void PlayerService::SetBossExperience(const std::string& playerId, std::int32_t bossId, std::int32_t experience,
                                      RequestCallback<> callback) {
    auto record = BossRecord<TO::Hacks::SetBossExperienceTO>(playerId, bossId);
    record->Experience = experience;
    ServiceCall::Run(A::SetBossExperience, mock_, std::move(record), std::move(callback));
}

void PlayerService::HackForIncreaseBossLevel(const std::string& playerId, std::int32_t bossId, std::int32_t level,
                                             RequestCallback<> callback, Errors customErrorCallback) {
    auto record = BossRecord<TO::Hacks::SetBossExperienceTO>(playerId, bossId);
    record->Experience = level;
    ServiceCall::Run(A::HackForIncreaseBossLevel, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

void PlayerService::SetPlayerProgression(const std::string& playerId, const std::vector<std::int32_t>& progression,
                                         RequestCallback<> callback) {
    // The progression is sent as one list of numbers, in the caller's order. The method neither
    // sorts nor checks it, and an empty vector is sent as well.
    auto record = PlayerRecord<TO::Hacks::SetPlayerProgressionTO>(playerId);
    record->Progression = progression;
    ServiceCall::Run(A::SetPlayerProgression, mock_, std::move(record), std::move(callback));
}

void PlayerService::SaveBots(const std::vector<std::shared_ptr<POCO::PlayerModel>>& players,
                             RequestCallback<> callback) {
    auto record = New<TO::Bots::SaveBotsTO>();
    // The list object has to be created first, because Players starts out as a pointer with
    // nothing behind it and the next line writes through it. The two levels share a name: the
    // outer Players is the list record, the inner one the vector inside it.
    record->Players = std::make_shared<POCO::PlayerModelList>();
    record->Players->Players = players;
    ServiceCall::Run(A::SaveBots, mock_, std::move(record), std::move(callback));
}

void PlayerService::RetrieveBossesForPvp(const std::vector<TO::Hacks::SingleBossForPvpRequest>& bossList,
                                         Answer<POCO::Boss::BossForHireList> callback, Errors customErrorCallback) {
    // The bosses to look up are described by the list alone; no player id is sent, so neither
    // PlayerRecord nor BossRecord fits. The requests are held by value and copied in with the
    // vector, so the caller's list can go away afterwards.
    auto record = New<TO::Hacks::BossForPvpRequestTO>();
    record->listOfRequest = bossList;
    ServiceCall::Run(A::RetrieveBossesForPvp, mock_, std::move(record), std::move(callback),
                     std::move(customErrorCallback));
}

// The local answers of the methods whose row says Offline::Own.

std::shared_ptr<POCO::PlayerModel> PlayerService::StoredPlayer() { return PlayerMockStore::Get(); }

// What is saved is what PlayerMockStore writes: members the mock has no use for are left out. A
// player stored here and read back through StoredPlayer is therefore not a full copy, and those
// members return with their defaults.
void PlayerService::StorePlayer(const POCO::PlayerModel& player) { PlayerMockStore::Save(player); }

// True means that the service is offline and that the caller must return without sending; it does
// not say that a reward was given. A reply is made while the tutorial is running and has a raid
// reward. With mock_ on and no tutorial, the result is still true and the callback is not called.
bool PlayerService::RaidOffline(const Answer<POCO::RewardInfo>& callback) const {
    if (!mock_) {
        return false;
    }
    const auto* game = RequestServices::OfflineGame;
    // The null test must stay on the left: && stops there when the hook is missing, so
    // TutorialRunning is not called through a null pointer.
    if (game != nullptr && game->TutorialRunning()) {
        // The reward is asked for once and kept for the test and the reply. A null reward is
        // written to the log and gets no reply, so the callback's listener does not receive a null
        // pointer from here.
        if (auto reward = game->TutorialRaidReward()) {
            Reply(callback, reward);
        } else {
            RequestHandler::LogError("Error: the tutorial rewards hold no raid reward for the current boss's unit type");
        }
    }
    // Reached in each offline case, with or without a reward. Returning false here would let Raid
    // and DoubleLootRaid carry on to build a request although the local copy is in use.
    return true;
}

// Shared by OpenLevel, RetryLevel and ReplayLevel; returns EditOffline's result, which those
// callers take as the sign to stop. The potion is a pointer so that null can mean "not named". It
// points into the caller's frame and the lambda captures by reference, so the edit has to be
// finished before this returns.
bool PlayerService::PlayLevelOffline(std::int32_t bossId, const std::int32_t* equipedPotionId,
                                     const RequestCallback<>& callback) {
    return EditOffline([&](POCO::PlayerModel& player) { PlayerMockEdits::PlayLevel(player, bossId, equipedPotionId); },
                       callback);
}

}  // namespace Assets::Scripts::Service
