/*
 * Adds a selected and an unselected look to the enhanced button. A click or a released long press
 * runs the base behaviour and then raises OnSelect; the selected state shows only when
 * SelectButton or UnselectButton is called, and both go through TweenLook. SetupCheckbox prepares
 * the scale, colours and sound flags once, ahead of their first use.
 */
#include "ui/UIButtonCheckboxEnhanced.h"

#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::UI {

void UIButtonCheckboxEnhanced::Start() {
    UIButtonEnhanced::Start();
    SetupCheckbox();
    if (StartSelected) OnSelect.Call(ButtonIndex, false);
}

void UIButtonCheckboxEnhanced::SetupCheckbox() {
    // The base set-up must come first: it supplies the default scale and gathers the rest colours
    // used below.
    Setup();
    if (_checkboxReady) return;
    _checkboxReady = true;
    if (PlaySounds) {
        _hasSelectSound = !SelectSoundGroup.empty();
        _hasUnselectSound = !UnselectSoundGroup.empty();
    }
    if (HasScaleAnimation) _selectedScaleMultiplier = _defaultScale * SelectedScaleMultiplier;
    if (HasColorAnimation) {
        std::vector<Platform::Color>& rest = _childWidgets.Rest();
        _selectedColor.clear();
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // Taken before rest[i] is overwritten. These colours multiply without the doubling of
            // Tint: with the default colours a rest red of 0.8 is selected at 0.8 and unselected
            // at 0.4.
            _selectedColor.push_back(OverrideColors ? SelectedColor : rest[i] * SelectedColor);
            // The rest look of a checkbox is its unselected look; the held, pop and deactivated
            // colours stay those of the authored rest colours.
            rest[i] = OverrideColors ? UnselectedColor : rest[i] * UnselectedColor;
            if (Platform::UI::Widget* widget = _childWidgets.At(i)) widget->SetColor(rest[i]);
        }
    }
}

void UIButtonCheckboxEnhanced::OnClick() {
    // A deactivated checkbox stops here, so the base's warning is not shown.
    if (!IsActive() || LongPress) return;
    UIButtonEnhanced::OnClick();
    OnSelect.Call(ButtonIndex, false);
}

void UIButtonCheckboxEnhanced::OnLongPress(bool pressed, bool released) {
    if (!IsActive() || !LongPress) return;
    UIButtonEnhanced::OnLongPress(pressed, released);
    if (!pressed && released) OnSelect.Call(ButtonIndex, false);
}

void UIButtonCheckboxEnhanced::TweenLook(const Platform::Vector3& scale, const std::vector<Platform::Color>& colours, float highlight) {
    // A look can be requested before Start has run.
    SetupCheckbox();
    StopTween();
    // StopTween covers the base's tweens; these two handles belong to this class.
    _lookScale.Kill();
    _lookHighlight.Kill();
    auto settle = [](Platform::Tweening::TweenHandle& h) { h.SetEase(Platform::Tweening::Ease::InOutSine).SetUpdate(true); };
    if (HasScaleAnimation) {
        _lookScale = Platform::Tweening::TransformTweens::Scale(TransformTarget(), scale, AnimationDuration);
        settle(_lookScale);
    }
    if (HasColorAnimation) _childWidgets.TweenTo(colours, AnimationDuration, settle);
    if (HasHighlightAnimation) {
        if (auto* sprite = HighlightSprite.Get()) {
            _lookHighlight = Platform::UI::WidgetTweens::Alpha(sprite, highlight, AnimationDuration);
            settle(_lookHighlight);
        }
    }
}

void UIButtonCheckboxEnhanced::SelectButton() {
    TweenLook(_selectedScaleMultiplier, _selectedColor, 1.0f);
    PlayIf(_hasSelectSound, SelectSoundGroup);
}

void UIButtonCheckboxEnhanced::UnselectButton() {
    TweenLook(_defaultScale, _childWidgets.Rest(), 0.0f);
    PlayIf(_hasUnselectSound, UnselectSoundGroup);
}

}  // namespace Corvane::UI
