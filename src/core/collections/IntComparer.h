#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace Corvane::Gameplay::Wrappers {

// Equality, hash and order of int32 without any general-purpose comparison in between. Usable as both
// the hash and the key-equality functor of the standard unordered containers.
class IntComparer {
public:
    static bool Equals(int32_t x, int32_t y) { return x == y; }
    static int32_t GetHashCode(int32_t obj) { return obj; }
    // The difference x - y, held at the int32 range: a wrapping subtraction would order INT_MIN above 1.
    static int32_t Compare(int32_t x, int32_t y) { return SaturatedDifference(x, y); }

    std::size_t operator()(int32_t obj) const { return static_cast<std::size_t>(static_cast<uint32_t>(obj)); }
    bool operator()(int32_t x, int32_t y) const { return x == y; }

    static int32_t SaturatedDifference(int64_t x, int64_t y) {
        const int64_t d = x - y;
        if (d > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        if (d < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        return static_cast<int32_t>(d);
    }
};

} // namespace Corvane::Gameplay::Wrappers
