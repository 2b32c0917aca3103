#pragma once

#include <optional>

#include "meta/events/TimedEvent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::GUI::Panels::Events {

// The countdown of the running or next event on a lair button. The event is chosen when the
// button is enabled and kept: a coming event that began is then counted to its end, and one that
// ended leaves the label empty until the button is enabled again. Its tasks run on the button.
class EventsButton : public Platform::Component {
public:
    static constexpr float RestartAfterEndSeconds = 1.0f;

    std::optional<Corvane::Events::TimedEvent> Event;
    Platform::ObjectRef<Platform::UI::Label> LabelEventDate;

    void StartTimer();

    void OnEnable() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::GUI::Panels::Events
