#include "platform/engine/LargePages.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/ArenaAllocated.h"

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define PLATFORM_LARGE_PAGE_HEAP PLATFORM_OBJECT_ARENA
#else
#define PLATFORM_LARGE_PAGE_HEAP 0
#endif

namespace Platform {

bool LargePages::AdviseHeap() {
#if PLATFORM_LARGE_PAGE_HEAP && defined(MADV_HUGEPAGE)
    constexpr std::size_t page = PageBytes;
    constexpr std::size_t pad = std::size_t{64} << 20;
    // Each growth of the heap asks for this much more, and freed memory at its top is kept.
    if (mallopt(M_TOP_PAD, static_cast<int>(pad)) == 0 || mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * pad)) == 0) return false;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Blocks under the size the allocator maps apart, until one grows the heap (the first that does
    // not fit the current top).
    std::vector<void*> blocks;
    blocks.reserve(64);
    std::uintptr_t after = before;
    while (after == before && blocks.size() < 64) {
        void* block = malloc(64 << 10);
        if (block == nullptr) break;
        blocks.push_back(block);
        after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    }
    for (void* block : blocks) free(block);
    if (after <= before) return false;
    const std::uintptr_t start = (before + page - 1) & ~(std::uintptr_t{page} - 1);
    const std::uintptr_t end = after & ~(std::uintptr_t{page} - 1);
    if (end <= start) return false;
    return madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) == 0;
#else
    return false;
#endif
}

}  // namespace Platform
