#pragma once

#include <cstdint>

namespace POCO::Multiplayer {

// How the chest screens show a timed chest. COLLECTED never comes from the record: the client
// sets it once a collect has succeeded.
enum class ChestState : std::int32_t {
    LOCKED = 1,
    UNLOCKING = 2,
    UNLOCKED = 3,
    COLLECTED = 4,
};

}  // namespace POCO::Multiplayer
