#pragma once

#include <optional>

#include "meta/events/TimedEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/EventBaloonBase.h"

namespace Corvane::GUI::Panels::Events {

// The event banner: the event's name, its bonus line and a countdown, fading in while the event
// runs and out otherwise, its background pulsing between two colours. Screens choose the event,
// call Setup and re-run their choice on OnTimerEnded; a second after the countdown ends the banner
// refreshes itself, so an event over fades it out unless its screen chose another one.
//
// The countdown and the one-second wait run on the banner itself, so they stop with it; the tweens
// are linked to the banner's object and die with it.
class EventBaloon : public UI::EventBaloonBase {
public:
    // The font role of the banner's three lines in the language configuration.
    static constexpr int AlagardFont = 1;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float FadeInDelaySeconds = 0.1f;
    static constexpr float PulseSeconds = 1.0f;
    static constexpr float RefreshAfterEndSeconds = 1.0f;

    Platform::ObjectRef<Platform::UI::Widget> FatherWidget;
    Platform::ObjectRef<Platform::UI::Sprite> SpriteBackground;
    Platform::ObjectRef<Platform::UI::Sprite> SpriteArrow;
    Platform::Color FirstColor = Platform::Color::white;
    Platform::Color SecondColor = Platform::Color::white;
    Platform::ObjectRef<Platform::UI::Label> LabelEventName;
    Platform::ObjectRef<Platform::UI::Label> LabelEventMultiplier;
    Platform::ObjectRef<Platform::UI::Label> LabelEventDate;
    bool DoColorTween = true;
    Platform::ObjectRef<Platform::UI::Table> Table;

    const std::optional<Corvane::Events::TimedEvent>& Event() const { return _event; }
    void SetEvent(std::optional<Corvane::Events::TimedEvent> event) { _event = std::move(event); }
    // The event is set and the server clock lies within its dates, both included.
    bool ShouldBeOpen() const;

    void Setup(const Corvane::Events::TimedEvent& evt);
    // The screens below the events layer name the event by its id: the running or a coming event
    // of the calendar with that id; none found, the banner has no event and fades out.
    void Setup(int eventId) override;
    void SetValues();
    void UpdateLabelsOnLanguageChange() { SetValues(); }
    void StartColorTween();
    void SetupTimer();
    void Fadein();
    void Fadeout() override;

    bool IsFading() const { return _fade.IsActive(); }
    bool IsPulsing() const { return _pulse.IsActive(); }
    bool IsCounting() const;

    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void StopListening();
    void OnCountdownEnded();

    std::optional<Corvane::Events::TimedEvent> _event;
    Platform::Tweening::TweenHandle _fade;
    Platform::Tweening::TweenHandle _pulse;
    Platform::Color _pulseColour = Platform::Color::white;
    Platform::TaskHandle _countdown;
    Platform::TaskHandle _refresh;
    bool _listening = false;
};

}  // namespace Corvane::GUI::Panels::Events
