/*
 * Builds the list of dated popup pictures from three sources, each appending to the shared
 * EventPopups. GetAllEvents starts from an empty list, takes the timed and hand-set entries and
 * sorts them. GetShopEventList is a separate call: its entries land behind whatever is listed, and
 * the next GetAllEvents drops them. Pictures are found by name in PopupTextures, so that list must
 * be filled first.
 */
#include "meta/events/EventPopupsAsset.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/events/EventCollectionAsset.h"
#include "meta/shop/DynamicShopSettingsAsset.h"
#include "platform/text/Format.h"

namespace Corvane::Events {

namespace {

std::string TypeName(POCO::Misc::TimedEventType type) {
    using POCO::Misc::TimedEventType;
    switch (type) {
        case TimedEventType::None: return "None";
        case TimedEventType::DoubleLoot: return "DoubleLoot";
        case TimedEventType::SpecialShop: return "SpecialShop";
        case TimedEventType::SoftCurrency: return "SoftCurrency";
        case TimedEventType::Xp: return "Xp";
    }
    // A value outside the named ones becomes its number, so 42 gives "42"; the id stays usable and
    // the picture lookup simply finds nothing unless a picture has that name.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

std::string EventPopupsAsset::PictureNamed(const std::string& name) const {
    const auto found = std::find(PopupTextures.begin(), PopupTextures.end(), name);
    // The match is exact, including case.
    return found != PopupTextures.end() ? *found : std::string();
}

void EventPopupsAsset::GetAllEvents() {
    EventPopups.clear();
    GetTimedEventList();
    GetManuallySetEventList();
    // Ids compare as text, not as dates: an id starting with "10" comes before one starting with
    // "9". Entries with equal ids may end up in either order.
    std::sort(EventPopups.begin(), EventPopups.end(), [](const EventPopupInfo& a, const EventPopupInfo& b) { return a.Id < b.Id; });
}

void EventPopupsAsset::GetTimedEventList() {
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const auto collection = holder != nullptr ? holder->Get<EventCollectionAsset>() : nullptr;
    if (!collection) return;
    for (const TimedEvent& event : collection->List) {
        EventPopupInfo& entry = EventPopups.emplace_back();
        // The date's default text ("G") and the type's name, as the templates are listed by.
        entry.Id = Platform::Format::Date(event.StartDateTime, "G") + TypeName(event.EventType);
        entry.StartDate = Util::SerializedDateTime::FromDateTime(event.StartDateTime);
        entry.EndDate = Util::SerializedDateTime::FromDateTime(event.EndDateTime);
        entry.Texture = PictureNamed(TypeName(event.EventType));
    }
}

void EventPopupsAsset::GetManuallySetEventList() {
    if (!ManuallySetEventPopups || ManuallySetEventPopups->empty()) return;
    for (const EventPopupInfo& entry : *ManuallySetEventPopups) EventPopups.push_back(entry);
}

void EventPopupsAsset::GetShopEventList() {
    // Loads the settings only when the registry has none yet, then asks again; if that also yields
    // nothing, the list stays as it was.
    if (!Util::Alias::Get<Shop::DynamicShopSettingsAsset>()) Util::Alias::Cache<Shop::DynamicShopSettingsAsset>();
    const auto settings = Util::Alias::Get<Shop::DynamicShopSettingsAsset>();
    if (!settings) return;
    for (const auto& event : settings->Events) {
        // The reference holds only until the next append to EventPopups, so the entry is filled
        // completely within its own pass.
        EventPopupInfo& entry = EventPopups.emplace_back();
        entry.Id = event.StartDate.ToString() + event.ShopReferencesAssetName;
        entry.StartDate = event.StartDate;
        entry.EndDate = event.EndDate;
        entry.Texture = PictureNamed(event.ShopReferencesAssetName);
    }
}

Util::SerializedDateTime EventPopupsAsset::GetPocoToUtilSerializedDateTime(const POCO::SerializedDateTime& dateTime) {
    Util::SerializedDateTime date;
    date.Day = dateTime.Day;
    date.Month = dateTime.Month;
    date.Year = dateTime.Year;
    date.Kind = dateTime.Kind;
    date.Hour = 0;
    date.Minute = 0;
    date.Second = 0;
    return date;
}

}  // namespace Corvane::Events
