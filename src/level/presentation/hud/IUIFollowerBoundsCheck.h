#pragma once

namespace Corvane::Gameplay::UI::InGame::UIFollowers {

// Told when the edge of its layer's area starts (exit) and stops (enter) pushing a follower.
class IUIFollowerBoundsCheck {
public:
    virtual ~IUIFollowerBoundsCheck() = default;
    virtual void OnExitScreenBounds() = 0;
    virtual void OnEnterScreenBounds() = 0;
};

}  // namespace Corvane::Gameplay::UI::InGame::UIFollowers
