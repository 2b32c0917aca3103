/*
 * Hands out object memory in slots of fixed size classes, cut from runs that are in turn cut from
 * large aligned chunks. A released slot goes on its class's free list and is reused before a new
 * one is carved; chunks go back to the system only when the arena is destroyed. Requests above
 * LargestPooled bypass all this and use the global operator new.
 */
#include "platform/engine/ObjectArena.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Platform {

namespace {

// A chunk aligned to its own size, so that the system can back it with one large page.
void* MapChunk() {
#if defined(__linux__)
    // Twice the size is sure to contain one aligned chunk. In units where a chunk is 4 and the
    // mapping starts at 5, it spans 5 to 13; the chunk is 8 to 12, and 5 to 8 and 12 to 13 are
    // unmapped.
    const std::size_t span = ObjectArena::ChunkBytes * 2;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + ObjectArena::ChunkBytes - 1) & ~(std::uintptr_t{ObjectArena::ChunkBytes} - 1);
    if (aligned > start) munmap(raw, aligned - start);
    const std::uintptr_t tail = aligned + ObjectArena::ChunkBytes;
    if (start + span > tail) munmap(reinterpret_cast<void*>(tail), start + span - tail);
    void* chunk = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
    madvise(chunk, ObjectArena::ChunkBytes, MADV_HUGEPAGE);  // a hint: small pages still work
#endif
    return chunk;
#else
    return ::operator new(ObjectArena::ChunkBytes, std::align_val_t{ObjectArena::ChunkBytes});
#endif
}

void UnmapChunk(void* chunk) noexcept {
#if defined(__linux__)
    munmap(chunk, ObjectArena::ChunkBytes);
#else
    ::operator delete(chunk, std::align_val_t{ObjectArena::ChunkBytes});
#endif
}

}  // namespace

ObjectArena::~ObjectArena() {
    for (void* chunk : chunks_) UnmapChunk(chunk);
}

ObjectArena& ObjectArena::Shared() {
    static ObjectArena* const shared = new ObjectArena();
    return *shared;
}

std::byte* ObjectArena::TakeRun() {
    if (bump_ == end_) {
        // Room is made first so that push_back cannot throw and lose the freshly mapped chunk.
        chunks_.reserve(chunks_.size() + 1);
        auto* chunk = static_cast<std::byte*>(MapChunk());
        chunks_.push_back(chunk);
        bump_ = chunk;
        end_ = chunk + ChunkBytes;
    }
    std::byte* run = bump_;
    bump_ += RunBytes;
    return run;
}

// Shifts a run's first slot by whole lines, so that equal slots of different runs do not all start
// at the same offset. The shift fits in the remainder no slot could use, so it costs no slot. With
// 3 spare lines, runs 0 to 3 shift by 0, 2, 0 and 3 lines.
std::size_t ObjectArena::ColourOf(std::size_t slotBytes, std::uint32_t runIndex) {
    if (slotBytes < 2 * LineBytes) return 0;
    const std::size_t spareLines = RunBytes % slotBytes / LineBytes;
    // Golden-ratio steps spread any stretch of consecutive runs evenly over the spare lines.
    const std::uint32_t phase = runIndex * 0x9E3779B9u;
    return static_cast<std::size_t>((static_cast<std::uint64_t>(phase) * (spareLines + 1)) >> 32) * LineBytes;
}

void* ObjectArena::Carve(std::size_t cls) {
    const std::size_t bytes = (cls + 1) * Granule;
    Run& run = runs_[cls];
    if (static_cast<std::size_t>(run.end - run.next) < bytes) {
        // The rest of the old run (less than one slot) is left unused.
        run.next = TakeRun();
        run.end = run.next + RunBytes;
        run.next += ColourOf(bytes, run.taken++);
    }
    void* slot = run.next;
    run.next += bytes;
    return slot;
}

void* ObjectArena::Allocate(std::size_t size) {
    if (size > LargestPooled) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    ++allocations_;
    if (watcher_ != nullptr) watcher_(size);
    if (FreeSlot* slot = free_[cls]) {
        free_[cls] = slot->next;
        return slot;
    }
    return Carve(cls);
}

// The size must be the one given to Allocate, as it alone picks the free list or operator delete.
// The link is written over the slot's first bytes, so releasing needs no memory of its own.
void ObjectArena::Release(void* p, std::size_t size) noexcept {
    if (p == nullptr) return;
    if (size > LargestPooled) {
        ::operator delete(p);
        return;
    }
    const std::size_t cls = ClassOf(size);
    auto* slot = static_cast<FreeSlot*>(p);
    slot->next = free_[cls];
    free_[cls] = slot;
}

}  // namespace Platform
