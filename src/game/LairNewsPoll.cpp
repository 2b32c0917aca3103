#include "game/LairNewsPoll.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/NetworkConfiguration.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/news/NewsHandler.h"

namespace Corvane::Game {

void LairNewsPoll::OnEnable() {
    // The poll asks for the loaded player's news; a lair shown before a player is loaded has nobody to
    // ask for.
    auto* players = Players::PlayerHandler::Instance();
    if (players == nullptr || players->Player == nullptr || players->Player->Id.empty()) return;
    Social::NewsHandler::Setup();
    float idle = 0.0f;
    if (auto* holder = Util::Alias::Holder.Get()) {
        if (const auto config = holder->Get<Network::NetworkConfiguration>()) idle = config->NewsCoolDownIdle;
    }
    Social::NewsHandler::StartHeartBeatNews(idle, 0.0f);
}

void LairNewsPoll::OnDisable() { Social::NewsHandler::Stop(); }

}  // namespace Corvane::Game
