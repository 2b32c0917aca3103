#pragma once

#include <vector>

#include "level/presentation/cutscenes/CutsceneController.h"
#include "level/presentation/cutscenes/ICharacterPresentationOverlay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Level {
class SpawnPoint;
}

namespace Corvane::Gameplay::Cutscenes {

// A cutscene that introduces a character in close-up: the game slows to a standstill, the main camera
// glides onto a framing point, chosen objects and spawned units move to the "CharacterSpotlight" layer
// that the character camera renders, and the overlay plays in. The timeline calls every operation.
class CharacterPresentationController : public CutsceneController {
public:
    static constexpr float SlowDownRate = 4.0f;
    static constexpr float GlideFactor = 0.05f;

    std::vector<Platform::ObjectRef<Platform::GameObject>> ExtraObjectsToChangeLayer;
    std::vector<Platform::ObjectRef<Level::SpawnPoint>> ExtraSpawnsToChangeLayer;
    Platform::ObjectRef<Platform::Transform> CharacterCamera;
    Platform::ObjectRef<Platform::Transform> CameraTarget;
    // A component implementing ICharacterPresentationOverlay.
    Platform::ObjectRef<Platform::Component> CharacterCameraInterface;

    // Moves the chosen objects to the spotlight layer (their own layers recorded once, so a repeated
    // call keeps the originals) and shows the speaker.
    void ShowSpeaker(int infoId);
    void HideSpeaker();
    void ShowInterface(int infoId);
    void HideInterface();
    // Attaches the character camera to the main camera, clears and locks the dialogue bubbles, hides the
    // condition trackers and starts slowing the game to a standstill.
    void ReparentCamera();
    void FocusCameraOnTarget();
    void ResetCamera();
    // Gives everything back: layers, the character camera, the bubbles, time scale 1 (the slow-down ends
    // with it), the trackers, the level camera's following.
    void ReleaseCamera() override;
    // A presentation gone before its release (its level left mid-close-up) gives the game its time back.
    void OnDisable() override;

    bool IsSlowingDown() const { return _slowDown.IsRunning(); }
    bool IsGliding() const { return _glide.IsRunning(); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    bool OnOwnCue(const std::string& operation, const int* argument) override;

private:
    ICharacterPresentationOverlay* Overlay() const;
    Platform::Task SlowDown();
    Platform::Task Glide();
    void Stop(Platform::TaskHandle& handle);

    std::vector<Platform::ObjectRef<Platform::GameObject>> _extraObjectsToChangeLayer;
    std::vector<int> _originalExtraObjectsLayers;
    Platform::TaskHandle _slowDown;
    Platform::TaskHandle _glide;
    // The game's time is this presentation's to give back: from the slow-down's start to the release.
    bool _holdsTime = false;
    bool _characterCameraAttached = false;
    Platform::ObjectRef<Platform::Transform> _characterCameraOriginalParent;
    bool _mainCameraRecorded = false;
    Platform::ObjectRef<Platform::Transform> _mainCameraOriginalParent;
    Platform::Vector3 _mainCameraOriginalLocalPosition;
    Platform::Vector3 _mainCameraOriginalLocalEulerAngles;
};

}  // namespace Corvane::Gameplay::Cutscenes
