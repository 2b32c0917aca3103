#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/BuffAttribute.h"
#include "net/records/pvp/Rarity.h"

namespace POCO::Multiplayer {

// Minion buff sizes by rarity: each value a percentage. Configuration only.
struct MinionBuffConfig {
    POCO::Multiplayer::Rarity Rarity{};
    Wire::List<std::shared_ptr<POCO::Multiplayer::BuffAttribute>> Values;

    static constexpr auto WireKeys = Wire::Keys<MinionBuffConfig>(
        Wire::Key<0>(&MinionBuffConfig::Rarity, "Rarity"),
        Wire::Key<1>(&MinionBuffConfig::Values, "Values"));
};

}  // namespace POCO::Multiplayer
