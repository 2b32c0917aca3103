/*
 * Counts heap allocations through hooks in the sanitizer runtime. The hooks feed one process-wide
 * total, and each counter reports how far that total has grown since its own construction, so
 * nested counters do not disturb one another.
 */
#include "support/AllocationCounter.h"

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define TF_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TF_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef TF_ALLOCATION_HOOKS
// Exported by the sanitizer runtime (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));
#endif

namespace TestSupport {

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<int> openScopes{0};

#ifdef TF_ALLOCATION_HOOKS
void OnMalloc(const volatile void*, std::size_t) {
    // Runs inside the allocator, so it touches atomics only; allocating here would call the hook
    // again.
    if (openScopes.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}

bool InstallHooks() { return __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0; }
#else
bool InstallHooks() { return false; }
#endif

}  // namespace

bool AllocationCounter::Available() {
    // The function-local static installs the hooks once, however many counters are made.
    static const bool installed = InstallHooks();
    return installed;
}

AllocationCounter::AllocationCounter() {
    Available();
    _start = allocations.load();
    openScopes.fetch_add(1);
}

AllocationCounter::~AllocationCounter() { openScopes.fetch_sub(1); }

// A total of 5 at construction and 8 now gives 3.
std::size_t AllocationCounter::Count() const { return allocations.load() - _start; }

}  // namespace TestSupport
