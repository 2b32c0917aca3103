/*
 * Holds one authored formation by value, with its buffs and cells as plain vectors, and fills it
 * from a JSON object key by key.
 */
#pragma once

#include <vector>

#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/Rarity.h"
#include "platform/assets/AssetJson.h"
#include "pvp/config/BuffConfigJson.h"

namespace Corvane::Multiplayer {

// A formation a tutorial's chest was authored to hold.
struct TutorialFormation {
    int League = 0;
    // The member hides the type's name inside the struct, hence the qualified type.
    POCO::Multiplayer::Rarity Rarity = POCO::Multiplayer::Rarity::Common;
    std::vector<POCO::Multiplayer::FormationBuff> Buffs;
    std::vector<POCO::Multiplayer::FormationCell> Cells;
};

inline void from_json(const nlohmann::json& j, TutorialFormation& f) {
    // Checked first, since the reads below look up keys in an object.
    Platform::Json::RequireObject(j, "TutorialFormation");
    Platform::Json::Read(j, "League", f.League);
    Platform::Json::Read(j, "Rarity", f.Rarity);
    Platform::Json::Read(j, "Buffs", f.Buffs);
    Platform::Json::Read(j, "Cells", f.Cells);
}

}  // namespace Corvane::Multiplayer
