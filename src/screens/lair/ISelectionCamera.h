#pragma once

namespace Corvane::Lair {

// The boss-selection scene's turning camera, as the lair screens ask it: turn to a slot (an index
// outside its slots is ignored); when it settles it calls CharacterSelectionPanel::SelectBoss.
class ISelectionCamera {
public:
    virtual ~ISelectionCamera() = default;
    virtual void TurnTo(int slot) = 0;
    // Gives the camera's touch layer back after a popup took it.
    virtual void EnableTouch() = 0;

    static inline ISelectionCamera* Current = nullptr;
    // The race camera of boss creation, which settles by calling RaceSelectionPanel::SelectBoss.
    static inline ISelectionCamera* RaceCamera = nullptr;
};

}  // namespace Corvane::Lair
