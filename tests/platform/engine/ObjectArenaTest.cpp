#include "platform/engine/ObjectArena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using Platform::ObjectArena;

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(ObjectArenaTest, PacksObjectsOfOneSizeSideBySideInTheOrderTheyAreMade) {
    ObjectArena arena;
    // Rounded up to 16 bytes: 24 and 32 share a size, 1 and 0 another, 100 a third.
    void* a = arena.Allocate(24);
    void* b = arena.Allocate(1);
    void* c = arena.Allocate(32);
    void* d = arena.Allocate(100);
    void* e = arena.Allocate(0);
    void* f = arena.Allocate(100);
    EXPECT_EQ(Address(c), Address(a) + 32);
    EXPECT_EQ(Address(e), Address(b) + 16);
    EXPECT_EQ(Address(f), Address(d) + 112);
    // Past 128 bytes, whole cache lines: 130 and 190 share a 192-byte size, every slot on a line.
    void* g = arena.Allocate(130);
    void* h = arena.Allocate(190);
    EXPECT_EQ(Address(h), Address(g) + 192);
    EXPECT_EQ(Address(h) % 64, 0u);
    // Each size has its own run of 64 KB; the runs lie in one chunk aligned to its size (so that one
    // large page can back it).
    const std::uintptr_t chunk = Address(a) & ~(std::uintptr_t{ObjectArena::ChunkBytes} - 1);
    for (void* p : {a, b, d}) {
        EXPECT_EQ(Address(p) % ObjectArena::RunBytes, 0u);
        EXPECT_EQ(Address(p) & ~(std::uintptr_t{ObjectArena::ChunkBytes} - 1), chunk);
    }
    const std::set<std::uintptr_t> runs{Address(a), Address(b), Address(d)};
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_EQ(arena.ChunkCount(), 1u);
    EXPECT_EQ(arena.Allocations(), 8u);
}

TEST(ObjectArenaTest, ASizeTakesANewRunWhenItsRunIsFull) {
    ObjectArena arena;
    // 48-byte slots: 1,365 fit a run (16 bytes are left over); the next starts a run of its own.
    const std::size_t perRun = ObjectArena::RunBytes / 48;
    void* first = arena.Allocate(48);
    void* last = first;
    for (std::size_t i = 1; i < perRun; ++i) last = arena.Allocate(48);
    EXPECT_EQ(Address(last), Address(first) + (perRun - 1) * 48);
    void* next = arena.Allocate(48);
    EXPECT_EQ(Address(next) % ObjectArena::RunBytes, 0u);
    EXPECT_NE(Address(next), Address(first));
    std::memset(last, 0x11, 48);
    std::memset(next, 0x22, 48);
    EXPECT_EQ(static_cast<unsigned char*>(last)[47], 0x11);
}

// A run spans the second-level cache's sets once (64 KB), so runs carved alike would put the same field
// of every object on the same few sets. A size of two lines or more starts each run some whole lines in,
// within what the run spares past its last slot: every run still holds as many slots, each on a line.
TEST(ObjectArenaTest, ASizeOfSeveralLinesStartsEachRunOnOtherSets) {
    ObjectArena arena;
    // 3,000 bytes take 3,008 (47 lines): 21 fit a run, 2,368 bytes (37 lines) to spare.
    constexpr std::size_t perRun = 21;
    constexpr std::size_t spare = ObjectArena::RunBytes - perRun * 3008;
    static_assert(spare == 2368);
    constexpr std::size_t runs = 8;
    std::vector<std::uintptr_t> slots;
    for (std::size_t i = 0; i < perRun * runs; ++i) slots.push_back(Address(arena.Allocate(3000)));
    std::set<std::uintptr_t> offsets;
    std::set<std::uintptr_t> sets;
    for (std::size_t run = 0; run < runs; ++run) {
        const std::uintptr_t first = slots[run * perRun];
        const std::uintptr_t start = first & ~(std::uintptr_t{ObjectArena::RunBytes} - 1);
        const std::uintptr_t offset = first - start;
        EXPECT_EQ(offset % 64, 0u);
        EXPECT_LE(offset, spare);
        offsets.insert(offset);
        for (std::size_t i = 0; i < perRun; ++i) {
            const std::uintptr_t slot = slots[run * perRun + i];
            EXPECT_EQ(slot, first + i * 3008) << "run " << run << " slot " << i;
            EXPECT_LE(slot + 3008, start + ObjectArena::RunBytes);
            sets.insert(slot / 64 % 1024);
        }
    }
    EXPECT_EQ(slots[0] % ObjectArena::RunBytes, 0u) << "the first run starts at its start";
    EXPECT_GE(offsets.size(), 7u);
    // Uncoloured, the 168 objects' first lines would sit on 21 sets.
    EXPECT_GT(sets.size(), 6 * perRun);
    // One line and less: every run starts at its start, as the runs of 48-byte slots above.
    void* line = arena.Allocate(64);
    EXPECT_EQ(Address(line) % ObjectArena::RunBytes, 0u);
}

TEST(ObjectArenaTest, ReusesAReleasedSlotOnlyForItsOwnSize) {
    ObjectArena arena;
    void* small = arena.Allocate(40);
    void* other = arena.Allocate(200);
    arena.Release(small, 40);
    // Another size does not take the 48-byte slot; the same rounded size does, last released first.
    void* big = arena.Allocate(200);
    EXPECT_NE(big, small);
    EXPECT_NE(big, other);
    void* again = arena.Allocate(33);  // also a 48-byte slot
    EXPECT_EQ(again, small);
    void* fresh = arena.Allocate(48);
    EXPECT_NE(fresh, small);

    arena.Release(again, 33);
    arena.Release(fresh, 48);
    EXPECT_EQ(arena.Allocate(48), fresh);
    EXPECT_EQ(arena.Allocate(48), again);
    arena.Release(nullptr, 48);  // ignored
}

TEST(ObjectArenaTest, LargeObjectsGoToTheGeneralHeapAndFullChunksAddAnother) {
    ObjectArena arena;
    void* large = arena.Allocate(ObjectArena::LargestPooled + 1);
    EXPECT_EQ(arena.ChunkCount(), 0u);
    EXPECT_EQ(arena.Allocations(), 0u);  // counted by the heap itself
    std::memset(large, 0xAB, ObjectArena::LargestPooled + 1);
    arena.Release(large, ObjectArena::LargestPooled + 1);

    // Slots of the largest pooled size: a chunk holds 256 of them (32 runs of 8); the 257th opens a
    // second chunk, and every slot stays whole and writable.
    std::vector<void*> slots;
    const std::size_t perChunk = ObjectArena::ChunkBytes / ObjectArena::LargestPooled;
    for (std::size_t i = 0; i <= perChunk; ++i) slots.push_back(arena.Allocate(ObjectArena::LargestPooled));
    EXPECT_EQ(arena.ChunkCount(), 2u);
    std::set<void*> distinct(slots.begin(), slots.end());
    EXPECT_EQ(distinct.size(), slots.size());
    for (void* s : slots) std::memset(s, 0x5A, ObjectArena::LargestPooled);
    for (void* s : slots) arena.Release(s, ObjectArena::LargestPooled);
}

// Objects of every size go through the engine's allocation and come back with their own size (the
// sanitized builds check the sizes handed back against the sizes taken).
class SmallPart final : public Platform::Component {
public:
    int Value = 7;
};
class WidePart final : public Platform::Component {
public:
    char Bytes[3000] = {};
};
class HugePart final : public Platform::Component {
public:
    char Bytes[ObjectArena::LargestPooled * 2] = {};
};

TEST(ObjectArenaTest, ObjectsOfEverySizeAreMadeAndDestroyedThroughTheEngine) {
    Platform::Engine::Reset();
    std::vector<Platform::GameObject*> made;
    for (int i = 0; i < 50; ++i) {
        auto* go = Platform::GameObject::Create("Part");
        go->AddComponent<SmallPart>();
        go->AddComponent<WidePart>()->Bytes[2999] = 1;
        if (i % 10 == 0) go->AddComponent<HugePart>();
        made.push_back(go);
    }
    for (std::size_t i = 0; i < made.size(); i += 2) Platform::Object::DestroyImmediate(made[i]);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(Platform::GameObject::Create("Again")->AddComponent<SmallPart>()->Value, 7);
    for (std::size_t i = 1; i < made.size(); i += 2) EXPECT_EQ(made[i]->GetComponent<WidePart>()->Bytes[2999], 1);
    Platform::Engine::Reset();
}

}  // namespace
