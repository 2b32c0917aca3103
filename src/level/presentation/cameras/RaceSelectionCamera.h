#pragma once

#include "level/LevelSceneObjects.h"
#include "level/presentation/cameras/CharacterCreationBaseCamera.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Cameras {

// The race selection's ring camera: it starts on a random race each time it is enabled and again on its
// first frame, and selects the race it settles on in the race panel.
class RaceSelectionCamera : public CharacterCreationBaseCamera {
public:
    // The stored camera, or the first one in the scene (then stored).
    static RaceSelectionCamera* Instance();

    void OnEnable() override;
    void OnDestroy() override;

protected:
    Platform::Task FirstFrame() override;
    void FocusOnIndex(int index, bool overrideChecks) override;

private:
    void PickRandomTarget();

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::RaceSelectionCamera> instance{};
};

}  // namespace Corvane::Gameplay::Cameras
