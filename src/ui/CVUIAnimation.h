#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace Platform::UI {
class Widget;
class WidgetTween;
}

namespace Corvane::UI {

class BasePanel;

// Moves, scales and fades one widget between an initial and a final look: when its owner panel starts
// opening or closing, or when code starts it. While it runs it counts as a task of its owner panel.
// Its completion comes Delay + Duration + 0.1 s after the start, on real time.
class CVUIAnimation : public Platform::Component {
public:
    Platform::ObjectRef<BasePanel> OwnerPanel;
    bool StartsOnOpenPanel = false;
    bool StartsOnClosePanel = false;
    float Duration = 0.0f;
    float Delay = 0.0f;
    Platform::Tweening::Ease Ease = Platform::Tweening::Ease::InOutSine;

    bool AnimatePosition = false;
    bool UnscaledTimePos = true;
    // Moves the position with the toolkit's own position tween (its delay waited on scaled time)
    // instead of the tween library.
    bool UseToolkitAnimation = false;
    bool UseCurrentPositionXForInitial = false;
    bool UseCurrentPositionYForInitial = false;
    bool UseCurrentPositionXForFinal = false;
    bool UseCurrentPositionYForFinal = false;
    Platform::Vector2 InitialPosition;
    Platform::Vector2 FinalPosition;
    Platform::Tweening::UpdateType PosUpdateType = Platform::Tweening::UpdateType::Normal;

    bool AnimateScale = false;
    bool UseSpriteForScale = false;
    bool UseCurrentScaleXForInitial = false;
    bool UseCurrentScaleYForInitial = false;
    bool UseCurrentScaleXForFinal = false;
    bool UseCurrentScaleYForFinal = false;
    Platform::Vector2 InitialScale;
    Platform::Vector2 FinalScale;

    bool AnimateAlpha = false;
    float InitialAlpha = 0.0f;
    float FinalAlpha = 0.0f;

    Callback<> OnStartAnimation{1, false};
    Callback<> OnCompleteAnimation{1, false};
    Callback<> OnSkipAnimation{1, false};
    Callback<> OnCompletePositionAnimation{1, false};

    void StartAnimation(bool backwards);
    void SkipAnimation();
    void Relocate();
    void StartCloseCustomAnimation(Platform::Vector3 endPosition);
    bool IsAnimating() const { return _isAnimating; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Setup();
    void OnOwnerTrigger();
    void Begin(bool backwards, bool checkActive);
    Platform::Task Run();
    Platform::Task ToolkitPosition();
    void KillTweens();
    void Finish();
    Platform::UI::Widget* Target() const;

    float _delay = 0.0f;
    Platform::Vector3 _initialPosition;
    Platform::Vector3 _finalPosition;
    Platform::Vector3 _initialScale;
    Platform::Vector3 _finalScale;
    Platform::Vector3 _targetPosition;
    Platform::Vector3 _targetScale;
    float _targetAlpha = 0.0f;
    Platform::ObjectRef<Platform::UI::WidgetTween> _toolkitPositionTweener;
    Platform::Tweening::TweenHandle _positionTweener;
    Platform::Tweening::TweenHandle _alphaTweener;
    Platform::Tweening::TweenHandle _scaleSpriteWidthTweener;
    Platform::Tweening::TweenHandle _scaleSpriteHeightTweener;
    Platform::Tweening::TweenHandle _scaleTweener;
    bool _isAnimating = false;
    // A started run counts one task of the owner until it completes or is skipped.
    bool _holdsOwnerTask = false;
    bool _isAwoken = false;
    bool _registeredOpen = false;
    bool _registeredClose = false;
};

}  // namespace Corvane::UI
