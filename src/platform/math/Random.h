#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

namespace Platform {

// The general-purpose pseudo-random generator (xoshiro128**): for shuffles and other draws outside
// gameplay, which uses the game's own generator. The same seed gives the same sequence everywhere.
class Random {
public:
    // Seeded from the engine's tick count.
    Random();
    explicit Random(std::uint32_t seed);

    void SetSeed(std::uint32_t seed);

    // The engine's own generator, one for the program, seeded from the tick count when first asked for:
    // what the rules draw outside the game's seeded generator (a unit's animation speed). Not
    // reproducible unless a driver seeds it.
    static Random& Engine();

    // In [0, maxExclusive); 0 when maxExclusive is 0 or less.
    int Next(int maxExclusive);
    // In [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // In [0, 1).
    double NextDouble();
    // A point inside the unit circle (its length below 1), uniform over the disc.
    Vector2 InsideUnitCircle();

private:
    std::uint32_t NextUInt();
    std::uint32_t state_[4] = {};
};

}  // namespace Platform
