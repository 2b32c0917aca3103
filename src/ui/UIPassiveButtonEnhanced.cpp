/*
 * Tweens a button between looks requested by code and turns touches into click events, sounds or a
 * warning. Look changes meet in StartLook, which stops the running tweens and starts new ones
 * towards targets worked out by Setup. Setup runs once, from Start or from an earlier look change,
 * touch or activation change, and must come before the first tween because it takes the current
 * scale as the rest scale. Whether touches count depends on _isActivated, which is separate from
 * the look shown.
 */
#include "ui/UIPassiveButtonEnhanced.h"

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

void UIPassiveButtonEnhanced::Start() { Setup(); }

void UIPassiveButtonEnhanced::Setup() {
    // A second run could take a half-tweened scale for the rest scale. It also means that changes
    // to the scale, colour and sound group fields after this point do not reach the cached values.
    if (_started) return;
    _started = true;
    // With PlaySounds off the three flags stay false, which also silences the locked sound in
    // OnClick.
    if (PlaySounds) {
        _hasClickSound = !ClickSoundGroup.empty();
        _hasDownSound = !DownSoundGroup.empty();
        _hasUpSound = !UpSoundGroup.empty();
    }
    if (HasScaleAnimation) {
        _defaultScale = GetTransform()->LocalScale();
        if (MultiplyOriginal) {
            // A rest scale of 2 with a multiplier of 0.5 gives 1. The multipliers start at 0,
            // which would shrink the button to nothing, so they need values when this mode is
            // used.
            _unselectedScale = _defaultScale * UnselectedScaleMultiplier;
            _selectedScale = _defaultScale * SelectedScaleMultiplier;
            _disabledScale = _defaultScale * DisabledScaleMultiplier;
        } else {
            _unselectedScale = UnselectedTargetScale;
            _selectedScale = SelectedTargetScale;
            _disabledScale = DisabledTargetScale;
        }
    }
    if (HasColorAnimation) {
        // The tinted lists are worked out from the gathered widgets, so gathering comes first.
        _childWidgets.Gather(GetGameObject(), HasHighlightAnimation ? HighlightSprite.Get() : nullptr);
        _unselectedColor = _childWidgets.Tinted(UnselectedColor, OverrideColors);
        _selectedColor = _childWidgets.Tinted(SelectedColor, OverrideColors);
        _disabledColor = _childWidgets.Tinted(DisabledColor, OverrideColors);
    }
    if (HasHighlightAnimation) {
        if (auto* h = HighlightSprite.Get()) h->SetAlpha(0.0f);
    }
}

void UIPassiveButtonEnhanced::AnimateColors(int index, const Platform::Color& targetColor, float animationDuration) {
    // Stops a negative index before the cast, where -1 would turn into a huge unsigned value.
    if (index < 0) return;
    _childWidgets.TweenOne(static_cast<std::size_t>(index), targetColor, animationDuration,
                           [](Platform::Tweening::TweenHandle& h) { h.SetEase(Platform::Tweening::Ease::InOutSine).SetUpdate(true); });
}

void UIPassiveButtonEnhanced::UpdateDefaultColor(const Platform::UI::Widget* widget, const Platform::Color& newColor) {
    bool atRest = false;
    std::size_t index = 0;
    if (!_childWidgets.SetRest(widget, newColor, atRest, index)) return;
    // A widget not at rest keeps its present colour; the new one shows at the next default look,
    // which reads Rest() afresh.
    if (atRest) AnimateColors(static_cast<int>(index), newColor, AnimationDuration);
}

void UIPassiveButtonEnhanced::StopTween() {
    _tweenScale.Kill();
    _childWidgets.Kill();
    _tweenHighlight.Kill();
}

void UIPassiveButtonEnhanced::StartLook(Look look) {
    // Set before any tween starts, so IsSelected answers for the requested look at once. The
    // default and disabled looks clear it too.
    _selected = look == Look::Selected;
    Setup();
    // Ends the old tweens first, so two of them never pull the same scale, colour or alpha towards
    // different targets.
    StopTween();
    const float d = AnimationDuration;
    auto settle = [](Platform::Tweening::TweenHandle& h) { h.SetEase(Platform::Tweening::Ease::InOutSine).SetUpdate(true); };
    if (HasScaleAnimation) {
        const Platform::Vector3 scale = look == Look::Selected     ? _selectedScale
                                        : look == Look::Unselected ? _unselectedScale
                                        : look == Look::Disabled   ? _disabledScale
                                                                   : _defaultScale;
        _tweenScale = Platform::Tweening::TransformTweens::Scale(GetTransform(), scale, d);
        settle(_tweenScale);
    }
    if (HasColorAnimation) {
        const std::vector<Color>& targets = look == Look::Selected     ? _selectedColor
                                            : look == Look::Unselected ? _unselectedColor
                                            : look == Look::Disabled   ? _disabledColor
                                                                       : _childWidgets.Rest();
        _childWidgets.TweenTo(targets, d, settle);
    }
    if (HasHighlightAnimation) {
        if (auto* h = HighlightSprite.Get()) {
            _tweenHighlight = Platform::UI::WidgetTweens::Alpha(h, look == Look::Selected ? 1.0f : 0.0f, d);
            settle(_tweenHighlight);
        }
    }
}

void UIPassiveButtonEnhanced::SetDefault() { StartLook(Look::Default); }
void UIPassiveButtonEnhanced::SetSelected() { StartLook(Look::Selected); }
void UIPassiveButtonEnhanced::SetUnselected() { StartLook(Look::Unselected); }
// Changes the look alone: the button still takes taps until DisableBehaviour is called.
void UIPassiveButtonEnhanced::SetDisabled() { StartLook(Look::Disabled); }

void UIPassiveButtonEnhanced::DisableBehaviour(const std::string& disabledMessage) {
    Setup();
    _deactivatedWarningMessageOverride = disabledMessage;
    // The message is stored before this return, so a repeated call swaps the message without
    // restarting the disabled look.
    if (!_isActivated) return;
    _isActivated = false;
    StartLook(Look::Disabled);
}

void UIPassiveButtonEnhanced::ActivateBehaviour() {
    Setup();
    _isActivated = true;
    _deactivatedWarningMessageOverride.clear();
    // Runs even when the button was already active, so a selected button falls back to its default
    // look.
    StartLook(Look::Default);
}

// The warning of a tap while deactivated; false when there is nothing to say. A button deactivated with a message of its own says only that the feature is not there yet.
bool UIPassiveButtonEnhanced::Warn() {
    std::string text;
    if (!_deactivatedWarningMessageOverride.empty()) {
        text = UIContent::TextOrEmpty(NotAvailableYetKey);
    } else if (!DefaultDeactivatedWarningMessage.empty()) {
        text = UIContent::TextOrEmpty(DefaultDeactivatedWarningMessage);
    }
    if (text.empty()) return false;
    // Without a handler nothing is shown, yet the result stays true and the caller may still play
    // its sound.
    if (WarningHandler* warnings = WarningHandler::Instance()) warnings->Warning(text, 3.0f, false);
    return true;
}

void UIPassiveButtonEnhanced::OnClick() {
    Setup();
    if (!_isActivated) {
        // Warn comes first because it shows the message; with the operands swapped a silent button
        // would give no warning.
        if (Warn() && _hasClickSound) Platform::Audio::AudioManager::PlaySound(lockedGroup, 1.0f);
        return;
    }
    if (!Click) return;
    if (SupportDoubleClick) {
        // With a window of 0.5 seconds, taps at 0, 0.2, 0.4 and 0.7 give a click, a double click,
        // nothing and a new click. The first tap raises onClick without waiting to see whether a
        // second follows.
        if (_tooFastClick) {
            if (!_alreadySentMessage) {
                _alreadySentMessage = true;
                onDoubleClick.Raise();
            }
            return;
        }
        StartCoroutine(RunDoubleClickWindow());
    }
    if (_hasClickSound) Platform::Audio::AudioManager::PlaySound(ClickSoundGroup, 1.0f);
    onClick.Raise();
}

// Pressed plays the down sound, released counts as a click, and neither of the two plays the up
// sound. While deactivated only a release warns, so one hold does not warn twice.
void UIPassiveButtonEnhanced::OnLongPress(bool pressed, bool released) {
    Setup();
    if (SupportDoubleClick && _tooFastClick) return;
    if (!_isActivated) {
        if (LongPress && !pressed && released && Warn() && _hasClickSound) {
            Platform::Audio::AudioManager::PlaySound(ClickSoundGroup, 1.0f);
        }
        return;
    }
    if (!LongPress) return;
    StopTween();
    if (pressed) {
        if (_hasDownSound) Platform::Audio::AudioManager::PlaySound(DownSoundGroup, 1.0f);
    } else if (released) {
        if (_hasClickSound) Platform::Audio::AudioManager::PlaySound(ClickSoundGroup, 1.0f);
        // Raised whatever the Click flag says, since this path depends on LongPress, and it opens
        // no double click window.
        onClick.Raise();
    } else if (_hasUpSound) {
        Platform::Audio::AudioManager::PlaySound(UpSoundGroup, 1.0f);
    }
}

// Later taps do not extend the window. Both flags are cleared together, so the next tap counts as
// a first one.
Platform::Task UIPassiveButtonEnhanced::RunDoubleClickWindow() {
    _tooFastClick = true;
    co_yield Platform::WaitForSeconds{DoubleClickWindow};
    _tooFastClick = false;
    _alreadySentMessage = false;
}

void UIPassiveButtonEnhanced::OnDestroy() { StopTween(); }

// Points a cloned button at the widgets of its own copy, so its tweens do not play on the
// original's.
void UIPassiveButtonEnhanced::RemapReferences(const Platform::CloneMap& map) {
    HighlightSprite = map.Map(HighlightSprite);
    _childWidgets.Remap(map);
}

}  // namespace Corvane::UI
