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

// The lines of the first `bytes` bytes from p (an object's leading fields); the addresses are
// reckoned as integers, so a span longer than the object is still only a hint.
inline void PrefetchLines(const void* p, unsigned bytes) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    for (unsigned offset = 0; offset < bytes; offset += 64) Prefetch(reinterpret_cast<const void*>(at + offset));
}

}  // namespace Platform
