/*
 * Runs a widget's position, size and alpha towards a target look and keeps its owner panel busy
 * meanwhile. Setup works out both looks once and registers with the owner; Begin takes the owner's
 * task, picks the target and starts Run, which launches the tweens and waits out their time.
 * Completion, skipping, disabling and destruction all end in Finish, which gives the task back.
 * The waits are coroutines but the tweens run apart from them, so stopping a run early takes both
 * StopAllCoroutines and KillTweens.
 */
#include "ui/CVUIAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTween.h"
#include "platform/ui/WidgetTweens.h"
#include "ui/BasePanel.h"

namespace Corvane::UI {

using Platform::Vector3;
using Platform::Tweening::TransformTweens;
using Platform::UI::WidgetTweens;

Platform::UI::Widget* CVUIAnimation::Target() const {
    return GetGameObject() != nullptr ? GetGameObject()->GetComponent<Platform::UI::Widget>() : nullptr;
}

void CVUIAnimation::Awake() { Setup(); }

void CVUIAnimation::Setup() {
    if (_isAwoken) return;
    // Set before the work below, because Relocate calls Setup again and would otherwise recurse
    // without end. It also lets code start or relocate the animation before Awake has run.
    _isAwoken = true;
    Platform::Transform* t = GetTransform();
    const Vector3 local = t->LocalPosition();
    if (AnimatePosition) {
        // Each axis takes either the current or the configured value, and z stays as it is. With a
        // current x of 40, a configured (100, 20) and the flag set for x alone, the start is (40,
        // 20).
        _initialPosition = Vector3(UseCurrentPositionXForInitial ? local.x : InitialPosition.x,
                                   UseCurrentPositionYForInitial ? local.y : InitialPosition.y, local.z);
        _finalPosition = Vector3(UseCurrentPositionXForFinal ? local.x : FinalPosition.x,
                                 UseCurrentPositionYForFinal ? local.y : FinalPosition.y, local.z);
    }
    if (AnimateScale) {
        float x = t->LocalScale().x;
        float y = t->LocalScale().y;
        if (UseSpriteForScale) {
            // Size here means the widget's width and height; without a widget the local scale read
            // above stands in.
            if (const auto* w = Target()) {
                x = static_cast<float>(w->Width());
                y = static_cast<float>(w->Height());
            }
        }
        _initialScale = Vector3(UseCurrentScaleXForInitial ? x : InitialScale.x,
                                UseCurrentScaleYForInitial ? y : InitialScale.y, 0.0f);
        _finalScale = Vector3(UseCurrentScaleXForFinal ? x : FinalScale.x, UseCurrentScaleYForFinal ? y : FinalScale.y,
                              0.0f);
    }
    if (BasePanel* owner = OwnerPanel.Get()) {
        if (StartsOnOpenPanel) {
            owner->OnOpenPanelStart.Register(Callback<>::ActionType(this, &CVUIAnimation::OnOwnerTrigger));
            _registeredOpen = true;
            // Shows the initial look before the first opening. This must follow the reads above,
            // or the flags for current values would pick up the relocated position and size.
            Relocate();
        }
        if (StartsOnClosePanel) {
            owner->OnClosePanelStart.Register(Callback<>::ActionType(this, &CVUIAnimation::OnOwnerTrigger));
            _registeredClose = true;
        }
    }
}

// Opening and closing both run forwards to the final look. The active check is left out: on an
// inactive object the coroutine can't start and Begin finishes at once, giving the task back.
void CVUIAnimation::OnOwnerTrigger() { Begin(false, false); }

void CVUIAnimation::StartAnimation(bool backwards) {
    Setup();
    Begin(backwards, true);
}

void CVUIAnimation::Begin(bool backwards, bool checkActive) {
    if (checkActive && !GetGameObject()->ActiveInHierarchy()) return;
    // A new start replaces a run in flight; the owner keeps one task for this animation.
    StopAllCoroutines();
    // A restart still holds the task of the run it replaces; taking a second would leave the owner
    // busy, as Finish gives back one.
    if (!_holdsOwnerTask) {
        if (BasePanel* owner = OwnerPanel.Get()) {
            owner->StartTask();
            _holdsOwnerTask = true;
        }
    }
    _targetPosition = backwards ? _initialPosition : _finalPosition;
    _targetScale = backwards ? _initialScale : _finalScale;
    _targetAlpha = backwards ? InitialAlpha : FinalAlpha;
    if (StartCoroutine(Run()).IsNone()) Finish();
}

Platform::Task CVUIAnimation::Run() {
    // Tweens of a replaced run keep moving through this wait, until KillTweens below. On a first
    // run IsAnimating is still false here, so SkipAnimation does nothing yet.
    co_yield Platform::WaitForSecondsRealtime{0.1f};
    OnStartAnimation.Call();
    _delay = Delay;
    KillTweens();
    Platform::Transform* t = GetTransform();
    if (AnimatePosition) {
        if (UseToolkitAnimation) {
            // Runs as a coroutine of its own, so its delay doesn't hold up the scale and alpha
            // tweens.
            StartCoroutine(ToolkitPosition());
        } else {
            _positionTweener = TransformTweens::LocalMove(t, _targetPosition, Duration);
            _positionTweener.SetDelay(_delay)
                .SetEase(Ease)
                .SetUpdate(PosUpdateType, UnscaledTimePos)
                .OnComplete([ref = Platform::ObjectRef<CVUIAnimation>(this)] {
                    // The weak reference keeps a late completion from reaching a destroyed
                    // component.
                    if (CVUIAnimation* self = ref.Get()) self->OnCompletePositionAnimation.Call();
                });
        }
    }
    if (AnimateScale) {
        if (UseSpriteForScale) {
            Platform::UI::Widget* w = Target();
            // Widget sizes are whole numbers, so a target width of 99.6 becomes 100.
            _scaleSpriteWidthTweener = WidgetTweens::Width(w, Platform::Mathf::RoundToInt(_targetScale.x), Duration);
            _scaleSpriteHeightTweener = WidgetTweens::Height(w, Platform::Mathf::RoundToInt(_targetScale.y), Duration);
            _scaleSpriteWidthTweener.SetDelay(_delay).SetEase(Ease).SetUpdate(true);
            _scaleSpriteHeightTweener.SetDelay(_delay).SetEase(Ease).SetUpdate(true);
        } else {
            _scaleTweener = TransformTweens::Scale(t, Vector3(_targetScale.x, _targetScale.y, 0.0f), Duration);
            _scaleTweener.SetDelay(_delay).SetEase(Ease).SetUpdate(true);
        }
    }
    if (AnimateAlpha) {
        _alphaTweener = WidgetTweens::Alpha(Target(), _targetAlpha, Duration);
        _alphaTweener.SetDelay(_delay).SetEase(Ease).SetUpdate(true);
    }
    _isAnimating = true;
    // With a Delay of 0.2 and a Duration of 0.5 this waits 0.7 s, 0.8 s after the start counting
    // the first wait.
    co_yield Platform::WaitForSecondsRealtime{_delay + Duration};
    // Listeners hear of the completion before the owner's task is given back, so the panel's
    // finish can't come ahead of it.
    OnCompleteAnimation.Call();
    Finish();
}

Platform::Task CVUIAnimation::ToolkitPosition() {
    co_yield Platform::WaitForSeconds{_delay};
    Platform::UI::WidgetTween* tween = Platform::UI::WidgetTween::BeginPosition(GetGameObject(), Duration, _targetPosition);
    tween->Style = Platform::UI::WidgetTween::Method::EaseInOut;
    // The toolkit's tween lives on the object and may outlast this component.
    tween->OnFinished = [ref = Platform::ObjectRef<CVUIAnimation>(this)] {
        if (CVUIAnimation* self = ref.Get()) self->OnCompletePositionAnimation.Call();
    };
    _toolkitPositionTweener = tween;
}

void CVUIAnimation::Finish() {
    _isAnimating = false;
    if (!_holdsOwnerTask) return;
    // Cleared before the call, since completing the last task runs the panel's finish, which may
    // start this animation again and take a new task.
    _holdsOwnerTask = false;
    if (BasePanel* owner = OwnerPanel.Get()) owner->CompleteTask();
}

void CVUIAnimation::KillTweens() {
    _positionTweener.Kill();
    _alphaTweener.Kill();
    _scaleSpriteWidthTweener.Kill();
    _scaleSpriteHeightTweener.Kill();
    _scaleTweener.Kill();
}

void CVUIAnimation::SkipAnimation() {
    if (!_isAnimating) return;
    // Stopped first, so the interrupted run can't report a completion later; listeners get
    // OnSkipAnimation instead.
    StopAllCoroutines();
    KillTweens();
    if (UseToolkitAnimation) {
        // KillTweens doesn't cover the toolkit's tween, which would go on moving the widget away
        // from the position set below.
        if (Platform::UI::WidgetTween* tween = _toolkitPositionTweener.Get()) tween->SetEnabled(false);
    }
    Platform::Transform* t = GetTransform();
    if (AnimatePosition) t->SetLocalPosition(_targetPosition);
    if (AnimateScale) {
        if (UseSpriteForScale) {
            if (auto* w = Target()) {
                w->SetWidth(Platform::Mathf::RoundToInt(_targetScale.x));
                w->SetHeight(Platform::Mathf::RoundToInt(_targetScale.y));
            }
        } else {
            t->SetLocalScale(_targetScale);
        }
    }
    if (AnimateAlpha) {
        if (auto* w = Target()) w->SetAlpha(_targetAlpha);
    }
    OnSkipAnimation.Call();
    Finish();
}

// Puts the widget in its initial look at once, without events or tweens and without stopping a run
// in flight.
void CVUIAnimation::Relocate() {
    Setup();
    Platform::Transform* t = GetTransform();
    if (AnimatePosition) t->SetLocalPosition(_initialPosition);
    if (AnimateScale) {
        if (UseSpriteForScale) {
            if (auto* w = Target()) {
                w->SetWidth(Platform::Mathf::RoundToInt(_initialScale.x));
                w->SetHeight(Platform::Mathf::RoundToInt(_initialScale.y));
            }
        } else {
            t->SetLocalScale(Vector3(_initialScale.x, _initialScale.y, 0.0f));
        }
    }
    if (AnimateAlpha) {
        if (auto* w = Target()) w->SetAlpha(InitialAlpha);
    }
}

void CVUIAnimation::StartCloseCustomAnimation(Vector3 endPosition) {
    Setup();
    // The end position becomes the initial one because a backwards run heads there. An axis
    // flagged to use the current position ignores it: for (300, 50) with the x flag set, only y
    // moves, to 50. The new initial position stays for later runs.
    InitialPosition = Platform::Vector2(endPosition.x, endPosition.y);
    const Vector3 local = GetTransform()->LocalPosition();
    _initialPosition = Vector3(UseCurrentPositionXForInitial ? local.x : InitialPosition.x,
                               UseCurrentPositionYForInitial ? local.y : InitialPosition.y, local.z);
    StartAnimation(true);
}

// The run's waits die with the disabled component: its owner is released rather than left busy.
void CVUIAnimation::OnDisable() {
    if (!_holdsOwnerTask) return;
    // The widget stays where the tweens had brought it, and neither the complete nor the skip
    // event fires.
    KillTweens();
    Finish();
}

void CVUIAnimation::OnDestroy() {
    KillTweens();
    if (BasePanel* owner = OwnerPanel.Get()) {
        // Just the registrations Setup made are undone, so the owner's events no longer call this
        // component.
        if (_registeredOpen) owner->OnOpenPanelStart.Unregister(Callback<>::ActionType(this, &CVUIAnimation::OnOwnerTrigger));
        if (_registeredClose) owner->OnClosePanelStart.Unregister(Callback<>::ActionType(this, &CVUIAnimation::OnOwnerTrigger));
    }
    // A run cut short by destruction still releases its owner, which would otherwise stay busy.
    Finish();
}

}  // namespace Corvane::UI
