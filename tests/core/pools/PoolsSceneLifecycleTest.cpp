/*
 * Plays a level from loading to leaving and checks that its managers let go of everything.
 * BuildLevel makes the scene's objects, LevelStarter sets the managers up in the first frame and
 * keeps timers, tasks and pools busy, and ReleaseLevel runs from the SceneLoaded event once the
 * menu has loaded. By then the level's objects are on their way out while the menu's have already
 * woken, which is the order both tests are about. Results are gathered in fixture members, because
 * the components do not live long enough to be asked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/loop/CVWaitForSeconds.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/GlobalPool.h"
#include "core/pools/PoolInstiateHelper.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/LootHolder.h"
#include "level/flow/PoolKinds.h"
#include "level/presentation/GaugeGizmo.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"
#include "support/GameFixture.h"
#include "units/core/Entity.h"

using namespace Corvane::Gameplay;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Pool::GlobalPool;
using Corvane::Gameplay::Pool::Scene::ScenePool;
using Corvane::Gameplay::Tasks::CVWaitForSeconds;
using Corvane::Gameplay::Tasks::TaskUtil;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;
using Platform::GameObject;

namespace {

// Owned by the fixture and reached by pointer from components, tasks and timer callbacks, so the
// numbers can still be read once the level's scene is gone.
struct Counters {
    int timersFired = 0;
    int taskWakeUps = 0;
    int unitsUsed = 0;
};

// Sets the level's managers up in its first frame and keeps them busy every frame after.
struct LevelStarter : Platform::Component {
    // Has to be assigned before the first frame, since Start passes it on to the tasks; BuildLevel
    // does so as it adds the component.
    Counters* counters = nullptr;
    // Shared by all five tasks, each of which sets it to 0.05 seconds again before yielding it.
    CVWaitForSeconds wait;

    void Start() override {
        // The loop manager comes first because the others run on its updates; ReleaseLevel
        // accordingly releases it last.
        GameLoopManager::Setup();
        WaitForSecondsManager::Setup();
        TaskUtil::Setup();
        GlobalPool::Setup();
        ScenePool::Setup();
        for (int i = 0; i < 5; ++i) {
            // The lambda captures nothing on purpose of lifetime: a coroutine copies its
            // parameters into its frame, while captures would stay in the closure, a temporary
            // that is gone when this statement ends.
            TaskUtil::StartCVTask([](CVWaitForSeconds* w, Counters* c) -> Platform::Task {
                for (;;) {
                    co_yield w->SetSeconds(0.05f);
                    ++c->taskWakeUps;
                }
            }(&wait, counters));
        }
    }
    void Update() override {
        if (!WaitForSecondsManager::IsSetUp()) return;
        Counters* c = counters;
        // Captures a copy of the counters pointer and not this component, so the callback does not
        // depend on the component being alive when the timer fires.
        WaitForSecondsManager::WaitForSeconds(0.02f, [c] { ++c->timersFired; });
        auto* units = ScenePool::Pools<Unit::Entity>()->Item(100);
        std::vector<Unit::Entity*> out;
        // Takes up to three units before giving any back, so that different instances are out at
        // once. A take may give null, and such a unit is neither counted nor returned.
        for (int i = 0; i < 3; ++i) {
            if (Unit::Entity* unit = units->UseInstance()) out.push_back(unit);
        }
        counters->unitsUsed += static_cast<int>(out.size());
        for (Unit::Entity* unit : out) units->FreeInstance(unit);
    }
};

class PoolsSceneLifecycleTest : public TestSupport::GameFixture {
protected:
    void TearDown() override {
        // The handler captures the fixture, and the event is static: left subscribed, it would
        // call into a destroyed fixture when a later test loads a scene.
        Platform::SceneManager::SceneLoaded.Unsubscribe(subscription);
        GameFixture::TearDown();
    }

    template <class T>
    static T* Template(const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    void BuildLevel() {
        GameObject::Create("GameLoop")->AddComponent<GameLoopManager>();
        GameObject* spawner = GameObject::Create("Spawner");
        auto* scenePool = spawner->AddComponent<ScenePool>();
        auto* unit = Template<Unit::Entity>("Orc");
        unit->SetUniqueId(100);
        scenePool->Baked<Unit::Entity>().push_back({unit->GetGameObject(), 400});  // still warming when the scene ends, 50 made a frame
        auto* hit = Template<Gfx::PoolableGFXHandler>("Hit");
        hit->SetUniqueId(7);
        scenePool->Baked<Gfx::PoolableGFXHandler>().push_back({hit->GetGameObject(), 30});
        auto* global = spawner->AddComponent<GlobalPool>();
        global->Authored<Level::Slots::Loot>() = {Template<Level::LootHolder>("Loot")->GetGameObject(), 60};
        global->Authored<Gizmos::Slots::AllyGaugeGizmo>() = {Template<Gizmos::GaugeGizmo>("Gauge")->GetGameObject(), 80};
        GameObject::Create("Starter")->AddComponent<LevelStarter>()->counters = &counters;
    }

    // What the level scene does once the next scene has loaded.
    void ReleaseLevel() {
        // The loop manager goes last, because its lists are read first: any updatable still
        // registered and any late updatable left over is added to stillRegistered, which should
        // end at 0.
        GlobalPool::Release();
        ScenePool::Release();
        TaskUtil::Release();
        WaitForSecondsManager::Release();
        for (auto* updatable : GameLoopManager::Updatables()) stillRegistered += updatable->RegisteredOnUpdate() ? 1 : 0;
        stillRegistered += static_cast<int>(GameLoopManager::LateUpdatables().size());
        GameLoopManager::Release();
        released = true;
    }

    Counters counters;
    int subscription = 0;
    int stillRegistered = 0;
    bool released = false;
};

TEST_F(PoolsSceneLifecycleTest, LevelThatSetsUpAndReleasesItsManagersLeavesNothingBehind) {
    Platform::SceneManager::RegisterSceneBuilder("Level", [this](Platform::Scene&) { BuildLevel(); });
    Platform::SceneManager::RegisterSceneBuilder("Menu", [](Platform::Scene&) { GameObject::Create("MenuRoot"); });
    subscription = Platform::SceneManager::SceneLoaded.Subscribe([this](Platform::Scene& scene) {
        // The event fires for "Level" too, so the name is checked; otherwise the level would be
        // released as soon as it had loaded.
        if (scene.Name() == "Menu") ReleaseLevel();
    });

    ASSERT_TRUE(Platform::SceneManager::LoadScene("Level"));
    // A frame of 0.05 seconds is longer than the 0.02 second timers and as long as the tasks'
    // wait, so both get to fire within three frames.
    Step(3, 0.05f);
    EXPECT_GT(counters.timersFired, 0);
    EXPECT_GT(counters.taskWakeUps, 0);
    EXPECT_GT(counters.unitsUsed, 0);
    // 400 units at 50 a frame need 8 frames, so after three the pool is still filling and the
    // release below interrupts it.
    EXPECT_LT(ScenePool::Pools<Unit::Entity>()->Item(100)->InstantiatedCount(), 400);
    EXPECT_NE(Gfx::GfxUtil::DefaultPool(), nullptr);

    ASSERT_TRUE(Platform::SceneManager::LoadScene("Menu"));
    Step(1);
    // Shows that the handler really ran; without it stillRegistered would be 0 simply because
    // nothing had been counted.
    ASSERT_TRUE(released);
    EXPECT_EQ(stillRegistered, 0);
    EXPECT_EQ(ScenePool::Pools<Unit::Entity>(), nullptr);
    EXPECT_EQ(GlobalPool::Pool<Level::Slots::Loot>(), nullptr);
    EXPECT_EQ(Gfx::GfxUtil::DefaultPool(), nullptr);
    EXPECT_FALSE(TaskUtil::IsSetUp());
    EXPECT_FALSE(WaitForSecondsManager::IsSetUp());
    EXPECT_EQ(Platform::Engine::GameObjectCount(), 1u);  // the menu's root alone
    // Each helper made so far is idle again, including the one whose filling was cut short.
    EXPECT_EQ(Pool::PoolInstiateHelper::IdleCount(), Pool::PoolInstiateHelper::CreatedCount());
    Step(5);  // and the next scene runs on undisturbed
}

// The lair's starter sets its scene pool up in its first frame; the arena it came from released the
// arena's pool when the lair had loaded, after the lair's pool woke.
struct MenuStarter : Platform::Component {
    // Start runs in the first frame, after the SceneLoaded handler has released the level's pool.
    // That release must therefore leave the menu's component, already awake, for Setup to find.
    void Start() override { ScenePool::Setup(); }
};

TEST_F(PoolsSceneLifecycleTest, TheNextScenesPoolIsSetUpThoughTheLeftLevelReleasedItsPoolAfterItWoke) {
    Platform::SceneManager::RegisterSceneBuilder("Level", [this](Platform::Scene&) { BuildLevel(); });
    Platform::SceneManager::RegisterSceneBuilder("Menu", [](Platform::Scene&) {
        GameObject* root = GameObject::Create("MenuRoot");
        auto* pool = root->AddComponent<ScenePool>();
        GameObject* orc = GameObject::Create("MenuOrc");
        orc->SetActive(false);
        auto* unit = orc->AddComponent<Unit::Entity>();
        // An id other than the level's 100, so the lookups below can tell the menu's table from a
        // leftover of the level's.
        unit->SetUniqueId(300);
        pool->Baked<Unit::Entity>().push_back({orc, 4});
        root->AddComponent<MenuStarter>();
    });
    subscription = Platform::SceneManager::SceneLoaded.Subscribe([this](Platform::Scene& scene) {
        if (scene.Name() == "Menu") ReleaseLevel();
    });

    ASSERT_TRUE(Platform::SceneManager::LoadScene("Level"));
    Step(3, 0.05f);
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Menu"));
    // The menu's starter needs a frame to run before its pools can be looked up.
    Step(2);
    ASSERT_TRUE(released);
    ASSERT_NE(ScenePool::Pools<Unit::Entity>(), nullptr) << "the menu's pool was set up";
    auto* orcs = ScenePool::Pools<Unit::Entity>()->Item(300);
    ASSERT_NE(orcs, nullptr);
    EXPECT_EQ(ScenePool::Pools<Unit::Entity>()->Item(100), nullptr) << "the level's orcs went with it";
    // A pool that merely exists is not enough: it has to hand out a unit and take it back.
    Unit::Entity* taken = orcs->UseInstance();
    ASSERT_NE(taken, nullptr);
    orcs->FreeInstance(taken);
}

}  // namespace
