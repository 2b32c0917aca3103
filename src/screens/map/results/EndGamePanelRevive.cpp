/*
 * Runs a timed offer with a bar, a number and three buttons. SetupPanel resets bar and time and
 * starts Countdown, which pairs a loop that writes the seconds with two tweens on the bar. The end
 * of the fill tween, not the end of the loop, closes the offer through Quit. The three button
 * handlers therefore stop both loop and tweens before they go on, and the popups start the
 * countdown again when closed. Callbacks that can come late hold an ObjectRef and do nothing to a
 * panel that is gone.
 */
#include "screens/map/results/EndGamePanelRevive.h"

#include "app/GameManager.h"
#include "app/localization/LocalizationUtil.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/VideoAdUtil.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

using Platform::Tweening::Tweens;

namespace {
void Event(const std::string& key, const std::string& parameter) {
    Analytics::CVAnalytics::CustomEvent("Level - Revived", key, parameter, Analytics::CVAnalyticsEventType::Design, true);
}
// Counts a key that has no detail, passing the value 1 where the other overload passes a text.
void Event(const std::string& key) {
    Analytics::CVAnalytics::CustomEvent("Level - Revived", key, 1.0f, Analytics::CVAnalyticsEventType::Design, true);
}
}  // namespace

void EndGamePanelRevive::Start() {
    ButtonBinding::Bind(VideoButton, this, [](EndGamePanelRevive& p) { p.VideoRevive(); });
    ButtonBinding::Bind(RubyButton, this, [](EndGamePanelRevive& p) { p.RubyRevive(); });
    ButtonBinding::Bind(GiveUpButton, this, [](EndGamePanelRevive& p) { p.Quit(false); });
}

void EndGamePanelRevive::OnEnable() {
    EndGamePanel::OnEnable();
    Platform::Debug::LogError(NoReviveError);
}

void EndGamePanelRevive::StartOpeningPanel() {
    EndGamePanel::StartOpeningPanel();
    SetupPanel();
}

void EndGamePanelRevive::SetupPanel() {
    if (UI::CVUIAnimation* animation = RewardsPanelAnimation.Get()) animation->Relocate();
    Event("VideoIsNotAvailable");
    Event("Video", "Unavailable");
    if (auto* holder = VideoRubyButtonHolder.Get()) holder->SetActive(false);
    if (auto* holder = RubyButtonHolder.Get()) holder->SetActive(true);
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // Reads the same field that RubyRevive charges against, so the label and the check agree;
    // without a level both use 0.
    const std::string price = std::to_string(level != nullptr ? level->RevivePrice : 0);
    for (auto* label : {RubyButtonSmallLabel.Get(), RubyButtonBigLabel.Get()}) {
        if (label != nullptr) label->SetText(price);
    }
    if (auto* bar = TimeBarSprite.Get()) {
        bar->FillAmount = 1.0f;
        bar->SetColor(StartBarColor);
    }
    // Has to come before RestartCountdown, which leaves _currentTime alone. That is what lets the
    // popups resume the count while a new set-up begins in full.
    _currentTime = TotalReviveTime;
    RestartCountdown();
}

void EndGamePanelRevive::RestartCountdown() {
    // A loop still running is ended first; two loops would both take seconds off the same
    // _currentTime.
    StopCountdown();
    _countdown = StartCoroutine(Countdown());
}

// Stops only the loop that writes the seconds. The bar's tweens run on until KillTweens, so
// leaving the offer takes both calls.
void EndGamePanelRevive::StopCountdown() {
    StopCoroutine(_countdown);
    _countdown = {};
}

void EndGamePanelRevive::KillTweens() {
    _fillTweener.Kill();
    _colorTweener.Kill();
}

Platform::Task EndGamePanelRevive::Countdown() {
    // A fill tween left from an earlier countdown would reach its own end and quit a second time.
    KillTweens();
    if (Platform::UI::Sprite* bar = TimeBarSprite.Get()) {
        // The tween functions hold copies of the reference and test it on each call, so a bar that
        // disappears reads as empty and white and is no longer written to.
        const Platform::ObjectRef<Platform::UI::Sprite> ref = TimeBarSprite;
        const Platform::ObjectRef<EndGamePanelRevive> self(this);
        _fillTweener = Tweens::To([ref] { return ref.Get() != nullptr ? ref.Get()->FillAmount : 0.0f; },
                                  [ref](float fill) {
                                      if (auto* b = ref.Get()) b->FillAmount = fill;
                                  },
                                  0.0f, TotalReviveTime)
                           .SetEase(Platform::Tweening::Ease::Linear)
                           .SetLink(bar->GetGameObject())
                           .OnComplete([self] {
                               EndGamePanelRevive* panel = self.Get();
                               if (panel == nullptr) return;
                               Event("Method", "TimedOut");
                               Event("Video", "TimedOut");
                               // Passing true keeps Quit from also reporting a cancelled offer, as
                               // the time-out has just been reported.
                               panel->Quit(true);
                           });
        _colorTweener = Tweens::ToColor([ref] { return ref.Get() != nullptr ? ref.Get()->GetColor() : Platform::Color::white; },
                                        [ref](const Platform::Color& color) {
                                            if (auto* b = ref.Get()) b->SetColor(color);
                                        },
                                        EndBarColor, TotalReviveTime)
                            .SetLink(bar->GetGameObject());
    }
    // From 10 the label shows 10, 9 and so on to 1, a second each, and then 0. The second is taken
    // off before the wait, so a countdown stopped while 7 is shown holds 6 and goes on from there.
    while (_currentTime > 0.0f) {
        if (auto* label = TimeBarLabel.Get()) label->SetText(Platform::Format::General(_currentTime));
        _currentTime -= 1.0f;
        co_yield Platform::WaitForSeconds{1.0f};
    }
    if (auto* label = TimeBarLabel.Get()) label->SetText("0");
}

void EndGamePanelRevive::StartClosingPanel() {
    EndGamePanel::StartClosingPanel();
    if (UI::CVUIAnimation* animation = RewardsPanelAnimation.Get()) animation->StartAnimation(true);
    StopCountdown();
}

void EndGamePanelRevive::VideoRevive() {
    // Both are stopped before the video starts, so the offer cannot time out while the player is
    // watching.
    KillTweens();
    StopCountdown();
    Event("VideoStart");
    Event("Video", "Start");
    // The video outlives nothing it calls back: a panel gone meanwhile is skipped.
    const Platform::ObjectRef<EndGamePanelRevive> self(this);
    // Turns a member function into a callback with its own copy of the reference, so the four
    // outcomes share one test for a living panel.
    const auto on = [self](void (EndGamePanelRevive::*call)()) {
        return [self, call] {
            if (EndGamePanelRevive* panel = self.Get()) (panel->*call)();
        };
    };
    Ads::VideoAdUtil::WatchVideo(on(&EndGamePanelRevive::VideoSuccessCallback), on(&EndGamePanelRevive::VideoFailCallback),
                                 on(&EndGamePanelRevive::VideoSkippedCallback), on(&EndGamePanelRevive::NoVideoAvailableCallback));
}

void EndGamePanelRevive::VideoSuccessCallback() {
    Event("VideoSuccess");
    Event("Method", "Video");
    Event("Video", "Success");
    // The countdown is not started again on this path: the game manager takes over from the offer.
    if (auto* manager = Platform::Object::FindObjectOfType<App::GameManager>()) manager->Revive();
}

void EndGamePanelRevive::VideoFailCallback() { OpenVideoPopup("VideoSomethingWrongPopupTitle", "VideoSomethingWrongPopupDescription"); }

void EndGamePanelRevive::VideoSkippedCallback() { OpenVideoPopup("VideoReviveSkippedPopupTitle", "VideoReviveSkippedPopupDescription"); }

void EndGamePanelRevive::NoVideoAvailableCallback() { OpenVideoPopup("NoVideoAvailablePopupTitle", "NoVideoAvailablePopupDescription"); }

void EndGamePanelRevive::OpenVideoPopup(const char* titleKey, const char* textKey) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    // With no popup there would be no closing to resume the countdown, so it resumes at once.
    if (popups == nullptr) {
        RestartCountdown();
        return;
    }
    using Localization::LocalizationUtil;
    const Platform::ObjectRef<EndGamePanelRevive> self(this);
    popups->OpenSimplePopup(
        [self](bool, UI::GenericConfirmationPopup* popup) {
            // The player's choice is ignored, either button closes the popup. The handler is
            // fetched anew because the answer comes later.
            if (UI::PopupHandler* current = UI::PopupHandler::Instance()) current->ClosePopup(popup);
            if (EndGamePanelRevive* panel = self.Get()) panel->RestartCountdown();
        },
        LocalizationUtil::GetLocalizedText(titleKey), LocalizationUtil::GetLocalizedText(textKey), LocalizationUtil::GetLocalizedText("GenericOk"));
}

void EndGamePanelRevive::RubyRevive() {
    KillTweens();
    StopCountdown();
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const int price = level != nullptr ? level->RevivePrice : 0;
    // Exactly the price is enough: at a price of 20, a player with 19 rubies gets the popup and
    // one with 20 does not.
    if (handler != nullptr && handler->Player && handler->Player->HardCurrency() < price) {
        if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
            const Platform::ObjectRef<EndGamePanelRevive> self(this);
            popups->OpenRubiesPopup(
                [self](bool, UI::GenericConfirmationPopup* popup) {
                    if (UI::PopupHandler* current = UI::PopupHandler::Instance()) current->ClosePopup(popup);
                    if (EndGamePanelRevive* panel = self.Get()) panel->RestartCountdown();
                },
                Localization::LocalizationUtil::GetLocalizedText("NoRubyForRevivePopupDescription"));
        } else {
            RestartCountdown();
        }
        return;
    }
    Event("RubyStart");
    Platform::Debug::LogError(NoReviveError);
}

void EndGamePanelRevive::Quit(bool countdownEnded) {
    StopCountdown();
    // A give-up leaves no bar animation behind that would end in a second quit.
    KillTweens();
    ++_quits;
    if (!countdownEnded) Event("Method", "Cancelled");
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    // The failure screen opens as a substate of the current state's parent. Without a current
    // state or a parent, the quit is counted and the countdown stopped, but no screen opens.
    if (UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr) {
        parent->OpenSubstate(UI::CVUIPanelType::GameplayFailureState);
    }
}

// The base maps the shared fields; a reference added to this panel needs a line here.
void EndGamePanelRevive::RemapReferences(const Platform::CloneMap& map) {
    EndGamePanel::RemapReferences(map);
    TimeBarSprite = map.Map(TimeBarSprite);
    TimeBarLabel = map.Map(TimeBarLabel);
    VideoRubyButtonHolder = map.Map(VideoRubyButtonHolder);
    RubyButtonHolder = map.Map(RubyButtonHolder);
    RubyButtonSmallLabel = map.Map(RubyButtonSmallLabel);
    RubyButtonBigLabel = map.Map(RubyButtonBigLabel);
    RewardsPanelAnimation = map.Map(RewardsPanelAnimation);
    VideoButton = map.Map(VideoButton);
    RubyButton = map.Map(RubyButton);
    GiveUpButton = map.Map(GiveUpButton);
}

}  // namespace Corvane::GUI::Panels
