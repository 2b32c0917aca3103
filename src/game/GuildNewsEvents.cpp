#include "game/GuildNewsEvents.h"

#include "social/news/NewsHandler.h"

namespace Corvane::Game {

using Social::NewsHandler;

Callback<>& GuildNewsEvents::GuildMessage() { return NewsHandler::GuildMessage; }
Callback<>& GuildNewsEvents::GuildFragmentRequest() { return NewsHandler::GuildFragmentRequest; }
Callback<>& GuildNewsEvents::GuildMessageOfTheDay() { return NewsHandler::GuildMessageOfTheDay; }
Callback<>& GuildNewsEvents::GuildKicked() { return NewsHandler::GuildKicked; }
Callback<>& GuildNewsEvents::GuildEntrance() { return NewsHandler::GuildEntrance; }
Callback<>& GuildNewsEvents::GuildPlayerRequest() { return NewsHandler::GuildPlayerRequest; }
Callback<>& GuildNewsEvents::GuildInviteUpdatedGuild() { return NewsHandler::GuildInviteUpdatedGuild; }
Callback<>& GuildNewsEvents::GuildRaidChange() { return NewsHandler::GuildRaidChange; }
void GuildNewsEvents::ForceCall() { NewsHandler::ForceCall(); }

}  // namespace Corvane::Game
