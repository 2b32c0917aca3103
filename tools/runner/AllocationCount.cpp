#include "AllocationCount.h"

#if defined(__SANITIZE_ADDRESS__)

bool AllocationCount::Counting() { return false; }
std::uint64_t AllocationCount::Total() { return 0; }

#else

// The benchmarks' counting allocation functions, replacing the global ones in this program.
#include "../../bench/CountingAllocator.h"

bool AllocationCount::Counting() { return true; }
std::uint64_t AllocationCount::Total() { return Bench::HeapAllocations(); }

#endif
