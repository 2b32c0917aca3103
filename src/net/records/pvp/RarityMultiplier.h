#pragma once

#include "net/records/base/Record.h"
#include "net/records/pvp/Rarity.h"

namespace POCO::Multiplayer {

// A multiplier by chest rarity; not read by the client. Configuration only.
struct RarityMultiplier {
    POCO::Multiplayer::Rarity Rarity{};
    float Multiplier = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<RarityMultiplier>(
        Wire::Key<0>(&RarityMultiplier::Rarity, "Rarity"),
        Wire::Key<1>(&RarityMultiplier::Multiplier, "Multiplier"));
};

}  // namespace POCO::Multiplayer
