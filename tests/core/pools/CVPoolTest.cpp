#include "core/pools/CVPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "core/collections/IdGenerator.h"
#include "core/loop/GameLoopManager.h"
#include "core/pools/IResetable.h"
#include "core/pools/ISetupable.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableReseter.h"
#include "core/pools/specifics/DefaultPoolableSetuper.h"
#include "platform/log/LogSink.h"
#include "support/AllocationCounter.h"

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::GameLoop::IUpdatable;
using namespace Corvane::Gameplay::Pool;
using namespace Corvane::Gameplay::Pool::Specifics;

namespace {

struct Item : Corvane::Gameplay::Utils::IIdentifier, IResetable<Item>, ISetupable<Item> {
    int32_t id = 0;
    int order = 0;  // place in the making order
    int setups = 0;
    int resets = 0;
    CVPool<Item>* pool = nullptr;
    int freeCountAtCall = -1;

    int32_t Id() const override { return id; }
    void SetId(int32_t v) override { id = v; }
    void Setup(CVPool<Item>* p, Item*) override {
        pool = p;
        ++setups;
        freeCountAtCall = p->FreeCount();
    }
    void Reset() override { ++resets; }
};

// Instances still in use when a test ends belong to the test, as to any user of a released pool;
// the instantiator ends them with itself so that the leak check stays meaningful.
struct CountingInstantiator : IPoolableInstantiator<Item> {
    int made = 0;
    int disposed = 0;
    std::set<Item*> live;
    ~CountingInstantiator() override {
        for (Item* item : live) delete item;
    }
    Item* Instantiate() override {
        auto* item = new Item();
        item->order = made++;
        live.insert(item);
        return item;
    }
    void Dispose(Item* item) override {
        ++disposed;
        live.erase(item);
        delete item;
    }
    void Forget(Item* item) { live.erase(item); }
};

// Records the pool's free count at the moment of the reset.
struct ProbingReseter : IPoolableReseter<Item> {
    CVPool<Item>* pool = nullptr;
    std::vector<int> freeCounts;
    void Reset(Item* item) override {
        ++item->resets;
        freeCounts.push_back(pool->FreeCount());
    }
};

class CVPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::LogSink::Clear();
        GameLoopManager::Setup();
    }
    void TearDown() override {
        pool.Release();
        GameLoopManager::Release();
    }

    void WarmUp(int32_t capacity, std::shared_ptr<IPoolableReseter<Item>> reseter = nullptr) {
        pool.WarmUp(instantiator, std::make_shared<DefaultPoolableSetuper<Item>>(),
                    reseter ? reseter : std::make_shared<DefaultPoolableReseter<Item>>(),
                    std::make_shared<DefaultPoolableIdentifier<Item>>(), capacity);
    }
    static void Frame() { GameLoopManager::RunFramePass(); }
    bool DriverInLoop() const {
        const auto& list = GameLoopManager::Updatables();
        return pool.Helper() != nullptr && pool.Helper()->RegisteredOnUpdate() &&
               std::find(list.begin(), list.end(), pool.Helper()) != list.end();
    }

    std::shared_ptr<CountingInstantiator> instantiator = std::make_shared<CountingInstantiator>();
    CVPool<Item> pool;
};

struct WarmUpCase {
    int32_t capacity;
    std::vector<int32_t> countsPerFrame;  // right after WarmUp, then after each frame
};

class CVPoolWarmUpTest : public CVPoolTest, public ::testing::WithParamInterface<WarmUpCase> {};

TEST_P(CVPoolWarmUpTest, FillsFiftyAtOnceThenFiftyPerFrameAndLeavesTheLoop) {
    const WarmUpCase& c = GetParam();
    WarmUp(c.capacity);
    for (std::size_t frame = 0; frame < c.countsPerFrame.size(); ++frame) {
        if (frame > 0) Frame();
        EXPECT_EQ(pool.InstantiatedCount(), c.countsPerFrame[frame]) << "frame " << frame;
        EXPECT_EQ(pool.FreeCount(), c.countsPerFrame[frame]);
        const bool last = frame + 1 == c.countsPerFrame.size();
        // The driver leaves the loop in the update that finds nothing left to make.
        EXPECT_EQ(DriverInLoop() || (pool.Helper()->Running()), !last) << "frame " << frame;
    }
    Frame();
    EXPECT_EQ(instantiator->made, c.capacity);
}

INSTANTIATE_TEST_SUITE_P(Batches, CVPoolWarmUpTest,
                         ::testing::Values(WarmUpCase{30, {30}}, WarmUpCase{50, {50}}, WarmUpCase{51, {50, 51}},
                                           WarmUpCase{120, {50, 100, 120}}, WarmUpCase{170, {50, 100, 150, 170}}));

TEST_F(CVPoolTest, WarmUpOfThirtyNeverRegistersTheDriver) {
    WarmUp(30);
    EXPECT_FALSE(pool.Helper()->RegisteredOnUpdate());
    EXPECT_TRUE(GameLoopManager::Updatables().empty());
}

struct GrowthCase {
    int32_t capacity;
    int32_t grown;
};

class CVPoolGrowthTest : public CVPoolTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(CVPoolGrowthTest, DryPoolGrowsByHalfRoundedHalfToEven) {
    const GrowthCase& c = GetParam();
    WarmUp(c.capacity);
    for (int32_t i = 0; i < c.capacity; ++i) ASSERT_NE(pool.UseInstance(), nullptr);
    Item* extra = pool.UseInstance();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(pool.Capacity, c.grown);
    EXPECT_EQ(pool.InstantiatedCount(), std::min(c.grown, c.capacity + 50));
    // The batch made at once hands out its last instance.
    EXPECT_EQ(extra->order, pool.InstantiatedCount() - 1);
}

INSTANTIATE_TEST_SUITE_P(Rounding, CVPoolGrowthTest,
                         ::testing::Values(GrowthCase{1, 2}, GrowthCase{2, 3}, GrowthCase{3, 4}, GrowthCase{4, 6},
                                           GrowthCase{5, 8}, GrowthCase{7, 10}, GrowthCase{10, 15},
                                           GrowthCase{20, 30}, GrowthCase{50, 75}));

TEST_F(CVPoolTest, DryPoolThatIsStillWarmingMakesItsNextBatchInsteadOfGrowing) {
    WarmUp(120);
    for (int i = 0; i < 50; ++i) ASSERT_NE(pool.UseInstance(), nullptr);
    ASSERT_NE(pool.UseInstance(), nullptr);
    EXPECT_EQ(pool.Capacity, 120);
    EXPECT_EQ(pool.InstantiatedCount(), 100);
    Frame();
    EXPECT_EQ(pool.InstantiatedCount(), 120);
    Frame();
    EXPECT_EQ(pool.InstantiatedCount(), 120);
}

TEST_F(CVPoolTest, BurstOfUsesGrowsTheCapacityInStepWithTheNeed) {
    WarmUp(100);
    for (int i = 0; i < 1000; ++i) ASSERT_NE(pool.UseInstance(), nullptr);
    EXPECT_LE(pool.Capacity, 1500);
    EXPECT_GE(pool.Capacity, 1000);
}

TEST_F(CVPoolTest, HandsOutLastInFirstOut) {
    WarmUp(5);
    Item* first = pool.UseInstance();
    EXPECT_EQ(first->order, 4);  // made last, out first
    Item* second = pool.UseInstance();
    EXPECT_EQ(second->order, 3);
    pool.FreeInstance(second);
    pool.FreeInstance(first);
    EXPECT_EQ(pool.UseInstance(), first);
    EXPECT_EQ(pool.UseInstance(), second);
}

TEST_F(CVPoolTest, SetupRunsAfterTakingOutAndResetBeforeStoring) {
    auto reseter = std::make_shared<ProbingReseter>();
    reseter->pool = &pool;
    WarmUp(3, reseter);
    Item* item = pool.UseInstance();
    EXPECT_EQ(item->setups, 1);
    EXPECT_EQ(item->pool, &pool);
    EXPECT_EQ(item->freeCountAtCall, 2);  // already out of the free table
    pool.FreeInstance(item);
    EXPECT_EQ(item->resets, 1);
    EXPECT_EQ(reseter->freeCounts, std::vector<int>{2});  // not yet stored
    EXPECT_EQ(pool.FreeCount(), 3);
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "an instance given back to its pool while it
// is already free".
TEST_F(CVPoolTest, SecondFreeOfTheSameInstanceIsRefusedSoItIsHandedOutOnce) {
    WarmUp(3);
    Item* item = pool.UseInstance();
    pool.FreeInstance(item);
    pool.FreeInstance(item);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "already free"));
    EXPECT_EQ(item->resets, 1);
    EXPECT_EQ(pool.FreeCount(), 3);
    std::vector<Item*> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool.UseInstance());
    EXPECT_EQ(std::count(out.begin(), out.end(), item), 1);
}

TEST_F(CVPoolTest, EnsureCapacityOnWarmPoolMakesFiftyAtOnceAndTheRestOverFrames) {
    WarmUp(20);
    pool.EnsureCapacity(140);
    EXPECT_EQ(pool.InstantiatedCount(), 70);
    EXPECT_TRUE(DriverInLoop());
    Frame();
    EXPECT_EQ(pool.InstantiatedCount(), 120);
    Frame();
    EXPECT_EQ(pool.InstantiatedCount(), 140);
    EXPECT_FALSE(pool.Helper()->RegisteredOnUpdate());
    pool.EnsureCapacity(10);  // never destroys
    EXPECT_EQ(pool.FreeCount(), 140);
}

TEST_F(CVPoolTest, ReleaseDuringWarmUpStopsTheFillingAndEndsEveryFreeInstance) {
    WarmUp(200);
    PoolInstiateHelper* driver = pool.Helper();
    Item* inUse = pool.UseInstance();
    ASSERT_NE(inUse, nullptr);
    pool.Release();
    EXPECT_EQ(instantiator->disposed, 49);  // not the one in use: its user still holds it
    EXPECT_EQ(inUse->setups, 1);           // under ASan a freed instance fails here
    pool.FreeInstance(inUse);               // handed back to the released pool: ended now
    EXPECT_EQ(instantiator->disposed, 50);
    EXPECT_FALSE(pool.IsWarmedUp());
    EXPECT_TRUE(GameLoopManager::Updatables().empty());
    Frame();
    Frame();
    EXPECT_EQ(instantiator->made, 50);
    EXPECT_FALSE(driver->RegisteredOnUpdate());
    EXPECT_TRUE(GameLoopManager::Updatables().empty());
}

TEST_F(CVPoolTest, PoolFreedByAnEarlierObjectOfTheSameFrameLeavesItsDriverHarmless) {
    struct Killer : IUpdatable {
        bool registered = false;
        std::unique_ptr<CVPool<Item>> victim;
        bool RegisteredOnUpdate() const override { return registered; }
        void SetRegisteredOnUpdate(bool v) override { registered = v; }
        void OnUpdate() override { victim.reset(); }
    } killer;
    GameLoopManager::RegisterUpdate(&killer);
    killer.victim = std::make_unique<CVPool<Item>>();
    killer.victim->WarmUp(instantiator, nullptr, nullptr, std::make_shared<DefaultPoolableIdentifier<Item>>(), 500);
    Frame();  // the walk reaches the driver after the pool is gone
    Frame();
    EXPECT_EQ(instantiator->made, 50);
    EXPECT_EQ(instantiator->disposed, 50);
    GameLoopManager::UnregisterUpdate(&killer);
    EXPECT_TRUE(GameLoopManager::Updatables().empty());
}

TEST_F(CVPoolTest, AnInstanceInUseOutlivesItsPool) {
    // Released and warmed up again: the old instance comes back later and ends with its own warm-up.
    WarmUp(3);
    Item* early = pool.UseInstance();
    ASSERT_NE(early, nullptr);
    WarmUp(2);
    EXPECT_EQ(instantiator->disposed, 2);
    EXPECT_EQ(early->setups, 1);
    pool.FreeInstance(early);
    EXPECT_EQ(instantiator->disposed, 3);
    EXPECT_EQ(pool.FreeCount(), 2);  // the new warm-up did not take it in

    // A pool destroyed while an instance is in use leaves it to its user.
    auto owned = std::make_unique<CVPool<Item>>();
    owned->WarmUp(instantiator, nullptr, nullptr, std::make_shared<DefaultPoolableIdentifier<Item>>(), 2);
    Item* kept = owned->UseInstance();
    ASSERT_NE(kept, nullptr);
    const int disposedBefore = instantiator->disposed;
    owned.reset();
    EXPECT_EQ(instantiator->disposed, disposedBefore + 1);
    kept->resets = 7;  // still the user's; under ASan a freed instance fails here
    EXPECT_EQ(kept->resets, 7);
    instantiator->Forget(kept);
    delete kept;
}

TEST_F(CVPoolTest, DriversOfReleasedPoolsServeTheNextPools) {
    WarmUp(300);
    pool.Release();
    const int created = PoolInstiateHelper::CreatedCount();
    WarmUp(120);
    EXPECT_EQ(PoolInstiateHelper::CreatedCount(), created);
    Frame();
    Frame();
    EXPECT_EQ(pool.InstantiatedCount(), 120);
    EXPECT_FALSE(pool.Helper()->RegisteredOnUpdate());
    Frame();
    EXPECT_TRUE(GameLoopManager::Updatables().empty());
}

TEST_F(CVPoolTest, EmptyPoolHandsOutNothingWithoutCrashing) {
    WarmUp(0);
    EXPECT_EQ(pool.UseInstance(), nullptr);
    EXPECT_EQ(pool.Capacity, 0);
    EXPECT_EQ(pool.RemoveInstance(), nullptr);
    pool.FreeInstance(nullptr);
    CVPool<Item> never;
    EXPECT_EQ(never.UseInstance(), nullptr);
}

TEST_F(CVPoolTest, RemoveInstanceTakesAFreeInstanceOutForGood) {
    WarmUp(3);
    Item* removed = pool.RemoveInstance();
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->order, 2);
    EXPECT_EQ(removed->setups, 0);
    EXPECT_EQ(pool.Capacity, 3);
    EXPECT_EQ(pool.InstantiatedCount(), 3);
    EXPECT_EQ(pool.FreeCount(), 2);
    instantiator->Forget(removed);
    delete removed;
    pool.Release();
    EXPECT_EQ(instantiator->disposed, 2);
}

TEST_F(CVPoolTest, HandingOutAndTakingBackAllocateNothingOnceWarm) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "needs the sanitizer build";
    WarmUp(100);
    Frame();
    Frame();
    std::vector<Item*> out;
    out.reserve(10);
    {
        TestSupport::AllocationCounter probe;
        auto sample = std::make_unique<int>(1);
        ASSERT_GT(probe.Count(), 0u) << "the counter sees allocations";
    }
    TestSupport::AllocationCounter counter;
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < 10; ++i) out.push_back(pool.UseInstance());
        for (Item* item : out) pool.FreeInstance(item);
        out.clear();
        Frame();
    }
    EXPECT_EQ(counter.Count(), 0u);
}

// Copies made ahead (as a scene's spares are), handed to the pool as it grows: making one allocates
// nothing, so what a count sees is the pool's own lists.
struct SpareInstantiator : IPoolableInstantiator<Item> {
    explicit SpareInstantiator(std::size_t count) : spares(count) {}
    Item* Instantiate() override { return next < spares.size() ? &spares[next++] : nullptr; }
    void Dispose(Item*) override {}
    std::vector<Item> spares;
    std::size_t next = 0;
};

// A pool that grows in play by its steps into copies made ahead, or that takes back more than it
// ever held free at once, grows none of its lists once it was given their room beforehand: by
// ReserveRoom, or by the EnsureCapacity that raised its capacity.
TEST_F(CVPoolTest, APoolGivenItsRoomBeforehandGrowsAndTakesEveryInstanceBackWithoutAllocating) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "needs the sanitizer build";
    enum class Room { ReservedAhead, ByEnsureCapacity, None };
    struct Case {
        const char* Name;
        Room Given;
        bool Allocates;
    };
    const Case cases[] = {
        {"room reserved for the growth", Room::ReservedAhead, false},
        {"capacity raised before the instances go out", Room::ByEnsureCapacity, false},
        {"no room given: the growth grows the lists", Room::None, true},
    };
    constexpr int32_t Start = 4;
    constexpr int32_t Grown = 21;  // 4, 6, 9, 14, 21: the pool's own steps
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CVPool<Item> grown;
        auto spares = std::make_shared<SpareInstantiator>(Grown);
        grown.WarmUp(spares, nullptr, nullptr, std::make_shared<DefaultPoolableIdentifier<Item>>(), Start);
        Frame();
        if (c.Given == Room::ReservedAhead) grown.ReserveRoom(Grown);
        std::vector<Item*> out;
        out.reserve(Grown);
        if (c.Given == Room::ByEnsureCapacity) {
            for (int32_t i = 0; i < Start; ++i) out.push_back(grown.UseInstance());
            grown.EnsureCapacity(Grown);
            Frame();
        }
        std::size_t allocations = 0;
        {
            TestSupport::AllocationCounter counter;
            while (static_cast<int32_t>(out.size()) < Grown) out.push_back(grown.UseInstance());
            for (Item* item : out) grown.FreeInstance(item);
            allocations = counter.Count();
        }
        EXPECT_EQ(std::count(out.begin(), out.end(), nullptr), 0) << "every take found an instance";
        EXPECT_EQ(grown.InstantiatedCount(), Grown);
        EXPECT_EQ(grown.FreeCount(), Grown) << "every instance came back";
        if (c.Allocates) {
            EXPECT_GT(allocations, 0u);
        } else {
            EXPECT_EQ(allocations, 0u);
        }
        grown.Release();
    }
}

}  // namespace
