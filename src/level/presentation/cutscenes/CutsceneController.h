#pragma once

#include <string>
#include <vector>

#include "level/presentation/followers/dialogue/DialogueSequenceBasic.h"
#include "platform/camera/Camera.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Cutscenes {

// What a cutscene's timeline drives: its cameras and conversations. The timeline calls the
// operations by name; a scripted controller adds its own.
class CutsceneController : public Platform::Component, public Platform::ICutsceneCueReceiver {
public:
    std::vector<Platform::ObjectRef<Platform::Camera>> Cameras;
    std::vector<Platform::ObjectRef<Followers::Dialogue::DialogueSequenceBasic>> DialogueSequences;
    Platform::ObjectRef<Platform::Transform> BossPlaceholder;
    Platform::ObjectRef<Platform::GameObject> SoundGroupPrefab;

    void SpawnSoundGroup();
    // The player's current boss on BossPlaceholder, handed to the boss controllers; nothing without a
    // placeholder.
    void SpawnBoss();
    // Puts the player-controlled boss out of sight, at (1000, 1000, 0).
    void HideBoss();
    // Dialogue bubbles follow their targets as seen through that camera.
    void UseCameraAsGameCamera(int cameraIndex);
    void CallDialogueSequence1();
    void UseCamera1() { UseCameraAsGameCamera(0); }
    virtual void ReleaseCamera() {}

    void OnCue(const std::string& operation, const int* argument) override;
    // A spawner's copy plays through its own cameras and conversations, not its template's.
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    // Starts the unit's walk to the waypoint's world position; nothing when either is gone.
    static void WalkToWaypoint(Unit::Entity* unit, Platform::Transform* waypoint);
    // The unit a cutscene's actor link stands for: the unit itself when one is set, else the unit the
    // linked spawn point (a unit's or the boss's) has brought by now; a level authors the point, since
    // the unit comes only as the level plays.
    static Unit::Entity* ActorOf(const Platform::ObjectRef<Unit::Entity>& unit, const Platform::ObjectRef<Platform::GameObject>& spawnPoint);
    // A scripted controller's own operations; false when it has none of that name.
    virtual bool OnOwnCue(const std::string& operation, const int* argument) {
        (void)operation;
        (void)argument;
        return false;
    }
};

}  // namespace Corvane::Gameplay::Cutscenes
