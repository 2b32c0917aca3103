#pragma once

#include "core/collections/IdHolder.h"
#include "level/presentation/hud/IUIFollowerBoundsCheck.h"
#include "level/presentation/hud/IUIFollowerTrackRange.h"
#include "level/presentation/hud/UIFollowerLayerDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Widget.h"

namespace Corvane::Gameplay::UI::InGame::UIFollowers {

// The follower controller's record of one follower; pooled. Target, widget and bounding box are weak
// handles: a follower whose target or widget is gone is skipped until it is stopped.
class UIFollowerInstance : public Utils::IdHolder {
public:
    Platform::ObjectRef<Platform::GameObject> Target;
    Platform::ObjectRef<Platform::GameObject> Transform;
    Platform::Vector3 TargetOffset;
    float FollowSpeed = 0.0f;
    UIFollowerLayerDefinition Layer;
    bool ShouldCalculate = false;
    bool ShouldUpdatePosition = false;
    Platform::Vector3 DesiredPosition;
    bool LimitRange = false;
    IUIFollowerTrackRange* RangeCallbacks = nullptr;
    float MaximumTrackDistance = 0.0f;
    bool IsInRange = false;
    IUIFollowerBoundsCheck* BoundsCallbacks = nullptr;
    bool LimitToScreenBounds = false;
    Platform::Vector3 ScreenOffset;
    Platform::ObjectRef<Platform::UI::Widget> BoundingBox;
    bool IsInScreen = false;
};

}  // namespace Corvane::Gameplay::UI::InGame::UIFollowers
