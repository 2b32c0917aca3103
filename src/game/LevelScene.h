#pragma once

#include <cstdint>

#include <string_view>

#include "ui/CVUIPanelType.h"

namespace Corvane::Gameplay::Cameras {
class CameraFollow;
}

namespace Platform {
class GameObject;
}

namespace Corvane::Game {

// The level scene of the game, built in code until the scene-template format carries whole scenes:
// the frame loop (and a game manager when none was kept), the level's interface tree (the gameplay
// state, whose panel announces entering and leaving the gameplay screen, with its cutscene, play,
// pause, victory and failure substates, the parent of the boss skill bar's row and the holder of its
// templates, the interface camera and,
// when the game manager keeps none, the panel of the health bars as its health bar parent), the
// level's camera (the main camera, straight above the walking grid's middle until the camera rig
// follows the player's boss with it, and the end camera of the victory) and the floor under the
// grid on the "Floor" layer that the floor touches are read on, the global pool with the ground
// gizmos of both sides, the scene component of the level and the loader of the current level's content. The gameplay scene state names SceneName as
// its scene; every level plays in it, the loader reads which level from the level manager.
class LevelScene {
public:
    static constexpr std::string_view SceneName = "Game";
    // The level's interface states, the template of that name in the level scene's folder.
    static constexpr std::string_view StateHolderTemplate = "UIStateHolder";
    static constexpr std::string_view UICameraName = "UICamera";
    static constexpr std::string_view HealthBarsName = "HealthBars";
    static constexpr std::string_view GameCameraName = "GameCamera";
    static constexpr float GameCameraHeight = 40.0f;
    // The rig the main camera follows the player's boss with (the template of that name in the level
    // scene's folder).
    static constexpr std::string_view CameraRigName = "CameraRig";
    // The speech bubbles' handler and bubble, the template of that name in the level scene's folder.
    static constexpr std::string_view SpeechBubblesTemplate = "SpeechBubbles";
    // The tooltips' handler and its templates, the template of that name in the same folder.
    static constexpr std::string_view TooltipsTemplate = "Tooltips";
    // The holder of the boss skill bar's templates.
    static constexpr std::string_view SkillReferencesName = "InGameSkillReferences";
    static constexpr std::string_view FloorName = "Floor";
    static constexpr std::string_view FloorLayerName = "Floor";
    // The walking grid is at most 1024 cells a side, centred on the origin.
    static constexpr float FloorSize = 1024.0f;
    // Its top face is the ground plane (height 0).
    static constexpr float FloorThickness = 0.1f;
    static constexpr std::string_view GlobalPoolName = "GlobalPool";
    // The level's own effects, a template of the level scene's folder, pooled in its global pool.
    static constexpr std::string_view LevelEffectsFolder = "scenes/game";
    static constexpr std::string_view LevelEffectsTemplate = "LevelEffects";
    // The level's object (its scene configuration with the lighting settings, and its loader) and
    // the lights of the level, a template of the same folder.
    static constexpr std::string_view LevelObjectTemplate = "Level";
    // The ground gizmos of both sides, a template of the same folder, pooled in the global pool.
    static constexpr std::string_view GizmoTemplates = "GizmoTemplates";
    static constexpr int GizmosPerKind = 4;
    // The loot chest among the level's effects, and how many stand at once (each with its puff where
    // it lands and its loot flying to the boss).
    static constexpr std::string_view LootChestName = "LootChest";
    static constexpr int LootChestsAtOnce = 2;

    // Registers the scene's builder under SceneName.
    static void Register();
    // Builds the scene's objects into the active scene.
    static void Build();
    // The level's world without its level object: the interface states, cameras, floor and global
    // pool every level scene plays in (the first level's scene builds its own level object on it).
    static void BuildWorld();
    // The camera rig BuildWorld made (none when its template did not load): the level object's scene
    // component names it, the rig being an object of its own beside the level object.
    static Gameplay::Cameras::CameraFollow* CameraRig();
    // Puts the content's cutscene panel under the cutscene substate, so that it shows, with its skip
    // hints, only while a cutscene holds the screen; false when the scene lacks either.
    // The content's pause panel becomes the pause substate's panel.
    static bool PlacePausePanel();
    static bool PlaceCutscenePanel();
    // Moves the object under the gameplay substate of that kind, so that it is shown while the
    // substate is; false when the scene has no such substate.
    static bool PlaceUnderSubstate(Platform::GameObject& object, UI::CVUIPanelType type);
};

}  // namespace Corvane::Game
