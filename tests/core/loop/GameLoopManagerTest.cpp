#include "core/loop/GameLoopManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::GameLoop::ILateUpdatable;
using Corvane::Gameplay::GameLoop::IUpdatable;

namespace {

std::vector<std::string> calls;

struct Probe : IUpdatable, ILateUpdatable {
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    bool registered = false;
    bool lateRegistered = false;
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

    bool RegisteredOnUpdate() const override { return registered; }
    void SetRegisteredOnUpdate(bool v) override { registered = v; }
    void OnUpdate() override {
        calls.push_back(name);
        if (onUpdate) onUpdate();
    }
    bool RegisteredOnLateUpdate() const override { return lateRegistered; }
    void SetRegisteredOnLateUpdate(bool v) override { lateRegistered = v; }
    void OnLateUpdate() override {
        calls.push_back("late " + name);
        if (onLateUpdate) onLateUpdate();
    }
};

class GameLoopManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Platform::LogSink::Clear();
        GameLoopManager::Setup();
    }
    void TearDown() override { GameLoopManager::Release(); }

    static std::vector<std::string> Frame() {
        calls.clear();
        GameLoopManager::RunFramePass();
        GameLoopManager::RunLateFramePass();
        return calls;
    }
    using Names = std::vector<std::string>;

    Probe a{"a"}, b{"b"}, c{"c"};
};

TEST_F(GameLoopManagerTest, CallsInRegistrationOrderAndCountsFrames) {
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterUpdate(&b);
    GameLoopManager::RegisterLateUpdate(&c);
    EXPECT_TRUE(a.registered);
    EXPECT_TRUE(c.lateRegistered);
    EXPECT_EQ(GameLoopManager::FrameCount(), 0u);
    EXPECT_EQ(Frame(), (Names{"a", "b", "late c"}));
    EXPECT_EQ(GameLoopManager::FrameCount(), 1u);

    // Paused frame pass: nothing called, counter stands still, the late pass still runs.
    GameLoopManager::ShouldUpdate = false;
    EXPECT_EQ(Frame(), (Names{"late c"}));
    EXPECT_EQ(GameLoopManager::FrameCount(), 1u);
    GameLoopManager::ShouldLateUpdate = false;
    EXPECT_EQ(Frame(), Names{});
    GameLoopManager::ShouldUpdate = true;
    GameLoopManager::ShouldLateUpdate = true;
    EXPECT_EQ(Frame(), (Names{"a", "b", "late c"}));
    EXPECT_EQ(GameLoopManager::FrameCount(), 2u);

    // Outside a pass unregistering removes at once, and a null object is ignored.
    GameLoopManager::UnregisterUpdate(&a);
    GameLoopManager::UnregisterUpdate(nullptr);
    GameLoopManager::UnregisterLateUpdate(nullptr);
    EXPECT_FALSE(a.registered);
    EXPECT_EQ(GameLoopManager::Updatables().size(), 1u);
}

TEST_F(GameLoopManagerTest, RegistrationDuringAWalkStartsNextFrame) {
    GameLoopManager::RegisterUpdate(&a);
    a.onUpdate = [&] {
        if (!b.registered) GameLoopManager::RegisterUpdate(&b);
    };
    EXPECT_EQ(Frame(), (Names{"a"}));
    EXPECT_TRUE(b.registered);
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "an object unregistered from the frame loop
// during a walk".
TEST_F(GameLoopManagerTest, UnregistrationDuringAWalkSkipsAndRemovesWhenTheWalkEnds) {
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterUpdate(&b);
    GameLoopManager::RegisterUpdate(&c);
    a.onUpdate = [&] { GameLoopManager::UnregisterUpdate(&c); };
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    EXPECT_EQ(GameLoopManager::Updatables().size(), 2u);  // the walk drops the slot it left
    a.onUpdate = nullptr;
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    EXPECT_EQ(GameLoopManager::Updatables().size(), 2u);
}

TEST_F(GameLoopManagerTest, UnregisterThenRegisterInOneWalkMovesToTheEnd) {
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterUpdate(&b);
    a.onUpdate = [&] {
        GameLoopManager::UnregisterUpdate(&a);
        GameLoopManager::RegisterUpdate(&a);
        a.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
    EXPECT_TRUE(a.registered);
    EXPECT_EQ(Frame(), (Names{"b", "a"}));
    EXPECT_EQ(Frame(), (Names{"b", "a"}));
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "an object unregistered from the frame loop
// during a walk".
TEST_F(GameLoopManagerTest, RegisterThenUnregisterInOneWalkLeavesNoStaleEntry) {
    GameLoopManager::RegisterUpdate(&a);
    a.onUpdate = [&] {
        GameLoopManager::RegisterUpdate(&b);
        GameLoopManager::UnregisterUpdate(&b);
        a.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Names{"a"}));
    EXPECT_FALSE(b.registered);
    EXPECT_EQ(Frame(), (Names{"a"}));
    EXPECT_EQ(GameLoopManager::Updatables().size(), 1u);
    // Registering it again later must not make it run twice per frame.
    GameLoopManager::RegisterUpdate(&b);
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
}

TEST_F(GameLoopManagerTest, UnregisterOfAnUnregisteredObjectDuringAWalkDoesNotCancelALaterRegistration) {
    GameLoopManager::RegisterUpdate(&a);
    a.onUpdate = [&] {
        GameLoopManager::UnregisterUpdate(&b);
        GameLoopManager::RegisterUpdate(&b);
        a.onUpdate = nullptr;
    };
    Frame();
    EXPECT_EQ(Frame(), (Names{"a", "b"}));
}

TEST_F(GameLoopManagerTest, ClearDuringAPassTakesEffectAtTheNextPassOfEitherKind) {
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterUpdate(&b);
    GameLoopManager::RegisterLateUpdate(&c);
    a.onUpdate = [] { GameLoopManager::Clear(); };
    EXPECT_EQ(Frame(), (Names{"a", "b"}));  // the late pass of the same frame already sees empty lists
    EXPECT_TRUE(GameLoopManager::Updatables().empty());
    EXPECT_TRUE(GameLoopManager::LateUpdatables().empty());
    EXPECT_TRUE(b.registered);  // flags are left alone
    EXPECT_EQ(Frame(), Names{});
}

TEST_F(GameLoopManagerTest, ClearDropsPendingRemovalsSoAReRegistrationSticks) {
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterLateUpdate(&c);
    c.onLateUpdate = [&] { GameLoopManager::UnregisterUpdate(&a); };
    Frame();
    c.onLateUpdate = nullptr;
    GameLoopManager::Clear();
    GameLoopManager::RegisterUpdate(&a);
    EXPECT_EQ(Frame(), (Names{"a"}));
}

TEST_F(GameLoopManagerTest, ReleaseClearsEveryFlagAndTheCounter) {
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterLateUpdate(&b);
    Frame();
    a.onUpdate = [&] { GameLoopManager::RegisterUpdate(&c); };  // still pending at Release
    Frame();
    GameLoopManager::Release();
    EXPECT_FALSE(a.registered);
    EXPECT_FALSE(b.lateRegistered);
    EXPECT_FALSE(c.registered);
    EXPECT_EQ(GameLoopManager::FrameCount(), 0u);
    EXPECT_FALSE(GameLoopManager::ShouldUpdate);
    EXPECT_EQ(Frame(), Names{});

    GameLoopManager::Setup();
    EXPECT_EQ(Frame(), Names{});
    EXPECT_EQ(GameLoopManager::FrameCount(), 1u);
}

TEST_F(GameLoopManagerTest, ReleaseDoesNotTouchAnObjectWhoseRemovalWasPending) {
    auto doomed = std::make_unique<Probe>("doomed");
    GameLoopManager::RegisterUpdate(doomed.get());
    GameLoopManager::RegisterLateUpdate(&a);
    a.onLateUpdate = [&] { GameLoopManager::UnregisterUpdate(doomed.get()); };
    Frame();
    doomed.reset();  // destroyed at the end of the frame, before the next pass merges
    GameLoopManager::Release();  // under ASan a write to the freed object fails here
    EXPECT_FALSE(a.lateRegistered);
}

TEST_F(GameLoopManagerTest, AnUnregistrationOutsideAPassCancelsAPendingRegistration) {
    // Registered during a walk, unregistered between passes, freed before the next merge: under
    // ASan any later read of it fails. Both lists take the same path.
    auto pending = std::make_unique<Probe>("pending");
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterLateUpdate(&c);
    a.onUpdate = [&] {
        GameLoopManager::RegisterUpdate(pending.get());
        a.onUpdate = nullptr;
    };
    c.onLateUpdate = [&] {
        GameLoopManager::RegisterLateUpdate(pending.get());
        c.onLateUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Names{"a", "late c"}));
    ASSERT_TRUE(pending->registered);
    ASSERT_TRUE(pending->lateRegistered);
    GameLoopManager::UnregisterUpdate(pending.get());
    GameLoopManager::UnregisterLateUpdate(pending.get());
    EXPECT_FALSE(pending->registered);
    EXPECT_FALSE(pending->lateRegistered);
    pending.reset();
    EXPECT_EQ(Frame(), (Names{"a", "late c"}));
    EXPECT_EQ(GameLoopManager::Updatables().size(), 1u);
    EXPECT_EQ(GameLoopManager::LateUpdatables().size(), 1u);

    // The same object registered again later runs once per frame.
    Probe again{"again"};
    a.onUpdate = [&] {
        GameLoopManager::RegisterUpdate(&again);
        a.onUpdate = nullptr;
    };
    Frame();
    GameLoopManager::UnregisterUpdate(&again);
    GameLoopManager::RegisterUpdate(&again);
    EXPECT_EQ(Frame(), (Names{"a", "again", "late c"}));
    GameLoopManager::UnregisterUpdate(&again);
}

TEST_F(GameLoopManagerTest, AnObjectFreedByAnEarlierOneDuringTheSameWalkIsNotRead) {
    // b is freed from inside a's callback, right after unregistering; the walk goes on to c
    // without touching b (under ASan, reading its flag fails). The late walk is the same.
    auto b2 = std::make_unique<Probe>("b2");
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterUpdate(b2.get());
    GameLoopManager::RegisterUpdate(&c);
    GameLoopManager::RegisterLateUpdate(&a);
    GameLoopManager::RegisterLateUpdate(b2.get());
    GameLoopManager::RegisterLateUpdate(&c);
    a.onUpdate = [&] {
        GameLoopManager::UnregisterUpdate(b2.get());
        GameLoopManager::UnregisterLateUpdate(b2.get());
        b2.reset();
        a.onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Names{"a", "c", "late a", "late c"}));
    EXPECT_EQ(Frame(), (Names{"a", "c", "late a", "late c"}));
    EXPECT_EQ(GameLoopManager::Updatables().size(), 2u);
    EXPECT_EQ(GameLoopManager::LateUpdatables().size(), 2u);

    // An object may also unregister and free itself from its own callback.
    auto self = std::make_unique<Probe>("self");
    GameLoopManager::RegisterUpdate(self.get());
    self->onUpdate = [&] {
        GameLoopManager::UnregisterUpdate(self.get());
        // The callback runs inside the object; it is freed after the walk has left it.
    };
    EXPECT_EQ(Frame(), (Names{"a", "c", "self", "late a", "late c"}));
    self.reset();
    EXPECT_EQ(Frame(), (Names{"a", "c", "late a", "late c"}));
}

TEST_F(GameLoopManagerTest, RegisteringOutsideSetupIsRefusedWithAnError) {
    GameLoopManager::Release();
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterLateUpdate(&b);
    EXPECT_FALSE(a.registered);
    EXPECT_FALSE(b.lateRegistered);
    EXPECT_EQ(Platform::LogSink::Count(Platform::LogLevel::Error), 2u);
    GameLoopManager::Setup();
    EXPECT_EQ(Frame(), Names{});
}

TEST_F(GameLoopManagerTest, AThrowingObjectDoesNotLeaveTheLoopDeferringForever) {
    GameLoopManager::RegisterUpdate(&a);
    a.onUpdate = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(GameLoopManager::RunFramePass(), std::runtime_error);
    a.onUpdate = nullptr;
    GameLoopManager::RegisterUpdate(&b);  // outside a pass: straight into the list
    EXPECT_EQ(GameLoopManager::Updatables().size(), 2u);
}

// In a scene the engine drives both passes: every frame step before any late-frame step.
TEST_F(GameLoopManagerTest, TheSceneComponentRunsThePassesEachFrame) {
    struct Other : Platform::Component {
        void Update() override { calls.push_back("other update"); }
    };
    Platform::GameObject::Create("loop")->AddComponent<GameLoopManager>();
    Platform::GameObject::Create("other")->AddComponent<Other>();
    GameLoopManager::RegisterUpdate(&a);
    GameLoopManager::RegisterLateUpdate(&b);
    Platform::Engine::Step(1.0f / 60.0f);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back(), "late b");
    Platform::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(GameLoopManager::FrameCount(), 2u);
    GameLoopManager::Release();
    Platform::Engine::Reset();
}

}  // namespace
