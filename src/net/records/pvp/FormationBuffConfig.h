/*
 * Gives the base amounts for one rarity as a list of stat and value rows.
 */
#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/BuffAttribute.h"
#include "net/records/pvp/Rarity.h"

namespace POCO::Multiplayer {

// Formation buff base amounts by rarity. Configuration only.
struct FormationBuffConfig {
    POCO::Multiplayer::Rarity Rarity{};
    // The list starts out absent and its rows are pointers, so test both, as
    // ChestUtil::TotalQuantity does with its rows.
    Wire::List<std::shared_ptr<POCO::Multiplayer::BuffAttribute>> Values;

    static constexpr auto WireKeys = Wire::Keys<FormationBuffConfig>(
        Wire::Key<0>(&FormationBuffConfig::Rarity, "Rarity"),
        Wire::Key<1>(&FormationBuffConfig::Values, "Values"));
};

}  // namespace POCO::Multiplayer
