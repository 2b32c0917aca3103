#pragma once

#include <string_view>

namespace Corvane::Game {

// The end-of-level panels of the level scene's interface, the content's: the victory panel that reports
// a won level to its state, the defeat panel that reports a lost one with its retry button, the success
// state after the victory with its double-loot block, its ways on and its reward grid, and the guild
// raid's success state with the raid's progress, and the revive offer's state, which nothing opens (a lost
// level goes to the defeat) but which the scene still binds. Bound to the gameplay state the level scene
// has just built.
class LevelResultPanels {
public:
    // False, with an error logged, when the scene has no gameplay state to bind them to.
    static bool Bind();

    // The content's end-of-level panels, in the level scene's folder.
    static constexpr std::string_view VictoryPanelName = "VictoryPanel";
    static constexpr std::string_view FailurePanelName = "FailurePanel";
    static constexpr std::string_view SuccessPanelName = "SuccessPanel";
    static constexpr std::string_view GuildRaidSuccessPanelName = "GuildRaidSuccessPanel";
    static constexpr std::string_view RevivePanelName = "RevivePanel";
};

}  // namespace Corvane::Game
