#pragma once

#include "platform/math/Color.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/CVUIAnimation.h"
#include "screens/map/results/EndGamePanel.h"

namespace Corvane::GUI::Panels {

// The revive offer after a lost level, which the game no longer opens: a countdown bar, a ruby
// revive that buys nothing (it logs that it should never be reached) and giving up, which leads to
// the failure screen. Giving up or running out stops the countdown and its bar animations, so the
// end of the bar never leads to the failure screen a second time. The video revive's block is
// hidden on every set-up; a watched video would revive the boss, and a video that fails, is
// skipped or is missing says so in a popup whose closing resumes the countdown where it stood.
class EndGamePanelRevive : public EndGamePanel {
public:
    static constexpr const char* NoReviveError = "THRE'S NO REVIVE ANYMORE. THIS LINE SHOULD NEVER BE HIT";

    float TotalReviveTime = 10.0f;
    Platform::Color StartBarColor = Platform::Color::green;
    Platform::Color EndBarColor = Platform::Color::red;
    Platform::ObjectRef<Platform::UI::Sprite> TimeBarSprite;
    Platform::ObjectRef<Platform::UI::Label> TimeBarLabel;
    Platform::ObjectRef<Platform::GameObject> VideoRubyButtonHolder;
    Platform::ObjectRef<Platform::GameObject> RubyButtonHolder;
    Platform::ObjectRef<Platform::UI::Label> RubyButtonSmallLabel;
    Platform::ObjectRef<Platform::UI::Label> RubyButtonBigLabel;
    Platform::ObjectRef<UI::CVUIAnimation> RewardsPanelAnimation;
    Platform::ObjectRef<UI::UIButtonEnhanced> VideoButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> RubyButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> GiveUpButton;

    void Start() override;

    void OnEnable() override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;

    void SetupPanel();
    void VideoRevive();
    void RubyRevive();
    void Quit(bool countdownEnded);

    bool CountingDown() const { return _countdown.IsRunning(); }
    int Quits() const { return _quits; }

    void RemapReferences(const Platform::CloneMap& map) override;

    void VideoSuccessCallback();
    void VideoFailCallback();
    void VideoSkippedCallback();
    void NoVideoAvailableCallback();

private:
    Platform::Task Countdown();
    // A popup of the video path; closing it resumes the countdown.
    void OpenVideoPopup(const char* titleKey, const char* textKey);
    void StopCountdown();
    void KillTweens();
    void RestartCountdown();

    float _currentTime = 0.0f;
    Platform::TaskHandle _countdown;
    Platform::Tweening::TweenHandle _colorTweener;
    Platform::Tweening::TweenHandle _fillTweener;
    int _quits = 0;
};

}  // namespace Corvane::GUI::Panels
