#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "meta/events/TimedEvent.h"
#include "net/records/config/TimedEventTableItem.h"
#include "net/records/config/TimedEventType.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/time/DateTime.h"

namespace Platform {
class Component;
}
namespace Platform::UI {
class Label;
}

namespace Corvane::Events {

// The calendar of timed events, worked out on the device from the event collection of the holder
// and the server clock (marked: every query without a `now` reads the server clock). Every event
// it answers is a fresh copy with its dates set, so a caller keeps its dates after the event ended.
// A rotation without days, or without a template for its types, has no event: queries answer none
// or an empty list and the watcher waits without raising anything.
//
// Lifetime contract: the day table is laid out at the first query and kept until Release(). The
// watcher is one task on the job manager, replaced (never doubled) by each StartWatchEventChange
// and stopped by Release(); OnEventChange lives for the run, its subscribers unregister themselves.
class TimedEventUtil {
public:
    // The next moment the calendar's answer changes: the start of the next event after days
    // without one, else the end of the running one.
    struct Change {
        Platform::DateTime At;
        bool IsStart = false;
        TimedEvent Event;
    };
    // The watcher wakes at least this often (real seconds) to notice a server clock that moved.
    static constexpr float WatchIntervalSeconds = 1.0f;
    static constexpr float WarningSeconds = 3.0f;

    // Raised when an event starts or ends; the action registered last runs first.
    static inline Callback<> OnEventChange{1, false};

    static void Init() { StartWatchEventChange(); }
    static void StartWatchEventChange();
    static bool IsWatching();
    // Stops the watcher and forgets the day table (the composition root at uninstall, tests).
    static void Release();

    static std::optional<TimedEvent> GetCurrentEvent();
    static std::optional<TimedEvent> GetCurrentEvent(Platform::DateTime now);
    static bool TryGetCurrentTimedEvent(TimedEvent& timedEvent);
    static bool HasCurrentTimedEvent();
    static bool HasCurrentTimedEventOfType(POCO::Misc::TimedEventType type);
    static std::vector<TimedEvent> GetUpcomingEvents();
    // The events of the next `quantity` rotation steps from `now`, the running one first; a step
    // whose type has no template is used up without an event.
    static std::vector<TimedEvent> GetUpcomingEvents(Platform::DateTime now, int quantity);
    static bool HasUpcomingTimedEvent();
    static bool HasCurrentOrUpcomingEvent();
    // The coming events (of the next ten steps), the running one first only when asked, cut to
    // `eventCount` (0 or less: all).
    static std::vector<TimedEvent> GetNextEvents(int eventCount, bool includeCurrent);
    static std::optional<TimedEvent> GetNextEvent();
    static std::optional<TimedEvent> GetCurrentOrNextEvent();
    static std::optional<Change> NextChange(Platform::DateTime now);

    // The texts of the event's keys; a key the table lacks gives the table's default text.
    static std::string GetEventName(const TimedEvent& timedEvent);
    static std::string GetEventDescription(const TimedEvent& timedEvent);
    // The bonus line of the event's type, {0} = 1 + Multiplier in its shortest form.
    static std::string GetEventShortDescription(const TimedEvent& timedEvent);
    static void ShowWarningForEventStart(const TimedEvent& timedEvent);
    static void ShowWarningForEventEnd(const TimedEvent& timedEvent);

    // Empties `label`, then counts down in it, on `owner`, to the event's end while it runs
    // ("EventsEnd", the running colour) or to its start ("EventsStart", the upcoming colour);
    // `callback` runs when the count is over. No event, or one already over: no countdown (none).
    // The label is held weakly: a label gone first stops showing, the count goes on.
    static Platform::TaskHandle StartEventTimer(const std::optional<TimedEvent>& timedEvent, Platform::UI::Label* label,
                                                std::function<void()> callback, Platform::Component* owner);

    static const std::vector<POCO::Misc::TimedEventTableItem>* DayTable();

private:
    static Platform::Task WatchEventChange();
    static inline std::optional<std::vector<POCO::Misc::TimedEventTableItem>> _table;
    static inline Platform::TaskHandle _watcher;
};

}  // namespace Corvane::Events
