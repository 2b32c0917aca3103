#include "ui/UIPassiveButtonEnhanced.h"

#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "ui/ButtonTint.h"
#include "ui/IUIContent.h"
#include "ui/WarningHandler.h"

namespace Corvane::UI {

using Platform::Color;

void UIPassiveButtonEnhanced::Start() { Setup(); }

void UIPassiveButtonEnhanced::Setup() {
    if (_started) return;
    _started = true;
    if (PlaySounds) {
        _hasClickSound = !ClickSoundGroup.empty();
        _hasDownSound = !DownSoundGroup.empty();
        _hasUpSound = !UpSoundGroup.empty();
    }
    if (HasScaleAnimation) {
        _defaultScale = GetTransform()->LocalScale();
        if (MultiplyOriginal) {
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
        const Platform::UI::Sprite* highlight = HasHighlightAnimation ? HighlightSprite.Get() : nullptr;
        for (Platform::UI::Widget* w : GetGameObject()->GetComponentsInChildren<Platform::UI::Widget>(true)) {
            if (w == highlight) continue;
            if (_childWidgets.size() == 255) break;
            _childWidgets.emplace_back(w);
            _defaultColor.push_back(w->GetColor());
        }
        for (const Color& rest : _defaultColor) {
            _unselectedColor.push_back(ButtonTint::Apply(rest, UnselectedColor, OverrideColors));
            _selectedColor.push_back(ButtonTint::Apply(rest, SelectedColor, OverrideColors));
            _disabledColor.push_back(ButtonTint::Apply(rest, DisabledColor, OverrideColors));
        }
        _tweenColor.resize(_childWidgets.size());
    }
    if (HasHighlightAnimation) {
        if (auto* h = HighlightSprite.Get()) h->SetAlpha(0.0f);
    }
}

void UIPassiveButtonEnhanced::StopTween() {
    _tweenScale.Kill();
    for (auto& t : _tweenColor) t.Kill();
    _tweenHighlight.Kill();
}

void UIPassiveButtonEnhanced::StartLook(Look look) {
    Setup();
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
        for (std::size_t i = 0; i < _childWidgets.size(); ++i) {
            Platform::UI::Widget* w = _childWidgets[i].Get();
            if (w == nullptr) continue;
            const Color target = look == Look::Selected     ? _selectedColor[i]
                                 : look == Look::Unselected ? _unselectedColor[i]
                                 : look == Look::Disabled   ? _disabledColor[i]
                                                            : _defaultColor[i];
            _tweenColor[i] = Platform::UI::WidgetTweens::Colour(w, target, d);
            settle(_tweenColor[i]);
        }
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
void UIPassiveButtonEnhanced::SetDisabled() { StartLook(Look::Disabled); }

void UIPassiveButtonEnhanced::DisableBehaviour(const std::string& disabledMessage) {
    Setup();
    _deactivatedWarningMessageOverride = disabledMessage;
    if (!_isActivated) return;
    _isActivated = false;
    StartLook(Look::Disabled);
}

void UIPassiveButtonEnhanced::ActivateBehaviour() {
    Setup();
    _isActivated = true;
    _deactivatedWarningMessageOverride.clear();
    StartLook(Look::Default);
}

// The warning of a tap while deactivated; false when there is nothing to say.
bool UIPassiveButtonEnhanced::Warn() {
    std::string text = _deactivatedWarningMessageOverride;
    if (text.empty() && !DefaultDeactivatedWarningMessage.empty()) {
        text = UIContent::TextOrEmpty(DefaultDeactivatedWarningMessage);
    }
    if (text.empty()) return false;
    if (WarningHandler* warnings = WarningHandler::Instance()) warnings->Warning(text, 3.0f, false);
    return true;
}

void UIPassiveButtonEnhanced::OnClick() {
    Setup();
    if (!_isActivated) {
        if (Warn() && _hasClickSound) Platform::AudioManager::PlaySound(lockedGroup, 1.0f);
        return;
    }
    if (!Click) return;
    if (SupportDoubleClick) {
        if (_tooFastClick) {
            if (!_alreadySentMessage) {
                _alreadySentMessage = true;
                onDoubleClick.Raise();
            }
            return;
        }
        StartCoroutine(RunDoubleClickWindow());
    }
    if (_hasClickSound) Platform::AudioManager::PlaySound(ClickSoundGroup, 1.0f);
    onClick.Raise();
}

void UIPassiveButtonEnhanced::OnLongPress(bool pressed, bool released) {
    Setup();
    if (SupportDoubleClick && _tooFastClick) return;
    if (!_isActivated) {
        if (LongPress && !pressed && released && Warn() && _hasClickSound) {
            Platform::AudioManager::PlaySound(ClickSoundGroup, 1.0f);
        }
        return;
    }
    if (!LongPress) return;
    StopTween();
    if (pressed) {
        if (_hasDownSound) Platform::AudioManager::PlaySound(DownSoundGroup, 1.0f);
    } else if (released) {
        if (_hasClickSound) Platform::AudioManager::PlaySound(ClickSoundGroup, 1.0f);
        onClick.Raise();
    } else if (_hasUpSound) {
        Platform::AudioManager::PlaySound(UpSoundGroup, 1.0f);
    }
}

Platform::Task UIPassiveButtonEnhanced::RunDoubleClickWindow() {
    _tooFastClick = true;
    co_yield Platform::WaitForSeconds{DoubleClickWindow};
    _tooFastClick = false;
    _alreadySentMessage = false;
}

void UIPassiveButtonEnhanced::OnDestroy() { StopTween(); }

void UIPassiveButtonEnhanced::RemapReferences(const Platform::CloneMap& map) {
    HighlightSprite = map.Map(HighlightSprite);
    for (auto& w : _childWidgets) w = map.Map(w);
}

}  // namespace Corvane::UI
