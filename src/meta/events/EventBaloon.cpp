/*
 * Shows one timed event as a banner and keeps it in step with the server clock. Both Setup forms
 * lead to SetValues, which either fades the banner out or fills the labels, restarts the pulse and
 * the countdown and fades it in. When the countdown ends, the screens are told first and SetValues
 * runs again after a short wait. The callbacks hold the banner weakly, and the stored handles let
 * a new tween or countdown replace the one before it.
 */
#include "meta/events/EventBaloon.h"

#include "app/localization/LocalizationUtil.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/TextFormat.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::GUI::Panels::Events {

namespace {

using Corvane::Events::TimedEvent;
using Corvane::Events::TimedEventUtil;
using Localization::LocalizationUtil;
using Changed = Callback<>::ActionType;

}  // namespace

bool EventBaloon::ShouldBeOpen() const {
    if (!_event) return false;
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (clock == nullptr) return false;
    const Platform::DateTime now = clock->ServerDateSkewed();
    return now >= _event->StartDateTime && now <= _event->EndDateTime;
}

bool EventBaloon::IsCounting() const { return !_countdown.IsNone() && _countdown.IsRunning(); }

void EventBaloon::Setup(const TimedEvent& evt) {
    UI::EventBaloonBase::Setup(evt.Id);
    // Stored before SetValues, which decides from _event whether the banner opens.
    _event = evt;
    SetValues();
    // Registers once however often Setup runs; after OnDisable has removed the listener, the next
    // Setup adds it again.
    if (!_listening) {
        LocalizationUtil::OnLanguageChanged.Register(Changed(this, &EventBaloon::UpdateLabelsOnLanguageChange));
        _listening = true;
    }
}

void EventBaloon::Setup(int eventId) {
    for (const TimedEvent& candidate : TimedEventUtil::GetNextEvents(0, true)) {
        if (candidate.Id == eventId) {
            Setup(candidate);
            return;
        }
    }
    _event.reset();
    Fadeout();
}

void EventBaloon::SetValues() {
    if (Platform::UI::Table* table = Table.Get()) table->Reposition();
    if (!ShouldBeOpen()) {
        Fadeout();
        return;
    }
    // ShouldBeOpen has returned true, so _event holds a value from here on.
    const std::string name = TimedEventUtil::GetEventName(*_event);
    const auto font = LocalizationUtil::Fonts.find(AlagardFont);
    for (Platform::UI::Label* label : {LabelEventName.Get(), LabelEventMultiplier.Get(), LabelEventDate.Get()}) {
        // A language configuration without this font role leaves the labels the fonts they have.
        if (label != nullptr && font != LocalizationUtil::Fonts.end()) label->Font = font->second;
    }
    if (Platform::UI::Label* label = LabelEventName.Get()) {
        label->SetText(Util::TextFormat::Format(LocalizationUtil::MainTableText("EventBannerEventName"), {name}));
    }
    if (Platform::UI::Label* label = LabelEventMultiplier.Get()) label->SetText(TimedEventUtil::GetEventShortDescription(*_event));
    StartColorTween();
    SetupTimer();
    Fadein();
}

void EventBaloon::StartColorTween() {
    if (!DoColorTween) return;
    // The old pulse goes first, so that two never write the same sprites. The new one starts from
    // FirstColor and swings to SecondColor and back without end, PulseSeconds each way, so a full
    // cycle takes two seconds.
    _pulse.Kill();
    _pulseColour = FirstColor;
    Platform::ObjectRef<EventBaloon> self(this);
    _pulse = Platform::Tweening::Tweens::ToColor(
                 [self] { return self.Get() != nullptr ? self.Get()->_pulseColour : Platform::Color::white; },
                 [self](const Platform::Color& colour) {
                     EventBaloon* balloon = self.Get();
                     if (balloon == nullptr) return;
                     balloon->_pulseColour = colour;
                     for (Platform::UI::Sprite* sprite : {balloon->SpriteBackground.Get(), balloon->SpriteArrow.Get()}) {
                         if (sprite != nullptr) sprite->SetColor(colour);
                     }
                 },
                 SecondColor, PulseSeconds)
                 .SetLoops(-1, Platform::Tweening::LoopType::Yoyo)
                 .SetLink(GetGameObject());
}

void EventBaloon::SetupTimer() {
    // A countdown left running would write to the same date label as the new one. The handle is
    // cleared before the check below, so IsCounting is false when no new countdown starts.
    if (!_countdown.IsNone()) StopCoroutine(_countdown);
    _countdown = {};
    if (!ShouldBeOpen()) return;
    Platform::ObjectRef<EventBaloon> self(this);
    _countdown = TimedEventUtil::StartEventTimer(
        _event, LabelEventDate.Get(),
        [self] {
            if (EventBaloon* balloon = self.Get()) balloon->OnCountdownEnded();
        },
        this);
}

void EventBaloon::OnCountdownEnded() {
    // The screens hear of the end before the wait begins, so one that calls Setup here has its new
    // event in _event when the delayed SetValues reads it.
    OnTimerEnded.Call();
    Platform::ObjectRef<EventBaloon> self(this);
    if (!_refresh.IsNone()) StopCoroutine(_refresh);
    // The wait carries the clock past the end, which ShouldBeOpen still includes: for an event
    // ending at 12:00:00 the banner counts as open at that moment and as over at 12:00:01.
    _refresh = Jobs::JobManager::WaitForAndCallback(
        Platform::WaitForSeconds{RefreshAfterEndSeconds},
        [self] {
            if (EventBaloon* balloon = self.Get()) balloon->SetValues();
        },
        this);
}

void EventBaloon::Fadein() {
    Platform::UI::Widget* widget = FatherWidget.Get();
    // A fade-out still under way would end in its settle step, which stops the pulse and the
    // countdown SetValues has just started.
    _fade.Kill();
    if (widget == nullptr) return;
    Platform::ObjectRef<EventBaloon> self(this);
    _fade = Platform::UI::WidgetTweens::Alpha(widget, 1.0f, FadeSeconds).SetDelay(FadeInDelaySeconds).OnComplete([self] {
        if (EventBaloon* balloon = self.Get()) balloon->_fade = {};
    });
}

void EventBaloon::Fadeout() {
    UI::EventBaloonBase::Fadeout();
    _fade.Kill();
    Platform::ObjectRef<EventBaloon> self(this);
    // Runs once the banner is invisible, so it keeps pulsing and counting while it fades. The
    // pending _refresh is left alone and can still bring the banner back.
    auto settle = [self] {
        EventBaloon* balloon = self.Get();
        if (balloon == nullptr) return;
        balloon->_fade = {};
        balloon->_pulse.Kill();
        balloon->_pulse = {};
        if (!balloon->_countdown.IsNone()) balloon->StopCoroutine(balloon->_countdown);
        balloon->_countdown = {};
    };
    Platform::UI::Widget* widget = FatherWidget.Get();
    // With no widget to fade there is no tween to complete, so the clean-up runs at once.
    if (widget == nullptr) {
        settle();
        return;
    }
    _fade = Platform::UI::WidgetTweens::Alpha(widget, 0.0f, FadeSeconds).OnComplete(settle);
}

void EventBaloon::StopListening() {
    if (!_listening) return;
    // Built from the same object and method as at registration, so that it names the same
    // listener. The flag makes a second call do nothing, as when OnDestroy follows OnDisable.
    LocalizationUtil::OnLanguageChanged.Unregister(Changed(this, &EventBaloon::UpdateLabelsOnLanguageChange));
    _listening = false;
}

void EventBaloon::OnDisable() { StopListening(); }

void EventBaloon::OnDestroy() {
    StopListening();
    _fade.Kill();
    _pulse.Kill();
}

// Points a cloned banner at its own widgets instead of its template's; a new widget reference
// needs a line here too.
void EventBaloon::RemapReferences(const Platform::CloneMap& map) {
    FatherWidget = map.Map(FatherWidget);
    SpriteBackground = map.Map(SpriteBackground);
    SpriteArrow = map.Map(SpriteArrow);
    LabelEventName = map.Map(LabelEventName);
    LabelEventMultiplier = map.Map(LabelEventMultiplier);
    LabelEventDate = map.Map(LabelEventDate);
    Table = map.Map(Table);
}

}  // namespace Corvane::GUI::Panels::Events
