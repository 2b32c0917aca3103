#pragma once

#include "player/handler/IPlayerNewsEvents.h"
#include "social/news/NewsHandler.h"

namespace Corvane::Social {

// The news poll's guild-invitation events as the player handler hears them.
class NewsPlayerEvents final : public Players::IPlayerNewsEvents {
public:
    Callback<>& GuildInviteUpdatedPlayer() override { return NewsHandler::GuildInviteUpdatedPlayer; }
    Callback<>& PlayerRequestToGuild() override { return NewsHandler::PlayerRequestToGuild; }
};

}  // namespace Corvane::Social
