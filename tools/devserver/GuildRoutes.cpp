#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "ContentLevels.h"
#include "Database.h"
#include "GuildMemberships.h"
#include "NewsLog.h"
#include "PlayerRecordEdits.h"
#include "RecordRules.h"
#include "Router.h"
#include "items/config/GuildConfigurationAsset.h"
#include "net/records/guild/AcceptGuildInviteTO.h"
#include "net/records/guild/AcceptPlayerRequestTO.h"
#include "net/records/guild/AddFragmentRequestTO.h"
#include "net/records/guild/AddGuildMessageTO.h"
#include "net/records/guild/AddGuildPlayerTO.h"
#include "net/records/guild/ChatMessageModelList.h"
#include "net/records/guild/CreateGuildInviteTO.h"
#include "net/records/guild/CreateGuildTO.h"
#include "net/records/guild/CreatePlayerRequestTO.h"
#include "net/records/guild/DemoteFromAdmTO.h"
#include "net/records/guild/DenyGuildInviteTO.h"
#include "net/records/guild/DonatoToFragmentRequestTO.h"
#include "net/records/guild/FinishPlayGuildRaidTO.h"
#include "net/records/guild/FragmentRequestModel.h"
#include "net/records/guild/FragmentRequestModelList.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/GuildModel.h"
#include "net/records/guild/PlayerGuildModel.h"
#include "net/records/guild/PlayerRequestToGuildModelList.h"
#include "net/records/guild/PromoteToGuildAdmTO.h"
#include "net/records/guild/RemoveGuildPlayerTO.h"
#include "net/records/guild/RetrieveGuildByIdTO.h"
#include "net/records/guild/RetrieveGuildMessageTO.h"
#include "net/records/guild/RetrievePlayerRequestTO.h"
#include "net/records/guild/RetrieveRequestTO.h"
#include "net/records/guild/StartPlayGuildRaidTO.h"
#include "net/records/guild/UpdateGuildBasicInfoTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/rewards/RewardInfo.h"

namespace DevServer {

namespace {

using POCO::Guild::GuildModel;
using POCO::Guild::GuildPrivilege;

// The news flags this server raises: a join request to a guild one runs, a removal from a guild, an
// entrance into a guild, an invitation received.
constexpr std::int32_t NewsPlayerRequest = 0x4;
constexpr std::int32_t NewsKicked = 0x100;
constexpr std::int32_t NewsEntrance = 0x400;
constexpr std::int32_t NewsInvitation = 0x800;
// A guild chat message, and a member's fragment request, told to the other members.
constexpr std::int32_t NewsMessage = 0x8;
constexpr std::int32_t NewsFragmentRequest = 0x10;
// The last chat rows one reading answers (a screen keeps no more).
constexpr std::size_t MaxChatAnswered = 100;
// What a won guild raid level pays on this server: raid points per completed objective plus a base,
// and guild skill points.
constexpr std::int32_t RaidBasePoints = 10;
constexpr std::int32_t RaidPointsPerObjective = 5;
constexpr std::int32_t RaidSkillPoints = 3;
// The most objectives a raid level has.
constexpr std::size_t MaxRaidObjectives = 5;
// Invitations one player holds at once, and invitations out or requests pending of one guild.
constexpr std::size_t MaxInvitationsPerPlayer = 20;
constexpr std::size_t MaxPendingPerGuild = 100;
// Members a guild holds at the most.
constexpr std::size_t MaxMembersPerGuild = 30;
// The least level a guild may ask of those who join, at the most.
constexpr std::int32_t MaxGuildMinLevel = 100;
// Fragments one gift holds at the most: what the client allows a donor of that level (two for each
// ten levels begun); this server keeps no level of its own to bound it closer.
constexpr std::int32_t MaxFragmentsPerDonation = 2 * ((MaxGuildMinLevel + 9) / 10);

std::string GuildKey(const std::string& id) { return GuildMemberships::GuildKey(id); }
std::string InvitesKey(const std::string& playerId) { return "invites:" + playerId; }
std::string MembershipKey(const std::string& playerId) { return GuildMemberships::MembershipKey(playerId); }
// A member's open fragment request in a guild: one a member, the latest replacing the one before.
// The guild id's length leads it, so that the guild's rows are read by a prefix no other guild's
// rows begin with.
std::string FragmentRequestKey(const std::string& guildId, const std::string& playerId) {
    return "fragmentrequest:" + std::to_string(guildId.size()) + ":" + guildId + " " + playerId;
}
// A guild's chat row, ordered by the server time it was written at (ticks on 20 digits), then by
// its writer; the bare prefix keys every row of the guild. The id's length leads it, so no guild's
// prefix begins another's ("Keep" and "Keep Out" share their first letters, never their prefix).
std::string ChatKey(const std::string& guildId) { return "guildchat:" + std::to_string(guildId.size()) + ":" + guildId + " "; }
std::string ChatKey(const std::string& guildId, std::int64_t ticks, const std::string& playerId) {
    std::string digits = std::to_string(std::max<std::int64_t>(ticks, 0));
    if (digits.size() < 20) digits.insert(0, 20 - digits.size(), '0');
    return ChatKey(guildId) + digits + " " + playerId;
}
// The guild raid level a member has started and not yet finished: "<guild id> <level id>".
std::string RaidPlayKey(const std::string& playerId) { return "raidplay:" + playerId; }
std::string RaidPlay(const std::string& guildId, std::int32_t levelId) { return guildId + " " + std::to_string(levelId); }
// The ids of guild raid levels.
constexpr std::int32_t FirstRaidLevel = 10000;
constexpr std::int32_t LastRaidLevel = 19999;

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

// The rows one action changes, written together when it ends (one transaction), read back by the
// action before then as it will store them.
class Writes {
public:
    explicit Writes(Database& db) : db_(db) {}
    template <class T>
    std::shared_ptr<T> Load(const std::string& key) {
        const auto pending = pending_.find(key);
        if (pending == pending_.end()) return DevServer::Load<T>(db_, key);
        return Answers::Read<T>(std::string_view(reinterpret_cast<const char*>(pending->second.data()), pending->second.size()));
    }
    template <class T>
    void Put(const std::string& key, const T& record) {
        pending_[key] = Wire::MessagePackSerializer::Serialize(record, Answers::Resolver());
    }
    // A row kept as its own bytes rather than a record (the news log).
    std::vector<std::uint8_t> Raw(const std::string& key) {
        const auto pending = pending_.find(key);
        return pending == pending_.end() ? db_.GuildState(key) : pending->second;
    }
    void PutRaw(const std::string& key, std::vector<std::uint8_t> bytes) { pending_[key] = std::move(bytes); }
    // A player's record changed by the same action (a payment), stored in the same transaction.
    void PutPlayer(const std::string& id, const POCO::PlayerModel& player) {
        players_[id] = Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
    }
    bool Commit() { return db_.SetGuildStatesAndPlayers({pending_.begin(), pending_.end()}, {players_.begin(), players_.end()}); }

private:
    Database& db_;
    std::map<std::string, std::vector<std::uint8_t>> pending_;
    std::map<std::string, std::vector<std::uint8_t>> players_;
};

// The news is written with the change it tells of, in the same transaction.
void RaiseNews(Writes& writes, const std::string& playerId, std::int32_t flag) {
    const std::string key = NewsLog::Key(playerId);
    writes.PutRaw(key, NewsLog::Raised(writes.Raw(key), flag));
}

// Every member but the one who acted hears of it.
void RaiseNewsOfOthers(Writes& writes, const GuildModel& guild, const std::string& actorId, std::int32_t flag) {
    if (!guild.Members) return;
    for (const auto& m : *guild.Members) {
        if (m && m->PlayerId && *m->PlayerId != actorId) RaiseNews(writes, *m->PlayerId, flag);
    }
}

// The player's fragments of that piece; null when it holds none.
std::shared_ptr<POCO::Fragment> FragmentOf(POCO::PlayerModel& player, std::int32_t fragmentId) {
    if (!player.Fragments) return nullptr;
    for (const auto& f : *player.Fragments) {
        if (f && f->Id == fragmentId) return f;
    }
    return nullptr;
}

bool Exists(Database& db, const std::string& playerId) { return !playerId.empty() && !db.PlayerById(playerId).empty(); }

std::string PlayerName(Database& db, const std::string& playerId) {
    const std::vector<std::uint8_t> stored = db.PlayerById(playerId);
    if (stored.empty()) return playerId;
    auto player = Answers::Read<POCO::PlayerModel>(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
    return player && player->Name ? *player->Name : playerId;
}

std::string PlayerBytes(Database& db, const std::string& playerId) {
    const std::vector<std::uint8_t> stored = db.PlayerById(playerId);
    return std::string(stored.begin(), stored.end());
}

// What founding a guild costs in gold, as the content's guild rules say; none when they do not read.
std::int32_t CreationPrice(const std::string& contentDir) {
    const auto config = ContentConfiguration::ReadEssential<Corvane::Configuration::GuildConfigurationAsset>(contentDir, "GuildConfiguration");
    return config ? std::max(config->GuildCreationPrice, 0) : 0;
}

Reply Undecodable(std::string_view action) {
    return Reply::Text(400, std::string("the body of ") + std::string(action) + " does not decode as its record");
}

Reply Refused(std::string_view why) { return Reply::Text(409, why); }

Reply Done(RequestContext& context) { return Reply::Record(Answers::ReturnPackage(context.Answer)); }

// The action's rows stored together, then its acknowledgement.
Reply Committed(Writes& writes, RequestContext& context) {
    if (!writes.Commit()) return Reply::Text(500, "the guild's change could not be stored");
    return Done(context);
}

std::shared_ptr<POCO::Guild::GuildMemberModel> MemberOf(const GuildModel& guild, const std::string& playerId) {
    if (!guild.Members) return nullptr;
    for (const auto& m : *guild.Members) {
        if (m && m->PlayerId == playerId) return m;
    }
    return nullptr;
}

// The player joins: listed once however often it is asked, its membership written with the guild.
void AddMember(Database& db, Writes& writes, GuildModel& guild, const std::string& playerId, GuildPrivilege privilege) {
    POCO::Guild::PlayerGuildModel membership;
    membership.GuildId = guild.Id;
    membership.GuildName = guild.Name;
    writes.Put(MembershipKey(playerId), membership);
    if (MemberOf(guild, playerId)) return;
    auto member = std::make_shared<POCO::Guild::GuildMemberModel>();
    member->PlayerId = playerId;
    member->PlayerName = PlayerName(db, playerId);
    member->Privilege = privilege;
    if (!guild.Members) guild.Members.emplace();
    guild.Members->push_back(member);
    guild.MembersCount = static_cast<std::int32_t>(guild.Members->size());
}

// A player enters a guild as a member: the guild's invitations of the player and the player's
// requests to it are spent, and the player's own invitations go. The membership, the guild, the
// emptied invitations and the entrance's news are one change.
Reply Enter(RequestContext& context, GuildModel& guild, const std::string& playerId) {
    auto member = Answers::Read<POCO::PlayerModel>(PlayerBytes(*context.Db, playerId));
    if (!member) return Reply::Text(500, "the player's record does not read");
    if (guild.InvitesToPlayers) std::erase_if(*guild.InvitesToPlayers, [&](const auto& i) { return !i || i->PlayerId == playerId; });
    if (guild.PlayersRequests) std::erase_if(*guild.PlayersRequests, [&](const auto& r) { return !r || r->PlayerId == playerId; });
    Writes writes(*context.Db);
    AddMember(*context.Db, writes, guild, playerId, GuildPrivilege::Member);
    writes.Put(GuildKey(*guild.Id), guild);
    POCO::Guild::GuildInviteToPlayerModelList none;
    none.Invites.emplace();
    writes.Put(InvitesKey(playerId), none);
    RaiseNews(writes, playerId, NewsEntrance);
    // The guilds a player has been in count here, with its entrance, as the client counts its joins.
    RecordRules::Count(member->GuildsLifetime, 1);
    writes.PutPlayer(playerId, *member);
    return Committed(writes, context);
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
        if (request->Name->size() > RecordRules::MaxTextBytes) return Refused("a guild's name is too long");
        const auto editing = context.Db->EditLock();
        if (!Exists(*context.Db, *request->PlayerId)) return Reply::Text(404, "no player " + *request->PlayerId);
        if (Load<POCO::Guild::PlayerGuildModel>(*context.Db, MembershipKey(*request->PlayerId))) {
            return Refused("the player is in a guild already");
        }
        const std::string id = "guild-" + *request->Name;
        if (Load<GuildModel>(*context.Db, GuildKey(id))) return Refused("a guild of that name exists");
        if (request->MinLevel < 0 || request->MinLevel > MaxGuildMinLevel) return Refused("no such least level");
        if (request->Description && request->Description->size() > RecordRules::MaxTextBytes) {
            return Refused("a guild's description is too long");
        }
        // The founder pays the content's price in gold; one short of it founds nothing.
        auto founder = Answers::Read<POCO::PlayerModel>(PlayerBytes(*context.Db, *request->PlayerId));
        if (!founder) return Reply::Text(500, "the player's record does not read");
        if (!RecordRules::Add(founder->SoftCurrency, -static_cast<std::int64_t>(CreationPrice(context.ContentDir)))) {
            return Refused("too little gold to found a guild");
        }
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
        Writes writes(*context.Db);
        AddMember(*context.Db, writes, guild, *request->PlayerId, GuildPrivilege::Owner);
        writes.Put(GuildKey(id), guild);
        // The guild and its founder's payment (and count of guilds) stand or fall together.
        RecordRules::Count(founder->GuildsLifetime, 1);
        writes.PutPlayer(*request->PlayerId, *founder);
        if (!writes.Commit()) return Reply::Text(500, "the guild could not be stored");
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
        if (!Exists(*context.Db, *request->InviteeId)) return Reply::Text(404, "no player " + *request->InviteeId);
        if (MemberOf(*guild, *request->InviteeId)) return Refused("the player is a member already");
        auto invites = Load<POCO::Guild::GuildInviteToPlayerModelList>(*context.Db, InvitesKey(*request->InviteeId));
        POCO::Guild::GuildInviteToPlayerModelList list = invites ? *invites : POCO::Guild::GuildInviteToPlayerModelList{};
        if (!list.Invites) list.Invites.emplace();
        // An invitation sent again is the one already held.
        if (std::any_of(list.Invites->begin(), list.Invites->end(), [&](const auto& i) { return i && i->GuildId == guild->Id; })) {
            return Done(context);
        }
        if (list.Invites->size() >= MaxInvitationsPerPlayer) return Refused("the player holds as many invitations as it may");
        if (guild->InvitesToPlayers && guild->InvitesToPlayers->size() >= MaxPendingPerGuild) {
            return Refused("the guild has as many invitations out as it may");
        }
        auto invite = std::make_shared<POCO::Guild::GuildInviteToPlayerModel>();
        invite->GuildId = guild->Id;
        invite->GuildName = guild->Name;
        invite->GuildAvatarId = guild->AvatarId;
        invite->PlayerId = request->InviteeId;
        invite->InviterId = request->PlayerId;
        invite->InviterName = PlayerName(*context.Db, *request->PlayerId);
        if (!guild->InvitesToPlayers) guild->InvitesToPlayers.emplace();
        guild->InvitesToPlayers->push_back(invite);
        list.Invites->push_back(invite);
        Writes writes(*context.Db);
        writes.Put(GuildKey(*request->Id), *guild);
        writes.Put(InvitesKey(*request->InviteeId), list);
        RaiseNews(writes, *request->InviteeId, NewsInvitation);
        return Committed(writes, context);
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
        return Enter(context, *guild, *request->PlayerId);
    });

    // Joining an open guild: only oneself joins, into one guild, while it has room.
    router.Add("POST", "api/guild/add_guild_player", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Player::AddGuildPlayerTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId || !request->NewPlayerId) return Undecodable("add_guild_player");
        if (*request->NewPlayerId != *request->PlayerId) return Refused("a player joins a guild only by itself");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild) return Refused("no such guild");
        if (!Exists(*context.Db, *request->PlayerId)) return Reply::Text(404, "no player " + *request->PlayerId);
        if (!guild->IsOpen) return Refused("the guild is closed: it takes requests and invitations only");
        if (Load<POCO::Guild::PlayerGuildModel>(*context.Db, MembershipKey(*request->PlayerId))) {
            return Refused("the player is in a guild already");
        }
        if (guild->Members && guild->Members->size() >= MaxMembersPerGuild) return Refused("the guild is full");
        return Enter(context, *guild, *request->PlayerId);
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
        Writes writes(*context.Db);
        writes.Put(InvitesKey(*request->PlayerId), *invites);
        if (auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id)); guild && guild->InvitesToPlayers) {
            std::erase_if(*guild->InvitesToPlayers, [&](const auto& i) { return !i || i->PlayerId == request->PlayerId; });
            writes.Put(GuildKey(*request->Id), *guild);
        }
        RaiseNews(writes, *request->PlayerId, NewsInvitation);
        return Committed(writes, context);
    });

    router.Add("POST", "api/guild/create_player_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::InviteAndRequest::CreatePlayerRequestTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId) return Undecodable("create_player_request");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild) return Refused("no such guild");
        if (!Exists(*context.Db, *request->PlayerId)) return Reply::Text(404, "no player " + *request->PlayerId);
        if (MemberOf(*guild, *request->PlayerId)) return Refused("the player is a member already");
        if (Load<POCO::Guild::PlayerGuildModel>(*context.Db, MembershipKey(*request->PlayerId))) {
            return Refused("the player is in a guild already");
        }
        if (!guild->PlayersRequests) guild->PlayersRequests.emplace();
        // A request sent again is the one already pending.
        if (std::any_of(guild->PlayersRequests->begin(), guild->PlayersRequests->end(),
                        [&](const auto& r) { return r && r->PlayerId == request->PlayerId; })) {
            return Done(context);
        }
        if (guild->PlayersRequests->size() >= MaxPendingPerGuild) return Refused("the guild has as many requests pending as it may");
        auto ask = std::make_shared<POCO::Guild::PlayerRequestToGuildModel>();
        ask->GuildId = guild->Id;
        ask->PlayerId = request->PlayerId;
        ask->PlayerName = PlayerName(*context.Db, *request->PlayerId);
        guild->PlayersRequests->push_back(ask);
        Writes writes(*context.Db);
        writes.Put(GuildKey(*request->Id), *guild);
        for (const auto& m : guild->Members.value_or(std::vector<std::shared_ptr<POCO::Guild::GuildMemberModel>>{})) {
            if (m && m->PlayerId && Administers(*guild, *m->PlayerId)) RaiseNews(writes, *m->PlayerId, NewsPlayerRequest);
        }
        return Committed(writes, context);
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
        if (!guild->PlayersRequests) guild->PlayersRequests.emplace();
        auto& requests = *guild->PlayersRequests;
        const auto it = std::find_if(requests.begin(), requests.end(), [&](const auto& r) { return r && r->PlayerId == request->PlayerId; });
        if (it == requests.end()) return Refused("the player asked nothing of that guild");
        // One guild a player: a player that joined another since it asked stays there.
        if (auto membership = Load<POCO::Guild::PlayerGuildModel>(*context.Db, MembershipKey(*request->PlayerId));
            membership && membership->GuildId != guild->Id) {
            return Refused("the player is in another guild");
        }
        requests.erase(it);
        Writes writes(*context.Db);
        AddMember(*context.Db, writes, *guild, *request->PlayerId, GuildPrivilege::Member);
        writes.Put(GuildKey(*request->Id), *guild);
        RaiseNews(writes, *request->PlayerId, NewsEntrance);
        for (const auto& m : *guild->Members) {
            if (m && m->PlayerId && Administers(*guild, *m->PlayerId)) RaiseNews(writes, *m->PlayerId, NewsPlayerRequest);
        }
        return Committed(writes, context);
    });

    // A member's request replaces its earlier one; the other members hear of it.
    router.Add("POST", "api/guild/add_fragment_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::AddFragmentRequestTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId) return Undecodable("add_fragment_request");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        const auto member = guild ? MemberOf(*guild, *request->PlayerId) : nullptr;
        if (!member) return Refused("only a member asks the guild for fragments");
        POCO::Guild::FragmentRequestModel asked;
        asked.PlayerId = request->PlayerId;
        asked.PlayerName = member->PlayerName;
        asked.PlayerExperience = member->Experience;
        asked.FragmentId = request->FragmentId;
        Writes writes(*context.Db);
        writes.Put(FragmentRequestKey(*request->Id, *request->PlayerId), asked);
        RaiseNewsOfOthers(writes, *guild, *request->PlayerId, NewsFragmentRequest);
        if (!writes.Commit()) return Reply::Text(500, "the fragment request could not be stored");
        return Reply::Record(Answers::Write(asked, context.Answer));
    });

    // The guild's open requests, for its members only, at most one a member.
    router.Add("POST", "api/guild/retrieve_requests", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::RetrieveRequestTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId) return Undecodable("retrieve_requests");
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild || !MemberOf(*guild, *request->PlayerId)) return Refused("only a member reads the guild's requests");
        POCO::Guild::FragmentRequestModelList list;
        auto& requests = list.FragmentRequests.emplace();
        for (const auto& bytes : context.Db->GuildStatesWithPrefix(FragmentRequestKey(*request->Id, ""), static_cast<int>(MaxMembersPerGuild))) {
            auto asked = Answers::Read<POCO::Guild::FragmentRequestModel>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            // A request of a member who has left since is no longer the guild's.
            if (asked && asked->PlayerId && MemberOf(*guild, *asked->PlayerId)) requests.push_back(std::move(asked));
        }
        return Reply::Record(Answers::Write(list, context.Answer));
    });

    // A member gives fragments it holds to another member's open request for them: both in the
    // guild, never to oneself, for the fragment asked, and between one and the most a gift holds.
    // The fragments move from the giver's record to the asker's, and the request counts them.
    router.Add("POST", "api/guild/donate_to_fragment_request", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::DonatoToFragmentRequestTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId || !request->RequesterId) {
            return Undecodable("donate_to_fragment_request");
        }
        if (*request->PlayerId == *request->RequesterId) return Refused("a member gives nothing to its own request");
        if (request->Quantity < 1 || request->Quantity > MaxFragmentsPerDonation) return Refused("no such quantity to give");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild || !MemberOf(*guild, *request->PlayerId) || !MemberOf(*guild, *request->RequesterId)) {
            return Refused("only a member gives to another member's request");
        }
        const std::string key = FragmentRequestKey(*request->Id, *request->RequesterId);
        auto asked = Load<POCO::Guild::FragmentRequestModel>(*context.Db, key);
        if (!asked || asked->FragmentId != request->FragmentId) return Refused("the member asked for no such fragment");
        auto giver = Answers::Read<POCO::PlayerModel>(PlayerBytes(*context.Db, *request->PlayerId));
        auto asker = Answers::Read<POCO::PlayerModel>(PlayerBytes(*context.Db, *request->RequesterId));
        if (!giver || !asker) return Reply::Text(500, "a player's record does not read");
        const auto given = FragmentOf(*giver, request->FragmentId);
        if (!given || given->Quantity < request->Quantity) return Refused("the giver holds too few of those fragments");
        auto received = FragmentOf(*asker, request->FragmentId);
        if (!received) {
            received = std::make_shared<POCO::Fragment>(*given);
            received->Quantity = 0;
            if (!asker->Fragments) asker->Fragments.emplace();
            asker->Fragments->push_back(received);
        }
        if (!RecordRules::Add(received->Quantity, request->Quantity) || !RecordRules::Add(asked->ReceivedQuantity, request->Quantity)) {
            return Refused("the fragments would pass their bound");
        }
        given->Quantity -= request->Quantity;
        // The request's count and the fragments it counts move in one transaction.
        Writes writes(*context.Db);
        writes.Put(key, *asked);
        writes.PutPlayer(*request->PlayerId, *giver);
        writes.PutPlayer(*request->RequesterId, *asker);
        if (!writes.Commit()) return Reply::Text(500, "the donation could not be stored");
        return Reply::Record(Answers::Write(*asked, context.Answer));
    });

    // A member writes to the guild's chat; the other members hear of it.
    router.Add("POST", "api/guild/add_guild_message", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Message::AddGuildMessageTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId || !request->Content) return Undecodable("add_guild_message");
        if (request->Content->empty() || request->Content->size() > RecordRules::MaxTextBytes) return Refused("no such message");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        const auto member = guild ? MemberOf(*guild, *request->PlayerId) : nullptr;
        if (!member) return Refused("only a member writes to the guild's chat");
        POCO::Guild::ChatMessageModel message;
        message.PlayerId = request->PlayerId;
        message.PlayerName = member->PlayerName;
        message.PlayerExperience = member->Experience;
        message.Content = request->Content;
        Writes writes(*context.Db);
        writes.Put(ChatKey(*request->Id, context.Answer.ServerTime, *request->PlayerId), message);
        RaiseNewsOfOthers(writes, *guild, *request->PlayerId, NewsMessage);
        if (!writes.Commit()) return Reply::Text(500, "the message could not be stored");
        return Reply::Record(Answers::Write(message, context.Answer));
    });

    // The guild's chat written after the time asked (the server time of the asker's last reading),
    // oldest first, for its members only, at most the last of them a screen keeps.
    router.Add("POST", "api/guild/retrieve_messages", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Message::RetrieveGuildMessageTO>(context.Body);
        if (!request || !request->Id || !request->PlayerId) return Undecodable("retrieve_messages");
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->Id));
        if (!guild || !MemberOf(*guild, *request->PlayerId)) return Refused("only a member reads the guild's chat");
        POCO::Guild::ChatMessageModelList list;
        auto& messages = list.Messages.emplace();
        // Rows written at the very tick of the last reading were in it. The newest since then are
        // read, however long the chat has grown.
        const std::string since = ChatKey(*request->Id, request->MessagesTime, "\x7f");
        for (const auto& [key, bytes] : context.Db->LastGuildStateRowsAfter(ChatKey(*request->Id), since, static_cast<int>(MaxChatAnswered))) {
            auto message = Answers::Read<POCO::Guild::ChatMessageModel>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            if (message) messages.push_back(std::move(message));
        }
        return Reply::Record(Answers::Write(list, context.Answer));
    });

    // A member starts a raid level of its guild; the start is what one finish may then pay for. A
    // second start replaces the first: one raid level is played at a time.
    router.Add("POST", "api/guild/start_play_guild_raid", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Raid::StartPlayGuildRaidTO>(context.Body);
        if (!request || !request->GuildId || !request->PlayerId) return Undecodable("start_play_guild_raid");
        if (request->LevelId < FirstRaidLevel || request->LevelId > LastRaidLevel) return Refused("not a guild raid level");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->GuildId));
        if (!guild || !MemberOf(*guild, *request->PlayerId)) return Refused("only a member plays the guild's raid");
        const std::string play = RaidPlay(*request->GuildId, request->LevelId);
        if (!context.Db->SetGuildState(RaidPlayKey(*request->PlayerId), std::vector<std::uint8_t>(play.begin(), play.end()))) {
            return Reply::Text(500, "the raid start could not be stored");
        }
        return Done(context);
    });

    // A won raid level pays raid and guild skill points once per start of that level; the guild's
    // current raid and the member's part grow by the raid points.
    router.Add("POST", "api/guild/finish_play_guild_raid", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Raid::FinishPlayGuildRaidTO>(context.Body);
        if (!request || !request->GuildId || !request->PlayerId) return Undecodable("finish_play_guild_raid");
        const auto editing = context.Db->EditLock();
        Writes writes(*context.Db);
        auto guild = writes.Load<GuildModel>(GuildKey(*request->GuildId));
        const auto member = guild ? MemberOf(*guild, *request->PlayerId) : nullptr;
        if (!member) return Refused("only a member plays the guild's raid");
        const std::vector<std::uint8_t> started = writes.Raw(RaidPlayKey(*request->PlayerId));
        if (std::string(started.begin(), started.end()) != RaidPlay(*request->GuildId, request->LevelId)) {
            return Refused("no raid level of this guild was started");
        }
        // Each objective counts once, and no level has more than a few: a list of repeats pays no more.
        std::vector<std::int32_t> objectives = request->LevelConditionsCompleted.value_or(std::vector<std::int32_t>{});
        std::sort(objectives.begin(), objectives.end());
        objectives.erase(std::unique(objectives.begin(), objectives.end()), objectives.end());
        const auto counted = static_cast<std::int32_t>(std::min<std::size_t>(objectives.size(), MaxRaidObjectives));
        POCO::RewardInfo reward;
        reward.GuildRaidPoints = RaidBasePoints + RaidPointsPerObjective * counted;
        reward.GuildSkillPoints = RaidSkillPoints;
        if (!RecordRules::Add(guild->CurrentRaidPoints, reward.GuildRaidPoints) ||
            !RecordRules::Add(member->CurrentGuildRaidContribution, reward.GuildRaidPoints)) {
            return Refused("the raid points would pass their bound");
        }
        // The finish is the player's guild raid, counted for its achievements with the heroes its boss
        // defeated (up to the most the level spawns), and the level's own optional conditions it names
        // are the player's completed objectives, as a won campaign level's are: all booked in the same
        // transaction.
        auto player = Answers::Read<POCO::PlayerModel>(PlayerBytes(*context.Db, *request->PlayerId));
        if (!player) return Refused("no player " + *request->PlayerId);
        RecordRules::Count(player->GuildRaidLifeTime, 1);
        if (auto boss = PlayerRecordEdits::BossOf(*player, request->BossId)) {
            PlayerRecordEdits::CountDefeatedHeroes(*player, *boss, request->HeroesKilled,
                                                   ContentLevels::GuildRaidMostHeroes(context.ContentDir, request->LevelId));
        }
        const std::vector<std::int32_t> optional = ContentLevels::GuildRaidOptionalConditions(context.ContentDir, request->LevelId);
        for (const std::int32_t id : optional) {
            if (!std::binary_search(objectives.begin(), objectives.end(), id)) continue;
            auto& completed = player->LevelConditionsCompleted ? *player->LevelConditionsCompleted : player->LevelConditionsCompleted.emplace();
            if (std::find(completed.begin(), completed.end(), id) == completed.end()) completed.push_back(id);
        }
        writes.PutPlayer(*request->PlayerId, *player);
        // The start is spent with the payment, in one transaction: a finish is paid once.
        writes.Put(GuildKey(*request->GuildId), *guild);
        writes.PutRaw(RaidPlayKey(*request->PlayerId), {});
        if (!writes.Commit()) return Reply::Text(500, "the guild could not be stored");
        return Reply::Record(Answers::Write(reward, context.Answer));
    });
}

// A rank change of one member by another: the acting member's rank, the target's and the new rank,
// or the reason it is refused.
struct RankChange {
    const char* Action;
    // The target's rank before, and after (None: the target leaves the guild).
    GuildPrivilege From;
    GuildPrivilege To;
    // The ranks that may act.
    bool ByAdministrator;
};

// Only the owner names and unnames administrators; the owner or an administrator removes a plain
// member; the owner removes an administrator too. Nobody acts on the owner or on itself.
Reply ChangeRank(RequestContext& context, const std::optional<std::string>& guildId, const std::optional<std::string>& actorId,
                 const std::optional<std::string>& targetId, const RankChange& change) {
    if (!guildId || !actorId || !targetId) return Undecodable(change.Action);
    if (*actorId == *targetId) return Refused("a member does not change its own rank");
    const auto editing = context.Db->EditLock();
    auto guild = Load<GuildModel>(*context.Db, GuildKey(*guildId));
    const auto actor = guild ? MemberOf(*guild, *actorId) : nullptr;
    const auto target = guild ? MemberOf(*guild, *targetId) : nullptr;
    if (!actor || !target) return Refused("both players must be members of the guild");
    const bool mayAct = actor->Privilege == GuildPrivilege::Owner ||
                        (change.ByAdministrator && actor->Privilege == GuildPrivilege::Administrator);
    if (!mayAct) return Refused("the member's rank does not allow it");
    const bool removal = change.To == GuildPrivilege::None;
    // The owner removes an administrator as well as a plain member; an administrator only the latter.
    const bool fromAllowed = target->Privilege == change.From ||
                             (removal && actor->Privilege == GuildPrivilege::Owner && target->Privilege == GuildPrivilege::Administrator);
    if (!fromAllowed) return Refused("the target's rank does not allow it");
    Writes writes(*context.Db);
    if (removal) {
        std::erase_if(*guild->Members, [&](const auto& m) { return !m || m->PlayerId == targetId; });
        guild->MembersCount = static_cast<std::int32_t>(guild->Members->size());
        writes.PutRaw(MembershipKey(*targetId), {});
        RaiseNews(writes, *targetId, NewsKicked);
    } else {
        target->Privilege = change.To;
    }
    writes.Put(GuildKey(*guildId), *guild);
    return Committed(writes, context);
}

void AddRankActions(Router& router) {
    router.Add("POST", "api/guild/promote_guild_adm", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Player::PromoteToGuildAdmTO>(context.Body);
        if (!request) return Undecodable("promote_guild_adm");
        return ChangeRank(context, request->Id, request->PlayerId, request->AdmToBeId,
                          {"promote_guild_adm", GuildPrivilege::Member, GuildPrivilege::Administrator, false});
    });
    router.Add("POST", "api/guild/demote_guild_adm", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Player::DemoteFromAdmTO>(context.Body);
        if (!request) return Undecodable("demote_guild_adm");
        return ChangeRank(context, request->Id, request->PlayerId, request->AdmToDemoteId,
                          {"demote_guild_adm", GuildPrivilege::Administrator, GuildPrivilege::Member, false});
    });
    router.Add("POST", "api/guild/remove_guild_player", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Player::RemoveGuildPlayerTO>(context.Body);
        if (!request) return Undecodable("remove_guild_player");
        return ChangeRank(context, request->Id, request->PlayerId, request->PlayerToRemove,
                          {"remove_guild_player", GuildPrivilege::Member, GuildPrivilege::None, true});
    });
    // A seeded owner hands its guild to another member, as it would from its own device: the member
    // (the body, its id) owns the guild, the owner before stays an administrator, and the member hears
    // it as an entrance, so that its client takes the guild afresh. Only with the developer option.
    router.Add("POST", "api/dev/hand_guild_over", [](RequestContext& context) {
        const auto heirId = Answers::ReadText(context.Body);
        if (!heirId) return Reply::Text(400, "the body of hand_guild_over is not a player id");
        const auto editing = context.Db->EditLock();
        const auto membership = GuildMemberships::Of(*context.Db, *heirId);
        auto guild = membership && membership->GuildId ? Load<GuildModel>(*context.Db, GuildKey(*membership->GuildId)) : nullptr;
        const auto heir = guild ? MemberOf(*guild, *heirId) : nullptr;
        if (!heir) return Refused("the player is in no guild");
        for (const auto& member : *guild->Members) {
            if (member && member->Privilege == GuildPrivilege::Owner) member->Privilege = GuildPrivilege::Administrator;
        }
        heir->Privilege = GuildPrivilege::Owner;
        Writes writes(*context.Db);
        writes.Put(GuildKey(*guild->Id), *guild);
        RaiseNews(writes, *heirId, NewsEntrance);
        return Committed(writes, context);
    });
}

// The owner or an administrator changes the guild's settings; the guild, as stored, is the answer.
void AddSettingsActions(Router& router) {
    router.Add("POST", "api/guild/update_guild_basic_info", [](RequestContext& context) {
        auto request = Answers::Read<TO::Guild::Update::UpdateGuildBasicInfoTO>(context.Body);
        if (!request || !request->GuildId || !request->PlayerId || !request->Name) return Undecodable("update_guild_basic_info");
        if (request->Name->empty()) return Refused("a guild needs a name");
        if (request->Name->size() > RecordRules::MaxTextBytes) return Refused("a guild's name is too long");
        if (request->Description && request->Description->size() > RecordRules::MaxTextBytes) {
            return Refused("a guild's description is too long");
        }
        if (request->MinLevel < 0 || request->MinLevel > MaxGuildMinLevel) return Refused("no such least level");
        const auto editing = context.Db->EditLock();
        auto guild = Load<GuildModel>(*context.Db, GuildKey(*request->GuildId));
        if (!guild || !Administers(*guild, *request->PlayerId)) return Refused("only the guild's owner or administrators change it");
        guild->Name = request->Name;
        guild->Description = request->Description;
        guild->AvatarId = request->AvatarId;
        guild->IsOpen = request->IsOpen;
        guild->MinLevel = request->MinLevel;
        guild->Country = request->Country;
        Writes writes(*context.Db);
        writes.Put(GuildKey(*request->GuildId), *guild);
        if (!writes.Commit()) return Reply::Text(500, "the guild could not be stored");
        return Reply::Record(Answers::Write(*guild, context.Answer));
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
// acceptance, join requests and their acceptance, a member's promotion, demotion and removal, the
// guild's settings, fragment
// requests and the donations to them, and a raid level's finish, with
// the news flags they raise for the players concerned.
void AddGuildRoutes(Router& router) {
    AddGuildActions(router);
    AddRankActions(router);
    AddSettingsActions(router);
    AddMembershipActions(router);
}

}  // namespace DevServer
