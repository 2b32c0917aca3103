#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/util/SerializedDateTime.h"
#include "net/records/base/SerializedDateTime.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Events {

// One dated picture of the event popups; Texture names the picture, empty when none matched.
struct EventPopupInfo {
    std::string Id;
    Util::SerializedDateTime StartDate;
    Util::SerializedDateTime EndDate;
    std::string Texture;
};

// The dated pictures of the event popups: the available pictures (by asset name), the entries set
// by hand, and the list built from the timed event templates, the hand-set entries and the dynamic
// shop's events. Only the building operations change EventPopups.
class EventPopupsAsset {
public:
    std::vector<std::string> PopupTextures;
    std::optional<std::vector<EventPopupInfo>> ManuallySetEventPopups;
    std::vector<EventPopupInfo> EventPopups;

    // A new list of the timed event templates' entries and the hand-set ones, sorted by id.
    void GetAllEvents();
    // Appends an entry per template of the holder's event collection, in order.
    void GetTimedEventList();
    // Appends a copy of each hand-set entry, in order.
    void GetManuallySetEventList();
    // Appends an entry per event of the dynamic shop settings, loading them when needed.
    void GetShopEventList();
    // A server-record date as the asset's date: the day, month, year and kind kept, the time of day 0.
    static Util::SerializedDateTime GetPocoToUtilSerializedDateTime(const POCO::SerializedDateTime& dateTime);

private:
    // The first picture of that asset name; empty when there is none.
    std::string PictureNamed(const std::string& name) const;
};

inline void from_json(const nlohmann::json& j, EventPopupInfo& e) {
    Platform::Json::RequireObject(j, "EventPopupInfo");
    Platform::Json::Read(j, "Id", e.Id);
    Platform::Json::Read(j, "StartDate", e.StartDate);
    Platform::Json::Read(j, "EndDate", e.EndDate);
    Platform::Json::Read(j, "Texture", e.Texture);
}

inline void from_json(const nlohmann::json& j, EventPopupsAsset& a) {
    Platform::Json::RequireObject(j, "EventPopupsAsset");
    Platform::Json::Read(j, "PopupTextures", a.PopupTextures);
    if (auto it = j.find("ManuallySetEventPopups"); it != j.end() && !it->is_null()) {
        a.ManuallySetEventPopups = it->get<std::vector<EventPopupInfo>>();
    }
    Platform::Json::Read(j, "EventPopups", a.EventPopups);
}

}  // namespace Corvane::Events
