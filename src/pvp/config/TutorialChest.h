#pragma once

#include <vector>

#include "net/records/pvp/Tutorial.h"
#include "platform/assets/AssetJson.h"
#include "pvp/config/TutorialFormation.h"
#include "pvp/config/TutorialMinion.h"

namespace Corvane::Multiplayer {

// The chest a tutorial was authored to give. The chests the game gives come from the server; this is
// the authored copy, which no rule of the client reads.
struct TutorialChest {
    POCO::Multiplayer::Tutorial Tutorial = POCO::Multiplayer::Tutorial::None;
    int Coins = 0;
    std::vector<TutorialMinion> Minions;
    std::vector<TutorialFormation> Formations;
};

inline void from_json(const nlohmann::json& j, TutorialChest& c) {
    Platform::Json::RequireObject(j, "TutorialChest");
    Platform::Json::Read(j, "Tutorial", c.Tutorial);
    Platform::Json::Read(j, "Coins", c.Coins);
    Platform::Json::Read(j, "Minions", c.Minions);
    Platform::Json::Read(j, "Formations", c.Formations);
}

}  // namespace Corvane::Multiplayer
