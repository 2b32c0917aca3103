#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace POCO::Multiplayer {

// One edit of the mode's inventory that the team screens queue and send in a batch.
struct CachedAction {
    // The kind of edit.
    enum class Type : std::int32_t {
        EQUIP_MINION = 0,
        EQUIP_FORMATION = 1,
        UNEQUIP_MINION = 2,
        UNEQUIP_FORMATION = 3,
        SELL_MINION = 4,
        SELL_FORMATION = 5,
        UPGRADE_MINION = 6,
        BUY_MULTIPLAYER_COINS = 7,
        SAVE_CURRENT_SLOT = 8,
        USE_UPGRADEBOX_ON_MINION = 9,
        SELL_UPGRADEBOX = 10,
    };
    // The kinds of argument an edit names.
    enum class Arg : std::int32_t {
        MINION_ID = 0,
        FORMATION_ID = 1,
        CELL_INDEX = 2,
        SLOT_ID = 3,
        MINION_SOURCE_ID = 4,
        COINS = 5,
        UPGRADEBOX_ID = 6,
    };

    Type ActionType{};
    Wire::Dictionary<Arg, std::int32_t> Args;

    static constexpr auto WireKeys = Wire::Keys<CachedAction>(
        Wire::Key<0>(&CachedAction::ActionType, "ActionType"),
        Wire::Key<1>(&CachedAction::Args, "Args"));
};

using CachedActionFormatter = Wire::Formatter<CachedAction>;
using CachedActionTypeFormatter = Wire::Formatter<CachedAction::Type>;
using CachedActionArgFormatter = Wire::Formatter<CachedAction::Arg>;

}  // namespace POCO::Multiplayer
