#pragma once

#include <cstddef>

namespace Platform {

// Asks the system to back the general heap with large pages. A crowd's frame reads small records
// (skill lists, skills, animation clips) of every unit, each on its own small page: a large crowd
// spends a good part of its frame on address translation. The heap is first made to grow in large
// steps and keep what is freed, so that the advice covers where the game's allocations will go.
// Call once, early in main, before the game allocates much. A hint: where the system or the build
// (a sanitizer's allocator) does not take it, nothing changes. True when the advice was taken.
struct LargePages {
    // The size (and alignment) of the large pages asked for.
    static constexpr std::size_t PageBytes = std::size_t{2} << 20;

    static bool AdviseHeap();
};

}  // namespace Platform
