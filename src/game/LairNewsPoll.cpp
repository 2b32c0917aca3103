#include "game/LairNewsPoll.h"

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/NetworkConfiguration.h"
#include "social/news/NewsHandler.h"

namespace Corvane::Game {

void LairNewsPoll::OnEnable() {
    Social::NewsHandler::Setup();
    float idle = 0.0f;
    if (auto* holder = Util::Alias::Holder.Get()) {
        if (const auto config = holder->Get<Network::NetworkConfiguration>()) idle = config->NewsCoolDownIdle;
    }
    Social::NewsHandler::StartHeartBeatNews(idle, 0.0f);
}

void LairNewsPoll::OnDisable() { Social::NewsHandler::Stop(); }

}  // namespace Corvane::Game
