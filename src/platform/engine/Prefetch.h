#pragma once

#include <cstdint>

namespace Platform {

// Asks for the cache line holding p ahead of its use, for walks over many separately allocated
// objects whose next entries are known early (frame lists, unit records): a line in flight while the
// current entry works arrives without a stall. A hint only: no fault for any address, no effect on
// results.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
    // The hint is no effect the optimiser must keep: a function made only of hints (a walk's stage
    // for the unit ahead) is taken for one without effects, and its inlined calls are dropped whole.
    // An empty statement it may not remove keeps them.
    asm volatile("" : : "r"(p));
#else
    (void)p;
#endif
}

// The first `lines` lines from p (an object's leading fields), at most four, unrolled: a frame pass
// asks for a component's leading lines for every component every frame, where a loop over them cost
// more than its hints. The addresses are reckoned as integers, so lines past the object are still
// only a hint.
inline void PrefetchLeading(const void* p, std::uint8_t lines) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    switch (lines) {
        default:
        case 4: Prefetch(reinterpret_cast<const void*>(at + 192)); [[fallthrough]];
        case 3: Prefetch(reinterpret_cast<const void*>(at + 128)); [[fallthrough]];
        case 2: Prefetch(reinterpret_cast<const void*>(at + 64)); [[fallthrough]];
        case 1: Prefetch(p); [[fallthrough]];
        case 0: break;
    }
}

}  // namespace Platform
