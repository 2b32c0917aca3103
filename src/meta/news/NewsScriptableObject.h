#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetJson.h"
#include "ui/news/NewsInfo.h"

namespace Corvane::News {

using UI::News::NewsInfo;
using UI::News::NewsInfoTriggerType;

// The news board's configured reports, in authoring order ("NewsConfig"). The board lists these
// records themselves and writes their Data each time it builds the reports page.
class NewsScriptableObject {
public:
    std::vector<std::shared_ptr<NewsInfo>> Reports;
};

// A report's date: year 0 stands for no date and is kept as it is; any other date must exist.
inline void ReadNewsDate(const nlohmann::json& j, const char* key, Util::SerializedDateTime& date) {
    if (!j.contains(key)) return;
    const nlohmann::json& value = j.at(key);
    Platform::Json::RequireObject(value, key);
    Util::SerializedDateTime read{0, 0, 0, 1, 1, 0};
    Platform::Json::Read(value, "Second", read.Second);
    Platform::Json::Read(value, "Minute", read.Minute);
    Platform::Json::Read(value, "Hour", read.Hour);
    Platform::Json::Read(value, "Day", read.Day);
    Platform::Json::Read(value, "Month", read.Month);
    Platform::Json::Read(value, "Year", read.Year);
    int kind = 0;
    Platform::Json::Read(value, "Kind", kind);
    if (kind < 0 || kind > 2) throw std::out_of_range(std::string("NewsInfo ") + key + ": Kind " + std::to_string(kind) + " is unknown");
    read.Kind = static_cast<Platform::DateTimeKind>(kind);
    if (read.Year != 0 && !read.IsValid()) {
        throw std::out_of_range(std::string("NewsInfo ") + key + " " + read.ToString() + " is not a valid date and time");
    }
    date = read;
}

inline void from_json(const nlohmann::json& j, NewsInfo& info) {
    Platform::Json::RequireObject(j, "NewsInfo");
    Platform::Json::Read(j, "Id", info.Id);
    int type = static_cast<int>(info.Type);
    Platform::Json::Read(j, "Type", type);
    // A type outside the four is kept: such a report is never shown.
    info.Type = static_cast<NewsInfoTriggerType>(type);
    ReadNewsDate(j, "StartDate", info.StartDate);
    ReadNewsDate(j, "EndDate", info.EndDate);
    Platform::Json::Read(j, "OfferId", info.OfferId);
    Platform::Json::Read(j, "AssetName", info.AssetName);
}

inline void from_json(const nlohmann::json& j, NewsScriptableObject& asset) {
    Platform::Json::RequireObject(j, "NewsScriptableObject");
    asset.Reports.clear();
    if (!j.contains("Reports")) return;
    const nlohmann::json& reports = j.at("Reports");
    if (!reports.is_array()) throw nlohmann::json::type_error::create(302, "NewsScriptableObject: Reports must be a list", &reports);
    for (const nlohmann::json& report : reports) {
        auto info = std::make_shared<NewsInfo>();
        from_json(report, *info);
        asset.Reports.push_back(std::move(info));
    }
}

}  // namespace Corvane::News
