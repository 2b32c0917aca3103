/*
 * Runs CVPool with different strategy objects to show what each one contributes. WarmUp takes, in
 * this order, an instantiator that makes instances, a setuper run on handing out, a reseter run on
 * return, an identifier that keys them, and the capacity. Setuper and reseter may be null, which
 * leaves that step out, and one config object may fill several roles. Each test releases its pools
 * itself, before TearDown releases the game loop manager that a pool's helper registers with.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/collections/CVList.h"
#include "core/loop/GameLoopManager.h"
#include "core/pools/CVPool.h"
#include "core/pools/IInstantiateSetup.h"
#include "core/pools/specifics/ABPathPoolConfig.h"
#include "platform/pathfinding/Path.h"
#include "core/pools/specifics/CVListPoolConfig.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "units/core/EntityPoolInstantiator.h"
#include "core/pools/specifics/SceneObjectIdentifier.h"
#include "core/pools/specifics/SceneObjectInstantiator.h"
#include "core/pools/specifics/SceneObjectReseter.h"
#include "core/pools/specifics/SceneObjectSetuper.h"
#include "core/pools/specifics/SetupableSceneObjectInstantiator.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "platform/log/LogSink.h"
#include "support/EngineFixture.h"
#include "units/core/Entity.h"

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Pool;
using namespace Corvane::Gameplay::Pool::Specifics;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Platform::GameObject;

namespace {

class PoolStrategiesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameLoopManager::Setup();
    }
    void TearDown() override {
        GameLoopManager::Release();
        EngineFixture::TearDown();
    }
};

// Counts its one-time preparation and whether the object was still on when it ran.
struct Prepared : Platform::Component, IInstantiateSetup {
    // A count and not a flag, so that a second preparation would be noticed.
    int preparations = 0;
    bool activeWhenPrepared = false;
    void InstantiateSetup() override {
        ++preparations;
        activeWhenPrepared = GetGameObject()->ActiveSelf();
    }
};

TEST_F(PoolStrategiesTest, SceneObjectsAreClonedOffAtTheOriginAndSwitchedByUseAndFree) {
    GameObject* crate = GameObject::Create("Crate");
    // Moved away from the origin so that the clone's zero position below shows the template's
    // position is not carried over.
    crate->GetTransform().SetPosition(Platform::Vector3(5, 0, 5));
    CVPool<GameObject> pool;
    pool.WarmUp(std::make_shared<SceneObjectInstantiator>(crate), std::make_shared<SceneObjectSetuper>(),
                std::make_shared<SceneObjectReseter>(), std::make_shared<SceneObjectIdentifier>(), 2);
    GameObject* clone = pool.UseInstance();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, crate);
    EXPECT_TRUE(clone->ActiveSelf());
    EXPECT_EQ(clone->GetTransform().Position(), Platform::Vector3());
    pool.FreeInstance(clone);
    EXPECT_FALSE(clone->ActiveSelf());
    pool.FreeInstance(clone);  // keyed by the engine's instance id, so the second free is caught
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "already free"));
    pool.Release();
}

TEST_F(PoolStrategiesTest, SetupableClonesArePreparedOnceBeforeTheyAreSwitchedOff) {
    GameObject* gizmo = GameObject::Create("Gizmo");
    gizmo->AddComponent<Prepared>();
    // The pool is typed on Entity, while the preparation sits on a sibling component of the same
    // object: the instantiator has to find it there and not on the pooled component alone.
    auto* entity = gizmo->AddComponent<Unit::Entity>();
    CVPool<Unit::Entity> pool;
    pool.WarmUp(std::make_shared<SetupableSceneObjectInstantiator<Unit::Entity>>(gizmo), nullptr, nullptr,
                std::make_shared<DefaultPoolableIdentifier<Unit::Entity>>(), 3);
    Unit::Entity* instance = pool.UseInstance();
    ASSERT_NE(instance, nullptr);
    auto* prepared = instance->GetGameObject()->GetComponent<Prepared>();
    EXPECT_EQ(prepared->preparations, 1);
    // The template is active here, so this holds only if the preparation ran before the clone was
    // switched off.
    EXPECT_TRUE(prepared->activeWhenPrepared);
    EXPECT_FALSE(instance->GetGameObject()->ActiveSelf());  // no setuper: the user switches it on
    // The preparation runs on the clones and leaves the template untouched.
    EXPECT_EQ(gizmo->GetComponent<Prepared>()->preparations, 0);

    CVPool<Unit::Entity> units;
    // This instantiator is given the component and not its object; what comes out must still be a
    // clone and not the template.
    units.WarmUp(std::make_shared<EntityPoolInstantiator>(entity), nullptr, nullptr,
                 std::make_shared<DefaultPoolableIdentifier<Unit::Entity>>(), 1);
    EXPECT_NE(units.UseInstance(), entity);
    pool.Release();
    units.Release();
}

TEST_F(PoolStrategiesTest, MissingTemplateOrComponentStopsTheFillingWithAnError) {
    GameObject* doomed = GameObject::Create("Doomed");
    // Held in a variable of its own so that it can be called directly once its template is
    // destroyed.
    auto instantiator = std::make_shared<SetupableSceneObjectInstantiator<Unit::Entity>>(doomed);  // no Entity on it
    CVPool<Unit::Entity> pool;
    // 120 is more than one batch, so a filling that did not stop at the first failure would leave
    // the helper registered for the following frames, which the RegisteredOnUpdate check would
    // catch.
    pool.WarmUp(instantiator, nullptr, nullptr, std::make_shared<DefaultPoolableIdentifier<Unit::Entity>>(), 120);
    EXPECT_EQ(pool.InstantiatedCount(), 0);
    EXPECT_EQ(pool.UseInstance(), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "lacks the component"));
    EXPECT_FALSE(pool.Helper()->RegisteredOnUpdate());
    Platform::Object::Destroy(doomed);
    Step();
    // With the template destroyed, the instantiator returns null and does not clone a dead object.
    EXPECT_EQ(instantiator->Instantiate(), nullptr);
    pool.Release();
}

// Has the members the path config works on, plus two counters that tell how often the pool called
// Reset and EnterPool.
struct FakePath {
    int32_t PoolInstanceId = 0;
    bool Pooled = false;
    int resets = 0;
    int entries = 0;
    void Reset() { ++resets; }
    void EnterPool() { ++entries; }
};

// The library's own path type must live in the path pool, not only a stand-in.
static_assert(Corvane::Gameplay::Pool::Specifics::PoolablePath<Platform::Pathfinding::Path>);

TEST_F(PoolStrategiesTest, PlainRecordConfigsIdentifyResetAndPreparePooledRecords) {
    auto paths = std::make_shared<ABPathPoolConfig<FakePath>>();
    CVPool<FakePath> pathPool;
    // One config serves as setuper, reseter and identifier at once; only the making of records is
    // left to the default instantiator.
    pathPool.WarmUp(std::make_shared<DefaultPoolableInstantiator<FakePath>>(), paths, paths, paths, 2);
    FakePath* path = pathPool.UseInstance();
    EXPECT_EQ(path->PoolInstanceId, 2);  // ids from 1; the last made comes out first
    // Reset belongs to handing out and EnterPool to the return: one use gives resets = 1, and
    // entries rises to 1 only after FreeInstance.
    EXPECT_EQ(path->resets, 1);
    EXPECT_FALSE(path->Pooled);
    pathPool.FreeInstance(path);
    EXPECT_EQ(path->entries, 1);
    EXPECT_TRUE(path->Pooled);
    pathPool.Release();

    auto lists = std::make_shared<CVListPoolConfig<int>>(8);
    CVPool<Collections::CVList<int>> listPool;
    // Here the config also makes the lists, each with room for 8 items, and the setuper is the
    // role left out.
    listPool.WarmUp(lists, nullptr, lists, lists, 1);
    Collections::CVList<int>* list = listPool.UseInstance();
    EXPECT_EQ(list->Capacity(), 8);
    list->Add(3);
    listPool.FreeInstance(list);
    // Emptied on return, so the next user does not see the 3 added above.
    EXPECT_EQ(list->Count, 0);
    EXPECT_EQ(listPool.UseInstance(), list);
    listPool.FreeInstance(list);  // a released pool leaves instances in use to their user
    listPool.Release();
}

}  // namespace
