/*
 * Narrows the calendar's full event to its id and its type as a plain int, and passes the
 * calendar's own change event through by reference.
 */
#include "meta/events/TimedEventSource.h"

#include "meta/events/TimedEventUtil.h"

namespace Corvane::Events {

std::optional<UI::ITimedEventSource::EventView> TimedEventSource::CurrentOrNextEvent() {
    const std::optional<TimedEvent> event = TimedEventUtil::GetCurrentOrNextEvent();
    if (!event) return std::nullopt;
    return EventView{event->Id, static_cast<int>(event->EventType)};
}

Callback<>& TimedEventSource::OnEventChange() { return TimedEventUtil::OnEventChange; }

}  // namespace Corvane::Events
