#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Platform {
class GameObject;
class SceneTemplate;
}

namespace Corvane::Game {

// The game's menu scenes as content: each scene is a folder "scenes/<folder>" of templates in the
// format of the popups and units, with a "Scene" list naming, in order, the templates whose instances
// are the scene's roots:
//
//   { "roots": [ "UIStateHolder", { "template": "UIStateMachine", "kept": true }, "common/PopupHandler" ] }
//
// A name with a slash is read from that folder under "scenes"; a kept root (one that lives across
// scene loads) is made only while the one it made before lives. Register binds the boot, loading,
// boss-selection, lair, mode lair and initial-tutorial scenes to the scene manager, and the level scene with its
// end-of-level panels and the menus' popups ("game");
// a scene whose content is missing or malformed logs an error naming the template and builds no more.
class GameScenes {
public:
    static constexpr std::string_view BootScene = "Boot";
    static constexpr std::string_view CharacterSelectionScene = "CharacterSelection";
    static constexpr std::string_view LairScene = "Lair";
    // The lair's scene at each stage of the player's progression (the lair state picks one); every
    // stage is built from the lair's folder.
    static constexpr std::array<std::string_view, 6> LairStageScenes{"Lair", "Lair-Stage1", "Lair-Stage2", "Lair-Stage3", "Lair-Stage4", "Lair-Stage5"};
    static constexpr std::string_view InitialTutorialScene = "InitialTutorial";
    static constexpr std::string_view MultiplayerLairScene = "MultiplayerLair";

    static void Register();
    // Builds the scene of a content folder into the active scene; false, with an error logged, when
    // its content cannot be read.
    static bool Build(std::string_view folder);
    // The project's layer names, from the content's engine settings, unless every one of them is
    // named already: whichever scene comes first, its screens find the layers they put models on
    // ("Chest", "InspectBoss", "3DUI").
    static void NameProjectLayers();
    // A template of the scenes' folder ("common/SimplePopup"), read once for the run; none, with an
    // error logged, when it cannot be read.
    static const Platform::SceneTemplate* Template(std::string_view path);
    // One scene root made from a template of the scenes' folder ("common/GameLoop") under its layout's
    // name, for the scenes whose world is built in code; none, with an error logged, when it cannot be read.
    static Platform::GameObject* PlaceRoot(std::string_view path);
    // The scenes' frame loop, which every scene holds.
    static constexpr std::string_view FrameLoopRoot = "common/GameLoop";
    // Forgets the templates read so far (a test pointing the content elsewhere).
    static void Release();
};

}  // namespace Corvane::Game
