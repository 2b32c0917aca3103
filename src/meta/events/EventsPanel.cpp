/*
 * Fills the event list from the calendar, reusing its rows. Opening the panel and the end of a
 * row's event both lead to SetupEvents, which matches row i to event i, clears the surplus rows
 * and then lays out the grid. The rows stay in _eventsItems between openings, so new ones are made
 * only when the list grows beyond the rows it has.
 */
#include "meta/events/EventsPanel.h"

#include "meta/events/EventItem.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/log/LogSink.h"
#include "platform/engine/CloneMap.h"
#include "platform/text/Format.h"

namespace Corvane::GUI::Panels::Events {

EventsPanel* EventsPanel::Instance() {
    EventsPanel* live = _instance.Get();
    // A panel already marked for destruction counts as none, although its reference still
    // resolves.
    return live != nullptr && !live->IsDestroyPending() ? live : nullptr;
}

void EventsPanel::Awake() {
    _instance = Platform::ObjectRef<EventsPanel>(this);
}

void EventsPanel::OnDestroy() {
    // Another panel may have registered itself in the meantime; only the own registration is
    // withdrawn.
    if (_instance.Get() == this) _instance.Reset();
    UI::BasePanel::OnDestroy();
}

void EventsPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    SetupEvents(true);
}

void EventsPanel::FinishClosingPanel() {
    UI::BasePanel::FinishClosingPanel();
    for (const auto& row : _eventsItems) {
        if (EventItem* item = row.Get()) item->GetGameObject()->SetActive(false);
    }
}

void EventsPanel::SetupEvents(bool reposition) {
    const std::vector<Corvane::Events::TimedEvent> events = Corvane::Events::TimedEventUtil::GetNextEvents(ShownEvents, true);
    Platform::UI::Grid* grid = EventsGrid.Get();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The index reaches the row count only when a further row is needed: with 2 rows and 3
        // events, one row is made, at i = 2.
        if (i == _eventsItems.size()) {
            const Platform::GameObject* original = RowTemplate.Get();
            Platform::GameObject* copy =
                original != nullptr ? Platform::Object::Instantiate(original, grid != nullptr ? grid->GetTransform() : nullptr) : nullptr;
            EventItem* made = copy != nullptr ? copy->GetComponent<EventItem>() : nullptr;
            if (made == nullptr) {
                Platform::Debug::LogError("EventsPanel: the row template holds no EventItem");
                // The next copy would come from the same template, so no more rows are tried; the
                // steps after the loop still run.
                break;
            }
            _eventsItems.emplace_back(made);
        }
        EventItem* row = _eventsItems[i].Get();
        if (row == nullptr) continue;
        row->Event = events[i];
        row->Set();
        // The grid lays its rows out by name: the list's order, whatever the template was called.
        const Platform::GameObject* original = RowTemplate.Get();
        // The two-digit index keeps text order equal to list order. The name is built from the
        // template's name, not the row's own, so repeated calls do not pile up prefixes.
        row->GetGameObject()->SetName(Platform::Format::Padded(static_cast<std::int64_t>(i), 2) +
                                      (original != nullptr ? original->Name() : std::string("EventItem")));
    }
    // Rows beyond the list lose their event but are kept for later: with 4 rows and 2 events, rows
    // 2 and 3 are cleared.
    for (std::size_t i = events.size(); i < _eventsItems.size(); ++i) {
        EventItem* row = _eventsItems[i].Get();
        if (row == nullptr) continue;
        row->Event.reset();
        row->Set();
    }
    if (reposition) {
        if (Platform::UI::ScrollView* scroll = EventsScroolView.Get()) scroll->ResetPosition();
    }
    // Comes last, once the rows have their names and contents, since the layout depends on them.
    if (grid != nullptr) grid->Reposition();
    if (Platform::GameObject* none = NoEventsLabel.Get()) none->SetActive(events.empty());
}

void EventsPanel::OnEventItemEnd(EventItem& eventItem) {
    eventItem.Event.reset();
    eventItem.Set();
    // Passing false keeps the player's scroll position, as the list changes while it is being
    // viewed.
    SetupEvents(false);
}

void EventsPanel::RemapReferences(const Platform::CloneMap& map) {
    RowTemplate = map.Map(RowTemplate);
    EventsGrid = map.Map(EventsGrid);
    EventsScroolView = map.Map(EventsScroolView);
    NoEventsLabel = map.Map(NoEventsLabel);
}

}  // namespace Corvane::GUI::Panels::Events
