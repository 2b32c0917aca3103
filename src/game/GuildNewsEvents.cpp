/*
 * Presents NewsHandler's static callbacks as the IGuildNews interface. The getters return
 * references to NewsHandler's own objects, so registering through them registers on the shared
 * callback. GuildScreenShown also reads the network configuration to choose the poll's period.
 */
#include "game/GuildNewsEvents.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/NetworkConfiguration.h"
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

void GuildNewsEvents::GuildScreenShown(bool shown) {
    auto* holder = Util::Alias::Holder.Get();
    const auto config = holder != nullptr ? holder->Get<Network::NetworkConfiguration>() : nullptr;
    // Without a holder or a configuration the heartbeat is left as it was.
    if (!config) return;
    // Showing the screen needs a later call with false, or the poll stays on NewsCoolDownGuild
    // instead of returning to NewsCoolDownIdle.
    NewsHandler::StartHeartBeatNews(shown ? config->NewsCoolDownGuild : config->NewsCoolDownIdle, 0.0f);
}

}  // namespace Corvane::Game
