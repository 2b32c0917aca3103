#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Collections {

// Hash and bucket of an integer key in a table of prime size. The bucket is hash modulo size, computed
// with a precomputed multiplier (exact for hashes and sizes below 2^31) to avoid a division per lookup.
struct SlotMath {
    static constexpr int32_t Hash(int32_t key) { return key & 0x7FFFFFFF; }

    static constexpr uint64_t Multiplier(int32_t size) { return UINT64_MAX / static_cast<uint32_t>(size) + 1; }

    static constexpr int32_t Bucket(int32_t hash, int32_t size, uint64_t multiplier) {
        const uint64_t high = ((multiplier * static_cast<uint32_t>(hash)) >> 32) + 1;
        return static_cast<int32_t>((high * static_cast<uint32_t>(size)) >> 32);
    }
};

} // namespace Corvane::Gameplay::Collections
