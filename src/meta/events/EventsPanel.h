#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "ui/BasePanel.h"

namespace Corvane::GUI::Panels::Events {

class EventItem;

// The event list: the running event and the ones that follow, at most four, one row each. Rows
// are made from the row template on demand and kept; opening the panel rebuilds the list, closing
// it deactivates the rows, and a row whose event ended asks for the list to be rebuilt.
class EventsPanel : public UI::BasePanel {
public:
    static constexpr int ShownEvents = 4;

    // The events panel that exists now, or none.
    static EventsPanel* Instance();

    Platform::ObjectRef<Platform::GameObject> RowTemplate;
    Platform::ObjectRef<Platform::UI::Grid> EventsGrid;
    Platform::ObjectRef<Platform::UI::ScrollView> EventsScroolView;
    Platform::ObjectRef<Platform::GameObject> NoEventsLabel;

    const std::vector<Platform::ObjectRef<EventItem>>& EventsItems() const { return _eventsItems; }

    void StartOpeningPanel() override;
    void FinishClosingPanel() override;
    void SetupEvents(bool reposition);
    void OnEventItemEnd(EventItem& eventItem);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::vector<Platform::ObjectRef<EventItem>> _eventsItems;
    static inline Platform::ObjectRef<EventsPanel> _instance;
};

}  // namespace Corvane::GUI::Panels::Events
