#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "core/util/SerializedDateTime.h"
#include "platform/time/DateTime.h"
#include "ui/news/NewsInfoTriggerType.h"

namespace Corvane::UI::News {

// One entry of the news board: a configured report (shared with the configuration, not copied) or an
// entry the board makes for an event. A date whose year is 0 is no date: a report without a start
// sorts first, and a missing start or end bounds nothing on that side.
struct NewsInfo {
    std::string Id;
    NewsInfoTriggerType Type = NewsInfoTriggerType::DateRanged;
    Util::SerializedDateTime StartDate{0, 0, 0, 1, 1, 0};
    Util::SerializedDateTime EndDate{0, 0, 0, 1, 1, 0};
    std::int32_t OfferId = 0;
    // The row template of the bundle "news/items" that shows it.
    std::string AssetName;
    // Set by the board: the offer record of an offer report, the timed event, the week's element.
    std::any Data;

    // The date, none for year 0 or a date that does not exist.
    static std::optional<Platform::DateTime> DateOf(const Util::SerializedDateTime& date) {
        if (date.Year == 0) return std::nullopt;
        return date.TryToDateTime();
    }
    std::optional<Platform::DateTime> Start() const { return DateOf(StartDate); }
    std::optional<Platform::DateTime> End() const { return DateOf(EndDate); }
};

}  // namespace Corvane::UI::News
