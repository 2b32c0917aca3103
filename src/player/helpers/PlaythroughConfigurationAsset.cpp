/*
 * Fills a PlaythroughConfigurationAsset from JSON, working from the outside in. from_json hands
 * the configurations to ReadConfig, which passes window dates to ReadDate and the monthly rule to
 * ReadMonthly, and hands the display entries to ReadPlaythrough. An optional sub-object that is
 * absent or null ends as a null pointer, while one that is present must pass RequireObject. The
 * helpers keep no state between calls. nlohmann finds from_json by argument-dependent lookup, so
 * it has to stay in the asset's namespace and outside the anonymous one.
 */
#include "player/helpers/PlaythroughConfigurationAsset.h"

#include <stdexcept>
#include <string>

namespace Corvane::Players {
namespace {

using POCO::Playthrough::MonthlyConfig;
using POCO::Playthrough::MonthlyDurationConfig;
using POCO::Playthrough::MonthlyStartDateConfig;
using POCO::Playthrough::PlaythroughConfig;

// Lenient on purpose of use: a missing key, a null or a value that is not a string leaves `out` as
// it was, so the field keeps its default and the load goes on.
void ReadText(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

// A window's date must form a date when it is given: the windows are compared at every frame of the
// map, where a date that throws would take the map down instead of the asset's load.
std::shared_ptr<POCO::SerializedDateTime> ReadDate(const nlohmann::json& j, const char* key) {
    // An absent key and an explicit null both mean that no date is given and yield a null pointer.
    // An empty object does not: it goes on to the check below.
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    Platform::Json::RequireObject(*it, key);
    auto date = std::make_shared<POCO::SerializedDateTime>();
    Platform::Json::Read(*it, "Day", date->Day);
    Platform::Json::Read(*it, "Month", date->Month);
    Platform::Json::Read(*it, "Year", date->Year);
    Platform::Json::Read(*it, "Kind", date->Kind);
    Platform::Json::Read(*it, "Hour", date->Hour);
    Platform::Json::Read(*it, "Minutes", date->Minutes);
    Platform::Json::Read(*it, "Seconds", date->Seconds);
    // The converted value is dropped; the call is made to see whether it throws. An out_of_range
    // becomes a JSON error that names the key, so a caller catching nlohmann's exceptions handles
    // a bad date like other malformed input.
    try {
        (void)date->ToDateTime();
    } catch (const std::out_of_range&) {
        throw nlohmann::json::other_error::create(501, std::string("PlaythroughConfig's ") + key + " forms no date", &*it);
    }
    return date;
}

std::shared_ptr<MonthlyConfig> ReadMonthly(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "MonthlyConfig");
    auto monthly = std::make_shared<MonthlyConfig>();
    // Start and Duration are read independently, so the result can hold one without the other, and
    // users of the record must expect a null in either.
    if (auto it = j.find("Start"); it != j.end() && !it->is_null()) {
        Platform::Json::RequireObject(*it, "MonthlyStartDateConfig");
        auto start = std::make_shared<MonthlyStartDateConfig>();
        Platform::Json::Read(*it, "Week", start->Week);
        Platform::Json::Read(*it, "DayOfWeek", start->DayOfWeek);
        Platform::Json::Read(*it, "Hour", start->Hour);
        Platform::Json::Read(*it, "Minutes", start->Minutes);
        Platform::Json::Read(*it, "Seconds", start->Seconds);
        monthly->Start = std::move(start);
    }
    if (auto it = j.find("Duration"); it != j.end() && !it->is_null()) {
        Platform::Json::RequireObject(*it, "MonthlyDurationConfig");
        auto duration = std::make_shared<MonthlyDurationConfig>();
        Platform::Json::Read(*it, "Days", duration->Days);
        Platform::Json::Read(*it, "Hours", duration->Hours);
        Platform::Json::Read(*it, "Minutes", duration->Minutes);
        Platform::Json::Read(*it, "Seconds", duration->Seconds);
        monthly->Duration = std::move(duration);
    }
    return monthly;
}

std::shared_ptr<PlaythroughConfig> ReadConfig(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "PlaythroughConfig");
    auto config = std::make_shared<PlaythroughConfig>();
    Platform::Json::Read(j, "Index", config->Index);
    Platform::Json::Read(j, "MapIndex", config->MapIndex);
    Platform::Json::Read(j, "IsLimited", config->IsLimited);
    // Either end of the window can stay null on its own, whatever IsLimited says; the two are not
    // compared here.
    config->Start = ReadDate(j, "Start");
    config->End = ReadDate(j, "End");
    Platform::Json::Read(j, "IsMonthly", config->IsMonthly);
    // Read by its presence, not by IsMonthly: a configuration flagged monthly can still have a
    // null MonthlyConfig.
    if (auto it = j.find("MonthlyConfig"); it != j.end() && !it->is_null()) config->MonthlyConfig = ReadMonthly(*it);
    return config;
}

Playthrough ReadPlaythrough(const nlohmann::json& j) {
    Platform::Json::RequireObject(j, "Playthrough");
    Playthrough playthrough;
    Platform::Json::Read(j, "Index", playthrough.Index);
    ReadText(j, "NameKey", playthrough.NameKey);
    ReadText(j, "IconName", playthrough.IconName);
    Platform::Json::Read(j, "MapBackgroundTexture", playthrough.MapBackgroundTexture);
    Platform::Json::Read(j, "ContinentTextures", playthrough.ContinentTextures);
    Platform::Json::Read(j, "Map", playthrough.Map);
    Platform::Json::Read(j, "InfoPanel", playthrough.InfoPanel);
    return playthrough;
}

}  // namespace

void from_json(const nlohmann::json& j, PlaythroughConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "PlaythroughConfigurationAsset");
    // A new record replaces the old one before anything is read, so loading into a used asset
    // keeps no earlier configurations, and the pointer is set even when the JSON has no
    // PlaythroughInfo.
    a.PlaythroughInfo = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
    if (auto info = j.find("PlaythroughInfo"); info != j.end() && !info->is_null()) {
        Platform::Json::RequireObject(*info, "PlaythroughInfo");
        if (auto configs = info->find("PlaythroughConfigs"); configs != info->end() && configs->is_array()) {
            std::vector<std::shared_ptr<PlaythroughConfig>> list;
            // The list is filled apart and moved in when complete. An entry that throws, for
            // instance over its date, ends the whole load; it is not skipped.
            for (const auto& config : *configs) list.push_back(ReadConfig(config));
            a.PlaythroughInfo->PlaythroughConfigs = std::move(list);
        }
    }
    // The entries are appended below, so without this a second load into the same asset would
    // double them.
    a.Playthroughs.clear();
    if (auto entries = j.find("Playthroughs"); entries != j.end() && entries->is_array()) {
        for (const auto& entry : *entries) a.Playthroughs.push_back(ReadPlaythrough(entry));
    }
}

}  // namespace Corvane::Players
