/*
 * Drives a match from the first request to the arena through static state. Begin clears the
 * previous match and sends one of two requests; the answer is written into
 * MultiplayerGameplayManager and ends the wait. Skip and Fight both go through OpponentKnown, so
 * they work only between an answer and the next request. Skip replaces the opponent through a
 * further request, and Fight hands both teams to ArenaScene and loads it.
 */
#include "game/MatchStarter.h"

#include <memory>
#include <string>

#include "game/ArenaScene.h"
#include "core/registry/Alias.h"
#include "net/shared/SharedQuickPlayUtil.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "net/records/pvp/Opponent.h"
#include "net/records/pvp/OpponentList.h"
#include "net/service/PlayerService.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "net/records/pvp/EquippedFormation.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MinionAtCell.h"
#include "pvp/match/MultiplayerAnalyticsDataUtil.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "pvp/match/MultiplayerSceneConfig.h"

namespace Corvane::Game {

using Assets::Scripts::Service::PlayerService;
using Multiplayer::GameType;
using Multiplayer::MultiplayerGameplayManager;

namespace {
// Null without a handler as well as without a player. The callbacks call it afresh instead of
// capturing a pointer, since the player may change while a request is out.
Players::Player* ThePlayer() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}
bool IsChampionship(GameType type) { return type == GameType::TOURNAMENT || type == GameType::TUTORIAL_TOURNAMENT; }
}  // namespace

// An opponent without MultiplayerData counts as unknown, because Fight passes that data on as the
// enemy team.
bool MatchStarter::OpponentKnown() {
    const auto& opponent = MultiplayerGameplayManager::CurrentOpponent;
    return !_waiting && opponent != nullptr && opponent->MultiplayerData != nullptr;
}

bool MatchStarter::Begin(GameType type) {
    Players::Player* player = ThePlayer();
    PlayerService* service = PlayerService::Instance();
    if (_waiting || player == nullptr || service == nullptr) return false;
    // Set before the request goes out: an answer delivered inside the call would clear the flag
    // first, and setting it afterwards would block later presses.
    _waiting = true;
    _skips = 0;
    MultiplayerGameplayManager::CurrentGameType = type;
    // The old opponents go before the request as well, so a null answer leaves no opponent instead
    // of the last match's.
    MultiplayerGameplayManager::CurrentOpponent.reset();
    MultiplayerGameplayManager::NextOpponent.reset();
    MultiplayerGameplayManager::QuickPlayOpponents.clear();
    MultiplayerGameplayManager::AllyName = player->Name;
    if (IsChampionship(type)) {
        service->GetChampionshipOpponent(player->Id, [](const std::shared_ptr<POCO::Multiplayer::Opponent>& opponent) {
            _waiting = false;
            MultiplayerGameplayManager::CurrentOpponent = opponent;
        }, nullptr);
        return true;
    }
    service->GetQuickPlayOpponent(player->Id, [](const std::shared_ptr<POCO::Multiplayer::OpponentList>& list) {
        _waiting = false;
        // A null list ends the wait but sets nothing, so OpponentKnown stays false and Begin can
        // be called again.
        if (list != nullptr) MultiplayerGameplayManager::SetQuickplayOpponents(*list);
    }, nullptr);
    return true;
}

// Looks the price up from the player's league and the Skip part of the configuration. It is 0 when
// the player, the multiplayer data or the configuration is absent.
int MatchStarter::SkipCost() {
    const Players::Player* player = ThePlayer();
    const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
    if (player == nullptr || player->MultiplayerData == nullptr || config == nullptr) return 0;
    return ::SharedUtil::Multiplayer::SharedQuickPlayUtil::GetSkipPrice(player->MultiplayerData->League, config->Skip);
}

bool MatchStarter::Skip() {
    Players::Player* player = ThePlayer();
    PlayerService* service = PlayerService::Instance();
    // Only quick play skips, and only with an opponent queued for the skip to bring.
    if (!OpponentKnown() || player == nullptr || service == nullptr || MultiplayerGameplayManager::QuickPlayOpponents.empty()) return false;
    if (IsChampionship(MultiplayerGameplayManager::CurrentGameType)) return false;
    const int cost = SkipCost();
    // Short of soul stones the mode's shop would sell the rest first; it is not built.
    if (player->SoulStones() < cost) {
        Platform::Debug::Log("match: a skip costs " + std::to_string(cost) + " soul stones; the player holds " + std::to_string(player->SoulStones()));
        return false;
    }
    _waiting = true;
    // The cost is captured by value, so the amount taken is the one checked against the player's
    // soul stones above, even if the league's price changes before the answer.
    service->SkipQuickPlay(player->Id, [cost](const std::shared_ptr<POCO::Multiplayer::Opponent>& opponent) {
        _waiting = false;
        // When the manager does not take the new opponent, the skip is neither counted nor paid.
        if (!MultiplayerGameplayManager::QuickplaySkipped(opponent)) return;
        ++_skips;
        // Paid once the server has answered, at the price asked.
        if (Players::Player* payer = ThePlayer()) payer->GiveCurrencies(0, 0, 0, 0, 0, "QuickPlaySkip", false, false, 0, 0, 0, -cost);
    }, nullptr);
    return true;
}

bool MatchStarter::Fight() {
    Players::Player* player = ThePlayer();
    // No free win: without the opponent's team there is nothing to fight.
    if (!OpponentKnown() || player == nullptr || player->MultiplayerData == nullptr) return false;
    // The teams are set before the load so that the arena finds them when it starts.
    ArenaScene::Match = ArenaScene::Teams{player->MultiplayerData, MultiplayerGameplayManager::CurrentOpponent->MultiplayerData};
    if (!Platform::SceneManager::LoadScene(ArenaScene::SceneName)) {
        Platform::Debug::LogError("match: the arena scene is not registered");
        return false;
    }
    // Reached only when the load was accepted, so a refused load neither sets the manager up nor
    // counts minions as used.
    MultiplayerGameplayManager::Setup();
    // Each of the player's minions sent to the field counts as fielded once.
    const POCO::Multiplayer::MultiplayerData& data = *player->MultiplayerData;
    if (const auto* equipped = Multiplayer::MultiplayerSceneConfig::EquippedOf(data); equipped != nullptr && equipped->MinionAtCells && data.Minions) {
        for (const auto& at : *equipped->MinionAtCells) {
            if (at == nullptr) continue;
            for (const auto& minion : *data.Minions) {
                if (minion != nullptr && minion->Id == at->MinionId) {
                    Multiplayer::MultiplayerAnalyticsDataUtil::SaveMinionUsageByLeague(minion->ArchetypeId);
                    // Stops at the first minion with the cell's id, so one cell adds at most one
                    // use.
                    break;
                }
            }
        }
    }
    return true;
}

}  // namespace Corvane::Game
