/*
 * Sends a player id at key 0 and the progression as a list of numbers at key 1.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Hacks {

// Replaces a player's level progression.
struct SetPlayerProgressionTO {
    Wire::Text PlayerId;
    // A Wire::List can also hold no list, which is not the same as an empty one.
    Wire::List<std::int32_t> Progression;

    static constexpr auto WireKeys = Wire::Keys<SetPlayerProgressionTO>(
        Wire::Key<0>(&SetPlayerProgressionTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SetPlayerProgressionTO::Progression, "Progression"));
};

using SetPlayerProgressionTOFormatter = Wire::Formatter<SetPlayerProgressionTO>;

}  // namespace TO::Hacks
