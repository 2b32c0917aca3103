// Every facade action against the fake transport: the path it posts to, the bytes it sends, whether
// it holds up the loading overlay and which kind of callback its answer reaches.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AcceptPlayerRequestTO.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/AddGuildMessageTO.h"
#include "net/records/guild/CollectGuildRaidLootTO.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/DemoteFromAdmTO.h"
#include "net/records/guild/DenyPlayerRequestTO.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FinishPlayGuildRaidTO.h"
#include "net/records/guild/PromoteToGuildAdmTO.h"
#include "net/records/guild/RemoveGuildInviteTO.h"
#include "net/records/guild/RemoveGuildPlayerTO.h"
#include "net/records/guild/RetrieveGuildInviteTO.h"
#include "net/records/guild/RetrieveGuildMessageTO.h"
#include "net/records/guild/RetrieveGuildRaidGlobalRankingTO.h"
#include "net/records/guild/RetrieveGuildRaidTO.h"
#include "net/records/guild/RetrieveMessageOfTheDayTO.h"
#include "net/records/guild/RetrievePlayerRequestTO.h"
#include "net/records/guild/RetrieveRequestTO.h"
#include "net/records/guild/SearchRecommendedTO.h"
#include "net/records/guild/StartPlayGuildRaidTO.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "net/records/guild/UpdateGuildOwnerTO.h"
#include "net/records/guild/UpdateMessageOfTheDayTO.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/DenyGuildInviteTO.h"
#include "net/records/guild/LeaveGuildTO.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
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
#include "net/records/social/NewsTO.h"
#include "net/service/GuildActions.h"
#include "net/service/GuildService.h"
#include "net/service/NewsService.h"
#include "net/service/PlayerActions.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "net/service/ServiceCall.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/time/LocalTimeZone.h"
#include "support/EngineFixture.h"
#include "support/Hex.h"
#include "support/PipelineEnvironment.h"

using Assets::Script::Service::GuildActions;
using Assets::Script::Service::GuildService;
using Assets::Scripts::Service::PlayerActions;
using Assets::Scripts::Service::NewsService;
using Assets::Scripts::Service::PlayerService;
using Corvane::Network::Service::BusinessErrors;
using Corvane::Network::Service::RequestCallback;
using Corvane::Network::Service::RequestHandler;
using Corvane::Network::Service::ServiceCall;
using TestSupport::FromHex;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Tells which of a row's two success callbacks the server's answer must reach. Plain goes with
// Probe::None and Record with Probe::Record. The main test turns the value into two expected
// counts, so a Record row demands Records == 1 and Plain == 0, and an answer that arrives through
// the wrong kind of callback fails twice.
enum class Kind { Plain, Record };

// Hands out the callbacks of one call and notes which of them the answer reached; a record
// callback also queues an answer of its record type.
struct Probe {
    // Not owned, and it must be set before None or Record is called, because both dereference it
    // to queue an answer. It stays the first member: the main test builds the probe as
    // Probe{transport.get()}, which fills members in declaration order and leaves the counters at
    // zero.
    Platform::FakeHttpTransport* Transport = nullptr;
    // The callbacks below write to these counters through a captured this pointer. The probe
    // therefore has to stay at one address and outlive the frames in which the answer is
    // delivered; copying it after handing out a callback would leave the copy's counters
    // untouched.
    int Plain = 0;
    int Records = 0;
    int Errors = 0;

    // For actions whose success callback carries no data. The call sits in the argument list of
    // the facade method, so the answer is queued before that method's body runs and is already
    // waiting when the request is posted. The callback then counts one arrival however the
    // ReturnPackage is filled, since a default one is sent.
    RequestCallback<> None() {
        Transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        // The lambda keeps only the this pointer, so the returned callback is valid no longer than
        // the probe itself.
        return [this] { ++Plain; };
    }
    // T is the record type the action is expected to hand back, named explicitly in the row
    // because nothing in the arguments lets the compiler deduce it. It decides both what is queued
    // and which callback signature the facade method has to accept, so a row with the wrong T does
    // not compile against that method.
    template <class T>
    RequestCallback<const std::shared_ptr<T>&> Record() {
        // A default-constructed T is enough, because the test looks at whether a record arrives
        // and not at what it holds.
        Transport->Enqueue(Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(T{})));
        // A null pointer does not count as an answer. If the callback ran with null, Records would
        // stay at 0 and the row would fail on its expected count of 1.
        return [this](const std::shared_ptr<T>& answer) { Records += answer != nullptr ? 1 : 0; };
    }
    // Queues no answer, unlike the other two. C++ leaves the order in which arguments are
    // evaluated open, so a row may write p.None() and p.Error() side by side without the order
    // mattering: exactly one answer is queued either way.
    RequestCallback<BusinessErrors> Error() {
        return [this](BusinessErrors) { ++Errors; };
    }
};

// One action called with fixed arguments, together with what the transport, the overlay and the
// callbacks must show afterwards. The rows are filled by position, so a new member has to be added
// at the end or in all three tables at once.
struct Row {
    // Used as the trace text that names the row in a failure message. Guild and news actions carry
    // a prefix because method names repeat between services: RetrieveGuildById exists on both the
    // player and the guild service.
    std::string Name;
    // Takes the probe by reference so that the callbacks it hands out count in the very object the
    // test examines later. A by-value parameter would collect the counts in a copy that is gone
    // when the call returns.
    std::function<void(Probe&)> Call;
    std::string Url;
    // A function instead of finished bytes, so the expected record is built and serialised when
    // the row is checked, after the call has been made.
    std::function<Bytes()> Body;
    // The expectation for the arguments used in this row. Where the server table says Caller, it
    // follows the flag the row passes; where it says On or Off, it is fixed whatever the call
    // passes.
    bool Overlay;
    Kind Answer;
};

// Builds the expected body of an action that sends a record. T is given by the row and F is
// deduced, so the fill can be a generic lambda taking auto&. Fields the fill does not touch keep
// T's defaults and still take part in the byte comparison, so a facade that fills one more field
// than the row lists fails the row as soon as that value differs from the default.
template <class T, class F>
std::function<Bytes()> Rec(F fill) {
    // The fill is captured by copy because the returned function is run long after Rec has
    // returned.
    return [fill] {
        // A new record for each run, so running the function twice gives the same bytes.
        T record{};
        fill(record);
        return Wire::MessagePackSerializer::Serialize(record);
    };
}

// Expected body for actions that send a bare text and no record, written out by hand and so
// independent of the serialiser. In MessagePack a short string is one byte 0xa0 plus its length,
// then the characters: "a4 4f 72 63 73" is length 4 and "Orcs", "a2 75 31" is length 2 and "u1",
// and "a0" alone is a string of length 0, the body of the heartbeat.
std::function<Bytes()> Hex(std::string hex) {
    return [hex] { return FromHex(hex); };
}

// Used on both sides: SetUp sets the device clock's offset from it, and the rows expect it in
// their time difference fields. The value is in hours, and 2.0 is exact in a float, so the
// serialised bytes can be compared without rounding trouble.
constexpr float Zone = 2.0f;  // the test's device time zone, UTC+2
// The rows append the last path segment to these. They have to start with the very text that SetUp
// puts into RequestHandler::UrlPrefix, because the test compares complete URLs.
const std::string P = "http://game.test/api/player/";
const std::string G = "http://game.test/api/guild/";
const std::string N = "http://game.test/api/news/";
// "p1" as a MessagePack string.
const std::string P1 = "a2 70 31";

// Asks for the instance on each use instead of keeping a reference, because TearDown resets the
// three services between tests and a kept reference would point at the previous test's service.
PlayerService& Player() { return *PlayerService::Instance(); }
GuildService& Guild() { return *GuildService::Instance(); }
NewsService& News() { return *NewsService::Instance(); }

// First batch: the player actions that need no items or shared helpers, a few guild actions and
// the news service. Within a row the numbers are mostly chosen to differ, so two arguments swapped
// on their way into the record change the bytes: OpenLevel gets 3, 2, 1, 7 and 11, and each of
// them must turn up in one particular field. The order of the rows carries no meaning, since the
// test clears the transport before each.
std::vector<Row> Rows() {
    // The lambdas that use this list capture it by copy. They run after Rows has returned, when a
    // captured reference to this local would be dangling.
    const std::vector<std::int32_t> ids{4, 5};
    return {
        {"Create", [](Probe& p) { Player().Create("u1", "Grim", p.None(), p.Error()); }, P + "create",
         Rec<TO::CreatePlayer::CreatePlayerTO>([](auto& r) {
             r.UDID = "u1";
             r.Name = "Grim";
             // Only the device id and the name are arguments. This field and the three after it
             // come from the surroundings that SetUp prepares: memory size, model and operating
             // system from DeviceInfo, and the language from env.Services. Changing one of those
             // values in SetUp means changing it here, in the referral row and in the feedback row
             // where it occurs.
             r.SystemMemorySize = 2048;
             r.DeviceModel = "Pixel";
             r.OperationalSystem = "Android 13";
             r.Language = "Portuguese";
         }),
         true, Kind::Plain},
        {"CreateByFacebookReferral",
         [](Probe& p) { Player().CreateByFacebookReferral("u1", "Grim", "fb1", "fb2", p.None(), p.Error()); },
         P + "create_by_facebook_referral",
         Rec<TO::CreatePlayer::CreateByFacebookReferralTO>([](auto& r) {
             r.UniqueDeviceId = "u1";
             r.Name = "Grim";
             // The last two texts of the call are easy to swap, as both are ids of the same sort:
             // "fb1" is the new player's own and "fb2" belongs to the friend who referred them.
             r.FacebookId = "fb1";
             r.ReferralFacebookFriendId = "fb2";
             r.SystemMemorySize = 2048;
             r.DeviceModel = "Pixel";
             r.OperationalSystem = "Android 13";
             r.Language = "Portuguese";
         }),
         true, Kind::Plain},
        {"RetrieveByUniqueDeviceId",
         [](Probe& p) { Player().RetrieveByUniqueDeviceId("u1", p.Record<POCO::PlayerModel>(), p.Error()); },
         P + "retrieve_by_unique_device_id",
         Rec<TO::Retrieve::RetrieveByUniqueDeviceIdTO>([](auto& r) {
             r.UniqueDeviceId = "u1";
             // Not an argument of the call. It has to equal env.Config().Version from SetUp.
             r.Version = "1.2";
         }),
         true, Kind::Record},
        {"RetrieveById", [](Probe& p) { Player().RetrieveById("p1", p.Record<POCO::PlayerModel>(), false); },
         P + "retrieve_by_id", Hex(P1), false, Kind::Record},
        {"RetrieveGuildById",
         [](Probe& p) { Player().RetrieveGuildById("p1", p.Record<POCO::Guild::PlayerGuildModel>(), true); },
         P + "retrieve_player_guild_by_id", Hex(P1), true, Kind::Record},
        {"RetrieveFriends",
         [](Probe& p) { Player().RetrieveFriends("p1", p.Record<POCO::PlayerModelList>(), p.Error(), false); },
         P + "retrieve_friends", Hex(P1), false, Kind::Record},
        {"RetrieveFriendRequestsSent",
         [](Probe& p) { Player().RetrieveFriendRequestsSent("p1", p.Record<POCO::PlayerModelList>(), p.Error()); },
         P + "retrieve_friend_requests_sent", Hex(P1), true, Kind::Record},
        {"RetrieveFriendRequestsReceived",
         [](Probe& p) { Player().RetrieveFriendRequestsReceived("p1", p.Record<POCO::PlayerModelList>(), p.Error()); },
         P + "retrieve_friend_requests_received", Hex(P1), true, Kind::Record},
        {"Inspect", [](Probe& p) { Player().Inspect("p1", p.Record<POCO::PlayerModel>(), p.Error()); },
         P + "inspect", Hex(P1), true, Kind::Record},
        {"RetrieveGuildInvite",
         [](Probe& p) {
             // Sends the bare player id to the player path. The guild service has an action with
             // the same last path segment, retrieve_guild_invite, but that one posts a record of
             // guild and player under the guild path.
             Player().RetrieveGuildInvite("p1", p.Record<POCO::Guild::GuildInviteToPlayerModelList>(), p.Error());
         },
         P + "retrieve_guild_invite", Hex(P1), true, Kind::Record},
        {"RetrievePlayerRequest",
         [](Probe& p) {
             // The answer here is a single request model, while the guild service's
             // RetrievePlayerRequests answers with a list of them, though both paths end in
             // retrieve_player_request.
             Player().RetrievePlayerRequest("p1", p.Record<POCO::Guild::PlayerRequestToGuildModel>(), p.Error());
         },
         P + "retrieve_player_request", Hex(P1), true, Kind::Record},
        {"RetrieveServerStatus",
         [](Probe& p) { Player().RetrieveServerStatus(p.Record<POCO::Server::ServerStatusModel>(), p.Error()); },
         P + "heartbeat", Hex("a0"), false, Kind::Record},
        {"RetrieveLevelRanking",
         [](Probe& p) { Player().RetrieveLevelRanking(7, "p1", 3, p.Record<POCO::Ranking::LevelRankingList>(), p.Error()); },
         P + "retrieve_ranking",
         Rec<TO::Ranking::LevelRankingTO>([](auto& r) {
             // The level comes first in this call and the boss last: (7, "p1", 3). Most other
             // level actions take player, boss and level in that order.
             r.LevelId = 7;
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         false, Kind::Record},
        {"RetrieveFullLevelRanking",
         [](Probe& p) {
             Player().RetrieveFullLevelRanking(7, "p1", 3, p.Record<POCO::Ranking::LevelRankingList>(), p.Error());
         },
         P + "retrieve_full_ranking",
         Rec<TO::Ranking::LevelRankingTO>([](auto& r) {
             // Same arguments and same record as the row before; the path alone tells the server
             // that the full ranking is wanted.
             r.LevelId = 7;
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         false, Kind::Record},
        {"ClearRankingNotification",
         [](Probe& p) { Player().ClearRankingNotification("p1", 3, p.None(), p.Error()); },
         P + "clear_ranking_notification",
         Rec<TO::Ranking::LevelRankingTO>([](auto& r) {
             // Reuses the ranking record although no level is involved. LevelId is left at its
             // default, and that default is part of the expected bytes.
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         false, Kind::Plain},
        {"UpdateAvatar", [](Probe& p) { Player().UpdateAvatar("p1", 9, p.None()); }, P + "update_avatar",
         Rec<TO::BasicInformation::UpdateAvatarTO>([](auto& r) {
             r.PlayerId = "p1";
             r.AvatarId = 9;
         }),
         true, Kind::Plain},
        {"UpdateFacebookId", [](Probe& p) { Player().UpdateFacebookId("p1", "fb1", p.None(), p.Error(), false); },
         P + "update_facebook_id",
         Rec<TO::BasicInformation::UpdateFacebookIdTO>([](auto& r) {
             // The false at the end of the call does not keep the overlay away: the row expects it
             // to show, in line with the On entry for this action in the server table.
             r.PlayerId = "p1";
             r.FacebookId = "fb1";
         }),
         true, Kind::Plain},
        {"UpdateName", [](Probe& p) { Player().UpdateName("p1", "Vex", p.None()); }, P + "update_name",
         Rec<TO::BasicInformation::UpdateNameTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Name = "Vex";
         }),
         true, Kind::Plain},
        {"UpdateNickName", [](Probe& p) { Player().UpdateNickName("p1", "vx", p.None()); }, P + "update_nickname",
         Rec<TO::BasicInformation::UpdateNicknameTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Nickname = "vx";
         }),
         true, Kind::Plain},
        {"OpenLevel", [ids](Probe& p) { Player().OpenLevel("p1", 3, 2, 1, 7, 11, ids, p.None()); }, P + "open_level",
         Rec<TO::Level::OpenLevelTO>([ids](auto& r) {
             // Reads the call ("p1", 3, 2, 1, 7, 11, ids) as player, boss, lucky charms, tickets,
             // level, potion and power-ups. The record lists them in another order, so the numbers
             // have to be matched by value and not by position.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.EquipedPotionId = 11;
             r.PowerUps = ids;
             // No argument supplies this. The facade takes it from the device's offset to UTC,
             // which SetUp fixes at two hours.
             r.ServerClientTimeDiff = Zone;
             r.LuckyCharmSpent = 2;
             r.Tickets = 1;
         }),
         true, Kind::Plain},
        {"RetryLevel", [](Probe& p) { Player().RetryLevel("p1", 3, 7, p.None()); }, P + "retry_level",
         Rec<TO::Level::RetryLevelTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"ReplayLevel", [](Probe& p) { Player().ReplayLevel("p1", 3, 7, 2, p.None()); }, P + "replay_level",
         Rec<TO::Level::ReplayLevelTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             // The fourth argument, 2. It is what sets this record apart from RetryLevel's, which
             // otherwise carries the same player, boss, level and time difference.
             r.LuckyCharmSpent = 2;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"LevelFailed", [](Probe& p) { Player().LevelFailed("p1", 3, 7, 4, 1, 6, 20, p.Record<POCO::RewardInfo>()); },
         P + "level_failed",
         Rec<TO::Level::LevelFailedTO>([](auto& r) {
             // Of the call's numbers 3, 7, 4, 1, 6 and 20, the 6 has no place in the expected
             // record. Boss, level, dropped boosters, potions to decrement and heroes killed take
             // the other five in that order.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.DroppedBoostersQuantity = 4;
             r.PotionsToDecrement = 1;
             r.HeroesKilled = 20;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"LevelComplete",
         [ids](Probe& p) {
             // As in LevelFailed, the 6 between the potions and the heroes killed is in none of
             // the fields listed below. After the heroes come the bonus factor 1.5, the score 900
             // and the 2 vouchers; ids are the completed level conditions.
             Player().LevelComplete("p1", 3, 7, 4, 1, 6, 20, 1.5f, 900, 2, ids, "", false,
                                    p.Record<POCO::RewardInfo>());
         },
         P + "level_complete",
         Rec<TO::Level::LevelCompleteTO>([ids](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.DroppedBoostersQuantity = 4;
             r.PotionsToDecrement = 1;
             r.HeroesKilled = 20;
             r.LevelConditionsCompleted = ids;
             r.HiredBossPlayerId = "";
             // 1.5 has an exact binary form, so the float compares byte for byte.
             r.SpecialEventBonuses = 1.5f;
             r.LevelScore = 900;
             r.Vouchers = 2;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"DoubleLoot", [ids](Probe& p) { Player().DoubleLoot("p1", 3, 7, 4, ids, p.Record<POCO::RewardInfo>()); },
         P + "double_loot",
         Rec<TO::Level::LevelCompleteTO>([ids](auto& r) {
             // Shares the record type of LevelComplete but fills six of its fields. Heroes killed,
             // score, vouchers and the rest stay at their defaults, and the path tells the two
             // requests apart.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.DroppedBoostersQuantity = 4;
             r.LevelConditionsCompleted = ids;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"QuitLevel", [](Probe& p) { Player().QuitLevel("p1", 3, 7, p.None()); }, P + "quit_level",
         Rec<TO::Level::QuitLevelTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"Raid", [](Probe& p) { Player().Raid("p1", 3, 2, 7, 5, p.Record<POCO::RewardInfo>(), p.Error()); }, P + "raid",
         Rec<TO::Raid::RaidTO>([](auto& r) {
             // The 2 between boss and level in the call is the number of lucky charms spent, and
             // the 5 after the level is the number of raids.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.RaidQuantity = 5;
             r.LuckyCharmSpent = 2;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"DoubleLootRaid",
         [](Probe& p) { Player().DoubleLootRaid("p1", 3, 7, 5, p.Record<POCO::RewardInfo>(), p.Error()); },
         P + "double_loot_raid",
         Rec<TO::Raid::RaidTO>([](auto& r) {
             // The same record as Raid, but this call has no lucky charm argument, so
             // LuckyCharmSpent keeps its default.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.RaidQuantity = 5;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"BuyBossSlot", [](Probe& p) { Player().BuyBossSlot("p1", p.None()); }, P + "buy_boss_slot", Hex(P1), true,
         Kind::Plain},
        {"AddBoss",
         [](Probe& p) {
             // The caller passes a plain UnitType object, whereas the record holds it through a
             // shared pointer. The facade has to wrap it before sending.
             POCO::UnitType type;
             type.Race = POCO::UnitRace::Dragon;
             Player().AddBoss("p1", "Grim", type, p.Record<POCO::BossModel>(), p.Error());
         },
         P + "add_boss",
         Rec<TO::Bosses::AddBossTO>([](auto& r) {
             r.PlayerId = "p1";
             // The pointer needs an object before Race can be written through it on the next line.
             r.UnitType = std::make_shared<POCO::UnitType>();
             r.UnitType->Race = POCO::UnitRace::Dragon;
             r.BossName = "Grim";
         }),
         true, Kind::Record},
        {"RemoveBoss", [](Probe& p) { Player().RemoveBoss("p1", 3, p.None()); }, P + "remove_boss",
         Rec<TO::Bosses::RemoveBossTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         true, Kind::Plain},
        {"RenameBoss", [](Probe& p) { Player().RenameBoss("p1", 3, "Vex", p.None()); }, P + "rename_boss",
         Rec<TO::Bosses::RenameBossTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.NewName = "Vex";
         }),
         true, Kind::Plain},
        {"UnlockPassiveSkill", [](Probe& p) { Player().UnlockPassiveSkill("p1", 3, 8, p.None()); },
         P + "unlock_passive_skill",
         Rec<TO::Skills::PassiveSkillTO>([](auto& r) {
             // Unlocking and upgrading a passive skill send identical records; the two rows differ
             // in their paths.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.PassiveSkillId = 8;
         }),
         true, Kind::Plain},
        {"UpgradePassiveSkill", [](Probe& p) { Player().UpgradePassiveSkill("p1", 3, 8, p.None()); },
         P + "upgrade_passive_skill",
         Rec<TO::Skills::PassiveSkillTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.PassiveSkillId = 8;
         }),
         true, Kind::Plain},
        {"UnlockActiveSkill", [](Probe& p) { Player().UnlockActiveSkill("p1", 3, 101, p.None()); },
         P + "unlock_active_skill",
         Rec<TO::Skills::ActiveSkillTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.ActiveSkillId = 101;
         }),
         true, Kind::Plain},
        {"SwitchUnlockedActiveSkill", [](Probe& p) { Player().SwitchUnlockedActiveSkill("p1", 3, 102, 101, p.None()); },
         P + "switch_unlocked_active_skill",
         Rec<TO::Skills::SwitchUnlockedActiveSkillsTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             // The call passes the new skill before the old one, (3, 102, 101), while the record
             // names the old one first. Swapping them would ask the server to replace a skill with
             // the one the player is giving up.
             r.OldActiveSkillId = 101;
             r.NewActiveSkillId = 102;
         }),
         true, Kind::Plain},
        {"UnlockGuildSkill", [](Probe& p) { Player().UnlockGuildSkill("p1", 3, 12, p.None()); },
         P + "unlock_guild_skill",
         Rec<TO::Skills::UnlockGuildSkillTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.SkillId = 12;
         }),
         true, Kind::Plain},
        {"EquipRaceSkill", [](Probe& p) { Player().EquipRaceSkill("p1", 3, 12, 1, p.None()); },
         P + "equip_race_skill",
         Rec<TO::Skills::EquipRaceSkillTO>([](auto& r) {
             // The last two numbers are the skill's id, 12, and the position it goes to, 1.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.RaceSkillId = 12;
             r.RaceSkillPosition = 1;
         }),
         true, Kind::Plain},
        {"SwitchEquipedRaceSkills", [](Probe& p) { Player().SwitchEquipedRaceSkills("p1", 3, 12, 0, 13, 1, p.None()); },
         P + "switch_equiped_race_skills",
         Rec<TO::Skills::SwitchEquipedRaceSkillsTO>([](auto& r) {
             // The arguments come in pairs of id and position: skill 12 at position 0 and skill 13
             // at position 1. Four different values make a mix-up between the pairs, or inside
             // one, show up in the bytes.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.FirstSkillId = 12;
             r.FirstSkillPosition = 0;
             r.SecondSkillId = 13;
             r.SecondSkillPosition = 1;
         }),
         true, Kind::Plain},
        {"ResetSkills", [](Probe& p) { Player().ResetSkills("p1", 3, p.None()); }, P + "reset_skills",
         Rec<TO::Skills::ResetSkillsTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
         }),
         true, Kind::Plain},
        {"UpgradeInventory", [](Probe& p) { Player().UpgradeInventory("p1", p.None()); }, P + "upgrade_inventory_size",
         Hex(P1), true, Kind::Plain},
        {"FinishInitialTutorial", [](Probe& p) { Player().FinishInitialTutorial("p1", p.None()); },
         P + "finish_initial_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishBossCreationTutorial", [](Probe& p) { Player().FinishBossCreationTutorial("p1", p.None()); },
         P + "finish_boss_creation_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishWorldMapTutorial", [](Probe& p) { Player().FinishWorldMapTutorial("p1", p.None()); },
         P + "finish_world_map_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishOptionalObjectivesTutorial", [](Probe& p) { Player().FinishOptionalObjectivesTutorial("p1", p.None()); },
         P + "finish_optional_objectives_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishMailTutorial", [](Probe& p) { Player().FinishMailTutorial("p1", p.None()); },
         P + "finish_mail_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishGuildTutorial", [](Probe& p) { Player().FinishGuildTutorial("p1", p.None()); },
         P + "finish_guild_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishGuildRaidTutorial", [](Probe& p) { Player().FinishGuildRaidTutorial("p1", p.None()); },
         P + "finish_guild_raid_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishPlaythroughTutorial", [](Probe& p) { Player().FinishPlaythroughTutorial("p1", p.None()); },
         P + "finish_playthrough_tutorial", Hex(P1), true, Kind::Plain},
        {"FinishItemSkinsTutorial", [](Probe& p) { Player().FinishItemSkinsTutorial("p1", p.None()); },
         P + "finish_item_skins_tutorial", Hex(P1), true, Kind::Plain},
        {"SavePlayer",
         [](Probe& p) {
             // The player model itself is the body, without a record around it. The expected side
             // fills a separate model with the same name, so the comparison is by content.
             auto player = std::make_shared<POCO::PlayerModel>();
             player->Name = "Grim";
             Player().SavePlayer(player, p.None());
         },
         P + "save_player", Rec<POCO::PlayerModel>([](auto& r) { r.Name = "Grim"; }), true, Kind::Plain},
        {"ClearAllBosses", [](Probe& p) { Player().ClearAllBosses("p1", p.None()); }, P + "clear_all_bosses", Hex(P1),
         true, Kind::Plain},
        {"SetBossExperience", [](Probe& p) { Player().SetBossExperience("p1", 3, 1200, p.None()); },
         P + "set_boss_experience",
         Rec<TO::Hacks::SetBossExperienceTO>([](auto& r) {
             // This request goes out because SetUp declares the development server. With that
             // setting off, the same method sends nothing, as the developer test further down
             // checks.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Experience = 1200;
         }),
         true, Kind::Plain},
        {"HackForIncreaseBossLevel", [](Probe& p) { Player().HackForIncreaseBossLevel("p1", 3, 30, p.None(), p.Error()); },
         P + "set_boss_experience",
         Rec<TO::Hacks::SetBossExperienceTO>([](auto& r) {
             // A second method for the path and record of SetBossExperience. Its third argument,
             // 30, goes into the Experience field unchanged, and it accepts an error callback
             // besides, which SetBossExperience does not get in its row.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Experience = 30;
         }),
         true, Kind::Plain},
        {"SetPlayerProgression", [ids](Probe& p) { Player().SetPlayerProgression("p1", ids, p.None()); },
         P + "set_player_progression",
         Rec<TO::Hacks::SetPlayerProgressionTO>([ids](auto& r) {
             r.PlayerId = "p1";
             r.Progression = ids;
         }),
         true, Kind::Plain},

        {"Guild.RetrieveGuildById",
         [](Probe& p) { Guild().RetrieveGuildById("g1", "p1", true, p.Record<POCO::Guild::GuildModel>(), p.Error(), true); },
         G + "retrieve_by_id",
         Rec<TO::Guild::Retrieve::RetrieveGuildByIdTO>([](auto& r) {
             // Two flags appear in this call. The one before the callbacks becomes ClearNews in
             // the record; the one at the very end steers the overlay and is not part of the body.
             r.GuildId = "g1";
             r.PlayerId = "p1";
             r.ClearNews = true;
         }),
         true, Kind::Record},
        {"Guild.RetrieveBasicInfo",
         [](Probe& p) { Guild().RetrieveBasicInfo("g1", "p1", p.Record<POCO::Guild::GuildModel>(), p.Error(), false); },
         G + "retrieve_guild_basic_info",
         Rec<TO::Guild::Retrieve::RetrieveGuildByIdTO>([](auto& r) {
             // Uses the same record as RetrieveGuildById but sets no ClearNews, so that field goes
             // out with its default. The closing false in the call keeps the overlay hidden.
             r.GuildId = "g1";
             r.PlayerId = "p1";
         }),
         false, Kind::Record},
        {"Guild.JoinGuild", [](Probe& p) { Guild().JoinGuild("p1", "g1", p.None(), p.Error(), true); },
         G + "add_guild_player",
         Rec<TO::Guild::Player::AddGuildPlayerTO>([](auto& r) {
             // The call gives the player first and the guild second, and the guild's id lands in
             // the field named plain Id. The joining player fills both PlayerId and NewPlayerId,
             // as nobody else is adding them.
             r.Id = "g1";
             r.PlayerId = "p1";
             r.NewPlayerId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.LeaveGuild", [](Probe& p) { Guild().LeaveGuild("p1", "g1", p.None(), p.Error(), true); },
         G + "leave_guild",
         Rec<TO::Guild::Player::LeaveGuildTO>([](auto& r) {
             // Player first, then guild, as in JoinGuild. Both are texts, so the compiler cannot
             // notice a swap; the bytes can.
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.SearchByName",
         [](Probe& p) { Guild().SearchByName("Orcs", p.Record<POCO::Guild::GuildModelList>(), p.Error(), true); },
         G + "search_guild", Hex("a4 4f 72 63 73"), true, Kind::Record},
        {"Guild.CreateGuildRequest", [](Probe& p) { Guild().CreateGuildRequest("p1", "g1", p.None(), p.Error(), true); },
         G + "create_player_request",
         Rec<TO::Guild::InviteAndRequest::CreatePlayerRequestTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.AcceptGuildInvite", [](Probe& p) { Guild().AcceptGuildInvite("g1", "p1", p.None(), p.Error(), true); },
         G + "accept_guild_invite",
         Rec<TO::Guild::InviteAndRequest::AcceptGuildInviteTO>([](auto& r) {
             // Here the guild comes first and the player second, the reverse of JoinGuild,
             // LeaveGuild and CreateGuildRequest. DenyGuildInvite follows the same order as this
             // one.
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.DenyGuildInvite", [](Probe& p) { Guild().DenyGuildInvite("g1", "p1", p.None(), p.Error(), true); },
         G + "deny_guild_invite",
         Rec<TO::Guild::InviteAndRequest::DenyGuildInviteTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Plain},

        {"News.RetrieveById",
         [](Probe& p) {
             // The time is given in UTC and is expected in the record as it stands, at 8:00,
             // without the two hours of the device's zone. The overlay flag comes before the error
             // callback in this method, not after it.
             News().RetrieveById("p1", Platform::DateTime(2026, 5, 1, 8, 0, 0, Platform::DateTimeKind::Utc),
                                 p.Record<POCO::Misc::IntReturnPackage>(), false, p.Error());
         },
         N + "retrieve_news",
         Rec<TO::NewsTO>([](auto& r) {
             // The news service names this field EntityId, though the player's id goes into it.
             r.EntityId = "p1";
             r.NewsTime = Platform::DateTime(2026, 5, 1, 8, 0, 0, Platform::DateTimeKind::Utc);
         }),
         false, Kind::Record},
        {"News.UnsetGuildKickedNews", [](Probe& p) { News().UnsetGuildKickedNews("p1", p.None(), true); },
         N + "unset_guild_kicked", Rec<TO::NewsTO>([](auto& r) { r.EntityId = "p1"; }), true, Kind::Plain},
    };
}

// Base path of the player-against-player actions. They are methods of the player service all the
// same and sit in its action table with the others.
const std::string M = "http://game.test/api/multiplayer/";

// Makes an item whose two ids never coincide: instance 1 gets id 41 and instance 2 gets id 42. An
// action that sent one in place of the other would change the bytes.
std::shared_ptr<POCO::Item> AnItem(std::int32_t instanceId) {
    auto item = std::make_shared<POCO::Item>();
    item->InstanceId = instanceId;
    item->Id = 40 + instanceId;
    return item;
}

// Records of the player id alone, and of a player and one of its bosses.
template <class T>
std::function<Bytes()> PlayerOnly() {
    // T needs a PlayerId that can be assigned from a text. Any further field of T is expected to
    // go out with its default.
    return Rec<T>([](auto& r) { r.PlayerId = "p1"; });
}
// Suits the many records that consist of these two fields. The boss is fixed at 3, so a row using
// this has to pass 3 as the boss in its call. T is always written out in the row, as there is no
// argument to deduce it from.
template <class T>
std::function<Bytes()> PlayerAndBoss() {
    return Rec<T>([](auto& r) {
        r.PlayerId = "p1";
        r.BossId = 3;
    });
}

// Second batch: account links, items, shop, rewards, friends, statistics, tutorials with a record
// body, and the multiplayer actions. It is read by the same loop as Rows and keeps to the same
// layout.
std::vector<Row> MoreRows() {
    const std::vector<std::int32_t> ids{4, 5};
    // The lambdas copy these shared pointers, which keeps the items alive after this function
    // returns. A row's call and its expected body then refer to the same item object.
    const auto a = AnItem(1);
    const auto b = AnItem(2);
    const std::vector<std::shared_ptr<POCO::Item>> items{a, b};
    return {
        {"LinkAccount", [](Probe& p) { Player().LinkAccount("p1", POCO::AccountLinkType::Google, "g1", p.None()); },
         P + "link_account",
         Rec<TO::AccountLink::AccountLinkTO>([](auto& r) {
             // The call passes the player, the kind of account and the account's id. The device id
             // and the time difference below are added by the facade. RetrieveAccountPlayer and
             // TransferAccount fill this record in the same way.
             r.AccountType = POCO::AccountLinkType::Google;
             r.AccountId = "g1";
             r.PlayerId = "p1";
             r.UniqueDeviceId = "device-0001";
             // The account and shop records call this field ServerClientHourTimeDiff, where level
             // and inventory records say ServerClientTimeDiff. Both are expected to hold the same
             // two hours.
             r.ServerClientHourTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"RetrieveFriendsAndRequests",
         [](Probe& p) {
             // The path says "friend" in the singular where the method says "friends". It has to
             // match the server's spelling and cannot be derived from the method name.
             Player().RetrieveFriendsAndRequests("p1", p.Record<POCO::Player::RetrieveFriendsAndRequests>(), p.Error());
         },
         P + "retrieve_friend_and_requests", Hex(P1), true, Kind::Record},
        {"RetrieveBossesForHire",
         [](Probe& p) { Player().RetrieveBossesForHire("p1", 3, p.Record<POCO::Boss::BossForHireList>(), p.Error()); },
         P + "retrieve_bosses_for_hire", PlayerAndBoss<TO::BossForHire::RetrieveBossesForHireTO>(), true,
         Kind::Record},
        {"HandleOverloadedItems",
         [ids](Probe& p) { Player().HandleOverloadedItems("p1", ids, {6}, p.Record<POCO::RewardInfo>()); },
         P + "handle_overloaded_items",
         Rec<TO::Level::HandleOverloadedItemTO>([ids](auto& r) {
             // The first list holds the items being sold and the second the items to add. They
             // have the same type, so a swap would compile; [4, 5] against [6] makes it visible.
             r.PlayerId = "p1";
             r.SoldItemsFromInventoryInstanceIds = ids;
             r.ItemsToAddInstanceIds = std::vector<std::int32_t>{6};
         }),
         true, Kind::Record},
        {"BuySoftCurrency", [](Probe& p) { Player().BuySoftCurrency("p1", 2, p.None()); }, P + "buy_soft_currency",
         Rec<TO::Currencies::BuySoftCurrencyTO>([](auto& r) {
             // No flag is passed, and yet the overlay must stay hidden: the server table lists
             // this action as Off, unlike the other purchases made through the player path.
             r.PlayerId = "p1";
             r.SoftCurrencyPackId = 2;
             r.ServerClientHourTimeDiff = Zone;
         }),
         false, Kind::Plain},
        {"IncreaseBossRank", [](Probe& p) { Player().IncreaseBossRank("p1", 3, p.None(), p.Error()); },
         P + "increase_boss_rank", PlayerAndBoss<TO::Bosses::IncreaseBossRankTO>(), true, Kind::Plain},
        {"EquipItem", [a](Probe& p) { Player().EquipItem("p1", 3, a, p.None()); }, P + "equip_item",
         Rec<TO::Equipment::EquipItemTO>([a](auto& r) {
             // EquipItem has two overloads that go to different paths. With one item it posts to
             // equip_item; with two it becomes a switch, covered by the next row.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Item = a;
         }),
         true, Kind::Plain},
        {"EquipItem.Switch", [a, b](Probe& p) { Player().EquipItem("p1", 3, a, b, p.None()); },
         P + "switch_equiped_item",
         Rec<TO::Equipment::SwitchedEquipedItemTO>([a, b](auto& r) {
             // The item to put on comes first and the one it replaces second. Both are item
             // pointers, so nothing but this comparison would catch them being exchanged.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.NewItem = a;
             r.OldItem = b;
         }),
         true, Kind::Plain},
        {"UnequipItem", [a](Probe& p) { Player().UnequipItem("p1", 3, a, p.None()); }, P + "unequip_item",
         Rec<TO::Equipment::UnequipItemTO>([a](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Item = a;
         }),
         true, Kind::Plain},
        {"EquipItemSkin", [a](Probe& p) { Player().EquipItemSkin("p1", 3, a, p.None()); }, P + "equip_item_skin",
         Rec<TO::Equipment::EquipItemTO>([a](auto& r) {
             // Skins travel in the same record types as the items themselves. Whether the server
             // changes the item or its skin depends on the path.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Item = a;
         }),
         true, Kind::Plain},
        {"EquipItemSkin.Switch", [a, b](Probe& p) { Player().EquipItemSkin("p1", 3, a, b, p.None()); },
         P + "switch_equipped_item_skin",
         Rec<TO::Equipment::SwitchedEquipedItemTO>([a, b](auto& r) {
             // This path is spelled switch_equipped_item_skin with a double p, while the one for
             // items is switch_equiped_item with a single p. Both spellings are what the server
             // lists, so making them uniform on the client would break one of the two.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.NewItem = a;
             r.OldItem = b;
         }),
         true, Kind::Plain},
        {"UnequipItemSkin", [a](Probe& p) { Player().UnequipItemSkin("p1", 3, a, p.None()); }, P + "unequip_item_skin",
         Rec<TO::Equipment::UnequipItemTO>([a](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Item = a;
         }),
         true, Kind::Plain},
        {"CraftItem",
         [a](Probe& p) {
             // The mineral is created separately for the call and for the expected record. They
             // match because they hold the same Id, not because they are the same object.
             auto mineral = std::make_shared<POCO::Mineral>();
             mineral->Id = 8;
             Player().CraftItem("p1", a, 5, {mineral}, p.Record<POCO::Item>());
         },
         P + "craft_item",
         Rec<TO::Craft::CraftItemTO>([a](auto& r) {
             auto mineral = std::make_shared<POCO::Mineral>();
             mineral->Id = 8;
             r.PlayerId = "p1";
             r.Item = a;
             // The 5 that follows the item in the call. It is unrelated to the item's own ids,
             // which are 1 and 41 here.
             r.ItemPosition = 5;
             r.MineralsToDiscount = std::vector<std::shared_ptr<POCO::Mineral>>{mineral};
         }),
         true, Kind::Record},
        {"SellItemsFromInventory", [items](Probe& p) { Player().SellItemsFromInventory("p1", items, 900, p.None()); },
         P + "sell_items_from_inventory",
         Rec<TO::Inventory::SellItemsFromInventoryTO>([items](auto& r) {
             // The 900 passed after the items has no field in the expected record. A facade that
             // began to send it would fail this row.
             r.PlayerId = "p1";
             r.Items = items;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"SellItemsFromEquipment", [items](Probe& p) { Player().SellItemsFromEquipment("p1", 3, items, p.None()); },
         P + "sell_items_from_equipment",
         Rec<TO::Inventory::SellItemsFromEquipmentTO>([items](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Items = items;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"SellItemsFromInventoryAndEquipment",
         [a, b](Probe& p) { Player().SellItemsFromInventoryAndEquipment("p1", {a}, 3, {b}, p.None()); },
         P + "sell_items_from_inventory_and_equipment",
         Rec<TO::Inventory::SellItemsFromInventoryAndEquipmentTO>([a, b](auto& r) {
             // The boss stands between the two lists in the call and belongs to the second one:
             // item a is sold from the inventory, item b from the equipment of boss 3. Each list
             // has one item of its own so that the two cannot be exchanged unnoticed.
             r.PlayerId = "p1";
             r.ItemsFromInventory = std::vector<std::shared_ptr<POCO::Item>>{a};
             r.BossId = 3;
             r.ItemsFromEquipment = std::vector<std::shared_ptr<POCO::Item>>{b};
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        // The amounts serve the offline mock only and are not sent.
        {"FillEnergy", [](Probe& p) { Player().FillEnergy("p1", 3, 10, 20, p.None()); }, P + "fill_energy",
         PlayerAndBoss<TO::Energy::FillEnergyTO>(), true, Kind::Plain},
        {"FillEnergyVideo", [](Probe& p) { Player().FillEnergyVideo("p1", 3, p.None()); }, P + "fill_energy",
         PlayerAndBoss<TO::Energy::FillEnergyTO>(), true, Kind::Plain},
        {"BuyPotion", [](Probe& p) { Player().BuyPotion("p1", 6, 2, p.None()); }, P + "buy_potion",
         Rec<TO::Potions::BuyPotionTO>([](auto& r) {
             // The 6 names the potion and the 2 says how many to add.
             r.PlayerId = "p1";
             r.PotionId = 6;
             r.PotionQuantityToIncrement = 2;
             r.ServerClientHourTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"BuyTemporaryBoost",
         [](Probe& p) { Player().BuyTemporaryBoost("p1", 3, 4, POCO::Boss::BoostType::LOOT, p.None()); },
         P + "buy_boost",
         Rec<TO::Potions::BuyTemporaryBoostTO>([](auto& r) {
             // A boost and a booster are different things with similar names. This action posts to
             // buy_boost, carries a type and no quantity, and answers without data; BuyBooster
             // below posts to buy_booster, carries a quantity and the time difference, and answers
             // with a reward.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.BoostId = 4;
             r.BoostType = POCO::Boss::BoostType::LOOT;
         }),
         true, Kind::Plain},
        {"BuyBooster", [](Probe& p) { Player().BuyBooster("p1", 3, 5, 2, p.Record<POCO::RewardInfo>()); },
         P + "buy_booster",
         Rec<TO::Booster::BuyBoosterTO>([](auto& r) {
             r.PlayerId = "p1";
             r.BossId = 3;
             r.BoosterId = 5;
             r.BoosterQuantityToIncrement = 2;
             r.ServerClientHourTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"CollectDailyLoginReward",
         [](Probe& p) { Player().CollectDailyLoginReward("p1", 3, p.Record<POCO::RewardInfo>()); },
         P + "collect_login_reward",
         Rec<TO::DailyLoginReward::CollectDailyLoginRewardTO>([](auto& r) {
             // The path is collect_login_reward, without the "daily" of the method name.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"CollectAchievement", [](Probe& p) { Player().CollectAchievement("p1", 12, p.None()); },
         P + "collect_achievement",
         Rec<TO::Achievements::CollectAchievementTO>([](auto& r) {
             r.PlayerId = "p1";
             r.AchievementId = 12;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"DeleteMessage", [](Probe& p) { Player().DeleteMessage("p1", 7, p.None()); }, P + "delete_message",
         Rec<TO::Messages::DeleteMessageTO>([](auto& r) {
             r.PlayerId = "p1";
             r.MessageId = 7;
         }),
         true, Kind::Plain},
        {"CollectMessage", [](Probe& p) { Player().CollectMessage("p1", 7, p.Record<POCO::RewardInfo>()); },
         P + "collect_message",
         Rec<TO::Messages::CollectMessageTO>([](auto& r) {
             // Carries the same two values as DeleteMessage in a record type of its own. The
             // difference the caller sees is in the answer: collecting yields a RewardInfo,
             // deleting yields nothing.
             r.PlayerId = "p1";
             r.MessageId = 7;
         }),
         true, Kind::Record},
        {"UpdateDailyQuest", [](Probe& p) { Player().UpdateDailyQuest("p1", 9, p.None(), p.Error()); },
         P + "update_daily_quest",
         Rec<TO::DailyQuests::UpdateDailyQuestTO>([](auto& r) {
             r.PlayerId = "p1";
             r.QuestId = 9;
         }),
         true, Kind::Plain},
        {"CollectDailyQuest", [](Probe& p) { Player().CollectDailyQuest("p1", 3, 9, p.None(), p.Error()); },
         P + "collect_daily_quest",
         Rec<TO::DailyQuests::CollectDailyQuestTO>([](auto& r) {
             // Collecting needs the boss and the time difference as well, while the update above
             // sends just the player and the quest. The boss comes before the quest in the call.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.QuestId = 9;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"CollectVideoReward", [](Probe& p) { Player().CollectVideoReward("p1", 3, p.Record<POCO::RewardInfo>()); },
         P + "collect_video_reward", PlayerAndBoss<TO::VideoReward::CollectVideoRewardTO>(), true, Kind::Record},
        {"ReduceVideoRewardCooldown", [](Probe& p) { Player().ReduceVideoRewardCooldown("p1", p.None()); },
         P + "reduce_video_reward_cooldown", Hex(P1), true, Kind::Plain},
        {"SendBossForHireFeedback",
         [](Probe& p) { Player().SendBossForHireFeedback("p1", 3, "p2", p.None(), p.Error()); },
         P + "boss_for_hire_feedback",
         Rec<TO::BossForHire::BossForHireFeedbackTO>([](auto& r) {
             // Two players are involved: "p1" sends the feedback and "p2" is the one whose boss
             // was hired.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.HiredPlayerId = "p2";
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"CollectBossForHireReward", [](Probe& p) { Player().CollectBossForHireReward("p1", p.None()); },
         P + "collect_boss_for_hire_reward", PlayerOnly<TO::BossForHire::CollectBossForHireReward>(), true,
         Kind::Plain},
        {"RemoveFriend", [](Probe& p) { Player().RemoveFriend("p1", {"p2", "p3"}, p.None()); }, P + "remove_friend",
         Rec<TO::Friends::RemoveFriendTO>([](auto& r) {
             r.PlayerId = "p1";
             // The element type is spelled out so that the list becomes texts of the wire's own
             // type, as the record expects them.
             r.FriendsIds = std::vector<Wire::Text>{"p2", "p3"};
         }),
         true, Kind::Plain},
        {"SendFriendRequest",
         [](Probe& p) { Player().SendFriendRequest("p1", "Vex", p.Record<POCO::PlayerModel>(), p.Error()); },
         P + "send_friend_request",
         Rec<TO::Friends::SendFriendRequestTO>([](auto& r) {
             // The friend is looked up by name, not by id, which is why the answer is a player
             // record. Accepting and refusing work with the id instead.
             r.PlayerId = "p1";
             r.FriendName = "Vex";
         }),
         true, Kind::Record},
        {"AcceptFriendRequest", [](Probe& p) { Player().AcceptFriendRequest("p1", "p2", p.None()); },
         P + "accept_friend_request",
         Rec<TO::Friends::AcceptFriendRequestTO>([](auto& r) {
             r.PlayerId = "p1";
             r.FriendId = "p2";
         }),
         true, Kind::Plain},
        {"RefuseFriendRequest", [](Probe& p) { Player().RefuseFriendRequest("p1", "p2", p.None()); },
         P + "refuse_friend_request",
         Rec<TO::Friends::RefuseFriendRequestTO>([](auto& r) {
             r.PlayerId = "p1";
             r.FriendId = "p2";
         }),
         true, Kind::Plain},
        // The overlay shows whatever autoHandleLoading says.
        {"AddFacebookFriends",
         [](Probe& p) { Player().AddFacebookFriends("p1", {"fb1"}, p.Record<POCO::PlayerModelList>(), false); },
         P + "add_facebook_friends",
         Rec<TO::Friends::AddFacebookFriendsTO>([](auto& r) {
             r.PlayerId = "p1";
             r.FacebookIds = std::vector<Wire::Text>{"fb1"};
         }),
         true, Kind::Record},
        {"UpdateLanguage", [](Probe& p) { Player().UpdateLanguage("p1", "Portuguese", p.None()); },
         P + "update_language",
         Rec<TO::Language::UpdateLanguageTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Language = "Portuguese";
         }),
         true, Kind::Plain},
        {"UpdateOneSignalPlayerId",
         [](Probe& p) { Player().UpdateOneSignalPlayerId("p1", "os1", p.None(), p.Error()); },
         P + "update_one_signal_player_id",
         Rec<TO::OneSignal::UpdateOneSignalPlayerIdTO>([](auto& r) {
             r.PlayerId = "p1";
             r.OneSignalPlayerId = "os1";
         }),
         true, Kind::Plain},
        {"CancelOneSignalNotification",
         [](Probe& p) {
             Player().CancelOneSignalNotification("p1", POCO::OneSignal::OneSignalNotificationType::InviteToLogin,
                                                  p.None());
         },
         P + "cancel_push_notification",
         Rec<TO::OneSignal::CancelPushNotificationTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Type = POCO::OneSignal::OneSignalNotificationType::InviteToLogin;
         }),
         true, Kind::Plain},
        {"SendFeedback", [](Probe& p) { Player().SendFeedback("p1", "hello", p.None(), p.Error()); },
         P + "feedback",
         Rec<Corvane::Network::TO::Feedback::FeedbackTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Message = "hello";
             // The call has no argument for this; the row fixes that the feedback goes out marked
             // as not being a reply.
             r.IsReply = false;
             r.DeviceModel = "Pixel";
             // This field and the next three correspond one by one to the four arguments of
             // DeviceInfo::SetGraphicsDevice in SetUp: name, type, memory and largest texture
             // size. DeviceName is thus the name of the graphics device, whereas DeviceModel above
             // is the model of the device as a whole.
             r.DeviceName = "Adreno 640";
             r.GraphicsDeviceType = "Vulkan";
             r.GraphicsMemorySize = 512;
             r.MaxTextureSize = 8192;
             r.OperationSystem = "Android 13";
             r.SystemMemorySize = 2048;
         }),
         false, Kind::Plain},
        {"CreateGameplayStatistics",
         [](Probe& p) {
             // Besides being posted outside the player and multiplayer paths, this action depends
             // on the development server: with that setting off it answers at once and sends
             // nothing, which a test of its own covers.
             auto boss = std::make_shared<TO::GameplayStatistics::GameplayStatisticsTO>();
             boss->BossName = "Vex";
             boss->UnitsKilled = 3;
             Player().CreateGameplayStatistics({boss}, p.None(), p.Error());
         },
         "http://game.test/api/gameplay_statistics/create_gameplay_statistics",
         Rec<TO::GameplayStatistics::CreateGameplayStatisticsTO>([](auto& r) {
             auto boss = std::make_shared<TO::GameplayStatistics::GameplayStatisticsTO>();
             boss->BossName = "Vex";
             boss->UnitsKilled = 3;
             // Statistics starts without a list, and emplace creates an empty one before the entry
             // is added. An absent list and an empty one are different on the wire.
             r.Statistics.emplace().push_back(boss);
         }),
         true, Kind::Plain},
        {"GenerateDeviceCode",
         [](Probe& p) { Player().GenerateDeviceCode("p1", p.Record<POCO::AccountLinkDeviceCode>()); },
         P + "generate_device_code", Hex(P1), true, Kind::Record},
        {"RetrieveAccountPlayer",
         [](Probe& p) {
             // The account code "c1" goes into AccountId, as in LinkAccount. This variant answers
             // with the player found for the account, so it takes a record callback and an error
             // callback.
             Player().RetrieveAccountPlayer("p1", POCO::AccountLinkType::Device, "c1", p.Record<POCO::PlayerModel>(),
                                            p.Error());
         },
         P + "retrieve_account_player",
         Rec<TO::AccountLink::AccountLinkTO>([](auto& r) {
             r.AccountType = POCO::AccountLinkType::Device;
             r.AccountId = "c1";
             r.PlayerId = "p1";
             r.UniqueDeviceId = "device-0001";
             r.ServerClientHourTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"TransferAccount",
         [](Probe& p) { Player().TransferAccount("p1", POCO::AccountLinkType::Facebook, "f1", p.None()); },
         P + "transfer_account",
         Rec<TO::AccountLink::AccountLinkTO>([](auto& r) {
             // Identical in shape to the record of LinkAccount. The path decides whether an
             // account is linked or transferred.
             r.AccountType = POCO::AccountLinkType::Facebook;
             r.AccountId = "f1";
             r.PlayerId = "p1";
             r.UniqueDeviceId = "device-0001";
             r.ServerClientHourTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"Delete", [](Probe& p) { Player().Delete("p1", p.None()); }, P + "delete", Hex(P1), true, Kind::Plain},
        {"DeleteByUniqueDeviceId", [](Probe& p) { Player().DeleteByUniqueDeviceId("u1", p.None()); }, P + "delete",
         Hex("a2 75 31"), true, Kind::Plain},
        {"RefillLuckyCharm",
         [](Probe& p) { Player().RefillLuckyCharm("p1", 3, POCO::VIP::LuckyCharmRefillMode::Ad, p.None()); },
         P + "refill_lucky_charm",
         Rec<TO::VIP::RefillLuckyCharmTO>([](auto& r) {
             // The mode is an enum value and has to be carried over as given; the row uses one
             // mode as a sample.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.Mode = POCO::VIP::LuckyCharmRefillMode::Ad;
         }),
         true, Kind::Plain},
        {"VipRecurrentRewardsByPlayerId",
         [](Probe& p) { Player().VipRecurrentRewardsByPlayerId("p1", p.Record<POCO::VIP::VipRecurrentRewardBundle>()); },
         P + "vip_recurrent_rewards", Hex(P1), true, Kind::Record},
        {"BuyShopEvent", [](Probe& p) { Player().BuyShopEvent("p1", 14, p.Record<POCO::RewardInfo>(), p.Error()); },
         P + "buy_shop_event",
         Rec<TO::ShopEvent::ShopEventTO>([](auto& r) {
             r.PlayerId = "p1";
             r.ItemId = 14;
         }),
         true, Kind::Record},
        {"BuyTickets", [](Probe& p) { Player().BuyTickets("p1", 2, p.None(), p.Error()); }, P + "buy_tickets",
         Rec<TO::ShopEvent::BuyTicketTO>([](auto& r) {
             r.PlayerId = "p1";
             r.TicketPackId = 2;
         }),
         true, Kind::Plain},
        {"FinishClassSkillTutorial", [](Probe& p) { Player().FinishClassSkillTutorial("p1", p.None()); },
         P + "finish_class_skill_tutorial", PlayerOnly<TO::Tutorials::FinishClassSkillTutorialTO>(), true,
         Kind::Plain},
        {"FinishInventoryTutorial", [](Probe& p) { Player().FinishInventoryTutorial("p1", 3, p.None()); },
         P + "finish_inventory_tutorial", PlayerAndBoss<TO::Tutorials::FinishInventoryTutorialTO>(), true,
         Kind::Plain},
        {"FinishShopTutorial", [](Probe& p) { Player().FinishShopTutorial("p1", 3, p.Record<POCO::RewardInfo>()); },
         P + "finish_shop_tutorial", PlayerAndBoss<TO::Tutorials::FinishShopTutorialTO>(), true, Kind::Record},
        {"FinishCraftingTutorial", [](Probe& p) { Player().FinishCraftingTutorial("p1", 3, p.None()); },
         P + "finish_crafting_tutorial", PlayerAndBoss<TO::Tutorials::FinishCastingTutorialTO>(), true, Kind::Plain},
        {"FinishRaidTutorial", [](Probe& p) { Player().FinishRaidTutorial("p1", 3, p.None()); },
         P + "finish_raid_tutorial", PlayerAndBoss<TO::Tutorials::FinishRaidTutorialTO>(), true, Kind::Plain},
        {"FinishQuestsTutorial", [](Probe& p) { Player().FinishQuestsTutorial("p1", 3, p.None()); },
         P + "finish_quests_tutorial",
         Rec<TO::Tutorials::FinishQuestTutorialTO>([](auto& r) {
             // Written out in full because this tutorial also reports the time difference.
             // PlayerAndBoss would leave that field at its default and the bytes would not match.
             r.PlayerId = "p1";
             r.BossId = 3;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Plain},
        {"FinishBossForHireTutorial", [](Probe& p) { Player().FinishBossForHireTutorial("p1", 7, p.None()); },
         P + "finish_boss_for_hire_tutorial",
         Rec<TO::Tutorials::FinishBossForHireTutorialTO>([](auto& r) {
             // The number is a level here and not a boss, unlike the other tutorials that take
             // one. A 7 is used in place of the usual 3, so the difference shows in the data too.
             r.PlayerId = "p1";
             r.LevelId = 7;
         }),
         true, Kind::Plain},
        {"SaveBots",
         [](Probe& p) {
             // The bots are passed as a plain list, which the facade has to wrap twice: the record
             // holds a pointer to a PlayerModelList, and that in turn holds the players.
             auto bot = std::make_shared<POCO::PlayerModel>();
             bot->Id = "b1";
             Player().SaveBots({bot}, p.None());
         },
         P + "save_bots",
         Rec<TO::Bots::SaveBotsTO>([](auto& r) {
             auto bot = std::make_shared<POCO::PlayerModel>();
             bot->Id = "b1";
             // The inner list object has to exist before its Players can be assigned.
             r.Players = std::make_shared<POCO::PlayerModelList>();
             r.Players->Players = std::vector<std::shared_ptr<POCO::PlayerModel>>{bot};
         }),
         true, Kind::Plain},
        {"RetrieveBossesForPvp",
         [](Probe& p) {
             // The request entries are held by value, not through shared pointers like most nested
             // records in these tables, so the expected side builds an equal entry of its own.
             TO::Hacks::SingleBossForPvpRequest one;
             one.playerId = "p2";
             one.bossId = 4;
             Player().RetrieveBossesForPvp({one}, p.Record<POCO::Boss::BossForHireList>(), p.Error());
         },
         P + "retrieve_bosses_for_pvp",
         Rec<TO::Hacks::BossForPvpRequestTO>([](auto& r) {
             TO::Hacks::SingleBossForPvpRequest one;
             one.playerId = "p2";
             one.bossId = 4;
             r.listOfRequest = std::vector<TO::Hacks::SingleBossForPvpRequest>{one};
         }),
         true, Kind::Record},
        // Player against player.
        {"EndGameQuickPlay",
         [](Probe& p) { Player().EndGameQuickPlay("p1", true, p.Record<POCO::Multiplayer::EndGameResult>(), p.Error()); },
         M + "end_game_quick_play",
         Rec<TO::Multiplayer::GameResultTO>([](auto& r) {
             // Win is set explicitly here, while the championship row below passes false and
             // leaves the field alone. Together the two rows show both values of the flag
             // travelling in the same record type.
             r.PlayerId = "p1";
             r.Win = true;
         }),
         false, Kind::Record},
        {"EndGameChampionship",
         [](Probe& p) {
             // The false is not repeated in the expected record: the row requires it to produce
             // the same bytes as an untouched GameResultTO.
             Player().EndGameChampionship("p1", false, p.Record<POCO::Multiplayer::EndGameChampionshipResult>(),
                                          p.Error());
         },
         M + "end_game_championship",
         Rec<TO::Multiplayer::GameResultTO>([](auto& r) { r.PlayerId = "p1"; }), false, Kind::Record},
        {"StartChestOpening", [](Probe& p) { Player().StartChestOpening("p1", 2, p.None(), p.Error()); },
         M + "start_chest_opening",
         Rec<TO::Multiplayer::TimedChestTO>([](auto& r) {
             // The three chest actions share this record of player and slot. Starting to open a
             // chest answers without data, while both ways of collecting it answer with its
             // contents.
             r.PlayerId = "p1";
             r.ChestSlotId = 2;
         }),
         false, Kind::Plain},
        {"CollectChest",
         [](Probe& p) { Player().CollectChest("p1", 2, p.Record<POCO::Multiplayer::ChestContent>(), p.Error()); },
         M + "collect_chest",
         Rec<TO::Multiplayer::TimedChestTO>([](auto& r) {
             r.PlayerId = "p1";
             r.ChestSlotId = 2;
         }),
         false, Kind::Record},
        {"CollectChestWithHardCurrency",
         [](Probe& p) {
             Player().CollectChestWithHardCurrency("p1", 2, p.Record<POCO::Multiplayer::ChestContent>(), p.Error());
         },
         M + "collect_chest_with_hard_currency",
         Rec<TO::Multiplayer::TimedChestTO>([](auto& r) {
             r.PlayerId = "p1";
             r.ChestSlotId = 2;
         }),
         false, Kind::Record},
        {"ProcessCachedActions",
         [](Probe& p) {
             // A default action is enough to show that the list is passed on with its one entry;
             // the expected side makes an equal one.
             auto action = std::make_shared<POCO::Multiplayer::CachedAction>();
             Player().ProcessCachedActions("p1", {action}, p.None(), p.Error());
         },
         M + "process_cached_actions",
         Rec<TO::Multiplayer::CachedActionsTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Actions = std::vector<std::shared_ptr<POCO::Multiplayer::CachedAction>>{
                 std::make_shared<POCO::Multiplayer::CachedAction>()};
         }),
         false, Kind::Plain},
        {"BuyCage", [](Probe& p) { Player().BuyCage("p1", 3, p.Record<POCO::Multiplayer::ChestContent>(), p.Error()); },
         M + "buy_cage",
         Rec<TO::Multiplayer::BuyCageTO>([](auto& r) {
             // The 3 is the cage's id here. Bosses are also numbered 3 in these tables, but this
             // record has no boss.
             r.PlayerId = "p1";
             r.CageId = 3;
         }),
         false, Kind::Record},
        {"SkipQuickPlay",
         [](Probe& p) { Player().SkipQuickPlay("p1", p.Record<POCO::Multiplayer::Opponent>(), p.Error()); },
         M + "skip_quick_play", PlayerOnly<TO::Multiplayer::StartGameTO>(), false, Kind::Record},
        {"GetQuickPlayOpponent",
         [](Probe& p) { Player().GetQuickPlayOpponent("p1", p.Record<POCO::Multiplayer::OpponentList>(), p.Error()); },
         M + "get_quick_play_opponent", PlayerOnly<TO::Multiplayer::StartGameTO>(), false, Kind::Record},
        {"GetChampionshipOpponent",
         [](Probe& p) { Player().GetChampionshipOpponent("p1", p.Record<POCO::Multiplayer::Opponent>(), p.Error()); },
         M + "get_championship_opponent", PlayerOnly<TO::Multiplayer::StartGameTO>(), false, Kind::Record},
        {"ReduceVideoRewardCooldownMultiplayer",
         [](Probe& p) { Player().ReduceVideoRewardCooldownMultiplayer("p1", p.None()); },
         M + "reduce_video_reward_cooldown", Hex(P1), true, Kind::Plain},
        {"FinishMultiplayerTutorial",
         [](Probe& p) {
             // Finishing a tutorial and fetching its chest, two rows further down, send the same
             // record type to different paths. The rows use different tutorials, WinStreak and
             // FreeChest, so that the enum value is seen to follow the argument.
             Player().FinishMultiplayerTutorial("p1", POCO::Multiplayer::Tutorial::WinStreak, p.None(), p.Error());
         },
         M + "finish_tutorial",
         Rec<TO::Multiplayer::TutorialTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Tutorial = POCO::Multiplayer::Tutorial::WinStreak;
         }),
         true, Kind::Plain},
        {"FreeDailyCage",
         [](Probe& p) { Player().FreeDailyCage("p1", p.Record<POCO::Multiplayer::ChestContent>(), p.Error()); },
         M + "free_daily_cage", Hex(P1), true, Kind::Record},
        {"MultiplayerTutorialChest",
         [](Probe& p) {
             Player().MultiplayerTutorialChest("p1", POCO::Multiplayer::Tutorial::FreeChest,
                                               p.Record<POCO::Multiplayer::ChestContent>(), p.Error());
         },
         M + "get_tutorial_chest",
         Rec<TO::Multiplayer::TutorialTO>([](auto& r) {
             r.PlayerId = "p1";
             r.Tutorial = POCO::Multiplayer::Tutorial::FreeChest;
         }),
         true, Kind::Record},
        {"MultiplayerUpgradeBox",
         [](Probe& p) { Player().MultiplayerUpgradeBox("p1", 5, p.Record<POCO::Multiplayer::UpgradeBox>(), p.Error()); },
         M + "get_upgrade_box",
         Rec<TO::Multiplayer::UpgradeBoxTO>([](auto& r) {
             // The 5 identifies a configured box and not a box the player holds.
             r.PlayerId = "p1";
             r.UpgradeBoxConfigId = 5;
         }),
         true, Kind::Record},
        {"BuySoulStonePack",
         [](Probe& p) { Player().BuySoulStonePack("p1", 2, p.Record<POCO::Multiplayer::ChestContent>(), p.Error()); },
         M + "buy_coins_pack",
         Rec<TO::Multiplayer::CoinsPackTO>([](auto& r) {
             // The method speaks of soul stones, but its path and its record speak of a coins
             // pack. It is a different request from BuyMultiplayerCoins below: this one sends the
             // id of a pack, that one sends an amount.
             r.PlayerId = "p1";
             r.PackId = 2;
         }),
         true, Kind::Record},
        {"BuyMultiplayerCoins",
         [](Probe& p) {
             Player().BuyMultiplayerCoins("p1", 300, p.Record<POCO::Multiplayer::BuyCoinsResult>(), p.Error());
         },
         M + "buy_multiplayer_coins",
         Rec<TO::Multiplayer::BuyCoinsTO>([](auto& r) {
             r.PlayerId = "p1";
             // An amount of coins, 300, and not the id of a pack.
             r.Coins = 300;
         }),
         true, Kind::Record},
        {"GiveExclusiveMinion",
         [](Probe& p) { Player().GiveExclusiveMinion("p1", p.Record<POCO::Multiplayer::ChestContent>(), p.Error()); },
         M + "give_exclusive_minion", Hex(P1), true, Kind::Record},
        {"ResetProgression",
         [](Probe& p) { Player().ResetProgression("p1", p.Record<POCO::Multiplayer::ResetResult>(), p.Error()); },
         M + "reset_progression", Hex(P1), true, Kind::Record},
    };
}

// Third batch: the guild actions not already covered in Rows. Each call ends with the flag for the
// overlay, and the expected overlay of the row repeats that flag, since the server table lists all
// guild actions as decided by the caller. Some rows pass true and others false, so both outcomes
// are exercised.
std::vector<Row> GuildRows() {
    const std::vector<std::int32_t> ids{4, 5};
    return {
        {"Guild.CreateGuild",
         [](Probe& p) {
             // After the name and the description come the avatar 3, the country 55, the lowest
             // level 10 and whether the guild is open. The country precedes the level in the call,
             // whereas the record below is filled the other way round. The second true is the
             // overlay flag.
             Guild().CreateGuild("p1", "Ash", "dark", 3, 55, 10, true, p.Record<POCO::Guild::GuildModel>(), p.Error(),
                                 true);
         },
         G + "create_guild",
         Rec<TO::CreateGuild::CreateGuildTO>([](auto& r) {
             r.Name = "Ash";
             r.Description = "dark";
             r.AvatarId = 3;
             r.PlayerId = "p1";
             r.IsOpen = true;
             r.MinLevel = 10;
             r.Country = 55;
         }),
         true, Kind::Record},
        {"Guild.UpdateBasicInfo",
         [](Probe& p) {
             // The guild comes first here, which CreateGuild does not have yet. The false after
             // the level is the open flag; the expected record leaves IsOpen alone, so sending
             // false has to give the same bytes as leaving it unset.
             Guild().UpdateBasicInfo("g1", "p1", "Ash", "dark", 3, 55, 10, false, p.Record<POCO::Guild::GuildModel>(),
                                     p.Error(), false);
         },
         G + "update_guild_basic_info",
         Rec<TO::Guild::Update::UpdateGuildBasicInfoTO>([](auto& r) {
             r.GuildId = "g1";
             r.PlayerId = "p1";
             r.Name = "Ash";
             r.Description = "dark";
             r.AvatarId = 3;
             r.MinLevel = 10;
             r.Country = 55;
         }),
         false, Kind::Record},
        {"Guild.AddGuildMessage",
         [](Probe& p) {
             // Guild, then author, then text. The methods that read messages take the player
             // before the guild, so the order cannot be carried over from one to the other.
             Guild().AddGuildMessage("g1", "p1", "hi", p.Record<POCO::Guild::ChatMessageModel>(), p.Error(), true);
         },
         G + "add_guild_message",
         Rec<TO::Guild::Message::AddGuildMessageTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
             r.Content = "hi";
         }),
         true, Kind::Record},
        {"Guild.UpdateMessageOfTheDay",
         [](Probe& p) {
             // This record calls the guild GuildId, where the chat message record calls it Id. The
             // field differs from record to record and has to be looked up for each.
             Guild().UpdateMessageOfTheDay("g1", "p1", "motd", p.Record<POCO::Guild::ChatMessageModel>(), p.Error(),
                                           true);
         },
         G + "update_message_of_the_day",
         Rec<TO::Guild::Message::UpdateMessageOfTheDayTO>([](auto& r) {
             r.GuildId = "g1";
             r.PlayerId = "p1";
             r.MessageOfTheDay = "motd";
         }),
         true, Kind::Record},
        {"Guild.RetrieveGuildMessages",
         [](Probe& p) {
             // The time does not fit into 32 bits, so the row also fails if the value is narrowed
             // anywhere between the argument and the record.
             Guild().RetrieveGuildMessages("p1", "g1", 637000000000000000, p.Record<POCO::Guild::ChatMessageModelList>(),
                                           p.Error(), false);
         },
         G + "retrieve_messages",
         Rec<TO::Guild::Message::RetrieveGuildMessageTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
             r.MessagesTime = 637000000000000000;
         }),
         false, Kind::Record},
        {"Guild.RetrieveMessageOfTheDay",
         [](Probe& p) {
             Guild().RetrieveMessageOfTheDay("p1", "g1", p.Record<POCO::Guild::MessageOfTheDayModel>(), p.Error(),
                                             false);
         },
         G + "retrieve_message_of_the_day",
         Rec<TO::RetrieveMessageOfTheDayTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
         }),
         false, Kind::Record},
        {"Guild.AddFragmentRequest",
         [](Probe& p) {
             Guild().AddFragmentRequest("p1", "g1", 8, p.Record<POCO::Guild::FragmentRequestModel>(), p.Error(), true);
         },
         G + "add_fragment_request",
         Rec<TO::Guild::AddFragmentRequestTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
             r.FragmentId = 8;
         }),
         true, Kind::Record},
        {"Guild.DonateToFragmentRequest",
         [](Probe& p) {
             // Both players are texts standing next to each other: "p1" gives the fragments and
             // "p2" asked for them. After the guild come the fragment's id, 8, and the quantity,
             // 3.
             Guild().DonateToFragmentRequest("p1", "p2", "g1", 8, 3, p.Record<POCO::Guild::FragmentRequestModel>(),
                                             p.Error(), true);
         },
         G + "donate_to_fragment_request",
         Rec<TO::Guild::DonatoToFragmentRequestTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
             r.RequesterId = "p2";
             r.FragmentId = 8;
             r.Quantity = 3;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
        {"Guild.RetrieveFragmentRequest",
         [](Probe& p) {
             Guild().RetrieveFragmentRequest("p1", "g1", 99, p.Record<POCO::Guild::FragmentRequestModelList>(),
                                             p.Error(), false);
         },
         G + "retrieve_requests",
         Rec<TO::Guild::RetrieveRequestTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
             // The 99 is a point in time like MessagesTime above, just small; the row checks that
             // it is carried over, not that it makes sense as a date.
             r.RequestTime = 99;
         }),
         false, Kind::Record},
        {"Guild.KickPlayer", [](Probe& p) { Guild().KickPlayer("p1", "p2", "g1", p.None(), p.Error(), true); },
         G + "remove_guild_player",
         Rec<TO::Guild::Player::RemoveGuildPlayerTO>([](auto& r) {
             // The one who acts comes first and the one who is removed second. PromotePlayer,
             // DemotePlayer and ChangeOwner take their players in the same order.
             r.Id = "g1";
             r.PlayerId = "p1";
             r.PlayerToRemove = "p2";
         }),
         true, Kind::Plain},
        // The acting player is the owner, the second player the new owner.
        {"Guild.ChangeOwner", [](Probe& p) { Guild().ChangeOwner("p1", "p2", "g1", p.None(), p.Error(), true); },
         G + "change_guild_owner",
         Rec<TO::Guild::Update::UpdateGuildOwnerTO>([](auto& r) {
             r.Id = "g1";
             r.OwnerId = "p1";
             r.NewOwnerId = "p2";
         }),
         true, Kind::Plain},
        {"Guild.PromotePlayer", [](Probe& p) { Guild().PromotePlayer("p1", "p2", "g1", p.None(), p.Error(), true); },
         G + "promote_guild_adm",
         Rec<TO::Guild::Player::PromoteToGuildAdmTO>([](auto& r) {
             // The record for a promotion names the second player AdmToBeId and the one for a
             // demotion AdmToDemoteId. The acting player is PlayerId in both.
             r.Id = "g1";
             r.PlayerId = "p1";
             r.AdmToBeId = "p2";
         }),
         true, Kind::Plain},
        {"Guild.DemotePlayer", [](Probe& p) { Guild().DemotePlayer("p1", "p2", "g1", p.None(), p.Error(), true); },
         G + "demote_guild_adm",
         Rec<TO::Guild::Player::DemoteFromAdmTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p1";
             r.AdmToDemoteId = "p2";
         }),
         true, Kind::Plain},
        {"Guild.SearchRecommended",
         [](Probe& p) {
             Guild().SearchRecommended("p1", 55, 10, true, p.Record<POCO::Guild::GuildModelList>(), p.Error(), true);
         },
         G + "search_recommended_guild",
         Rec<TO::Guild::SearchRecommendedTO>([](auto& r) {
             // Country and lowest level are both numbers in neighbouring positions; 55 and 10 tell
             // them apart. The true before the callbacks is IsOpen, and the one after them is the
             // overlay flag.
             r.Country = 55;
             r.MinLevel = 10;
             r.IsOpen = true;
             r.PlayerId = "p1";
         }),
         true, Kind::Record},
        // The requester travels as the player, the acting player as the administrator.
        {"Guild.AcceptPlayerRequest",
         [](Probe& p) { Guild().AcceptPlayerRequest("p1", "p2", "g1", p.None(), p.Error(), true); },
         G + "accept_player_request",
         Rec<TO::Guild::InviteAndRequest::AcceptPlayerRequestTO>([](auto& r) {
             r.Id = "g1";
             r.AdmId = "p1";
             r.PlayerId = "p2";
         }),
         true, Kind::Plain},
        {"Guild.DenyPlayerRequest",
         [](Probe& p) { Guild().DenyPlayerRequest("p1", "p2", "g1", p.None(), p.Error(), true); },
         G + "deny_player_request",
         Rec<TO::Guild::InviteAndRequest::DenyPlayerRequestTO>([](auto& r) {
             r.Id = "g1";
             r.PlayerId = "p2";
             r.AdmId = "p1";
         }),
         true, Kind::Plain},
        {"Guild.RetrievePlayerRequests",
         [](Probe& p) {
             Guild().RetrievePlayerRequests("p1", "g1", p.Record<POCO::Guild::PlayerRequestToGuildModelList>(),
                                            p.Error(), true);
         },
         G + "retrieve_player_request",
         Rec<TO::Guild::InviteAndRequest::RetrievePlayerRequestTO>([](auto& r) {
             // Two texts again, player before guild in the call. The answer is a list, not the
             // single request model that the player service returns.
             r.PlayerId = "p1";
             r.GuildId = "g1";
         }),
         true, Kind::Record},
        {"Guild.CreateGuildInvite",
         [](Probe& p) { Guild().CreateGuildInvite("g1", "p1", "p2", p.None(), p.Error(), true); },
         G + "create_guild_invite",
         Rec<TO::Guild::InviteAndRequest::CreateGuildInviteTO>([](auto& r) {
             // The inviting member travels as PlayerId and the invited one as InviteeId. Removing
             // an invitation, in the next row, puts the invited player into PlayerId.
             r.Id = "g1";
             r.PlayerId = "p1";
             r.InviteeId = "p2";
         }),
         true, Kind::Plain},
        // The invitee stays nil; the invited player travels as the player.
        {"Guild.RemoveGuildInvite", [](Probe& p) { Guild().RemoveGuildInvite("g1", "p2", p.None(), p.Error(), true); },
         G + "remove_guild_invite",
         Rec<TO::Guild::InviteAndRequest::RemoveGuildInviteTO>([](auto& r) {
             r.PlayerId = "p2";
             r.GuildId = "g1";
         }),
         true, Kind::Plain},
        {"Guild.RetrieveGuildInvites",
         [](Probe& p) {
             Guild().RetrieveGuildInvites("p1", "g1", p.Record<POCO::Guild::GuildInviteToPlayerModelList>(), p.Error(),
                                          true);
         },
         G + "retrieve_guild_invite",
         Rec<TO::Guild::InviteAndRequest::RetrieveGuildInviteTO>([](auto& r) {
             r.GuildId = "g1";
             r.PlayerId = "p1";
         }),
         true, Kind::Record},
        {"Guild.StartPlayGuildRaid",
         [ids](Probe& p) { Guild().StartPlayGuildRaid("g1", "p1", 3, 11, 7, ids, 2, p.None(), p.Error(), true); },
         G + "start_play_guild_raid",
         Rec<TO::Guild::Raid::StartPlayGuildRaidTO>([ids](auto& r) {
             // The potion, 11, stands before the level, 7, in this call. OpenLevel takes the same
             // two the other way round, so copying its argument order would send the level as the
             // potion.
             r.GuildId = "g1";
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             r.EquipedPotionId = 11;
             r.PowerUps = ids;
             r.ServerClientTimeDiff = Zone;
             // The field is spelled LuckCharmSpent here and LuckyCharmSpent in the level and raid
             // records of the player service.
             r.LuckCharmSpent = 2;
         }),
         true, Kind::Plain},
        // The equipped potion is not sent.
        {"Guild.FinishPlayGuildRaid",
         [ids](Probe& p) {
             Guild().FinishPlayGuildRaid("g1", "p1", 3, 11, 7, 2, 9, 1, ids, p.Record<POCO::RewardInfo>(), p.Error(),
                                         false);
         },
         G + "finish_play_guild_raid",
         Rec<TO::Guild::Raid::FinishPlayGuildRaidTO>([ids](auto& r) {
             r.GuildId = "g1";
             r.PlayerId = "p1";
             r.BossId = 3;
             r.LevelId = 7;
             // The call goes on after the level with 2, 9 and 1: dropped boosters, heroes killed,
             // potions to decrement. LevelFailed and LevelComplete put the potions before the
             // heroes, so these two need care when code is moved between the methods.
             r.DroppedBoostersQuantity = 2;
             r.PotionsToDecrement = 1;
             r.HeroesKilled = 9;
             r.LevelConditionsCompleted = ids;
             r.ServerClientTimeDiff = Zone;
         }),
         false, Kind::Record},
        {"Guild.RetrieveGuildRaid",
         [](Probe& p) {
             Guild().RetrieveGuildRaid("g1", "p1", p.Record<POCO::Guild::GuildRaidAndRankingModel>(), p.Error(), false);
         },
         G + "retrieve_guild_raid",
         Rec<TO::Guild::Raid::RetrieveGuildRaidTO>([](auto& r) {
             r.GuildId = "g1";
             r.PlayerId = "p1";
         }),
         false, Kind::Record},
        {"Guild.RetrieveGuildRaidRanking",
         [](Probe& p) {
             // Asks for a range of the ranking, from 0 to 50, and names neither a guild nor a
             // player. The true is Current; the overlay flag is the false at the end.
             Guild().RetrieveGuildRaidRanking(0, 50, true, p.Record<POCO::Guild::GuildModelList>(), p.Error(), false);
         },
         G + "retrieve_guild_global_ranking",
         Rec<TO::Guild::Raid::RetrieveGuildRaidGlobalRankingTO>([](auto& r) {
             r.From = 0;
             r.To = 50;
             r.Current = true;
         }),
         false, Kind::Record},
        {"Guild.CollectGuildRaidLoot",
         [](Probe& p) { Guild().CollectGuildRaidLoot("g1", "p1", 3, p.Record<POCO::RewardInfo>(), p.Error(), true); },
         G + "collect_guild_raid_loot",
         Rec<TO::Guild::Raid::CollectGuildRaidLootTO>([](auto& r) {
             // Guild before player in the call, player before guild here; the field names settle
             // which is which. The time difference is added by the facade.
             r.PlayerId = "p1";
             r.GuildId = "g1";
             r.BossId = 3;
             r.ServerClientTimeDiff = Zone;
         }),
         true, Kind::Record},
    };
}

// The server's actions as the server lists them: the method, the path, the overlay, whether the
// body is the argument text itself and whether the answer is a record of its own.
struct Listed {
    // The name alone does not identify an action: EquipItem occurs with two paths, and
    // RetrieveGuildById occurs in both the player and the guild family. The names here carry no
    // "Guild." prefix, in contrast to the row names above.
    const char* Method;
    // The complete path below the server's address, so it can be compared with what
    // ServiceCall::Path makes of a row's family and path.
    const char* Path;
    // On and Off are fixed; Caller leaves the choice to a flag that the facade method receives.
    Corvane::Network::Service::Overlay Loading;
    // True for the actions whose body the tables above write as Hex, such as RetrieveById, and
    // false for those that send a record.
    bool TextBody;
    // Corresponds to Kind::Record in the tables above; false means the answer just reports
    // success, as in Kind::Plain.
    bool AnswerRecord;
};

// Compares the client's action tables with a list written out by hand, in both directions: each
// listed action must have one row, and each row must be on the list. It makes no requests, so it
// runs as a plain TEST without the fixture. Adding an action to a client table therefore means
// adding a line here as well, or the second loop fails.
TEST(ServiceActionTablesTest, EveryRowIsAnActionOfTheServerAndEveryActionHasItsRow) {
    using enum Corvane::Network::Service::Overlay;
    // The list is kept apart from the client's own tables on purpose of the comparison: generating
    // it from them would make the test compare a table with itself.
    const Listed listed[] = {
        {"Create", "api/player/create", On, false, false},
        {"CreateByFacebookReferral", "api/player/create_by_facebook_referral", On, false, false},
        {"LinkAccount", "api/player/link_account", On, false, false},
        {"RetrieveByUniqueDeviceId", "api/player/retrieve_by_unique_device_id", On, false, true},
        {"RetrieveById", "api/player/retrieve_by_id", Caller, true, true},
        {"RetrieveGuildById", "api/player/retrieve_player_guild_by_id", Caller, true, true},
        {"RetrieveFriends", "api/player/retrieve_friends", Caller, true, true},
        {"RetrieveFriendRequestsSent", "api/player/retrieve_friend_requests_sent", On, true, true},
        {"RetrieveFriendRequestsReceived", "api/player/retrieve_friend_requests_received", On, true, true},
        {"RetrieveFriendsAndRequests", "api/player/retrieve_friend_and_requests", On, true, true},
        {"Inspect", "api/player/inspect", On, true, true},
        {"RetrieveBossesForHire", "api/player/retrieve_bosses_for_hire", On, false, true},
        {"RetrieveGuildInvite", "api/player/retrieve_guild_invite", On, true, true},
        {"RetrievePlayerRequest", "api/player/retrieve_player_request", On, true, true},
        {"RetrieveServerStatus", "api/player/heartbeat", Off, true, true},
        {"RetrieveLevelRanking", "api/player/retrieve_ranking", Off, false, true},
        {"RetrieveFullLevelRanking", "api/player/retrieve_full_ranking", Off, false, true},
        {"ClearRankingNotification", "api/player/clear_ranking_notification", Off, false, false},
        {"UpdateAvatar", "api/player/update_avatar", On, false, false},
        {"UpdateFacebookId", "api/player/update_facebook_id", On, false, false},
        {"UpdateName", "api/player/update_name", On, false, false},
        {"UpdateNickName", "api/player/update_nickname", On, false, false},
        {"OpenLevel", "api/player/open_level", On, false, false},
        {"RetryLevel", "api/player/retry_level", On, false, false},
        {"ReplayLevel", "api/player/replay_level", On, false, false},
        {"LevelFailed", "api/player/level_failed", On, false, true},
        {"LevelComplete", "api/player/level_complete", On, false, true},
        {"DoubleLoot", "api/player/double_loot", On, false, true},
        {"QuitLevel", "api/player/quit_level", On, false, false},
        {"Raid", "api/player/raid", On, false, true},
        {"DoubleLootRaid", "api/player/double_loot_raid", On, false, true},
        {"HandleOverloadedItems", "api/player/handle_overloaded_items", On, false, true},
        {"BuySoftCurrency", "api/player/buy_soft_currency", Off, false, false},
        {"BuyBossSlot", "api/player/buy_boss_slot", On, true, false},
        {"AddBoss", "api/player/add_boss", On, false, true},
        {"RemoveBoss", "api/player/remove_boss", On, false, false},
        {"RenameBoss", "api/player/rename_boss", On, false, false},
        {"UnlockPassiveSkill", "api/player/unlock_passive_skill", On, false, false},
        {"UpgradePassiveSkill", "api/player/upgrade_passive_skill", On, false, false},
        {"UnlockActiveSkill", "api/player/unlock_active_skill", On, false, false},
        {"SwitchUnlockedActiveSkill", "api/player/switch_unlocked_active_skill", On, false, false},
        {"UnlockGuildSkill", "api/player/unlock_guild_skill", On, false, false},
        {"EquipRaceSkill", "api/player/equip_race_skill", On, false, false},
        {"SwitchEquipedRaceSkills", "api/player/switch_equiped_race_skills", On, false, false},
        {"ResetSkills", "api/player/reset_skills", On, false, false},
        {"EquipItem", "api/player/equip_item", On, false, false},
        {"EquipItem", "api/player/switch_equiped_item", On, false, false},
        {"UnequipItem", "api/player/unequip_item", On, false, false},
        {"EquipItemSkin", "api/player/equip_item_skin", On, false, false},
        {"EquipItemSkin", "api/player/switch_equipped_item_skin", On, false, false},
        {"UnequipItemSkin", "api/player/unequip_item_skin", On, false, false},
        {"CraftItem", "api/player/craft_item", On, false, true},
        {"UpgradeInventory", "api/player/upgrade_inventory_size", On, true, false},
        {"SellItemsFromInventory", "api/player/sell_items_from_inventory", On, false, false},
        {"SellItemsFromEquipment", "api/player/sell_items_from_equipment", On, false, false},
        {"SellItemsFromInventoryAndEquipment", "api/player/sell_items_from_inventory_and_equipment", On, false, false},
        {"FinishInitialTutorial", "api/player/finish_initial_tutorial", On, true, false},
        {"FinishBossCreationTutorial", "api/player/finish_boss_creation_tutorial", On, true, false},
        {"FinishWorldMapTutorial", "api/player/finish_world_map_tutorial", On, true, false},
        {"FinishClassSkillTutorial", "api/player/finish_class_skill_tutorial", On, false, false},
        {"FinishInventoryTutorial", "api/player/finish_inventory_tutorial", On, false, false},
        {"FinishOptionalObjectivesTutorial", "api/player/finish_optional_objectives_tutorial", On, true, false},
        {"FinishShopTutorial", "api/player/finish_shop_tutorial", On, false, true},
        {"FinishCraftingTutorial", "api/player/finish_crafting_tutorial", On, false, false},
        {"FinishRaidTutorial", "api/player/finish_raid_tutorial", On, false, false},
        {"SavePlayer", "api/player/save_player", On, false, false},
        {"FinishMailTutorial", "api/player/finish_mail_tutorial", On, true, false},
        {"FinishQuestsTutorial", "api/player/finish_quests_tutorial", On, false, false},
        {"FinishGuildTutorial", "api/player/finish_guild_tutorial", On, true, false},
        {"FinishBossForHireTutorial", "api/player/finish_boss_for_hire_tutorial", On, false, false},
        {"FinishGuildRaidTutorial", "api/player/finish_guild_raid_tutorial", On, true, false},
        {"FinishPlaythroughTutorial", "api/player/finish_playthrough_tutorial", On, true, false},
        {"FinishItemSkinsTutorial", "api/player/finish_item_skins_tutorial", On, true, false},
        {"FillEnergy", "api/player/fill_energy", On, false, false},
        {"FillEnergyVideo", "api/player/fill_energy", On, false, false},
        {"BuyPotion", "api/player/buy_potion", On, false, false},
        {"BuyTemporaryBoost", "api/player/buy_boost", On, false, false},
        {"BuyBooster", "api/player/buy_booster", On, false, true},
        {"CollectDailyLoginReward", "api/player/collect_login_reward", On, false, true},
        {"CollectAchievement", "api/player/collect_achievement", On, false, false},
        {"DeleteMessage", "api/player/delete_message", On, false, false},
        {"CollectMessage", "api/player/collect_message", On, false, true},
        {"UpdateDailyQuest", "api/player/update_daily_quest", On, false, false},
        {"CollectDailyQuest", "api/player/collect_daily_quest", On, false, false},
        {"CollectVideoReward", "api/player/collect_video_reward", On, false, true},
        {"ReduceVideoRewardCooldown", "api/player/reduce_video_reward_cooldown", On, true, false},
        {"SendBossForHireFeedback", "api/player/boss_for_hire_feedback", On, false, false},
        {"CollectBossForHireReward", "api/player/collect_boss_for_hire_reward", On, false, false},
        {"RemoveFriend", "api/player/remove_friend", On, false, false},
        {"SendFriendRequest", "api/player/send_friend_request", On, false, true},
        {"AcceptFriendRequest", "api/player/accept_friend_request", On, false, false},
        {"RefuseFriendRequest", "api/player/refuse_friend_request", On, false, false},
        {"AddFacebookFriends", "api/player/add_facebook_friends", On, false, true},
        {"UpdateLanguage", "api/player/update_language", On, false, false},
        {"UpdateOneSignalPlayerId", "api/player/update_one_signal_player_id", On, false, false},
        {"CancelOneSignalNotification", "api/player/cancel_push_notification", On, false, false},
        {"SendFeedback", "api/player/feedback", Off, false, false},
        {"CreateGameplayStatistics", "api/gameplay_statistics/create_gameplay_statistics", On, false, false},
        {"GenerateDeviceCode", "api/player/generate_device_code", On, true, true},
        {"RetrieveAccountPlayer", "api/player/retrieve_account_player", On, false, true},
        {"TransferAccount", "api/player/transfer_account", On, false, false},
        {"Delete", "api/player/delete", On, true, false},
        {"DeleteByUniqueDeviceId", "api/player/delete", On, true, false},
        {"RefillLuckyCharm", "api/player/refill_lucky_charm", On, false, false},
        {"VipRecurrentRewardsByPlayerId", "api/player/vip_recurrent_rewards", On, true, true},
        {"BuyShopEvent", "api/player/buy_shop_event", On, false, true},
        {"BuyTickets", "api/player/buy_tickets", On, false, false},
        {"IncreaseBossRank", "api/player/increase_boss_rank", On, false, false},
        {"EndGameQuickPlay", "api/multiplayer/end_game_quick_play", Off, false, true},
        {"EndGameChampionship", "api/multiplayer/end_game_championship", Off, false, true},
        {"StartChestOpening", "api/multiplayer/start_chest_opening", Off, false, false},
        {"CollectChest", "api/multiplayer/collect_chest", Off, false, true},
        {"CollectChestWithHardCurrency", "api/multiplayer/collect_chest_with_hard_currency", Off, false, true},
        {"ProcessCachedActions", "api/multiplayer/process_cached_actions", Off, false, false},
        {"BuyCage", "api/multiplayer/buy_cage", Off, false, true},
        {"SkipQuickPlay", "api/multiplayer/skip_quick_play", Off, false, true},
        {"GetQuickPlayOpponent", "api/multiplayer/get_quick_play_opponent", Off, false, true},
        {"GetChampionshipOpponent", "api/multiplayer/get_championship_opponent", Off, false, true},
        {"ReduceVideoRewardCooldownMultiplayer", "api/multiplayer/reduce_video_reward_cooldown", On, true, false},
        {"FinishMultiplayerTutorial", "api/multiplayer/finish_tutorial", On, false, false},
        {"FreeDailyCage", "api/multiplayer/free_daily_cage", On, true, true},
        {"MultiplayerTutorialChest", "api/multiplayer/get_tutorial_chest", On, false, true},
        {"MultiplayerUpgradeBox", "api/multiplayer/get_upgrade_box", On, false, true},
        {"BuySoulStonePack", "api/multiplayer/buy_coins_pack", On, false, true},
        {"BuyMultiplayerCoins", "api/multiplayer/buy_multiplayer_coins", On, false, true},
        {"GiveExclusiveMinion", "api/multiplayer/give_exclusive_minion", On, true, true},
        {"ResetProgression", "api/multiplayer/reset_progression", On, true, true},
        {"ClearAllBosses", "api/player/clear_all_bosses", On, true, false},
        {"SetBossExperience", "api/player/set_boss_experience", On, false, false},
        {"HackForIncreaseBossLevel", "api/player/set_boss_experience", On, false, false},
        {"SaveBots", "api/player/save_bots", On, false, false},
        {"SetPlayerProgression", "api/player/set_player_progression", On, false, false},
        {"RetrieveBossesForPvp", "api/player/retrieve_bosses_for_pvp", On, false, true},
        {"RetrieveGuildById", "api/guild/retrieve_by_id", Caller, false, true},
        {"CreateGuild", "api/guild/create_guild", Caller, false, true},
        {"UpdateBasicInfo", "api/guild/update_guild_basic_info", Caller, false, true},
        {"RetrieveBasicInfo", "api/guild/retrieve_guild_basic_info", Caller, false, true},
        {"AddGuildMessage", "api/guild/add_guild_message", Caller, false, true},
        {"UpdateMessageOfTheDay", "api/guild/update_message_of_the_day", Caller, false, true},
        {"RetrieveGuildMessages", "api/guild/retrieve_messages", Caller, false, true},
        {"RetrieveMessageOfTheDay", "api/guild/retrieve_message_of_the_day", Caller, false, true},
        {"AddFragmentRequest", "api/guild/add_fragment_request", Caller, false, true},
        {"DonateToFragmentRequest", "api/guild/donate_to_fragment_request", Caller, false, true},
        {"RetrieveFragmentRequest", "api/guild/retrieve_requests", Caller, false, true},
        {"JoinGuild", "api/guild/add_guild_player", Caller, false, false},
        {"KickPlayer", "api/guild/remove_guild_player", Caller, false, false},
        {"LeaveGuild", "api/guild/leave_guild", Caller, false, false},
        {"ChangeOwner", "api/guild/change_guild_owner", Caller, false, false},
        {"PromotePlayer", "api/guild/promote_guild_adm", Caller, false, false},
        {"DemotePlayer", "api/guild/demote_guild_adm", Caller, false, false},
        {"SearchRecommended", "api/guild/search_recommended_guild", Caller, false, true},
        {"SearchByName", "api/guild/search_guild", Caller, true, true},
        {"CreateGuildRequest", "api/guild/create_player_request", Caller, false, false},
        {"AcceptPlayerRequest", "api/guild/accept_player_request", Caller, false, false},
        {"DenyPlayerRequest", "api/guild/deny_player_request", Caller, false, false},
        {"RetrievePlayerRequests", "api/guild/retrieve_player_request", Caller, false, true},
        {"CreateGuildInvite", "api/guild/create_guild_invite", Caller, false, false},
        {"AcceptGuildInvite", "api/guild/accept_guild_invite", Caller, false, false},
        {"DenyGuildInvite", "api/guild/deny_guild_invite", Caller, false, false},
        {"RemoveGuildInvite", "api/guild/remove_guild_invite", Caller, false, false},
        {"RetrieveGuildInvites", "api/guild/retrieve_guild_invite", Caller, false, true},
        {"StartPlayGuildRaid", "api/guild/start_play_guild_raid", Caller, false, false},
        {"FinishPlayGuildRaid", "api/guild/finish_play_guild_raid", Caller, false, true},
        {"RetrieveGuildRaid", "api/guild/retrieve_guild_raid", Caller, false, true},
        {"RetrieveGuildRaidRanking", "api/guild/retrieve_guild_global_ranking", Caller, false, true},
        {"CollectGuildRaidLoot", "api/guild/collect_guild_raid_loot", Caller, false, true},
    };
    // Pointers to the rows of both tables, gathered into one sequence so that a single pass can
    // search them. Nothing is copied, so the properties checked below are those the facades
    // themselves work with.
    std::vector<const Corvane::Network::Service::ActionRow*> rows;
    for (auto table : {PlayerActions::All(), GuildActions::All()}) {
        rows.insert(rows.end(), table.begin(), table.end());
    }
    // Runs parallel to rows: matched[i] belongs to rows[i] and turns true when some listed action
    // claims it.
    std::vector<bool> matched(rows.size(), false);
    for (const auto& action : listed) {
        SCOPED_TRACE(std::string(action.Method) + " " + action.Path);
        int found = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& row = *rows[i];
            // Both parts are needed. Delete and DeleteByUniqueDeviceId share the path
            // api/player/delete, as FillEnergy and FillEnergyVideo share theirs, while the two
            // EquipItem entries share a method name. Either part alone would match two rows and
            // push found to 2.
            if (row.Method != action.Method || ServiceCall::Path(row.Family, row.Path) != action.Path) {
                continue;
            }
            // The search goes on after a match, because a second matching row has to be counted
            // too.
            ++found;
            matched[i] = true;
            // These are EXPECTs, so one run reports all the differences of a row and then carries
            // on with the next action.
            EXPECT_EQ(row.Loading, action.Loading);
            EXPECT_EQ(row.TextBody, action.TextBody);
            EXPECT_EQ(row.AnswerRecord, action.AnswerRecord);
        }
        // A count of 0 means the client has no row for an action of the server, or has it under
        // another name or path; a count of 2 means the same row was entered twice.
        EXPECT_EQ(found, 1);
    }
    // The opposite direction. The loop above cannot notice a client row that the server does not
    // list, because it starts from the list.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(matched[i]) << rows[i]->Method << " " << rows[i]->Path << " is not an action of the server";
    }
}

// Gives the tests a running request pipeline on top of a fake transport, with fixed values for
// everything the facades read from their surroundings. Whatever a record contains beyond the
// arguments of the call can be traced back to SetUp or to the fixture beneath it.
class ServiceActionsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        // The base comes first, so that the engine the pipeline runs in is ready before the
        // pipeline starts.
        EngineFixture::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        // The transport has to exist by now, since the environment is started with it. The fixture
        // keeps its own pointer to look at the requests afterwards.
        env.Start(transport);
        // Expected again in the row RetrieveByUniqueDeviceId.
        env.Config().Version = "1.2";
        // Needed by the main test: with the setting off, the developer actions and the gameplay
        // statistics in its tables would send nothing and stop it at the check for one request.
        // The tests about the other case switch it off themselves.
        env.Config().UseDevelopmentServer = true;
        env.Services.Language = "Portuguese";
        // Ends in a slash, because the paths start with "api/" and have none in front. The
        // constants P, G, N and M repeat this address.
        RequestHandler::UrlPrefix = "http://game.test/";
        Platform::DeviceInfo::SetSystemMemorySize(2048);
        Platform::DeviceInfo::SetDeviceModel("Pixel");
        Platform::DeviceInfo::SetOperatingSystem("Android 13");
        // Name, type, memory and largest texture size, which the feedback row expects in its
        // record.
        Platform::DeviceInfo::SetGraphicsDevice("Adreno 640", "Vulkan", 512, 8192);
        // Gives the facades a known offset in place of that of the machine running the test,
        // without which the time difference fields would vary from place to place.
        Platform::LocalTimeZone::SetUtcOffset(Platform::TimeSpan::FromHours(Zone));
    }
    // Undoes the setup from the top down: the zone, the engine, then the services, then the
    // pipeline they send through, and the base fixture last.
    void TearDown() override {
        // A default TimeSpan is an offset of zero, so a later test does not inherit the two hours.
        Platform::LocalTimeZone::SetUtcOffset(Platform::TimeSpan());
        Platform::Engine::Reset();
        // Some tests switch a service to its mock and do not switch it back. They rely on these
        // resets, so that the next test starts with services of its own.
        PlayerService::ResetInstance();
        GuildService::ResetInstance();
        NewsService::ResetInstance();
        env.Stop();
        EngineFixture::TearDown();
    }

    // Shared with the pipeline, so the requests can still be examined while the pipeline also
    // holds the transport.
    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
};

// Runs all three tables through one procedure: call the action, check the one request it posted
// and the overlay, let the answer arrive, then check which callback it reached. All rows share a
// single SetUp, so whatever accumulates from row to row is either cleared or compared with its
// earlier value.
TEST_F(ServiceActionsTest, EveryActionPostsItsRecordToItsPathAndAnswersThroughItsCallback) {
    auto rows = Rows();
    // The elements of a braced list are const, so the loop variable is a copy of each table.
    // Taking it by reference would turn the std::move below into an ordinary copy.
    for (auto more : {MoreRows(), GuildRows()}) {
        for (auto& row : more) {
            rows.push_back(std::move(row));
        }
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // After this the request at index 0 is the one of the current row, whatever the rows
        // before it sent.
        transport->Clear();
        // The counter of shown overlays keeps growing over the whole test, so a row is judged by
        // the increase and not by the total. If it stands at 40 before a row and at 40 after, that
        // row showed nothing.
        const int shownBefore = env.Services.Shows;
        // A new probe for each row starts the counters at zero. It lives until the end of the loop
        // body, beyond the frames in which the callbacks use it.
        Probe probe{transport.get()};
        row.Call(probe);
        // Asserts, because the next line reads the request at index 0. On failure the test ends
        // here and the remaining rows are not run; the trace names the row that stopped it.
        ASSERT_EQ(transport->SentCount(), 1u);
        const auto& sent = transport->SentAt(0).Data();
        // Compares the complete address, which covers both the prefix and the path the action
        // table supplies.
        EXPECT_EQ(sent.Url, row.Url);
        // Compared as hex text, so that a failure prints bytes that can be read against the
        // MessagePack format.
        EXPECT_EQ(TestSupport::ToHex(sent.Body), TestSupport::ToHex(row.Body()));
        // Looked at before the first Step, so the overlay must have been asked for during the call
        // itself. The comparison asks whether it was shown at all, not how many times.
        EXPECT_EQ(env.Services.Shows > shownBefore, row.Overlay);
        // Gives the request a few frames to finish and deliver its queued answer. The probe's
        // counters and the overlay are judged after this.
        for (int i = 0; i < 3; ++i) {
            Step();
        }
        // Holds for both kinds of row: an overlay that was shown must be gone once the answer is
        // in, and one that was not shown must not have appeared in the meantime. A row that left
        // it visible would also disturb the rows after it.
        EXPECT_FALSE(env.Services.OverlayVisible);
        // Exactly one call to the expected kind of callback and none to the other, so an answer
        // delivered twice fails as well.
        EXPECT_EQ(probe.Plain, row.Answer == Kind::Plain ? 1 : 0);
        EXPECT_EQ(probe.Records, row.Answer == Kind::Record ? 1 : 0);
        // The queued answers are all successes, so no row may end up in its error callback.
        EXPECT_EQ(probe.Errors, 0);
    }
}

TEST_F(ServiceActionsTest, DeveloperActionsAreRefusedOffTheDevelopmentServer) {
    // Overrides what SetUp chose. The service is first used after this line.
    env.Config().UseDevelopmentServer = false;
    // Counts the success callbacks of all the calls below, which must not run even once: a refused
    // action is silent and does not pretend to have worked.
    int called = 0;
    Player().ClearAllBosses("p1", [&] { ++called; });
    Player().SetBossExperience("p1", 3, 100, [&] { ++called; });
    // The last argument is the error callback, left empty here.
    Player().HackForIncreaseBossLevel("p1", 3, 30, [&] { ++called; }, nullptr);
    Player().SetPlayerProgression("p1", {1}, [&] { ++called; });
    Player().SaveBots({}, [&] { ++called; });
    // The callback spells out its parameter type because the answer is a record; the others take
    // none.
    Player().RetrieveBossesForPvp({}, [&](const std::shared_ptr<POCO::Boss::BossForHireList>&) { ++called; }, nullptr);
    // Nor do they act on the offline copy.
    Player().SetMock(true);
    // Repeated with the mock on, since an action could be refused on the way to the server and yet
    // still change the local copy and report success.
    Player().ClearAllBosses("p1", [&] { ++called; });
    Player().SetBossExperience("p1", 3, 100, [&] { ++called; });
    // A callback that was merely delayed would run during these frames and be seen in the count
    // below.
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(called, 0);
}

// Only the development server collects them: elsewhere the answer comes at once, with nothing sent and
// no error logged; an empty list is still a list on the wire.
TEST_F(ServiceActionsTest, GameplayStatisticsGoOnlyToTheDevelopmentServerAndAnEmptyListIsSent) {
    // The first half runs as if against a live server, the second half switches back to the
    // development server within the same test.
    env.Config().UseDevelopmentServer = false;
    int called = 0;
    Player().CreateGameplayStatistics({}, [&] { ++called; }, nullptr);
    // Checked without a Step in between, so the callback has to run inside the call itself. A
    // caller may find its callback finished before the method returns.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(transport->SentCount(), 0u);

    // Takes effect for the very next call on the same service instance, so the setting has to be
    // read on each call and not remembered from the first one.
    env.Config().UseDevelopmentServer = true;
    Player().CreateGameplayStatistics({}, [&] { ++called; }, nullptr);
    // Guards the access to index 0 below. In the expected body, 0x91 opens an array of one
    // element, the record with its single field, and 0x90 is that field's empty list.
    ASSERT_EQ(transport->SentCount(), 1u);
    // The record's one key holds an empty array (0x90), not nil (0xc0).
    EXPECT_EQ(TestSupport::ToHex(transport->SentAt(0).Data().Body), "91 90");
}

// Covers the offline side of the player service: actions with a local answer reply inside the call
// and touch no network, and actions without one still go out. The counts are checked without any
// Step, so a reply that came a frame later would fail.
TEST_F(ServiceActionsTest, WithTheMockSetTheActionsAboutOthersAnswerAtOnceWithAnEmptyRecordAndSendNothing) {
    Player().SetMock(true);
    int lists = 0;
    int records = 0;
    int plain = 0;
    // Counts a list only if one was really handed over; a null pointer adds nothing. The same
    // lambda serves the three friend actions, as they answer with the same type.
    const auto list = [&](const std::shared_ptr<POCO::PlayerModelList>& answer) { lists += answer ? 1 : 0; };
    Player().RetrieveFriends("p1", list, nullptr, true);
    Player().RetrieveFriendRequestsSent("p1", list, nullptr);
    Player().RetrieveFriendRequestsReceived("p1", list, nullptr);
    // Asks about another player, "p2", and still has to get a record while offline.
    Player().Inspect("p2", [&](const std::shared_ptr<POCO::PlayerModel>& answer) { records += answer ? 1 : 0; }, nullptr);
    Player().RetrieveGuildInvite(
        "p1", [&](const std::shared_ptr<POCO::Guild::GuildInviteToPlayerModelList>& answer) { records += answer ? 1 : 0; },
        nullptr);
    Player().RetrievePlayerRequest(
        "p1", [&](const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>& answer) { records += answer ? 1 : 0; },
        nullptr);
    Player().QuitLevel("p1", 3, 7, [&] { ++plain; });
    // The same action without a callback: the offline path has to cope with an empty one. It
    // leaves plain at 1, since there is nothing to call.
    Player().QuitLevel("p1", 3, 7, nullptr);
    EXPECT_EQ(lists, 3);
    // One each from Inspect, RetrieveGuildInvite and RetrievePlayerRequest.
    EXPECT_EQ(records, 3);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(transport->SentCount(), 0u);

    // An action without a local answer still reaches the server.
    Player().LevelFailed("p1", 3, 7, 0, 0, 0, 1, nullptr);
    // The count was 0 just before, so this one request must come from LevelFailed.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/level_failed");
}

// A row whose method answers by itself offline never reaches the server while offline, even if
// its method hands the request on.
TEST_F(ServiceActionsTest, AnActionWithItsOwnOfflineAnswerIsNeverSentWhileOffline) {
    // Both calls below go straight to ServiceCall::Run, past the facade methods that would
    // normally give the local answer. This isolates the rule for the request layer itself: for
    // such a row it must hold the request back even when it is asked to send.
    int called = 0;
    // The true says that the service is offline. One call covers a row with a plain answer and a
    // record body, the next a row with a record answer and a text body.
    ServiceCall::Run(PlayerActions::OpenLevel, true, std::make_shared<TO::Level::OpenLevelTO>(), [&] { ++called; });
    ServiceCall::Run(PlayerActions::RetrieveById, true, ServiceCall::Text("p1"),
                     [&](const std::shared_ptr<POCO::PlayerModel>&) { ++called; });
    Step();
    EXPECT_EQ(transport->SentCount(), 0u);
    // The request is dropped without any reply, not answered with an empty record. Replying
    // offline is left to the facade method, so one that passes its request on here without
    // answering leaves its caller waiting.
    EXPECT_EQ(called, 0);
}

TEST_F(ServiceActionsTest, AnOfflineAnswerIsDroppedWhenItsTargetIsGone) {
    Player().SetMock(true);
    // Stands for a part of the interface that asked for something and was closed before the answer
    // came.
    auto* screen = Platform::GameObject::Create("screen");
    int called = 0;
    // Ties the callback to the screen, so it is meant to run for as long as that object exists.
    RequestCallback<> callback(screen, [&] { ++called; });
    Platform::Object::Destroy(screen);
    // A frame between destroying the screen and using the callback, so the destruction has gone
    // through when the answer is given.
    Step();
    // With the mock on, this action answers inside the call, as the test of the mock shows with
    // the same arguments. A count of 0 right afterwards therefore means that the answer was
    // dropped and not that it is still on its way.
    Player().QuitLevel("p1", 3, 7, callback);
    EXPECT_EQ(called, 0);
}

}  // namespace
