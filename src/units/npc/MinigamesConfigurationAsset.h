/*
 * Holds the settings of the minigames and fills them from JSON. The asset's from_json reads the
 * ticket list, then the data of three encounters and three panels, each under a key spelled like
 * its field. Both from_json functions stand in the namespace of their types, where nlohmann finds
 * them by argument-dependent lookup. TicketsOfLevel searches the list in the order it was read.
 */
#pragma once

#include <vector>

#include "platform/assets/AssetJson.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsData.h"
#include "units/npc/encounters/genius/GeniusData.h"
#include "units/npc/encounters/hammertime/HammerTimeData.h"
#include "units/npc/AdditionalPanel.h"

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
    Gameplay::Unit::Encounters::ExplosionBarrelsData ExplosionBarrelsData;
    Gameplay::Unit::Encounters::HammerTimeData HammerTimeData;
    Gameplay::Unit::Encounters::GeniusData GeniusData;
    Gameplay::AdditionalPanel TimerPanel;
    Gameplay::AdditionalPanel CounterPanel;
    Gameplay::AdditionalPanel VisualPanel;

    // The tickets of the first entry for the level; -1 when none names it.
    int TicketsOfLevel(int levelId) const {
        // The first match wins: with {3, 10} before {3, 25}, level 3 costs 10.
        for (const LevelTicket& entry : Levels) {
            if (entry.LevelId == levelId) return entry.Tickets;
        }
        // -1 tells an unlisted level from one listed with 0 tickets, so test for it before using
        // the result as a price.
        return -1;
    }
};

inline void from_json(const nlohmann::json& j, MinigamesConfigurationAsset& a) {
    Platform::Json::RequireObject(j, "MinigamesConfigurationAsset");
    Platform::Json::Read(j, "Levels", a.Levels);
    Platform::Json::Read(j, "ExplosionBarrelsData", a.ExplosionBarrelsData);
    Platform::Json::Read(j, "HammerTimeData", a.HammerTimeData);
    Platform::Json::Read(j, "GeniusData", a.GeniusData);
    Platform::Json::Read(j, "TimerPanel", a.TimerPanel);
    Platform::Json::Read(j, "CounterPanel", a.CounterPanel);
    Platform::Json::Read(j, "VisualPanel", a.VisualPanel);
}

}  // namespace Corvane::Units
