/*
 * Draws one row of the event list and keeps it current. Set is the centre: Setup, OnEnable and the
 * redraw after a countdown all go through it, and it either shows the event and starts the
 * countdown, hands an event that is over to EventsPanel, or fades the row out. Colours are stored
 * before the first drawing, because dimming works from them and OnDisable puts them back. Set
 * stops the row's running tasks before it starts new ones.
 */
#include "meta/events/EventItem.h"

#include "app/assets/BundleTextures.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "meta/events/EventsPanel.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::GUI::Panels::Events {

namespace {

using Corvane::Events::TimedEvent;
using Corvane::Events::TimedEventUtil;

// Empty without a clock, so callers can tell a missing clock from a real time.
std::optional<Platform::DateTime> Now() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (clock == nullptr) return std::nullopt;
    return clock->ServerDateSkewed();
}

// Halves the three colour channels and keeps alpha: 0.8 becomes 0.4, and the row gets darker, not
// more transparent.
Platform::Color Dimmed(Platform::Color colour) {
    colour.r *= 0.5f;
    colour.g *= 0.5f;
    colour.b *= 0.5f;
    return colour;
}

}  // namespace

std::string EventItem::PictureName(const std::string& texturePath) {
    // Only the first slash counts: "a/b" gives "b", "a/b/c" gives "b/c", and "a" stays "a".
    const auto slash = texturePath.find('/');
    return slash == std::string::npos ? texturePath : texturePath.substr(slash + 1);
}

// The start date is not checked, so a coming event counts as open too; Set then draws it dimmed.
bool EventItem::ShouldBeOpen() const {
    const auto now = Now();
    return Event && now && *now <= Event->EndDateTime;
}

void EventItem::Awake() { StoreColours(); }

// The colours the row was made with, taken once, before the row first draws an event.
void EventItem::StoreColours() {
    // Without this guard a later call would take colours that ApplyColours may have dimmed
    // already. A missing widget leaves its stored colour white.
    if (_coloursStored) return;
    _coloursStored = true;
    if (auto* w = TextureEventIcon.Get()) _textureEventIconColor = w->GetColor();
    if (auto* w = LabelEventDate.Get()) _labelEventDateColor = w->GetColor();
    if (auto* w = LabelEventName.Get()) _labelEventNameColor = w->GetColor();
    if (auto* w = LabelEventDescription.Get()) _labelEventDescriptionColor = w->GetColor();
}

void EventItem::OnEnable() {
    // OnDisable stopped the countdown, so a row shown again is redrawn in full. An event with Id 0
    // is not drawn from here.
    if (Event && Event->Id != 0) Set();
}

void EventItem::OnDisable() {
    StopTasks();
    // Before the colours are taken, the fields hold only their white defaults, which must not
    // reach the widgets.
    if (!_coloursStored) return;
    if (auto* w = TextureEventIcon.Get()) w->SetColor(_textureEventIconColor);
    if (auto* w = LabelEventDate.Get()) w->SetColor(_labelEventDateColor);
    if (auto* w = LabelEventName.Get()) w->SetColor(_labelEventNameColor);
    if (auto* w = LabelEventDescription.Get()) w->SetColor(_labelEventDescriptionColor);
}

void EventItem::StopTasks() { StopAllCoroutines(); }

void EventItem::Setup(const TimedEvent& eventModel) {
    Event = eventModel;
    Set();
}

void EventItem::ApplyColours(bool running) {
    // From the stored colours every time, so that redrawing a coming row never dims it twice.
    auto shade = [running](Platform::Color c) { return running ? c : Dimmed(c); };
    if (auto* w = TextureEventIcon.Get()) w->SetColor(shade(_textureEventIconColor));
    if (auto* w = LabelEventName.Get()) w->SetColor(shade(_labelEventNameColor));
    if (auto* w = LabelEventDescription.Get()) w->SetColor(shade(_labelEventDescriptionColor));
    // The casts give the list one element type, which the braces need to mix texture and labels.
    // Alpha is set after the colours, so that it does not depend on the alpha they carry; the date
    // label is never dimmed.
    for (Platform::UI::Widget* w : {static_cast<Platform::UI::Widget*>(TextureEventIcon.Get()),
                                    static_cast<Platform::UI::Widget*>(LabelEventName.Get()),
                                    static_cast<Platform::UI::Widget*>(LabelEventDescription.Get()),
                                    static_cast<Platform::UI::Widget*>(LabelEventDate.Get())}) {
        if (w != nullptr) w->SetAlpha(1.0f);
    }
}

void EventItem::Set() {
    StopTasks();
    StoreColours();
    // A row drawn again while it fades out (the list reusing it at once) must not end hidden.
    _fade.Kill();
    _fade = {};
    Platform::ObjectRef<EventItem> self(this);
    if (ShouldBeOpen()) {
        GetGameObject()->SetActive(true);
        // The picture may arrive after the row is gone, so row and icon are looked up again in the
        // callback.
        Assets::BundleTextures::Load(PictureBundle, PictureName(Event->TexturePath), [self](const std::string& texture) {
            EventItem* row = self.Get();
            Platform::UI::Texture* icon = row != nullptr ? row->TextureEventIcon.Get() : nullptr;
            if (icon != nullptr) icon->TextureName = texture;
        });
        if (auto* label = LabelEventName.Get()) label->SetText(TimedEventUtil::GetEventName(*Event));
        if (auto* label = LabelEventDescription.Get()) label->SetText(TimedEventUtil::GetEventDescription(*Event));
        const auto now = Now();
        const bool running = now && *now >= Event->StartDateTime && *now <= Event->EndDateTime;
        ApplyColours(running);
        StartTimer();
        // A row already fully visible is left as it is, so a redraw causes no flicker.
        if (Platform::UI::Widget* widget = Widget.Get(); widget != nullptr && widget->Alpha() < 1.0f) {
            _fade = Platform::UI::WidgetTweens::Alpha(widget, 1.0f, FadeSeconds);
        }
        return;
    }
    // Redrawn after its end (the countdown's redraw comes a second after it), the row's event is
    // over: the list is told, so that it lists what runs now.
    if (Event) {
        if (EventsPanel* panel = EventsPanel::Instance()) {
            panel->OnEventItemEnd(*this);
            return;
        }
    }
    // Reached without an event, or without a panel to tell. A row that is already invisible starts
    // no new fade.
    Platform::UI::Widget* widget = Widget.Get();
    if (widget == nullptr || widget->Alpha() <= 0.0f) return;
    _fade = Platform::UI::WidgetTweens::Alpha(widget, 0.0f, FadeSeconds).OnComplete([self] {
        EventItem* row = self.Get();
        if (row == nullptr) return;
        // Hidden before the grid is laid out again, so that the layout runs with the row already
        // inactive.
        row->GetGameObject()->SetActive(false);
        if (EventsPanel* panel = EventsPanel::Instance()) {
            if (Platform::UI::Grid* grid = panel->EventsGrid.Get()) grid->Reposition();
        }
    });
}

void EventItem::StartTimer() {
    const auto now = Now();
    if (!Event || !now) return;
    // At the exact end ShouldBeOpen is still true but this test already holds, so no countdown
    // starts with nothing left to count and the list is told at once.
    if (*now >= Event->EndDateTime) {
        if (EventsPanel* panel = EventsPanel::Instance()) panel->OnEventItemEnd(*this);
        return;
    }
    Platform::ObjectRef<EventItem> self(this);
    TimedEventUtil::StartEventTimer(
        Event, LabelEventDate.Get(),
        [self] {
            EventItem* row = self.Get();
            if (row == nullptr) return;
            // The wait moves the clock past the inclusive end date, so that Set finds an ended
            // event over instead of drawing it again. It runs on the row and stops with it.
            Jobs::JobManager::WaitForAndCallback(
                Platform::WaitForSeconds{RedrawAfterEndSeconds},
                [self] {
                    if (EventItem* again = self.Get()) again->Set();
                },
                row);
        },
        this);
}

void EventItem::OnClick() {
    // Stopping first keeps a second countdown from writing to the same label. It also drops a
    // waiting redraw; if the event's end has passed, StartTimer tells the list itself.
    StopTasks();
    StartTimer();
}

void EventItem::RemapReferences(const Platform::CloneMap& map) {
    // A fresh row takes its own colours, not those its template took.
    _coloursStored = false;
    // Each reference moves from the template's widget to the clone's; one left out would make the
    // new row draw on its template.
    Widget = map.Map(Widget);
    TextureEventIcon = map.Map(TextureEventIcon);
    LabelEventName = map.Map(LabelEventName);
    LabelEventDescription = map.Map(LabelEventDescription);
    LabelEventDate = map.Map(LabelEventDate);
}

}  // namespace Corvane::GUI::Panels::Events
