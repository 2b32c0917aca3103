#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/MinionChestData.h"

namespace POCO::Multiplayer {

// The mode minions a single-player level can drop. Configuration only.
struct SinglePlayerChest {
    std::int32_t LevelId = 0;
    Wire::List<std::shared_ptr<POCO::Multiplayer::MinionChestData>> Minions;

    static constexpr auto WireKeys = Wire::Keys<SinglePlayerChest>(
        Wire::Key<0>(&SinglePlayerChest::LevelId, "LevelId"),
        Wire::Key<1>(&SinglePlayerChest::Minions, "Minions"));
};

}  // namespace POCO::Multiplayer
