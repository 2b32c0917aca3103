#pragma once

#include "level/presentation/hud/IUIFollowerBoundsCheck.h"
#include "level/presentation/hud/IUIFollowerTrackRange.h"
#include "level/presentation/hud/UIFollowerLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Widget.h"

namespace Corvane::Gameplay::UI::InGame::UIFollowers {

// What StartFollowing needs: the target in the level, the widget to move, and the layer rules.
// The receivers must outlive the follower or stop it first (the tracker and bar records do).
struct UIFollowerOptions {
    Platform::GameObject* Target = nullptr;
    Platform::GameObject* Transform = nullptr;
    Platform::Vector3 TargetOffset;
    float FollowSpeed = 0.0f;
    UIFollowerLayer Layer = UIFollowerLayer::None;
    bool LimitRange = false;
    IUIFollowerTrackRange* RangeCallbacks = nullptr;
    float MaximumTrackDistance = 0.0f;
    IUIFollowerBoundsCheck* BoundsCallbacks = nullptr;
    bool LimitToScreenBounds = false;
    Platform::UI::Widget* BoundingBox = nullptr;
};

}  // namespace Corvane::Gameplay::UI::InGame::UIFollowers
