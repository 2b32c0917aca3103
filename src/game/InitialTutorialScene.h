#pragma once

#include <memory>
#include <string_view>

#include "level/flow/LocationAsset.h"

namespace Corvane::Game {

// The scene of the first level a new player plays: the level's world as every level scene has it
// (LevelScene::BuildWorld) and a level object carrying the tutorial's pieces in the order they start:
// the level's start (IngameTutorialGameInitialization), the tutorial scene controller and the loader
// of the level's content, whose spawner brings the script (IngameTutorialManager) with the places,
// markers and units it points at. The level is the first of the
// tutorial's own location, read from "levels/tutorial/Location" when the scene is built and made
// current; it is not one of the world map's locations. Its interface has the failure screen the
// final cutscene opens; its display (the content's "initialtutorial/HUD", with the auto-fight toggle
// the last steps ask for) shows with the play substate. A missing or broken location is logged and
// the level object is not built. The level object is the content's ("scenes/initialtutorial/Level":
// the start, its game-logic holder, the scene controller and the loader); one that does not load or
// lacks a piece is logged and made in code instead; so is the failure screen
// ("scenes/initialtutorial/FailureScreen").
class InitialTutorialScene {
public:
    static constexpr std::string_view LocationFolder = "levels/tutorial";
    static constexpr std::string_view LocationAssetName = "Location";

    // The level object as the content authors it: "scenes/initialtutorial/Level".
    static constexpr std::string_view LevelFolder = "scenes/initialtutorial";
    static constexpr std::string_view LevelObjectTemplate = "Level";

    // The failure screen as the content authors it: "scenes/initialtutorial/FailureScreen", its
    // panel with the release button under it.
    static constexpr std::string_view FailureScreenTemplate = "FailureScreen";
    // The objectives' feedback effects: "scenes/initialtutorial/TutorialEffects".
    static constexpr std::string_view EffectsTemplate = "TutorialEffects";
    static constexpr std::string_view ReleaseButtonName = "ReleaseSpiritButton";
    // The screen pointers on the dummies: "scenes/initialtutorial/ScreenPointers", its handler over
    // the whole screen and the pointer template it copies for each.
    static constexpr std::string_view ScreenPointersTemplate = "ScreenPointers";
    static constexpr std::string_view PointerTemplateName = "TrackingArrow";

    static void Build();
    // After the scene's content roots: the first level's display goes under the play substate, so
    // that it is enabled (and reads the stored auto-fight choice the script has just set) once play
    // begins; false, logged, when the content has no display.
    static bool PlaceDisplay();
    // The tutorial's location while its scene was last built (none before).
    static const Level::LocationAsset* Location() { return _location.get(); }

private:
    // Into the level's default effect pool, which every level scene builds with its world.
    static void AddObjectiveEffects();
    // The tutorial's own interface over the level's world: in the failure substate, the first
    // level's failure screen with its release button.
    static void AddInterface();
    // The level's screen pointers, which the script shows at what its steps ask for: the pointer
    // handler over the interface, with its pointer template, placed through the level's two cameras.
    static void AddScreenPointers();
    // Kept for the run: the level manager points into it while the tutorial plays.
    static inline std::shared_ptr<Level::LocationAsset> _location;
};

}  // namespace Corvane::Game
