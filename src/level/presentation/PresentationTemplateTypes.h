#pragma once

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// The component types of the level presentation that scene templates may name: the health bar widget
// ("EntityHealthBar": its UniqueId, the bar type, and links to its parts), the screen-edge tracker
// ("Tracker": its UniqueId, which is its tracker type, its show and hide rules and links to its parts), pooled effects
// ("PoolableGFXHandler": its UniqueId), bombs ("Bomb": its UniqueId, links to its trigger and
// blast effects), the editing aids of models and effects, which carry no fields, the showcase
// capture rig ("CreateRender": links to its Pivot and Objects), the world map's quest marker
// ("MapFollower"), the one-finger drag ("TemporaryTranslateGesture"), the cameras' screen fitting
// ("CameraResolutionHandler", "CameraDimensionsHandler") and the level's conversations
// ("DialogueSequenceHandler" and its boss-spawn, unit-spawn and level-finish variants: their lines
// and links to the spawn points of their speakers) and the first tutorial's cutscene player
// ("InitialTutorialCutsceneHandler").
class PresentationTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
