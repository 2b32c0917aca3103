#pragma once

namespace Corvane::Tutorials {

// The first level's component types that scene templates may name: its start
// ("IngameTutorialGameInitialization"), its position triggers ("IngameTutorialGoToPositionTrigger"),
// its intro ("IngameTutorialIntroManager"), its script ("IngameTutorialManager") and its failure screen
// ("EndGamePanelFailureInitialTutorial", with the click action of its release button
// "EndGamePanelFailureInitialTutorial.ReleaseSpiritButton").
class FirstLevelTemplateTypes {
public:
    static void Register();
    // The failure screen's release: the end of the script the scene holds.
    static void FinishTheScenesTutorial();
};

}  // namespace Corvane::Tutorials
