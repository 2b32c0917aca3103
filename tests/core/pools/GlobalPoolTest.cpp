/*
 * Drives the global pools through their static set-up and release and reads the results back. Each
 * test puts a GlobalPool component on an object, fills its slots with templates and calls
 * GlobalPool::Setup, which turns them into pools. Loot and gizmo pools are then found by slot
 * type, effect pools by the effect's unique id. GfxUtil's default effect pool is one place shared
 * by GlobalPool and InterfacePool, so several tests follow who holds it. The game loop manager has
 * to be set up before the pools and released after them.
 */
#include "core/pools/GlobalPool.h"

#include <gtest/gtest.h>

#include "core/loop/GameLoopManager.h"
#include "core/pools/InterfacePool.h"
#include "level/flow/LootHolder.h"
#include "level/flow/PoolKinds.h"
#include "level/presentation/FillingGaugeGizmo.h"
#include "level/presentation/FillingLineGizmo.h"
#include "level/presentation/GaugeGizmo.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/LineGizmo.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "support/GameFixture.h"

using namespace Corvane::Gameplay;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Pool::GlobalPool;
using Corvane::Gameplay::Pool::InterfacePool;
using Gfx::GfxUtil;
using Gfx::PoolableGFXHandler;
using Platform::GameObject;

namespace {

class GlobalPoolTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameLoopManager::Setup();
    }
    // Undoes SetUp backwards: the pools go while the loop manager still exists, the engine fixture
    // last. Some tests have already called GlobalPool::Release and most never set InterfacePool
    // up, so both releases have to bear a second or an idle call.
    void TearDown() override {
        GlobalPool::Release();
        InterfacePool::Release();
        GameLoopManager::Release();
        GameFixture::TearDown();
    }

    // The object is switched off before T is attached, so the component joins an inactive object,
    // as on a prefab.
    template <class T>
    static T* Template(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    // The unique id is the key under which the effect's pool is later looked up in GfxPool().
    static PoolableGFXHandler* Effect(const char* name, int32_t uniqueId) {
        auto* effect = Template<PoolableGFXHandler>(name);
        effect->SetUniqueId(uniqueId);
        return effect;
    }
    // The loot's two effects, ids 1 and 2, are only referenced by the loot template and not listed
    // in _pooledGFXs. The AllyLineGizmo slot gets no template, which gives the first test its
    // empty pool.
    GlobalPool* MakeGlobalPool() {
        auto* pool = GameObject::Create("Global")->AddComponent<GlobalPool>();
        auto* loot = Template<Level::LootHolder>("Loot");
        loot->LootGfxReference = Effect("LootGlow", 1);
        loot->SpawnGfxReference = Effect("LootSpawn", 2);
        pool->Authored<Level::Slots::Loot>() = {loot->GetGameObject(), 10};
        pool->InputMarkerTemplate = GameObject::Create("InputMarker");
        pool->Authored<Gizmos::Slots::AllyGaugeGizmo>() = {Template<Gizmos::GaugeGizmo>("AllyGauge")->GetGameObject(), 3};
        pool->Authored<Gizmos::Slots::EnemyLineGizmo>() = {Template<Gizmos::LineGizmo>("EnemyLine")->GetGameObject(), 4};
        return pool;
    }
    // Returns -1 when the table or the id is missing, so an absent pool can be told from one that
    // has made 0 instances.
    static int32_t PoolSize(Pool::EffectPoolTable* table, int32_t uniqueId) {
        auto* pool = table != nullptr ? table->Item(uniqueId) : nullptr;
        return pool != nullptr ? pool->InstantiatedCount() : -1;
    }
};

TEST_F(GlobalPoolTest, SetupWarmsLootEffectsAndGizmosAndBecomesTheDefaultEffectPool) {
    GlobalPool* global = MakeGlobalPool();
    global->_pooledGFXs.push_back({Effect("Hit", 3)->GetGameObject(), 6});
    GlobalPool::Setup();

    EXPECT_EQ(GlobalPool::Pool<Level::Slots::Loot>()->InstantiatedCount(), 10);
    // The loot's effects take over the loot's capacity: 10 loot objects bring 10 of effect 1 and
    // 10 of effect 2, while effect 3 keeps its own authored 6.
    EXPECT_EQ(PoolSize(global->GfxPool(), 1), 10);
    EXPECT_EQ(PoolSize(global->GfxPool(), 2), 10);
    EXPECT_EQ(PoolSize(global->GfxPool(), 3), 6);
    EXPECT_EQ(global->_pooledGFXs.size(), 1u);  // the authored list is left as it was
    EXPECT_EQ(GlobalPool::Pool<Gizmos::Slots::AllyGaugeGizmo>()->InstantiatedCount(), 3);
    EXPECT_EQ(GlobalPool::Pool<Gizmos::Slots::EnemyLineGizmo>()->InstantiatedCount(), 4);
    EXPECT_EQ(GlobalPool::Pool<Gizmos::Slots::AllyLineGizmo>()->InstantiatedCount(), 0);  // no template authored
    EXPECT_EQ(GfxUtil::DefaultPool(), global);
    EXPECT_EQ(GlobalPool::InputMarker.Get(), global->InputMarkerTemplate.Get());

    // Loot and gizmos come out as set-up clones and are switched off when they come back.
    Gizmos::GaugeGizmo* gauge = GlobalPool::Pool<Gizmos::Slots::AllyGaugeGizmo>()->UseInstance();
    // Switched on by hand first; otherwise the check after FreeInstance would pass even if the
    // pool left the object alone.
    gauge->GetGameObject()->SetActive(true);
    GlobalPool::Pool<Gizmos::Slots::AllyGaugeGizmo>()->FreeInstance(gauge);
    EXPECT_FALSE(gauge->GetGameObject()->ActiveSelf());

    GlobalPool::Setup();  // a second set-up replaces the pools instead of doubling them
    // Doubled pools would read 20 here.
    EXPECT_EQ(PoolSize(global->GfxPool(), 1), 10);

    GlobalPool::Release();
    EXPECT_EQ(GlobalPool::Pool<Level::Slots::Loot>(), nullptr);
    EXPECT_EQ(GlobalPool::Pool<Gizmos::Slots::AllyGaugeGizmo>(), nullptr);
    // The component itself outlives the release, so it can still be asked for its table.
    EXPECT_EQ(global->GfxPool(), nullptr);
    EXPECT_EQ(GfxUtil::DefaultPool(), nullptr);
    EXPECT_FALSE(GlobalPool::InputMarker);
    // Read before TearDown releases the loop manager. A pool still registered here would go on
    // being updated after its release.
    for (auto* updatable : GameLoopManager::Updatables()) EXPECT_FALSE(updatable->RegisteredOnUpdate());
}

TEST_F(GlobalPoolTest, LaterEffectEntryWithTheSameKeyIsTheOneKept) {
    GlobalPool* global = MakeGlobalPool();
    global->_pooledGFXs.push_back({Effect("First", 5)->GetGameObject(), 2});
    global->_pooledGFXs.push_back({Effect("Second", 5)->GetGameObject(), 3});
    GlobalPool::Setup();
    auto* pool = global->GfxPool()->Item(5);
    // The capacities are neither added (2 + 3 = 5) nor taken from the first entry (2): the second
    // entry replaces the first whole.
    EXPECT_EQ(pool->Capacity, 3);
    // With a start position of 0, rfind only matches at the beginning, so this accepts a clone
    // name that goes on after "Second".
    EXPECT_EQ(pool->UseInstance()->GetGameObject()->Name().rfind("Second", 0), 0u);
}

TEST_F(GlobalPoolTest, EachReleaseClearsTheDefaultPoolAndTheLastSetupWins) {
    auto* menu = GameObject::Create("Menu")->AddComponent<InterfacePool>();
    menu->_pooledGFXs.push_back({Effect("Sparkle", 9)->GetGameObject(), 2});
    InterfacePool::Setup();
    EXPECT_EQ(GfxUtil::DefaultPool(), menu);
    EXPECT_EQ(PoolSize(menu->GfxPool(), 9), 2);
    InterfacePool::Release();
    EXPECT_EQ(GfxUtil::DefaultPool(), nullptr);
    EXPECT_EQ(menu->GfxPool(), nullptr);

    GlobalPool* global = MakeGlobalPool();
    GlobalPool::Setup();
    EXPECT_EQ(GfxUtil::DefaultPool(), global);
}

TEST_F(GlobalPoolTest, PoolComponentDestroyedWithItsSceneTakesItsEffectPoolsAlong) {
    GlobalPool* global = MakeGlobalPool();
    GlobalPool::Setup();
    Platform::Object::Destroy(global->GetGameObject());
    // The frame step lets the destruction go through. From here on the pointer global must not be
    // used, so the checks read static state only.
    Step();
    EXPECT_EQ(GlobalPool::_instance, nullptr);
    EXPECT_EQ(GfxUtil::DefaultPool(), nullptr);  // no dangling default pool
    GlobalPool::Release();
}

TEST_F(GlobalPoolTest, SetupWithoutAComponentOrALootTemplateFailsCleanly) {
    GlobalPool::Setup();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "no global pool"));
    GameObject::Create("Bare")->AddComponent<GlobalPool>()->Authored<Level::Slots::Loot>().PoolCapacity = 5;
    GlobalPool::Setup();
    // A capacity of 5 without a template still gives a pool object, but one with nothing to hand
    // out.
    EXPECT_EQ(GlobalPool::Pool<Level::Slots::Loot>()->UseInstance(), nullptr);
}

}  // namespace
