#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/LargePages.h"

namespace Platform {

// Where scene objects and components live. A crowd of units is walked by several passes a frame,
// each reading a few lines of every unit's objects: from the general heap those objects lie among
// strings and vectors over many small pages, and a large crowd spends its frame on address
// translation. The arena hands them out of 2 MB chunks the system is asked to back with large pages,
// one free list per size; each size takes runs of 64 KB from a chunk, so the objects of one type lie
// side by side in the order they are made and a pass over them reads memory at an even stride.
// A run of 64 KB spans the second-level cache's sets exactly once, so a field of every object at the
// same place in its run would compete for the same few sets, run after run: a size of two lines or
// more starts each run a different number of lines in (its colour), spread over the room its runs
// have to spare, so that a crowd's field of one type lies across the sets rather than piled on a few.
//
// Main thread only, like everything that makes or destroys objects. Memory handed back is kept for
// the next object of its size; the chunks go back to the system with the arena.
class ObjectArena {
public:
    // Sizes up to SmallSlot are rounded up to Granule, larger ones to a whole cache line (so that an
    // object's fields fall on the same lines in every instance); slots are aligned to their rounding.
    // Objects over LargestPooled go to the general heap.
    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t SmallSlot = 128;
    static constexpr std::size_t LineBytes = 64;
    static constexpr std::size_t LargestPooled = 8192;
    static constexpr std::size_t ChunkBytes = LargePages::PageBytes;
    static constexpr std::size_t RunBytes = std::size_t{64} << 10;

    ObjectArena() = default;
    ~ObjectArena();
    ObjectArena(const ObjectArena&) = delete;
    ObjectArena& operator=(const ObjectArena&) = delete;

    // Never nullptr: throws std::bad_alloc when the system has no memory left.
    void* Allocate(std::size_t size);
    // p came from Allocate with the same size (nullptr is ignored).
    void Release(void* p, std::size_t size) noexcept;

    std::size_t ChunkCount() const { return chunks_.size(); }
    // Objects handed out of the chunks since the arena was made (those of the general heap are the
    // heap's own): an allocation count that leaves these out would miss every object made.
    std::uint64_t Allocations() const { return allocations_; }
    // Called with the size of every object handed out of the chunks, for a tool that traces each
    // allocation to its source (the heap's own hooks never see these); nullptr: none.
    using AllocationWatcher = void (*)(std::size_t size);
    void SetAllocationWatcher(AllocationWatcher watcher) { watcher_ = watcher; }

    // The arena behind Object's allocation; never destroyed, since objects may still be released
    // while the process ends.
    static ObjectArena& Shared();

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    // Where a size class carves its next slots.
    struct Run {
        std::byte* next = nullptr;
        std::byte* end = nullptr;
        // Runs this size has taken, which picks the next one's colour.
        std::uint32_t taken = 0;
    };
    static constexpr std::size_t Classes = LargestPooled / Granule;
    static std::size_t SlotBytes(std::size_t size) {
        const std::size_t step = size <= SmallSlot ? Granule : LineBytes;
        return size == 0 ? Granule : (size + step - 1) / step * step;
    }
    static std::size_t ClassOf(std::size_t size) { return SlotBytes(size) / Granule - 1; }
    void* Carve(std::size_t cls);
    // Where in its run a size's runIndex-th run starts carving, in whole lines within the bytes a run
    // has to spare past its last whole slot (so a run holds as many slots as before).
    static std::size_t ColourOf(std::size_t slotBytes, std::uint32_t runIndex);
    std::byte* TakeRun();

    std::array<FreeSlot*, Classes> free_{};
    std::array<Run, Classes> runs_{};
    std::byte* bump_ = nullptr;  // the unclaimed rest of the newest chunk, in whole runs
    std::byte* end_ = nullptr;
    std::vector<void*> chunks_;
    std::uint64_t allocations_ = 0;
    AllocationWatcher watcher_ = nullptr;
};

}  // namespace Platform
