/*
 * Pairs a player id with a list of whole numbers, the same shape as SetPlayerProgressionTO; only
 * the type tells the two apart.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Hacks {

// Sets a player-against-player formation.
struct CustomFormationTO {
    Wire::Text PlayerId;
    // Plain 32-bit numbers, not records.
    Wire::List<std::int32_t> Archetypes;

    static constexpr auto WireKeys = Wire::Keys<CustomFormationTO>(
        Wire::Key<0>(&CustomFormationTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CustomFormationTO::Archetypes, "Archetypes"));
};

using CustomFormationTOFormatter = Wire::Formatter<CustomFormationTO>;

}  // namespace TO::Hacks
