#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/ITouchReceiver.h"
#include "platform/ui/Sprite.h"
#include "ui/TintedWidgets.h"

namespace Corvane::UI {

// A button whose look is set by code (tabs, filters, navigation entries): default, selected,
// unselected and disabled looks. It may take taps and run its click list, but never animates on touch;
// a press stops a look change where it is. A tap while deactivated shows a warning: the text given with
// DisableBehaviour when there is one, else the text of its default key.
class UIPassiveButtonEnhanced : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    static constexpr const char* NotAvailableYetKey = "WarningGenerticFeatureNotAvailableYet";
    float AnimationDuration = 0.2f;
    bool LongPress = true;
    bool Click = true;
    bool SupportDoubleClick = false;
    std::string DefaultDeactivatedWarningMessage;
    float DoubleClickWindow = 0.5f;
    bool HasColorAnimation = false;
    bool OverrideColors = false;
    Platform::Color UnselectedColor{0.3f, 0.3f, 0.3f, 1.0f};
    Platform::Color SelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color DisabledColor{0.08f, 0.08f, 0.08f, 1.0f};
    bool HasScaleAnimation = false;
    bool MultiplyOriginal = true;
    float UnselectedScaleMultiplier = 0.0f;
    float SelectedScaleMultiplier = 0.0f;
    float DisabledScaleMultiplier = 0.0f;
    Platform::Vector3 UnselectedTargetScale;
    Platform::Vector3 SelectedTargetScale;
    Platform::Vector3 DisabledTargetScale;
    bool HasHighlightAnimation = false;
    Platform::ObjectRef<Platform::UI::Sprite> HighlightSprite;
    bool PlaySounds = true;
    std::string ClickSoundGroup = "Click";
    std::string DownSoundGroup;
    std::string UpSoundGroup;
    std::string lockedGroup = "Locked";

    Platform::EngineEvent<> onClick;
    Platform::EngineEvent<> onDoubleClick;

    bool IsActive() const { return _isActivated; }
    // Whether the look asked for last is the selected one.
    bool IsSelected() const { return _selected; }
    void SetDefault();
    void SetSelected();
    void SetUnselected();
    void SetDisabled();
    void DisableBehaviour(const std::string& disabledMessage);
    void ActivateBehaviour();
    void StopTween();
    // As the enhanced button's: one tinted widget's colour tween, and a new rest colour (a widget at
    // rest goes to it over AnimationDuration).
    void AnimateColors(int index, const Platform::Color& targetColor, float animationDuration);
    void UpdateDefaultColor(const Platform::UI::Widget* widget, const Platform::Color& newColor);

    void OnClick() override;
    void OnLongPress(bool pressed, bool released) override;

    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    enum class Look { Default, Selected, Unselected, Disabled };
    void Setup();
    void StartLook(Look look);
    bool Warn();
    Platform::Task RunDoubleClickWindow();

    bool _isActivated = true;
    bool _selected = false;
    std::string _deactivatedWarningMessageOverride;
    bool _started = false;
    bool _tooFastClick = false;
    bool _alreadySentMessage = false;
    Platform::Vector3 _defaultScale;
    Platform::Vector3 _unselectedScale;
    Platform::Vector3 _selectedScale;
    Platform::Vector3 _disabledScale;
    TintedWidgets _childWidgets;
    std::vector<Platform::Color> _unselectedColor;
    std::vector<Platform::Color> _selectedColor;
    std::vector<Platform::Color> _disabledColor;
    bool _hasClickSound = false;
    bool _hasDownSound = false;
    bool _hasUpSound = false;
    Platform::Tweening::TweenHandle _tweenScale;
    Platform::Tweening::TweenHandle _tweenHighlight;
};

}  // namespace Corvane::UI
