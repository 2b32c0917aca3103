#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Formatter.h"
#include "net/records/base/Record.h"
#include "net/records/rewards/RewardInfo.h"

namespace DevServer {

// The body of "api/dev/store_level_result": the rewards a player's won level is kept with, as the
// server's own data. A tool for tests only (the route answers with --developer alone): the won
// level sent again is answered with them, which is how a test meets a level result the client
// itself cannot make the server pay.
struct PlantedLevelResult {
    Wire::Text PlayerId;
    std::int32_t LevelId = 0;
    std::shared_ptr<POCO::RewardInfo> Rewards;

    static constexpr auto WireKeys = Wire::Keys<PlantedLevelResult>(
        Wire::Key<0>(&PlantedLevelResult::PlayerId, "PlayerId"),
        Wire::Key<1>(&PlantedLevelResult::LevelId, "LevelId"),
        Wire::Key<2>(&PlantedLevelResult::Rewards, "Rewards"));
    // No table of the game's records holds this one: it names its formatter itself.
    using WireFormatter = Wire::Formatter<PlantedLevelResult>;
};

}  // namespace DevServer
