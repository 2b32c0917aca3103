#pragma once

#include <cstdint>

// Heap allocations the runner has made, for the level's figures in a benchmark. The release build
// counts every allocation (one relaxed increment each); a build under AddressSanitizer, which
// brings its own allocator, counts none.
class AllocationCount {
public:
    static bool Counting();
    static std::uint64_t Total();
};
