#include "Answers.h"
#include "Router.h"
#include "net/records/guild/PlayerRequestToGuildModel.h"

namespace DevServer {

// The player's own request to join a guild, which the news poll makes the client ask for: this
// server answers none (the invitations are the guild routes').
void AddGuildMembershipRoutes(Router& router) {
    router.Add("POST", "api/player/retrieve_player_request", [](RequestContext& context) {
        if (!Answers::ReadText(context.Body)) return Reply::Text(400, "retrieve_player_request is sent a player id");
        return Reply::Record(Answers::Write(POCO::Guild::PlayerRequestToGuildModel{}, context.Answer));
    });
}

}  // namespace DevServer
