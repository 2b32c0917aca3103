#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"

namespace Corvane::Units {

// The ticket price of one event-track level.
struct LevelTicket {
    int LevelId{};
    int Tickets{};
};

inline void from_json(const nlohmann::json& j, LevelTicket& a) {
    Platform::Json::RequireObject(j, "LevelTicket");
    Platform::Json::Read(j, "LevelId", a.LevelId);
    Platform::Json::Read(j, "Tickets", a.Tickets);
}

// Settings of the minigames.
class MinigamesConfigurationAsset {
public:
    std::vector<LevelTicket> Levels;

    // The tickets of the first entry for the level; -1 when none names it.
    int TicketsOfLevel(int levelId) const {
        for (const LevelTicket& entry : Levels) {
            if (entry.LevelId == levelId) return entry.Tickets;
        }
        return -1;
    }
};

inline void from_json(const nlohmann::json& j, MinigamesConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "MinigamesConfigurationAsset");
    Platform::Json::Read(j, "Levels", a.Levels);
}

}  // namespace Corvane::Units
