#pragma once

namespace Corvane::Gameplay::UI::InGame::UIFollowers {

// Told when a follower's target comes within or leaves its tracking range.
class IUIFollowerTrackRange {
public:
    virtual ~IUIFollowerTrackRange() = default;
    virtual void OnEnterTrackingRange() = 0;
    virtual void OnExitTrackingRange() = 0;
};

}  // namespace Corvane::Gameplay::UI::InGame::UIFollowers
