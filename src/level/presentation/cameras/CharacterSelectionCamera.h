#pragma once

#include "level/LevelSceneObjects.h"
#include "level/presentation/cameras/CharacterCreationBaseCamera.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Cameras {

// The boss selection's ring camera: it turns over the boss slots and moves its holder in or out to frame
// the selected boss by its size (min-size placeholder for scale 1, max-size for scale 2).
class CharacterSelectionCamera : public CharacterCreationBaseCamera {
public:
    static constexpr float FramingTime = 0.5f;

    Platform::ObjectRef<Platform::Transform> CameraBossMinSizePlaceholder;
    Platform::ObjectRef<Platform::Transform> CameraBossMaxSizePlaceholder;
    Platform::ObjectRef<Platform::GameObject> CameraHolder;
    Platform::ObjectRef<Platform::Camera> Camera;

    // The stored camera, or the first one in the scene; a destroyed one is never returned.
    static CharacterSelectionCamera* Instance();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    Platform::Task FirstFrame() override;
    void FocusOnIndex(int index, bool overrideChecks) override;

private:
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::CharacterSelectionCamera> instance{};
};

}  // namespace Corvane::Gameplay::Cameras
