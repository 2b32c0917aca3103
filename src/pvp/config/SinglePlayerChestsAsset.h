/*
 * Loads per-level lists of minion drops from JSON and looks them up by level id. from_json builds
 * each chest with its minions and appends it, and ChestsOfLevel scans that list on every call. The
 * lookup returns pointers into the asset's own vector, so they hold only while that vector is
 * neither changed nor destroyed.
 */
#pragma once

#include <memory>
#include <vector>

#include "net/records/pvp/SinglePlayerChest.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Multiplayer {

// The mode minions that single-player levels can drop, one entry per level. The level panel lists
// them; the server decides what a won level actually drops.
class SinglePlayerChestsAsset {
public:
    std::vector<POCO::Multiplayer::SinglePlayerChest> Chests{};

    // The entries of a level, in stored order.
    std::vector<const POCO::Multiplayer::SinglePlayerChest*> ChestsOfLevel(int levelId) const {
        std::vector<const POCO::Multiplayer::SinglePlayerChest*> found;
        for (const auto& chest : Chests) {
            // The scan does not stop at the first match: with LevelId values 3, 5, 3, asking for 3
            // gives the first and third entries, and asking for 4 gives an empty list.
            if (chest.LevelId == levelId) found.push_back(&chest);
        }
        return found;
    }
};

inline void from_json(const nlohmann::json& j, SinglePlayerChestsAsset& a) {
    Platform::Json::RequireObject(j, "SinglePlayerChestsAsset");
    const auto chests = j.find("Chests");
    if (chests == j.end() || chests->is_null()) return;
    for (const nlohmann::json& entry : chests->get_ref<const nlohmann::json::array_t&>()) {
        Platform::Json::RequireObject(entry, "SinglePlayerChest");
        POCO::Multiplayer::SinglePlayerChest chest;
        Platform::Json::Read(entry, "LevelId", chest.LevelId);
        const auto minions = entry.find("Minions");
        if (minions != entry.end() && !minions->is_null()) {
            // Creating the list before the loop keeps an empty JSON list as a present, empty one;
            // a missing or null key leaves the record's default.
            chest.Minions.emplace();
            for (const nlohmann::json& m : minions->get_ref<const nlohmann::json::array_t&>()) {
                Platform::Json::RequireObject(m, "MinionChestData");
                auto minion = std::make_shared<POCO::Multiplayer::MinionChestData>();
                Platform::Json::Read(m, "ArchetypeId", minion->ArchetypeId);
                Platform::Json::Read(m, "ModelId", minion->ModelId);
                std::string icon;
                Platform::Json::Read(m, "IconPath", icon);
                minion->IconPath = icon;
                Platform::Json::Read(m, "DropChance", minion->DropChance);
                chest.Minions->push_back(std::move(minion));
            }
        }
        a.Chests.push_back(std::move(chest));
    }
}

}  // namespace Corvane::Multiplayer
