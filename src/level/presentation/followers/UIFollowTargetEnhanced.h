#pragma once

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Widget.h"
#include "units/core/Entity.h"

namespace Corvane::Followers {

// One screen-space follower: a widget placed over its target every frame (MovementWidget), the
// visible part that glides after it (Content), the box that keeps it inside its area and apart from
// others, and its show and hide fades (real time, 0.2 s). Its handler creates, places and removes it.
class UIFollowTargetEnhanced : public Platform::Component {
public:
    static constexpr float FadeTime = 0.2f;
    static constexpr float RemoveDelay = 0.2f;

    Platform::ObjectRef<Platform::UI::Widget> MovementWidget;
    Platform::ObjectRef<Platform::UI::Widget> BoundingBoxWidget;
    Platform::ObjectRef<Platform::GameObject> Content;
    float MaxDistance = 0.0f;
    Platform::ObjectRef<Corvane::Gameplay::Unit::Entity> Entity;
    Platform::ObjectRef<Platform::GameObject> Target;
    Platform::Vector3 TargetOffset;
    Platform::ObjectRef<Platform::Camera> GameCamera;
    Platform::ObjectRef<Platform::Camera> UICamera;
    bool IsActive = false;
    bool HideIfInsideBounds = true;
    Platform::Vector3 TargetViewportPosition;
    Platform::Vector3 TargetLocalPosition;
    Platform::Vector3 BoundingBoxOffsetClamped;
    Platform::Vector3 CollisionOffset;
    bool IsBaked = false;

    virtual void Bake();
    void Awake() override;
    virtual void Setup(Platform::GameObject* target, Platform::Camera* gameCam, Platform::Camera* uiCam,
                       const Platform::Vector3& offset);
    virtual void CreateFollower(int followerIndex);
    virtual void RemoveFollower(bool instant);
    virtual void ForceHideFollower(bool instant);
    virtual void ForceShowFollower();
    virtual void HideFollower(bool instant);
    virtual void ShowFollower();

    bool IsHidden() const { return isHidden; }
    bool IsForcedHidden() const { return isForcedHidden; }
    // A pooled object handed out again starts without the forced-hidden mark of its last use.
    void ClearForcedHidden() { isForcedHidden = false; }
    const std::vector<Platform::ObjectRef<Platform::UI::Widget>>& InnerWidgets() const { return _innerWidgets; }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    Platform::Task DelayedRemoveFollower();
    Platform::Task DeactivateContentNextFrame();
    void FinishHidingFollower();
    void KillFades();

    std::vector<Platform::ObjectRef<Platform::UI::Widget>> _innerWidgets;
    std::vector<int> _innerWidgetOriginalDepths;
    std::vector<Platform::Tweening::TweenHandle> _fadeTweens;
    bool isHidden = false;
    bool isForcedHidden = false;
};

// A follower with a pointer that turns toward its target.
class UIFollowTargetPointingEnhanced : public UIFollowTargetEnhanced {
public:
    Platform::Vector3 DirectionToPoint;
    Platform::ObjectRef<Platform::GameObject> PointerTransform;
    Platform::ObjectRef<Platform::UI::Widget> PointerSprite;

    void RemapReferences(const Platform::CloneMap& map) override {
        UIFollowTargetEnhanced::RemapReferences(map);
        PointerTransform = map.Map(PointerTransform);
        PointerSprite = map.Map(PointerSprite);
    }
};

}  // namespace Corvane::Followers
