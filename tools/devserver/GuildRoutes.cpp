#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "NewsLog.h"
#include "Router.h"
#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AcceptPlayerRequestTO.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/DenyGuildInviteTO.h"
#include "net/records/guild/FinishPlayGuildRaidTO.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/records/guild/RetrievePlayerRequestTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"

namespace DevServer {

namespace {

using POCO::Guild::GuildModel;
using POCO::Guild::GuildPrivilege;

// The news flags this server raises: a join request to a guild one runs, an entrance into a guild, an
// invitation received.
constexpr std::int32_t NewsPlayerRequest = 0x4;
constexpr std::int32_t NewsEntrance = 0x400;
constexpr std::int32_t NewsInvitation = 0x800;
// What a won guild raid level pays on this server: raid points per completed objective plus a base,
// and guild skill points.
constexpr std::int32_t RaidBasePoints = 10;
constexpr std::int32_t RaidPointsPerObjective = 5;
constexpr std::int32_t RaidSkillPoints = 3;

std::string GuildKey(const std::string& id) { return "guild:" + id; }
std::string InvitesKey(const std::string& playerId) { return "invites:" + playerId; }
std::string MembershipKey(const std::string& playerId) { return "membership:" + playerId; }

template <class T>
std::shared_ptr<T> Load(Database& db, const std::string& key) {
    const std::vector<std::uint8_t> stored = db.GuildState(key);
    if (stored.empty()) return nullptr;
    return Answers::Read<T>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

template <class T>
bool Store(Database& db, const std::string& key, const T& record) {
    return db.SetGuildState(key, Wire::MessagePackSerializer::Serialize(record, Answers::Resolver()));
}

void RaiseNews(Database& db, const std::string& playerId, std::int32_t flag) { NewsLog::Raise(db, playerId, flag); }

std::string PlayerName(Database& db, const std::string& playerId) {
    const std::vector<std::uint8_t> stored = db.PlayerById(playerId);
    if (stored.empty()) return playerId;
    auto player = Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
    return player && player->Name ? *player->Name : playerId;
}

Reply Undecodable(std::string_view action) {
    return Reply::Text(400, std::string("the body of ") + std::string(action) + " does not decode as its record");
}

Reply Refused(std::string_view why) { return Reply::Text(409, why); }

Reply Done(RequestContext& context) { return Reply::Record(Answers::ReturnPackage(context.Answer)); }

std::shared_ptr<POCO::Guild::GuildMemberModel> MemberOf(const GuildModel& guild, const std::string& playerId) {
    if (!guild.Members) return nullptr;
    for (const auto& m : *guild.Members) {
        if (m && m->PlayerId == playerId) return m;
    }
    return nullptr;
}

void AddMember(Database& db, GuildModel& guild, const std::string& playerId, GuildPrivilege privilege) {
    auto member = std::make_shared<POCO::Guild::GuildMemberModel>();
    member->PlayerId = playerId;
    member->PlayerName = PlayerName(db, playerId);
    member->Privilege = privilege;
    if (!guild.Members) guild.Members.emplace();
    guild.Members->push_back(member);
    guild.MembersCount = static_cast<std::int32_t>(guild.Members->size());
    POCO::Guild::PlayerGuildModel membership;
    membership.GuildId = guild.Id;
    membership.GuildName = guild.Name;
    Store(db, MembershipKey(playerId), membership);
}

bool Administers(const GuildModel& guild, const std::string& playerId) {
    const auto member = MemberOf(guild, playerId);
    return member && (member->Privilege == GuildPrivilege::Owner || member->Privilege == GuildPrivilege::Administrator);
}

void AddGuildActions(Router& router) {
    // A player without a guild founds one and owns it.
    router.Add("POST", "api/guild/create_guild", [](RequestContext& context) {
        auto request = Answers::Read<TO::CreateGuild::CreateGuildTO>(context.Body);
        if (!request || !request->PlayerId || !request->Name || request->Name->empty()) return Undecodable("create_guild");
        const auto editing = context.Db->EditLock();
        if (Load<POCO::Guild::PlayerGuildModel>(*context.Db, MembershipKey(*request->PlayerId))) {
            return Refused("the player is in a guild already");
        }
        const std::string id = "guild-" + *request->Name;
        if (Load<GuildModel>(*context.Db, GuildKey(id))) return Refused("a guild of that name exists");
        GuildModel guild;
        guild.Id = id;
        guild.Name = request->Name;
        guild.Description = request->Description;
        guild.IsOpen = request->IsOpen;
        guild.AvatarId = request->AvatarId;
        guild.Country = request->Country;
        guild.MinLevel = request->MinLevel;
        guild.PlayersRequests.emplace();
        guild.InvitesToPlayers.emplace();
        AddMember(*context.Db, guild, *request->PlayerId, GuildPrivilege::Owner);
        Store(*context.Db, GuildKey(id), guild);
        return Reply::Record(Answers::Write(guild, context.Answer));
    });

    // An unknown guild is answered as a guild without an id.
    router.Add("POST", "api/guild/retrieve_by_id", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Retrieve::RetrieveGuildByIdTO>(context.Body);
        if (!request || !request->GuildId) return Undecodable("retrieve_by_id");
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->GuildId));
        return Reply::Record(Answers::Write(guild ? *guild : GuildModel{}, context.Answer));
    });

    router.Add("POST", "api/guild/create_guild_invite", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::InviteAndRequest::CreateGuildInviteTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId || !request->InviteeId) return Undecodable("create_guild_invite");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild || !Administers(*guild, *request->PlayerId)) return Refused("only the guild's owner or administrators invite");
        auto invite = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
        invite->GuildId = guild->Id;
        invite->GuildName = guild->Name;
        invite->GuildAvatarId = guild->AvatarId;
        invite->PlayerId = request->InviteeId;
        invite->InviterId = request->PlayerId;
        invite->InviterName = PlayerName(*context.Db, *request->PlayerId);
        if (!guild->InvitesToPlayers) guild->InvitesToPlayers.emplace();
        guild->InvitesToPlayers->push_back(invite);
        Store(*context.Db, GuildKey(*request->Id), *guild);
        auto invites = Load<POCO::Guild::GuildInviteToPlayerModelList>(*context.Db, InvitesKey(*request->InviteeId));
        POCO::Guild::GuildInviteToPlayerModelList list = invites ? *invites : POCO::Guild::GuildInviteToPlayerModelList{};
        if (!list.Invites) list.Invites.emplace();
        list.Invites->push_back(invite);
        Store(*context.Db, InvitesKey(*request->InviteeId), list);
        RaiseNews(*context.Db, *request->InviteeId, NewsInvitation);
        return Done(context);
    });

    // Joining by an invitation: every invitation of the player goes, the guild's included.
    router.Add("POST", "api/guild/accept_guild_invite", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::InviteAndRequest::AcceptGuildInviteTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId) return Undecodable("accept_guild_invite");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        auto invites = Load<POCO::Guild::GuildInviteToPlayerModelList>(*context.Db, InvitesKey(*request->PlayerId));
        const bool invited = guild && invites && invites->Invites &&
                             std::any_of(invites->Invites->begin(), invites->Invites->end(),
                                         [&](const auto& i) { return i && i->GuildId == request->Id; });
        if (!invited) return Refused("the player has no invitation of that guild");
        if (Load<POCO::Guild::PlayerGuildModel>(*context.Db, MembershipKey(*request->PlayerId))) {
            return Refused("the player is in a guild already");
        }
        auto& pending = *guild->InvitesToPlayers;
        pending.erase(std::remove_if(pending.begin(), pending.end(), [&](const auto& i) { return !i || i->PlayerId == request->PlayerId; }),
                      pending.end());
        AddMember(*context.Db, *guild, *request->PlayerId, GuildPrivilege::Member);
        Store(*context.Db, GuildKey(*request->Id), *guild);
        POCO::Guild::GuildInviteToPlayerModelList none;
        none.Invites.emplace();
        Store(*context.Db, InvitesKey(*request->PlayerId), none);
        RaiseNews(*context.Db, *request->PlayerId, NewsEntrance);
        return Done(context);
    });

    // Declining an invitation: it leaves the player's list and the guild's, and the player's poll
    // tells of the change.
    router.Add("POST", "api/guild/deny_guild_invite", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::InviteAndRequest::DenyGuildInviteTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId) return Undecodable("deny_guild_invite");
        const auto editing = context.Db->EditLock();
        auto invites = Load<POCO::Guild::GuildInviteToPlayerModelList>(*context.Db, InvitesKey(*request->PlayerId));
        const auto ofGuild = [&](const auto& i) { return !i || i->GuildId == request->Id; };
        if (!invites || !invites->Invites || std::none_of(invites->Invites->begin(), invites->Invites->end(), ofGuild)) {
            return Refused("the player has no invitation of that guild");
        }
        std::erase_if(*invites->Invites, ofGuild);
        Store(*context.Db, InvitesKey(*request->PlayerId), *invites);
        if (auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id)); guild && guild->InvitesToPlayers) {
            std::erase_if(*guild->InvitesToPlayers, [&](const auto& i) { return !i || i->PlayerId == request->PlayerId; });
            Store(*context.Db, GuildKey(*request->Id), *guild);
        }
        RaiseNews(*context.Db, *request->PlayerId, NewsInvitation);
        return Done(context);
    });

    router.Add("POST", "api/guild/create_player_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::InviteAndRequest::CreatePlayerRequestTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId) return Undecodable("create_player_request");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild) return Refused("no such guild");
        if (MemberOf(*guild, *request->PlayerId)) return Refused("the player is a member already");
        auto ask = std::make_shared<POCO::Guild::PlayerRequestToGuildModel>();
        ask->GuildId = guild->Id;
        ask->PlayerId = request->PlayerId;
        ask->PlayerName = PlayerName(*context.Db, *request->PlayerId);
        if (!guild->PlayersRequests) guild->PlayersRequests.emplace();
        guild->PlayersRequests->push_back(ask);
        Store(*context.Db, GuildKey(*request->Id), *guild);
        for (const auto& m : *guild->Members) {
            if (m && m->PlayerId && Administers(*guild, *m->PlayerId)) RaiseNews(*context.Db, *m->PlayerId, NewsPlayerRequest);
        }
        return Done(context);
    });

    router.Add("POST", "api/guild/retrieve_player_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::InviteAndRequest::RetrievePlayerRequestTO>(context.Body);
        if (!request || !request->GuildId) return Undecodable("retrieve_player_request");
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->GuildId));
        POCO::Guild::PlayerRequestToGuildModelList list;
        list.Requests = guild && guild->PlayersRequests ? guild->PlayersRequests : std::make_optional(decltype(list.Requests)::value_type{});
        return Reply::Record(Answers::Write(list, context.Answer));
    });

    // An administrator takes a join request: the player becomes a member and hears of the entrance;
    // the administrators hear the request went.
    router.Add("POST", "api/guild/accept_player_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::InviteAndRequest::AcceptPlayerRequestTO>(context.Body);
        if (!request || !request->Id || !request->AdmId || !request->PlayerId) return Undecodable("accept_player_request");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild || !Administers(*guild, *request->AdmId)) return Refused("only the guild's owner or administrators accept");
        auto& requests = *guild->PlayersRequests;
        const auto it = std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return r && r->PlayerId == request->PlayerId; });
        if (it == requests.end()) return Refused("the player asked nothing of that guild");
        requests.erase(it);
        AddMember(*context.Db, *guild, *request->PlayerId, GuildPrivilege::Member);
        Store(*context.Db, GuildKey(*request->Id), *guild);
        RaiseNews(*context.Db, *request->PlayerId, NewsEntrance);
        for (const auto& m : *guild->Members) {
            if (m && m->PlayerId && Administers(*guild, *m->PlayerId)) RaiseNews(*context.Db, *m->PlayerId, NewsPlayerRequest);
        }
        return Done(context);
    });

    router.Add("POST", "api/guild/add_fragment_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::AddFragmentRequestTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId) return Undecodable("add_fragment_request");
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild || !MemberOf(*guild, *request->PlayerId)) return Refused("only a member asks the guild for fragments");
        return Reply::Record(Answers::Write(POCO::Guild::FragmentRequestModel{}, context.Answer));
    });

    // A won raid level pays raid and guild skill points; the guild's current raid and the member's
    // part grow by the raid points.
    router.Add("POST", "api/guild/finish_play_guild_raid", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Raid::FinishPlayGuildRaidTO>(context.Body);
        if (!request || !request->GuildId || !request->PlayerId) return Undecodable("finish_play_guild_raid");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->GuildId));
        const auto member = guild ? MemberOf(*guild, *request->PlayerId) : nullptr;
        if (!member) return Refused("only a member plays the guild's raid");
        const std::int32_t objectives =
            request->LevelConditionsCompleted ? static_cast<std::int32_t>(request->LevelConditionsCompleted->size()) : 0;
        POCO::RewardInfo reward;
        reward.GuildRaidPoints = RaidBasePoints + RaidPointsPerObjective * objectives;
        reward.GuildSkillPoints = RaidSkillPoints;
        guild->CurrentRaidPoints += reward.GuildRaidPoints;
        member->CurrentGuildRaidContribution += reward.GuildRaidPoints;
        Store(*context.Db, GuildKey(*request->GuildId), *guild);
        return Reply::Record(Answers::Write(reward, context.Answer));
    });
}

void AddMembershipActions(Router& router) {
    router.Add("POST", "api/player/retrieve_guild_invite", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "retrieve_guild_invite is sent a player id");
        auto invites = Load<POCO::Guild::GuildInviteToPlayerModelList>(*context.Db, InvitesKey(*id));
        POCO::Guild::GuildInviteToPlayerModelList list = invites ? *invites : POCO::Guild::GuildInviteToPlayerModelList{};
        if (!list.Invites) list.Invites.emplace();
        return Reply::Record(Answers::Write(list, context.Answer));
    });
    router.Add("POST", "api/player/retrieve_player_guild_by_id", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "retrieve_player_guild_by_id is sent a player id");
        auto membership = Load<POCO::Guild::PlayerGuildModel>(*context.Db, MembershipKey(*id));
        return Reply::Record(Answers::Write(membership ? *membership : POCO::Guild::PlayerGuildModel{}, context.Answer));
    });
}

}  // namespace

// The guild actions the client's guild road needs: founding a guild, invitations and their
// acceptance, join requests and their acceptance, fragment requests and a raid level's finish, with
// the news flags they raise for the players concerned.
void AddGuildRoutes(Router& router) {
    AddGuildActions(router);
    AddMembershipActions(router);
}

}  // namespace DevServer
