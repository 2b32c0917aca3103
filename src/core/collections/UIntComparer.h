#pragma once

#include <cstddef>
#include <cstdint>

#include "core/collections/IntComparer.h"

namespace Corvane::Gameplay::Wrappers {

// Equality, hash and order of uint32; usable as hash and key-equality functor of unordered containers.
class UIntComparer {
public:
    static const UIntComparer Instance;

    static bool Equals(uint32_t x, uint32_t y) { return x == y; }
    static int32_t GetHashCode(uint32_t obj) { return static_cast<int32_t>(obj); }
    // The difference x - y, held at the int32 range: a wrapping difference read as signed orders 0
    // above 3000000000.
    static int32_t Compare(uint32_t x, uint32_t y) { return IntComparer::SaturatedDifference(x, y); }

    std::size_t operator()(uint32_t obj) const { return static_cast<std::size_t>(obj); }
    bool operator()(uint32_t x, uint32_t y) const { return x == y; }
};

inline const UIntComparer UIntComparer::Instance{};

} // namespace Corvane::Gameplay::Wrappers
