#include "Answers.h"
#include "Router.h"
#include "net/records/guild/GuildInviteToPlayerModelList.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"

namespace DevServer {

// The player's guild invitations and request to join a guild, which the news poll makes the client
// ask for: the development server keeps no guilds, so there is none of either.
void AddGuildMembershipRoutes(Router& router) {
    router.Add("POST", "api/player/retrieve_guild_invite", [](RequestContext& context) {
        if (!Answers::ReadText(context.Body)) return Reply::Text(400, "retrieve_guild_invite is sent a player id");
        POCO::Guild::GuildInviteToPlayerModelList invites;
        invites.Invites.emplace();
        return Reply::Record(Answers::Write(invites, context.Answer));
    });
    router.Add("POST", "api/player/retrieve_player_request", [](RequestContext& context) {
        if (!Answers::ReadText(context.Body)) return Reply::Text(400, "retrieve_player_request is sent a player id");
        return Reply::Record(Answers::Write(POCO::Guild::PlayerRequestToGuildModel{}, context.Answer));
    });
}

}  // namespace DevServer
