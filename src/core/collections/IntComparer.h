#pragma once

#include <cstddef>
#include <cstdint>

namespace Corvane::Gameplay::Wrappers {

// Equality, hash and order of int32 without any general-purpose comparison in between. Usable as both
// the hash and the key-equality functor of the standard unordered containers.
class IntComparer {
public:
    static bool Equals(int32_t x, int32_t y) { return x == y; }
    static int32_t GetHashCode(int32_t obj) { return obj; }
    // Three-way: a subtraction would overflow for operands far apart (INT_MIN against 1).
    static int32_t Compare(int32_t x, int32_t y) { return x < y ? -1 : (x > y ? 1 : 0); }

    std::size_t operator()(int32_t obj) const { return static_cast<std::size_t>(static_cast<uint32_t>(obj)); }
    bool operator()(int32_t x, int32_t y) const { return x == y; }
};

} // namespace Corvane::Gameplay::Wrappers
