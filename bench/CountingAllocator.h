#pragma once
// Replaces the global allocation functions with ones that count every heap allocation, so a
// benchmark can report allocations per frame or per operation. Include it from exactly one source
// file of a benchmark program (each bench/<name>.cpp is its own program).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "platform/engine/ObjectArena.h"

namespace Bench {
inline std::atomic<std::uint64_t> heapAllocations{0};
// Allocations made since the program started, the engine's objects made in its arena included;
// benchmarks take differences.
inline std::uint64_t HeapAllocations() {
    return heapAllocations.load(std::memory_order_relaxed) + Platform::ObjectArena::Shared().Allocations();
}
}  // namespace Bench

// Kept out of line so the compiler does not pair the library's operator new with free() when inlining.
[[gnu::noinline]] inline void* BenchCountedAlloc(std::size_t size, std::size_t align) noexcept {
    Bench::heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    return align <= alignof(std::max_align_t) ? std::malloc(size)
                                              : std::aligned_alloc(align, (size + align - 1) / align * align);
}
[[gnu::noinline]] inline void BenchCountedFree(void* p) noexcept { std::free(p); }

void* operator new(std::size_t size) {
    if (void* p = BenchCountedAlloc(size, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return BenchCountedAlloc(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return BenchCountedAlloc(size, 0); }
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = BenchCountedAlloc(size, static_cast<std::size_t>(align))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
void operator delete(void* p) noexcept { BenchCountedFree(p); }
void operator delete[](void* p) noexcept { BenchCountedFree(p); }
void operator delete(void* p, std::size_t) noexcept { BenchCountedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { BenchCountedFree(p); }
void operator delete(void* p, std::align_val_t) noexcept { BenchCountedFree(p); }
void operator delete[](void* p, std::align_val_t) noexcept { BenchCountedFree(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { BenchCountedFree(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { BenchCountedFree(p); }
