#include "game/ArenaMatchStarter.h"

#include "game/ArenaScene.h"
#include "game/MinionBundles.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "core/registry/Alias.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MultiplayerSceneConfig.h"

namespace Corvane::Game {

using Multiplayer::MultiplayerSceneConfig;

void ArenaMatchStarter::Start() { StartCoroutine(Run()); }

const Platform::SceneTemplate* ArenaMatchStarter::UnitTemplate() {
    static std::shared_ptr<Platform::SceneTemplate> unitTemplate;
    if (unitTemplate == nullptr) {
        auto loaded = Platform::SceneTemplate::Load(MinionBundles::ModelsFolder, "MultiplayerUnit");
        if (!loaded.Asset) {
            Platform::Debug::LogError("arena: no unit template: " + loaded.Error);
            return nullptr;
        }
        unitTemplate = std::move(loaded.Asset);
    }
    return unitTemplate.get();
}

Platform::Task ArenaMatchStarter::FightTheTestMatch() {
    const Platform::SceneTemplate* unitTemplate = UnitTemplate();
    if (unitTemplate == nullptr) co_return;
    for (const auto team : {Gameplay::Unit::Teams::PlayerTeam, Gameplay::Unit::Teams::HeroesTeam}) {
        co_yield MultiplayerSceneConfig::SpawnTeam(unitTemplate, MultiplayerSceneConfig::CreateArchetypeCollectionMinions(team),
                                                   MultiplayerSceneConfig::CreateArchetypeCollectionFormation(team),
                                                   MultiplayerSceneConfig::CreateArchetypeCollectionMinionAtCell(team), team);
    }
    Multiplayer::MultiplayerGameplayPanel::StartOpeningPanel();
}

Platform::Task ArenaMatchStarter::Run() {
    while (MultiplayerSceneConfig::Instance() == nullptr || !MultiplayerSceneConfig::Instance()->IsReady()) co_yield nullptr;
    if (!ArenaScene::Match) {
        // No match handed over: the archetype collection's test match, both sides from the content.
        co_yield FightTheTestMatch();
        co_return;
    }
    const ArenaScene::Teams teams = *ArenaScene::Match;
    const Platform::SceneTemplate* unitTemplate = UnitTemplate();
    if (unitTemplate == nullptr) co_return;
    // The player's team, from its inventory, is set up whole before the opponent's first unit is made.
    if (teams.Player != nullptr) {
        const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
        const auto inventory = Multiplayer::MultiplayerInventory::GetMultiplayerMinions(teams.Player, config ? config->MaxFormationSlots : 0,
                                                                                       config ? config->FormationCells : 0);
        MultiplayerSceneConfig::MinionAtCells cells;
        for (const auto& at : inventory->ToMinionAtCells(teams.Player->CurrentFormationSlot))
            cells.push_back(std::make_shared<POCO::Multiplayer::MinionAtCell>(at));
        co_yield MultiplayerSceneConfig::SpawnTeam(unitTemplate, MultiplayerSceneConfig::CreatePlayerMinions(*inventory),
                                                   MultiplayerSceneConfig::FormationOf(*teams.Player), cells,
                                                   Gameplay::Unit::Teams::PlayerTeam);
    }
    if (teams.Opponent != nullptr) {
        const auto* equipped = MultiplayerSceneConfig::EquippedOf(*teams.Opponent);
        MultiplayerSceneConfig::MinionAtCells cells;
        if (equipped != nullptr && equipped->MinionAtCells) cells = *equipped->MinionAtCells;
        co_yield MultiplayerSceneConfig::SpawnTeam(unitTemplate, MultiplayerSceneConfig::CreateOpponentMinions(*teams.Opponent),
                                                   MultiplayerSceneConfig::FormationOf(*teams.Opponent), cells,
                                                   Gameplay::Unit::Teams::HeroesTeam);
    }
    Multiplayer::MultiplayerGameplayPanel::StartOpeningPanel();
}

}  // namespace Corvane::Game
