#pragma once

#include <string_view>

namespace Corvane::Game {

// The end-of-level panels of the level scene's interface: the victory panel that reports a won level
// to its state, the defeat panel that reports a lost one with its retry button, and the success
// state after the victory with its double-loot button and its reward grid, one widget template per
// kind of reward from the content's templates. Bound to the gameplay state the level scene has just built.
class LevelResultPanels {
public:
    // False, with an error logged, when the scene has no gameplay state to bind them to.
    static bool Bind();

    // The content's end-of-level panels, in the level scene's folder.
    static constexpr std::string_view VictoryPanelName = "VictoryPanel";
    static constexpr std::string_view FailurePanelName = "FailurePanel";
    static constexpr std::string_view SuccessPanelName = "SuccessPanel";
    // The content's reward widget templates of the success panels, in the level scene's folder.
    static constexpr std::string_view RewardTemplatesName = "RewardTemplates";
};

}  // namespace Corvane::Game
