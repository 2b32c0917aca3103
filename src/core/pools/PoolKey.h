#pragma once

#include <string>

namespace Corvane::Gameplay::Pool {

// What the pool handler keys its pools by: the identity two keys share when they map to one pool
// (for unit types, everything but the race), and the full name for messages. A key type provides it
// through a function `PoolKey PoolKeyOf(const Key&)` declared beside the type.
struct PoolKey {
    std::string Identity;
    std::string Name;
};

}  // namespace Corvane::Gameplay::Pool
