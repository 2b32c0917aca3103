/*
 * Loads the elemental week calendar from JSON into plain structs. The from_json overloads read
 * each field from the key of the same name, and the reference date is converted once while
 * loading, so a date that cannot exist stops the load instead of surfacing later.
 * ElementalWeekUtil reads the finished asset to pick a week's element and its title colours.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "net/records/base/SerializedDateTime.h"
#include "net/records/inventory/EquipmentElement.h"
#include "platform/assets/AssetJson.h"
#include "platform/assets/MathJson.h"
#include "platform/math/Color.h"

namespace Corvane::Events {

// The title colours of one element.
struct ElementalWeekTitleColors {
    POCO::EquipmentElement Element = POCO::EquipmentElement::Regular;
    Platform::Color TitleTopColor;
    Platform::Color TitleBottomColor;
    Platform::Color TitleShadowColor;
    Platform::Color TitleBorderColor;
};

// The elements of consecutive weeks from a reference date on, and their title colours.
class ElementalWeekAsset {
public:
    POCO::SerializedDateTime ReferenceDate;
    // One entry per week, in order; an element may appear more than once.
    std::vector<POCO::EquipmentElement> ElementSequence;
    std::vector<ElementalWeekTitleColors> TitleColors;
};

inline void from_json(const nlohmann::json& j, ElementalWeekTitleColors& c) {
    Platform::Json::RequireObject(j, "ElementalWeekTitleColors");
    Platform::Json::Read(j, "Element", c.Element);
    Platform::Json::Read(j, "TitleTopColor", c.TitleTopColor);
    Platform::Json::Read(j, "TitleBottomColor", c.TitleBottomColor);
    Platform::Json::Read(j, "TitleShadowColor", c.TitleShadowColor);
    Platform::Json::Read(j, "TitleBorderColor", c.TitleBorderColor);
}

inline void from_json(const nlohmann::json& j, ElementalWeekAsset& a) {
    Platform::Json::RequireObject(j, "ElementalWeekAsset");
    // A missing key, or one that holds no object, leaves the default date and raises nothing here;
    // WeekZero in ElementalWeekUtil.cpp handles a date that cannot be converted.
    if (auto it = j.find("ReferenceDate"); it != j.end() && it->is_object()) {
        POCO::SerializedDateTime& date = a.ReferenceDate;
        Platform::Json::Read(*it, "Day", date.Day);
        Platform::Json::Read(*it, "Month", date.Month);
        Platform::Json::Read(*it, "Year", date.Year);
        Platform::Json::Read(*it, "Kind", date.Kind);
        Platform::Json::Read(*it, "Hour", date.Hour);
        Platform::Json::Read(*it, "Minutes", date.Minutes);
        Platform::Json::Read(*it, "Seconds", date.Seconds);
        // A reference date that forms none is the asset's error, not a calendar without weeks.
        try {
            (void)date.ToDateTime();
        } catch (const std::out_of_range& error) {
            // Rethrown as a nlohmann exception, so a handler for nlohmann::json::exception catches
            // a bad date as well; a std::out_of_range would pass it by.
            throw nlohmann::json::other_error::create(501, std::string("ElementalWeekAsset's ReferenceDate: ") + error.what(), &*it);
        }
    }
    Platform::Json::Read(j, "ElementSequence", a.ElementSequence);
    Platform::Json::Read(j, "TitleColors", a.TitleColors);
}

}  // namespace Corvane::Events
