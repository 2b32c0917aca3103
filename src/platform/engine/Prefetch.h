#pragma once

namespace Platform {

// Asks for the cache line holding p ahead of its use, for walks over many separately allocated
// objects whose next entries are known early (frame lists, unit records): a line in flight while the
// current entry works arrives without a stall. A hint only: no fault for any address, no effect on
// results.
inline void Prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

}  // namespace Platform
