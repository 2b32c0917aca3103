/*
 * Runs the arena's fight as a coroutine. Start launches Run, which waits for the mode's pool and
 * the scene's set-up, then takes its teams from ArenaScene::Match or, when that is empty, hands
 * over to FightTheTestMatch. Each side is spawned by a yielded task, the player's before the
 * opponent's, and both paths end in OpenTheBattle. Without the unit template either path stops
 * before a unit is made, and the battle is not opened.
 */
#include "game/ArenaMatchStarter.h"

#include "game/ArenaScene.h"
#include "platform/log/LogSink.h"
#include "core/registry/Alias.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/MultiplayerGameplayPanel.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/match/MultiplayerPool.h"
#include "pvp/match/MultiplayerSceneConfig.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"

namespace Corvane::Game {

using Multiplayer::MultiplayerSceneConfig;

void ArenaMatchStarter::Start() { StartCoroutine(Run()); }

namespace {
// The battle starts as its display opens: the arena's battle state, under its scene state.
void OpenTheBattle() {
    UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    UI::CVUIState* scene = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    // A successful open returns at once, since opening the state is what starts the battle. The
    // direct start below is left for a missing holder, a missing scene state or a state that will
    // not open.
    if (scene != nullptr && scene->OpenSubstate(UI::CVUIPanelType::Multiplayer_GameplayState)) return;
    Platform::Debug::LogError("arena: the battle's state cannot open; the battle starts without its display");
    Multiplayer::MultiplayerGameplayPanel::BeginBattle();
}
}  // namespace

Platform::Task ArenaMatchStarter::FightTheTestMatch() {
    const Platform::SceneTemplate* unitTemplate = Multiplayer::MultiplayerPool::MultiplayerUnitTemplate();
    if (unitTemplate == nullptr) co_return;
    // Yielding each spawn makes the second side wait until the first has been set up.
    for (const auto team : {Gameplay::Unit::Teams::PlayerTeam, Gameplay::Unit::Teams::HeroesTeam}) {
        co_yield MultiplayerSceneConfig::SpawnTeam(unitTemplate, MultiplayerSceneConfig::CreateArchetypeCollectionMinions(team),
                                                   MultiplayerSceneConfig::CreateArchetypeCollectionFormation(team),
                                                   MultiplayerSceneConfig::CreateArchetypeCollectionMinionAtCell(team), team);
    }
    OpenTheBattle();
}

Platform::Task ArenaMatchStarter::Run() {
    // The mode's pool stands before anything reads it, as the mode's entry panel would have it.
    co_yield Multiplayer::MultiplayerPool::Setup();
    while (MultiplayerSceneConfig::Instance() == nullptr || !MultiplayerSceneConfig::Instance()->IsReady()) co_yield nullptr;
    if (!ArenaScene::Match) {
        // No match handed over: the archetype collection's test match, both sides from the content.
        co_yield FightTheTestMatch();
        co_return;
    }
    // A copy, so its shared pointers keep both sides' data alive across the yields below, even if
    // Match is changed meanwhile.
    const ArenaScene::Teams teams = *ArenaScene::Match;
    const Platform::SceneTemplate* unitTemplate = Multiplayer::MultiplayerPool::MultiplayerUnitTemplate();
    if (unitTemplate == nullptr) co_return;
    // The player's team, from its inventory, is set up whole before the opponent's first unit is made.
    if (teams.Player != nullptr) {
        const auto config = Util::Alias::Get<Multiplayer::MultiplayerConfiguration>();
        // Without a registered configuration the inventory is asked for with 0 slots and 0 cells.
        const auto inventory = Multiplayer::MultiplayerInventory::GetMultiplayerMinions(teams.Player, config ? config->MaxFormationSlots : 0,
                                                                                       config ? config->FormationCells : 0);
        MultiplayerSceneConfig::MinionAtCells cells;
        // Only the formation slot now in use is read. Each cell is copied into a shared object,
        // the form SpawnTeam's cell list takes.
        for (const auto& at : inventory->ToMinionAtCells(teams.Player->CurrentFormationSlot))
            cells.push_back(std::make_shared<POCO::Multiplayer::MinionAtCell>(at));
        co_yield MultiplayerSceneConfig::SpawnTeam(unitTemplate, MultiplayerSceneConfig::CreatePlayerMinions(*inventory),
                                                   MultiplayerSceneConfig::FormationOf(*teams.Player), cells,
                                                   Gameplay::Unit::Teams::PlayerTeam);
    }
    if (teams.Opponent != nullptr) {
        const auto* equipped = MultiplayerSceneConfig::EquippedOf(*teams.Opponent);
        MultiplayerSceneConfig::MinionAtCells cells;
        // The list stays empty when the opponent has nothing equipped or no cells recorded; the
        // team is spawned all the same.
        if (equipped != nullptr && equipped->MinionAtCells) cells = *equipped->MinionAtCells;
        co_yield MultiplayerSceneConfig::SpawnTeam(unitTemplate, MultiplayerSceneConfig::CreateOpponentMinions(*teams.Opponent),
                                                   MultiplayerSceneConfig::FormationOf(*teams.Opponent), cells,
                                                   Gameplay::Unit::Teams::HeroesTeam);
    }
    OpenTheBattle();
}

}  // namespace Corvane::Game
