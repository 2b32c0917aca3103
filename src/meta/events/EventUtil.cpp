/*
 * Decides which themed look applies now and pushes its atlas to the registered sprites.
 * GetCurrentEvent works the answer out anew on each call from the settings and the server clock,
 * and nothing is cached. The static list of weak references is the only state: adding a component
 * switches it at once, and UpdateLairAtlasCurrentEvent switches the listed ones again.
 */
#include "meta/events/EventUtil.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"

namespace Corvane::Events {

namespace {

std::optional<Platform::DateTime> Now() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (clock == nullptr) return std::nullopt;
    return clock->ServerDateSkewed();
}

bool Qualifies(const EventData& event, const std::optional<Platform::DateTime>& now) {
    // An index above 0 decides alone: the dates are not looked at, so such an event can be current
    // even without a clock.
    if (event.PlaythroughIndex > 0) return Players::PlaythroughClientUtil::IsPlaythroughAvailable(event.PlaythroughIndex);
    const auto start = event.StartDate.TryToDateTime();
    const auto end = event.EndDate.TryToDateTime();
    // A missing clock or an unreadable date disqualifies the event. With dates from 10:00 to
    // 12:00, 10:00 counts and 12:00 no longer does.
    return now && start && end && *now >= *start && *now < *end;
}

}  // namespace

std::optional<EventData> EventUtil::GetCurrentEvent() {
    const auto settings = Util::Alias::Get<EventsSettingsAsset>();
    if (!settings) return std::nullopt;
    const auto now = Now();
    std::optional<EventData> current;
    for (const EventData& event : settings->Events) {
        // No early exit: a later qualifying entry must overwrite an earlier one.
        if (Qualifies(event, now)) current = event;
    }
    return current;
}

bool EventUtil::HasEvent() {
    const auto* handler = Players::PlayerHandler::Instance();
    const bool finishedShop = handler != nullptr && handler->Player && handler->Player->FinishedShopTutorial;
    return finishedShop && GetCurrentEvent().has_value();
}

std::optional<EventAtlas> EventUtil::GetCurrentEventAtlas() {
    auto event = GetCurrentEvent();
    return event ? event->Atlas : std::nullopt;
}

void EventUtil::AddAtlasSwithComponent(UI::AtlasSwitchComponent* component) {
    if (component == nullptr) {
        Platform::Debug::LogError("Try to add AtlasSwitchComponent null in EventUtil!");
        return;
    }
    UpdateComponentToCurrentEvent(component);
    // Duplicates are not checked: a component added twice is listed twice, and one removal takes
    // out both entries.
    _atlasSwitchList.emplace_back(component);
}

void EventUtil::RemoveAtlasSwithComponent(UI::AtlasSwitchComponent* component) {
    if (component == nullptr) {
        Platform::Debug::LogError("Try to remove AtlasSwitchComponent null in EventUtil!");
        return;
    }
    // Also drops references whose component is gone, which keeps the list from growing with dead
    // entries.
    std::erase_if(_atlasSwitchList, [component](const auto& ref) { return ref.Get() == component || ref.Get() == nullptr; });
}

void EventUtil::UpdateComponentToCurrentEvent(UI::AtlasSwitchComponent* component) { UpdateComponent(component, GetCurrentEventAtlas()); }

void EventUtil::UpdateLairAtlasCurrentEvent() {
    std::erase_if(_atlasSwitchList, [](const auto& ref) { return ref.Get() == nullptr; });
    // Looked up once, so that all the sprites of this pass get the same atlas even if an event
    // ends meanwhile.
    const auto atlas = GetCurrentEventAtlas();
    for (const auto& ref : _atlasSwitchList) UpdateComponent(ref.Get(), atlas);
}

std::size_t EventUtil::RegisteredCount() {
    return static_cast<std::size_t>(std::count_if(_atlasSwitchList.begin(), _atlasSwitchList.end(), [](const auto& ref) { return ref.Get() != nullptr; }));
}

void EventUtil::UpdateComponent(UI::AtlasSwitchComponent* component, const std::optional<EventAtlas>& atlas) {
    // Without an atlas the component is left as it is; nothing is switched back here.
    if (component == nullptr || !atlas) return;
    const Platform::UI::Sprite* sprite = component->Sprite.Get();
    // The size comes from the atlas entry with the sprite's present name; without one the atlas is
    // switched and no size is passed.
    const EventAtlasSprite* same = sprite != nullptr ? atlas->Find(sprite->SpriteName) : nullptr;
    component->SwitchTo(atlas->Name, same != nullptr ? std::optional<Platform::Vector2Int>(Platform::Vector2Int(same->Width, same->Height))
                                                     : std::nullopt);
}

}  // namespace Corvane::Events
