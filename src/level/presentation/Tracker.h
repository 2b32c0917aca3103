#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>

#include "core/collections/PooledIdentity.h"
#include "level/presentation/hud/IUIFollowerBoundsCheck.h"
#include "level/presentation/hud/IUIFollowerTrackRange.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Corvane::Gameplay::UI::InGame::Trackers {

class TrackerInstance;

// A pooled screen-edge tracker widget; keyed by its template's UniqueId (the tracker type). It shows
// and hides its own record by its rules when its target leaves or enters the screen or its range.
class Tracker : public Platform::Component,
                public Corvane::Gameplay::Utils::PooledIdentity,
                public UIFollowers::IUIFollowerBoundsCheck,
                public UIFollowers::IUIFollowerTrackRange {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::Tracker;
    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    Platform::ObjectRef<Platform::UI::Widget> BoundingBox;
    Platform::ObjectRef<Platform::UI::Widget> Container;
    bool LimitTrackingRange = false;
    float TrackingRangeLimit = 0.0f;
    bool HideIfOutOfRange = false;
    bool ShowIfInsideRange = false;
    bool HideIfOnScreen = false;
    bool HideIfOffScreen = false;
    bool ShowIfOnScreen = false;
    bool ShowIfOffScreen = false;
    Platform::ObjectRef<Platform::GameObject> Target;
    // Its controller record while registered.
    TrackerInstance* Instance = nullptr;

    void OnExitScreenBounds() override;
    void OnEnterScreenBounds() override;
    void OnEnterTrackingRange() override;
    void OnExitTrackingRange() override;

    void RemapReferences(const Platform::CloneMap& map) override {
        Icon = map.Map(Icon);
        BoundingBox = map.Map(BoundingBox);
        Container = map.Map(Container);
        Target = map.Map(Target);
    }
};

}  // namespace Corvane::Gameplay::UI::InGame::Trackers
