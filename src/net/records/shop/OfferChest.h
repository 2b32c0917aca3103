#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/ChestLootByRarity.h"

namespace POCO::Multiplayer {

// A player-against-player chest that an offer grants.
struct OfferChest {
    std::shared_ptr<ChestLootByRarity> ChestConfig;

    static constexpr auto WireKeys = Wire::Keys<OfferChest>(Wire::Key<0>(&OfferChest::ChestConfig, "ChestConfig"));
};

using OfferChestFormatter = Wire::Formatter<OfferChest>;

}  // namespace POCO::Multiplayer
