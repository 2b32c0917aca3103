/*
 * Reads the table that binds levels to their special events and looks events up by level id.
 * Reading picks the configuration type from the "Kind" text and fills at most one of an entry's
 * two pointers; SoccerUtil later branches on which one is set. Lookups return pointers into the
 * list, so reading the asset again invalidates them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/events/SpecialEvent.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::SpecialEvents {

// The special events of the levels; a level's event is the first entry with its id. An entry's
// "Config" names its "Kind" ("Soccer" or "Description") beside that kind's fields.
class SpecialEventsAsset {
public:
    std::vector<SpecialEvent> SpecialEvents;

    const SpecialEvent* EventOfLevel(int levelId) const {
        for (const SpecialEvent& event : SpecialEvents) {
            if (event.LevelId == levelId) return &event;
        }
        return nullptr;
    }
};

inline void from_json(const nlohmann::json& j, SpecialEventsAsset& a) {
    Platform::Json::RequireObject(j, "SpecialEventsAsset");
    // Reading into a used asset replaces its events instead of adding to them; a missing list
    // leaves it empty.
    a.SpecialEvents.clear();
    auto list = j.find("SpecialEvents");
    if (list == j.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        Platform::Json::RequireObject(entry, "SpecialEvent");
        // The entry is added before its configuration is read, so one without a usable "Config"
        // stays in the list with both pointers null. It still answers for its level and hides
        // later entries with the same id.
        SpecialEvent& event = a.SpecialEvents.emplace_back();
        Platform::Json::Read(entry, "LevelId", event.LevelId);
        auto config = entry.find("Config");
        if (config == entry.end() || !config->is_object()) continue;
        std::string kind;
        Platform::Json::Read(*config, "Kind", kind);
        if (kind == "Soccer") {
            auto soccer = std::make_shared<Level::SoccerAsset>();
            Platform::Json::Read(*config, "GoalCooldownInSeconds", soccer->GoalCooldownInSeconds);
            // Objectives are optional: without them the event is still a soccer event, only with
            // no lines or bonus.
            if (auto objectives = config->find("SpecialObjectives"); objectives != config->end() && objectives->is_array()) {
                for (const auto& objective : *objectives) {
                    Platform::Json::RequireObject(objective, "SoccerSpecialObjective");
                    Level::SoccerSpecialObjective& read = soccer->SpecialObjectives.emplace_back();
                    Platform::Json::Read(objective, "Advantange", read.Advantange);
                    Platform::Json::Read(objective, "LootIncrease", read.LootIncrease);
                }
            }
            // The asset is filled while still mutable and shared as const from here on.
            event.Soccer = soccer;
        } else if (kind == "Description") {
            auto description = std::make_shared<SpecialEventDescriptionAsset>();
            Platform::Json::Read(*config, "HideCheckbox", description->HideCheckbox);
            Platform::Json::Read(*config, "Descriptions", description->Descriptions);
            // Any other kind passes both branches and leaves the entry with neither configuration.
            event.Description = description;
        }
    }
}

}  // namespace Corvane::SpecialEvents
