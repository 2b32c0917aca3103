#include "game/ArenaMatchStarter.h"

#include "game/ArenaScene.h"
#include "game/MinionBundles.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerSceneConfig.h"

namespace Corvane::Game {

using Multiplayer::MultiplayerSceneConfig;

void ArenaMatchStarter::Start() { StartCoroutine(Run()); }

Platform::Task ArenaMatchStarter::Run() {
    while (MultiplayerSceneConfig::Instance() == nullptr || !MultiplayerSceneConfig::Instance()->IsReady()) co_yield nullptr;
    if (!ArenaScene::Match) co_return;
    const ArenaScene::Teams teams = *ArenaScene::Match;
    static std::shared_ptr<Platform::SceneTemplate> unitTemplate;
    if (unitTemplate == nullptr) {
        auto loaded = Platform::SceneTemplate::Load(MinionBundles::ModelsFolder, "MultiplayerUnit");
        if (!loaded.Asset) {
            Platform::Debug::LogError("arena: no unit template: " + loaded.Error);
            co_return;
        }
        unitTemplate = std::move(loaded.Asset);
    }
    // The player's team is set up whole before the opponent's first unit is made.
    for (const auto& [data, team] : {std::pair{teams.Player, Gameplay::Unit::Teams::PlayerTeam},
                                     std::pair{teams.Opponent, Gameplay::Unit::Teams::HeroesTeam}}) {
        if (data == nullptr) continue;
        const auto* equipped = MultiplayerSceneConfig::EquippedOf(*data);
        MultiplayerSceneConfig::MinionAtCells cells;
        if (equipped != nullptr && equipped->MinionAtCells) cells = *equipped->MinionAtCells;
        co_yield MultiplayerSceneConfig::SpawnTeam(unitTemplate.get(), MultiplayerSceneConfig::CreateOpponentMinions(*data),
                                                   MultiplayerSceneConfig::FormationOf(*data), cells, team);
    }
    Multiplayer::MultiplayerGameplayPanel::StartOpeningPanel();
}

}  // namespace Corvane::Game
