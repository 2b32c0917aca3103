#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "FriendLists.h"
#include "NewsLog.h"
#include "Router.h"
#include "ServerClock.h"
#include "net/records/base/IntReturnPackage.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/social/AcceptFriendRequestTO.h"
#include "net/records/social/NewsTO.h"
#include "net/records/social/RefuseFriendRequestTO.h"
#include "net/records/social/RemoveFriendTO.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"
#include "net/records/social/SendFriendRequestTO.h"

namespace DevServer {

namespace {

// The news bits of friends: a request received, and a change of one's friends or requests.
constexpr std::int32_t NewsFriendRequest = 0x1;
constexpr std::int32_t NewsFriendChange = 0x2;
// Bounds of each player's lists, so that no player's record grows without end through others.
constexpr std::size_t MaxFriends = 100;
constexpr std::size_t MaxRequests = 50;

// The business errors of the friend actions. The real server's numbers for them are not known to
// this stand-in; these lie in its range of business errors, apart from every number the client
// names, and the client shows one popup for any of them.
constexpr const char* NoSuchPlayer = "60";
constexpr const char* Yourself = "61";
constexpr const char* AlreadyFriends = "62";
constexpr const char* AlreadyRequested = "63";
constexpr const char* AlreadyReceived = "64";
constexpr const char* ListFull = "65";
constexpr const char* NoSuchRequest = "66";

using List = FriendLists::List;
using Lists = FriendLists;

std::shared_ptr<POCO::PlayerModel> Decode(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) return nullptr;
    return Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

// What another player sees of a player: who it is, its level, its bosses and its guild; never its
// purse, its device, its logins or its mail.
std::shared_ptr<POCO::PlayerModel> PublicView(Database& db, const POCO::PlayerModel& player) {
    auto view = std::make_shared<POCO::PlayerModel>();
    view->Id = player.Id;
    view->Name = player.Name;
    view->Nickname = player.Nickname;
    view->Experience = player.Experience;
    view->AvatarId = player.AvatarId;
    view->UnlockedTitles = player.UnlockedTitles;
    view->Bosses = player.Bosses;
    view->LastGuildRaidRanking = player.LastGuildRaidRanking;
    if (player.Id) {
        const std::vector<std::uint8_t> membership = db.GuildState("membership:" + *player.Id);
        if (!membership.empty()) {
            view->Guild = Answers::Read<POCO::Guild::PlayerGuildModel>(
                std::string_view(reinterpret_cast<const char*>(membership.data()), membership.size()));
        }
    }
    return view;
}

Wire::List<std::shared_ptr<POCO::PlayerModel>> Views(Database& db, List list, const std::string& playerId) {
    std::vector<std::shared_ptr<POCO::PlayerModel>> views;
    for (const std::string& id : Lists::Ids(db, list, playerId)) {
        if (auto player = Decode(db.PlayerById(id))) views.push_back(PublicView(db, *player));
    }
    return views;
}

Reply Undecodable(std::string_view action) {
    return Reply::Text(400, std::string("the body of ") + std::string(action) + " does not decode as its record");
}

Reply Done(RequestContext& context) { return Reply::Record(Answers::ReturnPackage(context.Answer)); }

// A refusal is the action's own answer record with the error in its envelope.
template <class T = POCO::Misc::ReturnPackage>
Reply Refused(RequestContext& context, const char* error) {
    context.Answer.Error = std::string(error);
    return Reply::Record(Answers::Write(T{}, context.Answer));
}

void AddFriendActions(Router& router) {
    router.Add("POST", "api/player/retrieve_friend_and_requests", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "retrieve_friend_and_requests is sent a player id");
        const auto editing = context.Db->EditLock();
        POCO::Player::RetrieveFriendsAndRequests answer;
        answer.Friends = Views(*context.Db, List::Friends, *id);
        answer.FriendRequestsReceived = Views(*context.Db, List::Received, *id);
        answer.FriendRequestsSent = Views(*context.Db, List::Sent, *id);
        return Reply::Record(Answers::Write(answer, context.Answer));
    });

    router.Add("POST", "api/player/send_friend_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Friends::SendFriendRequestTO>(context.Body);
        if (!request || !request->PlayerId || !request->FriendName) return Undecodable("send_friend_request");
        const auto editing = context.Db->EditLock();
        Database& db = *context.Db;
        Lists::Change change(db);
        const std::string& me = *request->PlayerId;
        if (!Decode(db.PlayerById(me))) return Reply::Text(404, "no player " + me);
        auto target = Decode(db.PlayerByName(*request->FriendName));
        if (!target || !target->Id) return Refused<POCO::PlayerModel>(context, NoSuchPlayer);
        const std::string& them = *target->Id;
        if (them == me) return Refused<POCO::PlayerModel>(context, Yourself);
        if (change.Holds(List::Friends, me, them)) return Refused<POCO::PlayerModel>(context, AlreadyFriends);
        if (change.Holds(List::Sent, me, them)) return Refused<POCO::PlayerModel>(context, AlreadyRequested);
        if (change.Holds(List::Received, me, them)) return Refused<POCO::PlayerModel>(context, AlreadyReceived);
        if (change.Ids(List::Sent, me).size() >= MaxRequests || change.Ids(List::Received, them).size() >= MaxRequests) {
            return Refused<POCO::PlayerModel>(context, ListFull);
        }
        change.Request(me, them);
        change.Raise(them, NewsFriendRequest);
        if (!change.Commit()) return Reply::Text(500, "the friend lists could not be stored");
        return Reply::Record(Answers::Write(*PublicView(db, *target), context.Answer));
    });

    router.Add("POST", "api/player/accept_friend_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Friends::AcceptFriendRequestTO>(context.Body);
        if (!request || !request->PlayerId || !request->FriendId) return Undecodable("accept_friend_request");
        const auto editing = context.Db->EditLock();
        Database& db = *context.Db;
        Lists::Change change(db);
        const std::string& me = *request->PlayerId;
        const std::string& them = *request->FriendId;
        if (!change.Holds(List::Received, me, them)) return Refused(context, NoSuchRequest);
        if (change.Ids(List::Friends, me).size() >= MaxFriends || change.Ids(List::Friends, them).size() >= MaxFriends) {
            return Refused(context, ListFull);
        }
        change.Untie(me, them);
        change.Append(List::Friends, me, them);
        change.Append(List::Friends, them, me);
        change.Raise(them, NewsFriendChange);
        if (!change.Commit()) return Reply::Text(500, "the friend lists could not be stored");
        return Done(context);
    });

    router.Add("POST", "api/player/refuse_friend_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Friends::RefuseFriendRequestTO>(context.Body);
        if (!request || !request->PlayerId || !request->FriendId) return Undecodable("refuse_friend_request");
        const auto editing = context.Db->EditLock();
        Database& db = *context.Db;
        Lists::Change change(db);
        const std::string& me = *request->PlayerId;
        const std::string& them = *request->FriendId;
        if (!change.Drop(List::Received, me, them)) return Refused(context, NoSuchRequest);
        change.Drop(List::Sent, them, me);
        change.Raise(them, NewsFriendChange);
        if (!change.Commit()) return Reply::Text(500, "the friend lists could not be stored");
        return Done(context);
    });

    // Ends friendships, declines received requests and withdraws sent ones, in one list.
    router.Add("POST", "api/player/remove_friend", [](RequestContext& context) {
        auto request = Answers::Read<TO::Friends::RemoveFriendTO>(context.Body);
        if (!request || !request->PlayerId || !request->FriendsIds) return Undecodable("remove_friend");
        // No player has more ties than this; a longer list is no list the client makes.
        if (request->FriendsIds->size() > MaxFriends + 2 * MaxRequests) return Reply::Text(400, "remove_friend names too many players");
        const auto editing = context.Db->EditLock();
        Database& db = *context.Db;
        Lists::Change change(db);
        const std::string& me = *request->PlayerId;
        for (const Wire::Text& id : *request->FriendsIds) {
            if (!id || *id == me) continue;
            change.Untie(me, *id);
            change.Raise(*id, NewsFriendChange);
        }
        if (!change.Commit()) return Reply::Text(500, "the friend lists could not be stored");
        return Done(context);
    });

    // The news by time: every kind raised after the time the client names. The answer's time is
    // taken under the lock every raise holds, so the next poll, asking since it, misses nothing
    // raised meanwhile and hears nothing twice.
    router.Add("POST", "api/news/retrieve_news", [](RequestContext& context) {
        auto request = Answers::Read<TO::NewsTO>(context.Body);
        if (!request || !request->EntityId) return Undecodable("retrieve_news");
        const auto editing = context.Db->EditLock();
        context.Answer.ServerTime = ServerClock::NowTicks();
        POCO::Misc::IntReturnPackage answer;
        answer.Result = NewsLog::Since(*context.Db, *request->EntityId, request->NewsTime.Ticks());
        return Reply::Record(Answers::Write(answer, context.Answer));
    });
}

}  // namespace

// The friends of the players on this server, and the news poll that tells them of changes.
void AddFriendRoutes(Router& router) { AddFriendActions(router); }

}  // namespace DevServer
