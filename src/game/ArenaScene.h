#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "net/records/pvp/MultiplayerData.h"
#include "pvp/match/IBattleServices.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Corvane::Game {

// The game's battle arena, built by the scene manager under SceneName from the arena's content
// ("scenes/arena": the camera over the arena, the health bars' panel, the walking grid, the run-wide
// pools, its cells, dome and end-of-battle watcher, the interface with the battle display and the
// arena's set-up), after the frame loop; the builder adds the skill sounds of the game type's assets
// bundle ("ArenaSounds") and places the end-of-match card; the set-up brings its own world grid. Content it cannot read leaves the arena unbuilt, said in the log.
// It is the battle's arena host (the cell placeholders' group on "Cells"). Opened by a match's start, its interface
// is the match's entry and the opponent choice screen (`ArenaMatchEntry`), which hand the teams to the
// battle (an entry its content cannot place is said in the log and in the game's error popup, whose
// button goes back to the mode's lair); loaded straight, the arena itself fights the match it was given (Match, "MatchStarter"): once the set-up is
// ready it spawns the player's equipped team, then the opponent's, from the unit template
// "MultiplayerUnit" of the models bundle, and opens the battle.
class ArenaScene final : public Multiplayer::IArenaHost {
public:
    static constexpr std::string_view SceneName = "Multiplayer-Gameplay";
    static constexpr std::string_view ChampionshipSceneName = "Arena-Championship";
    static constexpr const char* ContentFolder = "arena";
    // Of the game type's assets bundle: the arena's skill sounds.
    static constexpr const char* SoundsName = "ArenaSounds";
    static constexpr const char* CameraName = "ArenaCamera";
    static constexpr const char* HealthBarsName = "HealthBars";
    static constexpr const char* HudName = "BattleHud";
    // Frames an entry's failure waits for the state machine to enter the arena's interface before
    // it tells the player anyway.
    static constexpr int EntryFailureWaitFrames = 300;

    struct Teams {
        std::shared_ptr<POCO::Multiplayer::MultiplayerData> Player;
        std::shared_ptr<POCO::Multiplayer::MultiplayerData> Opponent;
    };
    // The match the next arena fights (none: the archetype collection's test match).
    static inline std::optional<Teams> Match;

    static void Register();
    static void Build();

    Utils::PlaceholdersGroupReferences* Cells() override;
    Platform::GameObject* HealthBarsParent() override;
};

}  // namespace Corvane::Game
