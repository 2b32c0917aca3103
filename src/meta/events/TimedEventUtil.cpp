/*
 * Finds a day's event by numbering days from the collection's reference date, looking the number
 * up in a day table, and following the row's index through the sequence to a template. Queries
 * then copy the template and set its dates from the row's offsets. The table is built by the first
 * query that finds a collection and shared by the later ones until it is released. The watcher
 * task takes the next boundary from NextChange, waits for the server clock to reach it, raises
 * OnEventChange and then shows the warning.
 */
#include "meta/events/TimedEventUtil.h"

#include <stdexcept>

#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "platform/engine/Object.h"
#include "core/util/TextFormat.h"
#include "meta/events/EventCollectionAsset.h"
#include "net/records/config/TimedEventUtil.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"
#include "platform/text/Format.h"
#include "platform/time/TimeSpan.h"
#include "platform/ui/Label.h"
#include "ui/WarningHandler.h"

namespace Corvane::Events {

namespace {

using POCO::Misc::TimedEventTableItem;
using POCO::Misc::TimedEventType;
using Rows = POCO::Misc::TimedEventUtil;

const EventCollectionAsset* Collection() {
    // The registry's holder; never a new one made by asking before the boot scene's exists.
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    // With no holder registered, the live objects are searched; if that finds none either, the
    // null result makes the queries answer as if there were no calendar.
    if (holder == nullptr) holder = Platform::Object::FindObjectOfType<Utils::ConfigAssetHolder>();
    return holder != nullptr ? holder->Get<EventCollectionAsset>().get() : nullptr;
}

// The server clock, or none before the game manager exists.
std::optional<Platform::DateTime> ServerTime() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (clock == nullptr) return std::nullopt;
    return clock->ServerDateSkewed();
}

// A reference date that does not convert gives none, and without it no day can be numbered, so the
// queries find no event.
std::optional<Platform::DateTime> Reference(const EventCollectionAsset& collection) {
    return collection.ReferenceDate.TryToDateTime();
}

// Takes two hops: the row's index picks a step of Sequence, and the step's type picks the first
// entry of List with that type, so a second template of the same type is never reached. Null means
// a day without an event. The pointer leads into the collection's List and must not outlast it.
const TimedEvent* TemplateOf(const EventCollectionAsset& collection, const TimedEventTableItem& row) {
    if (row.Index < 0 || static_cast<std::size_t>(row.Index) >= collection.Sequence.size()) return nullptr;
    const TimedEventType type = collection.Sequence[static_cast<std::size_t>(row.Index)].EventType;
    for (const TimedEvent& candidate : collection.List) {
        if (candidate.EventType == type) return &candidate;
    }
    return nullptr;
}

// Both offsets count from `day`, which must be the day the row was looked up for. With
// StartDateOffset 1 and EndDateOffset 2, 10 March gives a start on 9 March and an end on 12 March.
TimedEvent Dated(const TimedEvent& source, Platform::DateTime day, const TimedEventTableItem& row) {
    TimedEvent copy = source.Clone();
    copy.StartDateTime = day.AddDays(-row.StartDateOffset);
    copy.EndDateTime = day.AddDays(row.EndDateOffset);
    return copy;
}

// The key's text with its arguments; a text whose format does not read is shown as it is.
std::string Formatted(const std::string& format, std::string_view argument) {
    // Only std::invalid_argument is handled here; another kind of exception passes on to the
    // caller.
    try {
        return Util::TextFormat::Format(format, {argument});
    } catch (const std::invalid_argument& error) {
        Platform::Debug::LogError(std::string("TimedEventUtil: ") + error.what());
        return format;
    }
}

std::string Text(std::string_view key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

// A number outside the enum matches no case and falls out of the switch to "Unknown".
const char* TypeName(TimedEventType type) {
    switch (type) {
        case TimedEventType::None: return "None";
        case TimedEventType::DoubleLoot: return "DoubleLoot";
        case TimedEventType::SpecialShop: return "SpecialShop";
        case TimedEventType::SoftCurrency: return "SoftCurrency";
        case TimedEventType::Xp: return "Xp";
    }
    return "Unknown";
}

// The event's localized name goes in as the first argument of the key's text. Without a warning
// handler the message is dropped, not kept for later.
void Warn(std::string_view key, const TimedEvent& timedEvent) {
    UI::WarningHandler* warnings = UI::WarningHandler::Instance();
    if (warnings == nullptr) return;
    warnings->Warning(Formatted(Text(key), TimedEventUtil::GetEventName(timedEvent)), TimedEventUtil::WarningSeconds, false);
}

}  // namespace

// A missing collection is not remembered: null comes back and the next call tries again. The
// pointer leads into _table and dangles after Release, so fetch it anew for each use. A later
// change to Sequence is not seen until the table is released and rebuilt.
const std::vector<TimedEventTableItem>* TimedEventUtil::DayTable() {
    if (!_table) {
        const EventCollectionAsset* collection = Collection();
        if (collection == nullptr) return nullptr;
        _table = Rows::BuildDayTable(collection->Sequence);
    }
    return &*_table;
}

void TimedEventUtil::Release() {
    if (!_watcher.IsNone()) {
        if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) jobs->StopCoroutine(_watcher);
    }
    // The handle is cleared even when there is no job manager left to stop the task, so that
    // IsWatching answers false afterwards.
    _watcher = {};
    _table.reset();
}

namespace {

// The day's event template and its row of the day table, or none.
struct Today {
    const TimedEvent* Source = nullptr;
    const TimedEventTableItem* Row = nullptr;
};

// Sets both pointers or neither, so callers need to test only Source. They lead into the
// collection and the cached table, so use them at once and do not store them.
Today TodayAt(Platform::DateTime now) {
    const std::vector<TimedEventTableItem>* table = TimedEventUtil::DayTable();
    const EventCollectionAsset* collection = Collection();
    if (table == nullptr || collection == nullptr) return {};
    const std::optional<Platform::DateTime> reference = Reference(*collection);
    if (!reference) return {};
    // Days before the reference count down to the day that holds them, so the day before is -1.
    const TimedEventTableItem* row = Rows::RowOfDay(*table, Rows::DayNumber(*reference, now));
    if (row == nullptr) return {};
    const TimedEvent* source = TemplateOf(*collection, *row);
    if (source == nullptr) return {};
    return {source, row};
}

}  // namespace

std::optional<TimedEvent> TimedEventUtil::GetCurrentEvent() {
    const std::optional<Platform::DateTime> now = ServerTime();
    return now ? GetCurrentEvent(*now) : std::nullopt;
}

std::optional<TimedEvent> TimedEventUtil::GetCurrentEvent(Platform::DateTime now) {
    const Today today = TodayAt(now);
    if (today.Source == nullptr) return std::nullopt;
    // The offsets are applied to the date without its time of day, so for the same row a query at
    // 08:00 and one at 20:00 give the same start and end.
    return Dated(*today.Source, now.Date(), *today.Row);
}

bool TimedEventUtil::TryGetCurrentTimedEvent(TimedEvent& timedEvent) {
    std::optional<TimedEvent> current = GetCurrentEvent();
    // Moving the value out leaves the optional engaged, so has_value below still tells whether
    // there was an event. Without one the caller's object stays as it was.
    if (current) timedEvent = std::move(*current);
    return current.has_value();
}

// Asked at every kill (the booster drop's limit): the day's template answers, where a dated copy of
// the event would copy its texts each time.
bool TimedEventUtil::HasCurrentTimedEvent() {
    const std::optional<Platform::DateTime> now = ServerTime();
    return now && TodayAt(*now).Source != nullptr;
}

bool TimedEventUtil::HasCurrentTimedEventOfType(TimedEventType type) {
    const std::optional<Platform::DateTime> now = ServerTime();
    if (!now) return false;
    const TimedEvent* source = TodayAt(*now).Source;
    return source != nullptr && source->EventType == type;
}

std::vector<TimedEvent> TimedEventUtil::GetUpcomingEvents() {
    const std::optional<Platform::DateTime> now = ServerTime();
    return now ? GetUpcomingEvents(*now, 10) : std::vector<TimedEvent>{};
}

std::vector<TimedEvent> TimedEventUtil::GetUpcomingEvents(Platform::DateTime now, int quantity) {
    std::vector<TimedEvent> events;
    const std::vector<TimedEventTableItem>* table = DayTable();
    const EventCollectionAsset* collection = Collection();
    if (table == nullptr || collection == nullptr) return events;
    const std::optional<Platform::DateTime> reference = Reference(*collection);
    if (!reference) return events;
    std::int64_t days = Rows::DayNumber(*reference, now);
    Platform::DateTime date = now.Date();
    // `days` finds the row and `date` dates the copy, so both must advance by the same offset.
    // From day 5 with EndDateOffset 2 the next lookup is day 7, the day the first event ends. An
    // offset of 0 would look up the same row again.
    for (int step = 0; step < quantity; ++step) {
        const TimedEventTableItem* row = Rows::RowOfDay(*table, days);
        // Without a row there is no offset to step by, so the list ends with what it has so far.
        if (row == nullptr) break;
        if (const TimedEvent* source = TemplateOf(*collection, *row)) events.push_back(Dated(*source, date, *row));
        date = date.AddDays(row->EndDateOffset);
        days += row->EndDateOffset;
    }
    return events;
}

// A running event counts here too, because the upcoming list begins with it.
bool TimedEventUtil::HasUpcomingTimedEvent() { return !GetUpcomingEvents().empty(); }

// The cheaper question goes first: the list of dated copies is built only when today has no event.
bool TimedEventUtil::HasCurrentOrUpcomingEvent() { return HasCurrentTimedEvent() || HasUpcomingTimedEvent(); }

std::vector<TimedEvent> TimedEventUtil::GetNextEvents(int eventCount, bool includeCurrent) {
    std::vector<TimedEvent> events = GetUpcomingEvents();
    const std::optional<TimedEvent> current = GetCurrentEvent();
    // The list begins with the running event just when today has one. On a day without an event
    // its front is already a future event and must stay.
    if (current && !includeCurrent && !events.empty()) events.erase(events.begin());
    // A list of 8 is cut to 3 for a count of 3, but stays at 8 for a count of 0 or 20.
    if (eventCount > 0 && static_cast<std::size_t>(eventCount) < events.size()) {
        events.resize(static_cast<std::size_t>(eventCount));
    }
    return events;
}

std::optional<TimedEvent> TimedEventUtil::GetNextEvent() {
    // The search covers ten rotation steps including today's, so if none of them has a template
    // the answer is none, even if a later step has one.
    std::vector<TimedEvent> events = GetNextEvents(1, false);
    if (events.empty()) return std::nullopt;
    return std::move(events.front());
}

std::optional<TimedEvent> TimedEventUtil::GetCurrentOrNextEvent() {
    std::optional<TimedEvent> current = GetCurrentEvent();
    return current ? current : GetNextEvent();
}

std::optional<TimedEventUtil::Change> TimedEventUtil::NextChange(Platform::DateTime now) {
    const std::vector<TimedEventTableItem>* table = DayTable();
    const EventCollectionAsset* collection = Collection();
    // An empty table is turned away here because the rows looked up below are dereferenced without
    // a test.
    if (table == nullptr || collection == nullptr || table->empty()) return std::nullopt;
    const std::optional<Platform::DateTime> reference = Reference(*collection);
    if (!reference) return std::nullopt;
    // The answer changes when the day row does, a whole number of days after the reference: with
    // a reference at midnight that is the event's own start or end.
    std::int64_t days = Rows::DayNumber(*reference, now);
    const TimedEventTableItem* row = Rows::RowOfDay(*table, days);
    if (const TimedEvent* running = TemplateOf(*collection, *row)) {
        const auto end = static_cast<double>(days + row->EndDateOffset);
        // With a reference of 1 March 00:00, day 4 and EndDateOffset 2, the change comes 6 days
        // after the reference, on 7 March 00:00. If another event follows without a gap, this end
        // is the only change reported for that moment.
        return Change{reference->AddDays(end), false, Dated(*running, now.Date(), *row)};
    }
    Platform::DateTime date = now.Date();
    // Today's row is known to have no template, so each pass steps forward before it looks. The
    // bound makes a rotation without any template end in none instead of looping forever.
    for (std::size_t step = 0; step < table->size(); ++step) {
        date = date.AddDays(row->EndDateOffset);
        days += row->EndDateOffset;
        row = Rows::RowOfDay(*table, days);
        if (const TimedEvent* next = TemplateOf(*collection, *row)) {
            return Change{reference->AddDays(static_cast<double>(days)), true, Dated(*next, date, *row)};
        }
    }
    return std::nullopt;
}

std::string TimedEventUtil::GetEventName(const TimedEvent& timedEvent) { return Text(timedEvent.NameKey); }

std::string TimedEventUtil::GetEventDescription(const TimedEvent& timedEvent) { return Text(timedEvent.DescriptionKey); }

std::string TimedEventUtil::GetEventShortDescription(const TimedEvent& timedEvent) {
    const char* key = nullptr;
    switch (timedEvent.EventType) {
        case TimedEventType::DoubleLoot:
        case TimedEventType::SpecialShop: key = "EventBannerLoot"; break;
        case TimedEventType::SoftCurrency: key = "EventBannerGold"; break;
        case TimedEventType::Xp: key = "EventBannerXP"; break;
        case TimedEventType::None: break;
    }
    // Type None, or a number outside the enum, has set no key; the result is then a fixed English
    // line naming the type instead of a localized text.
    if (key == nullptr) {
        return Formatted("THERE'S NO SHORT DESCRIPTION FOR THE TIMED EVENT TYPE: {0}", TypeName(timedEvent.EventType));
    }
    // A Multiplier of 0.5 is a bonus on top of the base, so the text receives 1.5.
    return Formatted(Text(key), Platform::Format::Shortest(1.0f + timedEvent.Multiplier));
}

void TimedEventUtil::ShowWarningForEventStart(const TimedEvent& timedEvent) { Warn("WarningEventStarted", timedEvent); }

void TimedEventUtil::ShowWarningForEventEnd(const TimedEvent& timedEvent) { Warn("WarningEventEnded", timedEvent); }

Platform::TaskHandle TimedEventUtil::StartEventTimer(const std::optional<TimedEvent>& timedEvent, Platform::UI::Label* label,
                                                     std::function<void()> callback, Platform::Component* owner) {
    // Emptied before the checks below, so an old countdown text does not stay when no new one
    // starts.
    if (label != nullptr) label->SetText("");
    const std::optional<Platform::DateTime> now = ServerTime();
    // The presence tests must come before the date comparison, which dereferences both values. On
    // this return `callback` is never run.
    if (!timedEvent || !now || timedEvent->EndDateTime < *now || owner == nullptr) return {};
    // Both ends are inclusive: at the exact end the event still counts as running, with zero
    // seconds left.
    const bool running = *now >= timedEvent->StartDateTime && *now <= timedEvent->EndDateTime;
    const Platform::TimeSpan left = running ? timedEvent->EndDateTime - *now : timedEvent->StartDateTime - *now;
    const auto configured = Util::Alias::Get<Configuration::MiscColorsConfigurationAsset>();
    const Configuration::MiscColorsConfigurationAsset defaults;
    // May refer into `configured`, which therefore has to stay in scope while the colours are
    // read; without a configured asset the default-constructed one supplies them.
    const Configuration::MiscColorsConfigurationAsset& colors = configured ? *configured : defaults;
    if (label != nullptr) label->SetColor(running ? colors.StartEventColor : colors.UpcomingEventColor);
    // Whole seconds, the fraction dropped.
    const std::int64_t seconds = left.Ticks() / Platform::TimeSpan::TicksPerSecond;
    Platform::ObjectRef<Platform::UI::Label> shown(label);
    // A float holds whole seconds exactly up to 16,777,216, about 194 days; a longer count may be
    // rounded.
    return Jobs::JobManager::CountdownTimer(
        owner, static_cast<float>(seconds), std::move(callback),
        [shown](const std::string& text) {
            if (Platform::UI::Label* target = shown.Get()) target->SetText(text);
        },
        running ? "EventsEnd" : "EventsStart");
}

// A handle can outlast its task, so holding one is not enough to say that the watcher runs.
bool TimedEventUtil::IsWatching() { return !_watcher.IsNone() && _watcher.IsRunning(); }

void TimedEventUtil::StartWatchEventChange() {
    Jobs::JobManager* jobs = Jobs::JobManager::Instance();
    if (jobs == nullptr) return;
    // The old task has to be stopped before its handle is overwritten; two watchers would raise
    // each change twice. Without a job manager nothing starts, and the caller has to ask again
    // later.
    if (!_watcher.IsNone()) jobs->StopCoroutine(_watcher);
    _watcher = jobs->StartCoroutine(WatchEventChange());
}

Platform::Task TimedEventUtil::WatchEventChange() {
    for (;;) {
        std::optional<Platform::DateTime> now = ServerTime();
        // Worked out once and kept through the wait: asked again after the boundary, NextChange
        // would already answer with the one after it, and this change would never be raised.
        std::optional<Change> change = now ? NextChange(*now) : std::nullopt;
        if (!change) {
            // No clock yet, or a calendar without any event: nothing to wait for.
            co_yield Platform::WaitForSecondsRealtime{WatchIntervalSeconds};
            continue;
        }
        // Until the server clock itself reaches the change: a real-time wait wakes early when the
        // clock is corrected or rounded, and a clock moved forward is noticed within the interval.
        for (;;) {
            now = ServerTime();
            if (now && *now >= change->At) break;
            const double left = now ? (change->At - *now).TotalSeconds() : WatchIntervalSeconds;
            // With 0.4 seconds left it sleeps 0.4, with an hour left it sleeps one interval and
            // reads the clock again.
            co_yield Platform::WaitForSecondsRealtime{left < WatchIntervalSeconds ? static_cast<float>(left) : WatchIntervalSeconds};
        }
        // By now the server clock has reached the change, so subscribers that query the calendar
        // get the new state. The warning uses the copy taken before the wait, so an ended event
        // can still be named. If the clock jumped over several changes, only this one is raised,
        // and the outer loop goes on from the present time.
        OnEventChange.Call();
        if (change->IsStart) {
            ShowWarningForEventStart(change->Event);
        } else {
            ShowWarningForEventEnd(change->Event);
        }
    }
}

}  // namespace Corvane::Events
