/*
 * Fills a list of upgrade box records from a JSON object, copying the named keys of each entry
 * into a fresh record and appending it in stored order.
 */
#pragma once

#include <string>
#include <vector>

#include "net/records/pvp/UpgradeBoxConfig.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The upgrade boxes of minions.
class MultiplayerUpgradeBoxAsset {
public:
    // The kinds of upgrade box; the reward grid reads their inventory icons.
    std::vector<POCO::Multiplayer::UpgradeBoxConfig> upgradeBoxesConfig{};
};

inline void from_json(const nlohmann::json& j, MultiplayerUpgradeBoxAsset& a) {
    Platform::Json::RequireObject(j, "MultiplayerUpgradeBoxAsset");
    const auto boxes = j.find("upgradeBoxesConfig");
    // A missing or null list leaves the asset as it was, while a value of another type makes
    // get_ref throw.
    if (boxes == j.end() || boxes->is_null()) return;
    for (const nlohmann::json& entry : boxes->get_ref<const nlohmann::json::array_t&>()) {
        Platform::Json::RequireObject(entry, "UpgradeBoxConfig");
        POCO::Multiplayer::UpgradeBoxConfig box;
        Platform::Json::Read(entry, "UpgradeBoxConfigId", box.UpgradeBoxConfigId);
        Platform::Json::Read(entry, "Archetype", box.Archetype);
        Platform::Json::Read(entry, "MinionStat", box.MinionStat);
        Platform::Json::Read(entry, "UpgradeValue", box.UpgradeValue);
        Platform::Json::Read(entry, "DropChance", box.DropChance);
        // Both paths go through a plain string made anew for each entry, so text from one box
        // cannot carry over to the next, and are then assigned to the record's own field.
        std::string icon;
        Platform::Json::Read(entry, "InventoryIconPath", icon);
        box.InventoryIconPath = icon;
        std::string description;
        Platform::Json::Read(entry, "ShowDescriptionIconPath", description);
        box.ShowDescriptionIconPath = description;
        a.upgradeBoxesConfig.push_back(std::move(box));
    }
}

}  // namespace Corvane::Multiplayer
