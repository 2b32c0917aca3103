/*
 * Checks three kinds of singleton and the host that runs tasks, inside an engine that moves only
 * when a test steps it. The service type is looked up in the scene or made on demand and then
 * cached, the wrapper type is known only while a component of it exists, and the plain type is
 * built on first use. Objects are created or destroyed, a frame is stepped, and then the static
 * lookups are read. Since those statics outlive a test, the fixture resets the engine, the service
 * cache and the request pump afterwards.
 */
#include "core/registry/SingletonComponent.h"

#include <gtest/gtest.h>

#include "core/registry/ComponentEventUtil.h"
#include "core/registry/Singleton.h"
#include "core/registry/wrappers/Singleton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Task.h"

namespace Corvane::Tests {

struct SampleService : Corvane::Utils::SingletonComponent<SampleService> {
    int value = 0;
};

struct CameraThing : Corvane::Gameplay::Wrappers::Singleton<CameraThing> {};

// Counts its constructions. The counter is never reset, so a test compares it with the value it
// had before.
struct PlainThing {
    int created = ++constructions;
    static inline int constructions = 0;
};

namespace {

using Platform::Engine;
using Platform::GameObject;
using Platform::Object;

// Adds one per step and gives up control until the next. The counter is held by reference, so it
// must outlive the last step of the task.
Platform::Task CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_yield nullptr;
    }
}

class SingletonTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Reset();
        // Follows the engine's reset, so that the cache does not carry a pointer to a component of
        // the old scene into the next test.
        SampleService::ResetInstance();
        Corvane::Util::ComponentEventUtil::SetRequestPump(nullptr);
    }
    static void Frame() { Engine::Step(1.0f / 60.0f); }
};

TEST_F(SingletonTest, CreatesANamedServiceOnceAndCachesIt) {
    // Asking whether there is an instance does not make one. Only Instance does, as the next line
    // shows.
    EXPECT_FALSE(SampleService::HasInstance());
    SampleService* first = SampleService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->Name(), "(singleton) Corvane::Tests::SampleService");
    EXPECT_TRUE(SampleService::HasInstance());
    EXPECT_EQ(SampleService::Instance(), first);
    EXPECT_EQ(Object::FindObjectsOfType<SampleService>().size(), 1u);
}

TEST_F(SingletonTest, FindsAServiceAlreadyInTheScene) {
    auto* placed = GameObject::Create("placed")->AddComponent<SampleService>();
    Frame();
    // A service already placed is adopted, with its own object and name, rather than a second one
    // made beside it.
    EXPECT_EQ(SampleService::Instance(), placed);
}

TEST_F(SingletonTest, DestroyingAnyInstanceEmptiesTheCacheAndTheNextLookupFindsAnother) {
    auto* a = GameObject::Create("a")->AddComponent<SampleService>();
    auto* b = GameObject::Create("b")->AddComponent<SampleService>();
    Frame();
    SampleService::MockupInstance(a);
    EXPECT_EQ(SampleService::Instance(), a);

    Object::Destroy(b->GetGameObject());  // the uncached one
    Frame();
    // Destroying any service empties the cache, even though the cached one is still alive. The
    // next lookup searches the scene again and finds it.
    EXPECT_FALSE(SampleService::HasInstance());
    EXPECT_EQ(SampleService::Instance(), a);

    Object::Destroy(a->GetGameObject());
    Frame();
    EXPECT_FALSE(SampleService::HasInstance());
    SampleService* created = SampleService::Instance();
    EXPECT_NE(created, nullptr);
    // With both services gone, the lookup makes a new one, which starts with the default value.
    EXPECT_EQ(created->value, 0);
}

TEST_F(SingletonTest, StartTaskExternalRunsATaskOnTheService) {
    int frames = 0;
    SampleService::Instance()->StartTaskExternal(CountFrames(frames));
    EXPECT_EQ(frames, 1);  // the first step runs at once
    Frame();
    EXPECT_EQ(frames, 2);
}

TEST_F(SingletonTest, WrapperSingletonIsKnownFromCreationToDestruction) {
    // Unlike the service, the wrapper never makes its own instance: without a component the lookup
    // gives null.
    EXPECT_EQ(CameraThing::Instance(), nullptr);
    auto* first = GameObject::Create("camera")->AddComponent<CameraThing>();
    Frame();
    EXPECT_EQ(CameraThing::Instance(), first);
    auto* second = GameObject::Create("camera 2")->AddComponent<CameraThing>();
    Frame();
    // The newest component takes over from an earlier one that is still alive.
    EXPECT_EQ(CameraThing::Instance(), second);
    Object::Destroy(first->GetGameObject());
    Frame();
    // The end of a component that is no longer the current one must not clear the pointer, which
    // by now belongs to the second.
    EXPECT_EQ(CameraThing::Instance(), second);
    Object::Destroy(second->GetGameObject());
    Frame();
    EXPECT_EQ(CameraThing::Instance(), nullptr);
}

TEST_F(SingletonTest, PlainSingletonIsCreatedOnFirstUse) {
    const int before = PlainThing::constructions;
    PlainThing* one = Corvane::Util::Singleton::Singleton<PlainThing>::Instance();
    EXPECT_EQ(Corvane::Util::Singleton::Singleton<PlainThing>::Instance(), one);
    EXPECT_EQ(PlainThing::constructions, before + 1);
}

// Pump takes no arguments, so its count lives outside the test and is set to zero before the pump
// is installed.
int pumped = 0;
void Pump() { ++pumped; }

TEST_F(SingletonTest, ComponentEventUtilHostsTasksAcrossScenesAndPumpsRequests) {
    using Corvane::Util::ComponentEventUtil;
    Platform::SceneManager::RegisterSceneBuilder("next", [](Platform::Scene&) {});
    ComponentEventUtil::Stop(Platform::TaskHandle{});  // no host yet: nothing happens
    EXPECT_EQ(ComponentEventUtil::Host(), nullptr);

    int frames = 0;
    Platform::TaskHandle handle = ComponentEventUtil::Execute(CountFrames(frames));
    // The first Execute brought the host into being, so callers need not call Create beforehand.
    ASSERT_NE(ComponentEventUtil::Host(), nullptr);
    EXPECT_TRUE(handle.IsRunning());
    pumped = 0;
    ComponentEventUtil::SetRequestPump(&Pump);
    ComponentEventUtil::Create();  // already there: nothing new
    EXPECT_EQ(Object::FindObjectsOfType<ComponentEventUtil>().size(), 1u);

    Platform::SceneManager::LoadScene("next");
    Frame();
    Frame();
    EXPECT_NE(ComponentEventUtil::Host(), nullptr);
    // One step on Execute and one in each of the two frames make 3. A host lost with the old scene
    // would have stopped the count early.
    EXPECT_EQ(frames, 3);
    EXPECT_GE(pumped, 2);

    ComponentEventUtil::Stop(handle);
    Frame();
    // A stopped task takes no further step, so the count stays at 3 after another frame.
    EXPECT_EQ(frames, 3);
}

}  // namespace
}  // namespace Corvane::Tests
