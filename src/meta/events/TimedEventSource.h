#pragma once

#include "ui/ITimedEventSource.h"

namespace Corvane::Events {

// The interface's view of the calendar: the running or next event and the calendar's change event.
class TimedEventSource final : public UI::ITimedEventSource {
public:
    std::optional<EventView> CurrentOrNextEvent() override;
    Callback<>& OnEventChange() override;
};

}  // namespace Corvane::Events
