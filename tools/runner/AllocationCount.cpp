#include "AllocationCount.h"

#if defined(__SANITIZE_ADDRESS__)

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/ObjectArena.h"

// Exported by the sanitizer runtime.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();

namespace {

std::atomic<std::uint64_t> heapAllocations{0};
std::atomic<bool> watching{false};
// The stack printer may allocate through the program's allocator itself.
thread_local bool printing = false;

void OnMalloc(const volatile void*, std::size_t size) {
    // What the stack printer allocates (its symbolizer's first start among it) is the watch's own,
    // not the game's: counted, it would be an allocation of a watched frame with no stack printed.
    if (printing) return;
    const std::uint64_t count = heapAllocations.fetch_add(1, std::memory_order_relaxed) + 1;
    if (!watching.load(std::memory_order_relaxed)) return;
    printing = true;
    std::fprintf(stderr, "allocation %llu of %zu bytes in a watched frame:\n", static_cast<unsigned long long>(count), size);
    __sanitizer_print_stack_trace();
    printing = false;
}
void OnFree(const volatile void*) {}
// An object made out of the object arena's chunks reaches no heap hook, though it is counted.
void OnArenaAllocation(std::size_t size) {
    if (!watching.load(std::memory_order_relaxed) || printing) return;
    printing = true;
    std::fprintf(stderr, "object arena allocation of %zu bytes in a watched frame:\n", size);
    __sanitizer_print_stack_trace();
    printing = false;
}

bool Installed() {
    static const bool installed = [] {
        if (std::getenv("TF_ALLOCATION_STACKS") == nullptr || __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) == 0) {
            return false;
        }
        Platform::ObjectArena::Shared().SetAllocationWatcher(&OnArenaAllocation);
        return true;
    }();
    return installed;
}

}  // namespace

bool AllocationCount::Counting() { return Installed(); }
std::uint64_t AllocationCount::Total() {
    if (!Installed()) return 0;
    return heapAllocations.load(std::memory_order_relaxed) + Platform::ObjectArena::Shared().Allocations() - runnersOwn_;
}
// The runner's own allocations reach the hook as the printer's do, and are neither counted nor printed.
AllocationCount::RunnersOwn::RunnersOwn() : start_(static_cast<std::uint64_t>(printing)) { printing = true; }
AllocationCount::RunnersOwn::~RunnersOwn() { printing = start_ != 0; }
void AllocationCount::WatchStacks(bool on) {
    if (Installed()) watching.store(on, std::memory_order_relaxed);
}

#else

// The benchmarks' counting allocation functions, replacing the global ones in this program.
#include "../../bench/CountingAllocator.h"

bool AllocationCount::Counting() { return true; }
std::uint64_t AllocationCount::Total() { return Bench::HeapAllocations() - runnersOwn_; }
void AllocationCount::WatchStacks(bool) {}
AllocationCount::RunnersOwn::RunnersOwn() : start_(Bench::HeapAllocations()) { ++runnersOwnDepth_; }
AllocationCount::RunnersOwn::~RunnersOwn() {
    if (--runnersOwnDepth_ == 0) runnersOwn_ += Bench::HeapAllocations() - start_;
}

#endif
