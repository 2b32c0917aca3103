/*
 * Turns clicks and long presses into events, sounds and animated looks. Setup runs once, from
 * Start or the first call that needs it, and records the rest scale and colours from which the
 * look targets are computed. OnClick and OnLongPress then drive StartLook, which replaces the
 * running tweens; a pop returns to rest through its completion. Coroutines time the click
 * cooldown, the double-click window and the long click, and _isActivated decides whether input
 * acts or shows a warning.
 */
#include "ui/UIButtonEnhanced.h"

#include <algorithm>

#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "ui/IUIContent.h"
#include "ui/WarningHandler.h"

namespace Corvane::UI {

using Platform::Color;
using Platform::Vector3;
using Platform::Tweening::Ease;


Platform::Transform* UIButtonEnhanced::TransformTarget() const {
    Platform::Transform* t = Target.Get();
    return t != nullptr ? t : GetTransform();
}

// The sound names are taken with the rest of the set-up, so that settings made by code right after the
// button was added count as authored ones.
void UIButtonEnhanced::Awake() {}

void UIButtonEnhanced::Start() { Setup(); }

// A cooldown wait cut off while the button was switched off would leave the flag set and keep
// onClick from being raised.
void UIButtonEnhanced::OnEnable() { _clickOnCooldown = false; }

void UIButtonEnhanced::Setup() {
    // The rest values must be read once, before any look has changed them; a second run would take
    // a mid-tween scale as the default and gather the widgets twice.
    if (_started) return;
    _started = true;
    if (PlaySounds) {
        _hasClickSound = !ClickSoundGroup.empty();
        _hasDownSound = !DownSoundGroup.empty();
        _hasUpSound = !UpSoundGroup.empty();
    }
    if (HasScaleAnimation) {
        _defaultScale = UseCustomInitialScale ? InitialCustomScale : TransformTarget()->LocalScale();
        // With a default scale of 2 and a multiplier of 0.9 the pressed scale is 1.8; the target
        // scales are used as they stand.
        if (MultiplyOriginal) {
            _hoveredScale = _defaultScale * HoverScaleMultiplier;
            _pressedScale = _defaultScale * PressedScaleMultiplier;
        } else {
            _hoveredScale = HoveredTargetScale;
            _pressedScale = PressedTargetScale;
        }
    }
    if (HasColorAnimation) {
        _childWidgets.Gather(GetGameObject(), HasHighlightAnimation ? HighlightSprite.Get() : nullptr);
        _hoveredColor = _childWidgets.Tinted(HoveredColor, OverrideColors);
        _pressedColor = _childWidgets.Tinted(PressedColor, OverrideColors);
        _disabledColor = HasDisabledColors ? _childWidgets.Tinted(DisabledColor, OverrideColors) : _childWidgets.Rest();
    }
    if (HasHighlightAnimation) {
        if (auto* h = HighlightSprite.Get()) h->SetAlpha(0.0f);
    }
}

void UIButtonEnhanced::StopTween() {
    _tweenScale.Kill();
    _childWidgets.Kill();
    _tweenHighlight.Kill();
}

void UIButtonEnhanced::StartLook(Look look, float duration, bool withCompletion) {
    StopTween();
    _currentAnimationDuration = duration;
    bool attached = false;
    Platform::ObjectRef<UIButtonEnhanced> self(this);
    auto completion = [self] {
        if (UIButtonEnhanced* b = self.Get()) b->OnPressAnimationComplete();
    };
    auto attach = [&](Platform::Tweening::TweenHandle& h) {
        h.SetEase(Ease::InOutSine).SetUpdate(true);
        // Outside toggle mode only the first tween started carries the completion, so one pop
        // leads to one return to rest; in toggle mode each tween carries it.
        if (withCompletion && (!attached || Toggle)) {
            h.OnComplete(completion);
            attached = true;
        }
    };
    if (HasScaleAnimation && look != Look::Invisible && look != Look::Visible) {
        const Vector3 scale = look == Look::Held ? _hoveredScale : look == Look::Pop ? _pressedScale : _defaultScale;
        _tweenScale = Platform::Tweening::TransformTweens::Scale(TransformTarget(), scale, duration);
        attach(_tweenScale);
    }
    if (HasColorAnimation) {
        // A copy, because zeroing the alphas for Invisible must not touch the stored rest colours.
        std::vector<Color> targets = look == Look::Held          ? _hoveredColor
                                     : look == Look::Pop         ? _pressedColor
                                     : look == Look::Deactivated ? _disabledColor
                                                                 : _childWidgets.Rest();
        if (look == Look::Invisible) {
            for (auto& c : targets) c.a = 0.0f;
        }
        _childWidgets.TweenTo(targets, duration, attach);
    }
    if (HasHighlightAnimation && look != Look::Invisible && look != Look::Visible) {
        if (auto* h = HighlightSprite.Get()) {
            const float alpha = (look == Look::Held || look == Look::Pop) ? 1.0f : 0.0f;
            _tweenHighlight = Platform::UI::WidgetTweens::Alpha(h, alpha, duration);
            attach(_tweenHighlight);
        }
    }
}

void UIButtonEnhanced::AnimateColors(int index, const Color& targetColor, float animationDuration, bool withCompletion) {
    if (index < 0) return;
    Platform::ObjectRef<UIButtonEnhanced> self(this);
    _childWidgets.TweenOne(static_cast<std::size_t>(index), targetColor, animationDuration, [withCompletion, self](Platform::Tweening::TweenHandle& h) {
        h.SetEase(Ease::InOutSine).SetUpdate(true);
        if (withCompletion) {
            h.OnComplete([self] {
                if (UIButtonEnhanced* b = self.Get()) b->OnPressAnimationComplete();
            });
        }
    });
}

// Only a widget that shows its old rest colour is animated at once; one in another look gets the
// new colour with the next tween to rest. A widget outside the gathered set changes nothing.
void UIButtonEnhanced::UpdateDefaultColor(const Platform::UI::Widget* widget, const Color& newColor) {
    bool atRest = false;
    std::size_t index = 0;
    if (!_childWidgets.SetRest(widget, newColor, atRest, index)) return;
    if (atRest) AnimateColors(static_cast<int>(index), newColor, _currentAnimationDuration, false);
}

void UIButtonEnhanced::OnPressAnimationComplete() {
    // A button deactivated during the pop keeps its deactivated look. With an AnimationDuration of
    // 0.2 a click pops for 0.2 and returns in 0.1.
    if (_isActivated) StartLook(Look::Rest, AnimationDuration * 0.5f, false);
}

void UIButtonEnhanced::PlayIf(bool has, const std::string& name) const {
    if (has) Platform::Audio::AudioManager::PlaySound(name, 1.0f);
}

void UIButtonEnhanced::ShowDeactivatedWarning(bool withSound) {
    // The message given at deactivation wins over the default one; with neither there is no
    // warning and no sound.
    std::string text = _deactivatedWarningMessageOverride;
    if (text.empty() && !DefaultDeactivatedWarningMessage.empty()) {
        text = UIContent::TextOrEmpty(DefaultDeactivatedWarningMessage);
    }
    if (text.empty()) return;
    if (WarningHandler* warnings = WarningHandler::Instance()) warnings->Warning(text, 3.0f, false);
    if (withSound) PlayIf(_hasClickSound, ClickSoundGroup);
}

void UIButtonEnhanced::OnClick() {
    Setup();
    if (!_isActivated) {
        ShowDeactivatedWarning(true);
        return;
    }
    // With SuppressClickOnCooldown set, a click during the cooldown ends here; otherwise it goes
    // on, and only onClick is held back.
    if (LongPress || (SuppressClickOnCooldown && _clickOnCooldown)) return;
    if (SupportDoubleClick) {
        // A second click inside the window is the double click and goes no further; the first one
        // has already run as a normal click.
        if (_tooFastClick) {
            StopCoroutine(_doubleClickTask);
            _tooFastClick = false;
            const bool sent = _alreadySentMessage;
            _alreadySentMessage = false;
            if (!sent) onDoubleClick.Raise();
            return;
        }
        _doubleClickTask = StartCoroutine(RunDoubleClickWindow());
    }
    if (Toggle) {
        // A click on a toggled button switches it off and raises onToggleOff in place of onClick.
        if (_isToggled) {
            OnToggleOff();
            return;
        }
        _isToggled = true;
    }
    StartLook(Look::Pop, AnimationDuration, true);
    PlayIf(_hasClickSound, ClickSoundGroup);
    if (!_clickOnCooldown) {
        // Started before the handlers run, so nothing here touches the button after a handler that
        // may destroy it.
        StartCoroutine(RunCooldown());
        onClick.Raise();
    }
}

void UIButtonEnhanced::OnLongPress(bool pressed, bool released) {
    Setup();
    if (!_isActivated) {
        // Warns on release only, so one press and release gives one warning.
        if ((LongPress || LongClick) && !pressed && released) ShowDeactivatedWarning(false);
        return;
    }
    if (SupportDoubleClick && pressed && _tooFastClick) return;
    if (LongClick) OnLongClick(pressed);
    if (!LongPress) return;
    StopTween();
    // Pressed holds the look; released pops at half duration and counts as the click; neither
    // means the press ended without a click and goes back to rest.
    if (pressed) {
        StartLook(Look::Held, AnimationDuration, false);
        PlayIf(_hasDownSound, DownSoundGroup);
    } else if (released) {
        StartLook(Look::Pop, AnimationDuration * 0.5f, true);
        PlayIf(_hasClickSound, ClickSoundGroup);
        if (!_clickOnCooldown) {
            const Platform::ObjectRef<UIButtonEnhanced> self(this);
            onClick.Raise();
            // The handler may have hidden or destroyed the button: no cooldown then.
            if (UIButtonEnhanced* b = self.Get(); b != nullptr && b->GetGameObject()->ActiveInHierarchy()) {
                b->StartCoroutine(b->RunCooldown());
            }
        }
    } else {
        StartLook(Look::Rest, AnimationDuration, false);
        PlayIf(_hasUpSound, UpSoundGroup);
    }
}

void UIButtonEnhanced::OnToggleOff() {
    if (!_isActivated) return;
    _isToggled = false;
    StartLook(Look::Rest, AnimationDuration, false);
    onToggleOff.Raise();
}

void UIButtonEnhanced::OnLongClick(bool started) {
    if (started) {
        _longClickTask = StartCoroutine(LongClickCheck());
        return;
    }
    // Raised whenever the press ends, even before LongClickDelay has passed, so an end can come
    // without a start.
    onLongClickEnd.Raise();
    StopCoroutine(_longClickTask);
}

void UIButtonEnhanced::DisableBehaviour(bool invisible, const std::string& disabledMessage) {
    Setup();
    _deactivatedWarningMessageOverride = disabledMessage;
    // The new message is stored even for a button already deactivated, but the look is not
    // restarted.
    if (!_isActivated) return;
    _isActivated = false;
    if (invisible) {
        StartLook(Look::Invisible, _currentAnimationDuration, false);
    } else {
        _isToggled = false;
        StartLook(Look::Deactivated, AnimationDuration, false);
    }
}

void UIButtonEnhanced::ActivateBehaviour(bool visible) {
    Setup();
    _deactivatedWarningMessageOverride.clear();
    _isActivated = true;
    if (visible) {
        StartLook(Look::Visible, _currentAnimationDuration, false);
    } else {
        StartLook(Look::Rest, AnimationDuration, false);
    }
}

void UIButtonEnhanced::ChangeOrEnableSoundOnClick(const std::string& soundGroup) {
    PlaySounds = true;
    // Set directly, since Setup reads the names just once and may already have run.
    _hasClickSound = true;
    ClickSoundGroup = soundGroup;
}

// Changes the name alone: a button already set up without a click sound stays silent.
void UIButtonEnhanced::UpdateClickSoundGroup(const std::string& soundGroup) { ClickSoundGroup = soundGroup; }

Platform::Task UIButtonEnhanced::RunCooldown() {
    _clickOnCooldown = true;
    // Real time, so that a frozen game clock does not prolong the cooldown.
    co_yield Platform::WaitForSecondsRealtime{MinDelayBetweenClicks};
    _clickOnCooldown = false;
}

Platform::Task UIButtonEnhanced::RunDoubleClickWindow() {
    _tooFastClick = true;
    co_yield Platform::WaitForSeconds{DoubleClickWindow};
    _alreadySentMessage = false;
    _tooFastClick = false;
}

Platform::Task UIButtonEnhanced::LongClickCheck() {
    co_yield Platform::WaitForSeconds{LongClickDelay};
    onLongClickStart.Raise();
}

void UIButtonEnhanced::OnDestroy() { StopTween(); }

void UIButtonEnhanced::RemapReferences(const Platform::CloneMap& map) {
    Target = map.Map(Target);
    HighlightSprite = map.Map(HighlightSprite);
    _childWidgets.Remap(map);
}

}  // namespace Corvane::UI
