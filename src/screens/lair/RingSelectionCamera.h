#pragma once

#include "screens/lair/ISelectionCamera.h"

namespace Corvane::Gameplay::Cameras {
class CharacterCreationBaseCamera;
}

namespace Corvane::Lair {

// The lair screens' view of a ring camera of the scene: the boss selection's or the race
// selection's. A turn jumps the camera to the slot, whose settling tells the panel; giving the touch
// back enables the camera's touch layer. The camera is looked up at each call, so a gone camera is
// never reached. Installed by the composition root.
class RingSelectionCamera final : public ISelectionCamera {
public:
    enum class Ring { BossSelection, RaceSelection };

    explicit RingSelectionCamera(Ring ring) : _ring(ring) {}

    void TurnTo(int slot) override;
    void EnableTouch() override;

private:
    Gameplay::Cameras::CharacterCreationBaseCamera* Camera() const;

    Ring _ring;
};

}  // namespace Corvane::Lair
