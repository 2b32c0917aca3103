#pragma once

#include "core/registry/TableSlot.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Followers {
class UIFollowTargetHandler;
}
namespace Corvane::Followers::Dialogue {
class DialogueFollowerHandler;
}
namespace Corvane::Followers::Tooltip {
class TooltipHandler;
}
namespace Corvane::Gameplay::Cameras {
class CameraFollow;
class CharacterSelectionCamera;
class RaceSelectionCamera;
}  // namespace Corvane::Gameplay::Cameras
namespace Corvane::Gameplay::Cutscenes {
class CharacterPresentationSpeakerTexturePreload;
}
namespace Corvane::Gameplay::Level {
class LevelConditionTrackerHandler;
}
namespace Corvane::Level {
class InitialTutorialSceneConfig;
class SoccerReferences;
}  // namespace Corvane::Level
namespace Corvane::Sound {
class SoundGroupManager;
}

namespace Corvane::Gameplay::Level {

// The one object of each kind that the loaded scenes hold and the level's code finds by its class
// (the level camera, the selection cameras, the followers' handlers, the sound groups), as weak
// handles: each registers as its scene object wakes (or is found on first use) and reads as empty once
// its object has gone. They belong to the scenes, not to a level: a level's context begins after its
// scene's objects woke, and the menus' scenes hold their own. The first tutorial's scene object and
// its game-logic holder are known a frame before its level begins.
struct LevelSceneObjects {
    ::Platform::ObjectRef<::Corvane::Gameplay::Cameras::CameraFollow> CameraFollow;
    ::Platform::ObjectRef<::Corvane::Gameplay::Cameras::CharacterSelectionCamera> CharacterSelectionCamera;
    ::Platform::ObjectRef<::Corvane::Gameplay::Cameras::RaceSelectionCamera> RaceSelectionCamera;
    ::Platform::ObjectRef<::Corvane::Sound::SoundGroupManager> SoundGroupManager;
    ::Platform::ObjectRef<::Corvane::Followers::Dialogue::DialogueFollowerHandler> DialogueFollowerHandler;
    ::Platform::ObjectRef<::Corvane::Followers::Tooltip::TooltipHandler> TooltipHandler;
    ::Platform::ObjectRef<::Corvane::Followers::UIFollowTargetHandler> UIFollowTargetHandler;
    ::Platform::ObjectRef<::Corvane::Level::SoccerReferences> SoccerReferences;
    ::Platform::ObjectRef<::Corvane::Gameplay::Level::LevelConditionTrackerHandler> ConditionTrackerHandler;
    ::Platform::ObjectRef<Cutscenes::CharacterPresentationSpeakerTexturePreload> SpeakerTexturePreload;
    ::Platform::ObjectRef<::Corvane::Level::InitialTutorialSceneConfig> InitialTutorialScene;
    ::Platform::ObjectRef<::Platform::GameObject> InitialTutorialGameLogicHolder;

    static LevelSceneObjects& Held();
};

}  // namespace Corvane::Gameplay::Level
