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

// The standard button of every screen: a press look (scale, tint of every child widget, a highlight),
// interface sounds, a minimum delay between clicks, optional double click, long click and toggle, and a
// deactivated state in which a tap shows a warning instead of acting. With LongPress (the default) it
// acts on the press-and-release messages alone; otherwise on the click notification.
//
// A deactivated button shows its override text when one was given, else the text of its default key.
class UIButtonEnhanced : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    float MinDelayBetweenClicks = 0.2f;
    float AnimationDuration = 0.2f;
    bool LongPress = true;
    bool LongClick = false;
    bool Toggle = false;
    bool SupportDoubleClick = false;
    Platform::ObjectRef<Platform::Transform> Target;
    bool SuppressClickOnCooldown = false;
    std::string DefaultDeactivatedWarningMessage;
    float DoubleClickWindow = 0.5f;
    float LongClickDelay = 0.0f;
    bool HasColorAnimation = false;
    bool OverrideColors = false;
    bool HasDisabledColors = false;
    Platform::Color HoveredColor{0.08f, 0.08f, 0.08f, 1.0f};
    Platform::Color PressedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color DisabledColor{0.08f, 0.08f, 0.08f, 1.0f};
    bool HasScaleAnimation = false;
    bool MultiplyOriginal = true;
    float HoverScaleMultiplier = 0.0f;
    float PressedScaleMultiplier = 0.0f;
    Platform::Vector3 HoveredTargetScale;
    Platform::Vector3 PressedTargetScale;
    bool UseCustomInitialScale = false;
    Platform::Vector3 InitialCustomScale{1.0f, 1.0f, 1.0f};
    bool HasHighlightAnimation = false;
    Platform::ObjectRef<Platform::UI::Sprite> HighlightSprite;
    bool PlaySounds = true;
    // Sound groups by their names; empty is none.
    std::string ClickSoundGroup = "Click";
    std::string DownSoundGroup;
    std::string UpSoundGroup;

    Platform::EngineEvent<> onClick;
    Platform::EngineEvent<> onLongClickStart;
    Platform::EngineEvent<> onLongClickEnd;
    Platform::EngineEvent<> onToggleOff;
    Platform::EngineEvent<> onDoubleClick;

    bool IsActive() const { return _isActivated; }
    bool IsToggled() const { return _isToggled; }
    // The warning a press of the deactivated button shows instead of the default one; empty when none.
    const std::string& DeactivatedMessage() const { return _deactivatedWarningMessageOverride; }
    bool OnCooldown() const { return _clickOnCooldown; }
    Platform::Transform* TransformTarget() const;

    virtual void DisableBehaviour(bool invisible, const std::string& disabledMessage);
    virtual void ActivateBehaviour(bool visible);
    void ChangeOrEnableSoundOnClick(const std::string& soundGroup);
    void UpdateClickSoundGroup(const std::string& soundGroup);
    void StopTween();
    // A colour tween of child widget `index` from its present colour, in the index's slot; with the
    // completion the press animation's end step runs as it finishes.
    virtual void AnimateColors(int index, const Platform::Color& targetColor, float animationDuration, bool withCompletion);
    // A new rest colour for one of the tinted widgets (others are ignored): a widget at rest goes to it
    // now, any other takes it on its next return to rest.
    virtual void UpdateDefaultColor(const Platform::UI::Widget* widget, const Platform::Color& newColor);

    void OnClick() override;
    void OnLongPress(bool pressed, bool released) override;
    void OnToggleOff();
    void OnLongClick(bool started);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Setup();
    enum class Look { Rest, Held, Pop, Deactivated, Invisible, Visible };
    void StartLook(Look look, float duration, bool withCompletion);
    void OnPressAnimationComplete();
    void ShowDeactivatedWarning(bool withSound);
    void PlayIf(bool has, const std::string& name) const;

    bool _isActivated = true;
    std::string _deactivatedWarningMessageOverride;
    bool _started = false;
    bool _clickOnCooldown = false;
    bool _tooFastClick = false;
    bool _alreadySentMessage = false;
    bool _isToggled = false;
    float _currentAnimationDuration = 0.0f;
    Platform::Vector3 _defaultScale;
    Platform::Vector3 _hoveredScale;
    Platform::Vector3 _pressedScale;
    TintedWidgets _childWidgets;
    std::vector<Platform::Color> _hoveredColor;
    std::vector<Platform::Color> _pressedColor;
    std::vector<Platform::Color> _disabledColor;
    bool _hasClickSound = false;
    bool _hasDownSound = false;
    bool _hasUpSound = false;

private:
    Platform::Task RunCooldown();
    Platform::Task RunDoubleClickWindow();
    Platform::Task LongClickCheck();

    Platform::Tweening::TweenHandle _tweenScale;
    Platform::Tweening::TweenHandle _tweenHighlight;
    Platform::TaskHandle _doubleClickTask;
    Platform::TaskHandle _longClickTask;
};

}  // namespace Corvane::UI
