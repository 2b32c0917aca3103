#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerConfig.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "level/flow/spawn/TriggeredSpawnPoint.h"
#include "level/flow/spawn/TriggeredSpawnPointController.h"
#include "platform/engine/Time.h"
#include "support/MeleeUnitSpec.h"
#include "support/SpawnLevelFixture.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/EntityContraint.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Platform::Vector3;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

TEST(SpawnPointTriggerConfigTest, ContainmentIsStrict) {
    SpawnPointTriggerConfig box;
    box.IsBoxTrigger = true;
    box.Size = {4, 2, 4};
    SpawnPointTriggerConfig sphere;
    sphere.Radius = 2.0f;
    sphere.RadiusSqr = 4.0f;
    struct Case {
        const SpawnPointTriggerConfig* config;
        Vector3 point;
        bool inside;
    } cases[] = {
        {&box, {1.99f, 0.5f, -1.99f}, true}, {&box, {2.0f, 0.5f, 0.0f}, false}, {&box, {0.0f, 1.0f, 0.0f}, false},
        {&box, {0.0f, -0.99f, 0.0f}, true},  {&sphere, {1.99f, 0, 0}, true},    {&sphere, {0, 0, 2.0f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.config->Contains({0, 0, 0}, c.point), c.inside)
            << (c.config->IsBoxTrigger ? "box " : "sphere ") << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

struct NoBoss final : Unit::Controllers::IPlayerControlledBossSource {
    Unit::Components::IUnitComponent* PlayerControlledBossUnit() const override { return nullptr; }
};

class SpawnPointTriggerTest : public TestSupport::SpawnLevelFixture {
protected:
    void SetUp() override {
        SpawnLevelFixture::SetUp();
        SpawnPointTriggerController::Setup();
        TriggeredSpawnPointController::Setup();
        auto onEnter = [this](SpawnPointTrigger*, Unit::IEntity* e) { events.push_back("enter " + e->GetGOName()); };
        auto onExit = [this](SpawnPointTrigger*, Unit::IEntity* e) { events.push_back("exit " + e->GetGOName()); };
        enter = onEnter;
        exit = onExit;
        SpawnPointTriggerController::OnAreaEnter.Register(&enter);
        SpawnPointTriggerController::OnAreaExit.Register(&exit);
    }
    void TearDown() override {
        TriggeredSpawnPointController::Release();
        SpawnPointTriggerController::Release();
        SpawnLevelFixture::TearDown();
    }
    SpawnPointTrigger* Box(const char* name, Vector3 at, Platform::GameObject* parent = nullptr) {
        auto* go = Platform::GameObject::Create(name);
        if (parent != nullptr) go->GetTransform().SetParent(&parent->GetTransform(), false);
        go->GetTransform().SetPosition(at);
        go->SetActive(false);
        auto* trigger = go->AddComponent<SpawnPointTrigger>();
        trigger->TriggerTriggerConfig.IsBoxTrigger = true;
        trigger->TriggerTriggerConfig.Size = {4, 2, 4};
        trigger->TriggerTriggerConfig.FramesToSkip = 1;
        go->SetActive(true);
        return trigger;
    }
    TestMeleeUnit* Walker(const char* name, Vector3 at) {
        auto* point = MakePoint(name, heroTemplate, at);
        SpawnPointUtil::TrySpawn(*point);
        TestMeleeUnit* unit = Last();
        unit->AddFlag(Unit::EntityContraint::CanTriggerSpawnPoint);
        return unit;
    }
    static void MoveTo(TestMeleeUnit* unit, Vector3 at) { unit->GetGameObject()->GetTransform().SetPosition(at); }

    std::vector<std::string> events;
    std::function<void(SpawnPointTrigger*, Unit::IEntity*)> enter, exit;
};

TEST_F(SpawnPointTriggerTest, UnitsEnterAndLeaveAndADeathInsideIsAnExit) {
    auto* trigger = Box("Area", {0, 3, 0});
    EXPECT_FLOAT_EQ(trigger->GetGameObject()->GetTransform().Position().y, 0.0f) << "moved to the ground when switched on";
    auto* a = Walker("A", {10, 0, 0});
    auto* b = Walker("B", {1, 0, 1});
    Step(2);
    EXPECT_TRUE(trigger->CurrentCollisions.Contains(b->Id()));
    MoveTo(a, {1.5f, 0.5f, -1.5f});
    Step(2);
    MoveTo(b, {2, 0, 0});
    Step(2);
    RecordingSpawnController::Kill(*a);
    const auto expected = std::vector<std::string>{"enter " + b->GetGOName(), "enter " + a->GetGOName(), "exit " + b->GetGOName(),
                                                   "exit " + a->GetGOName()};
    EXPECT_EQ(events, expected);
}

TEST_F(SpawnPointTriggerTest, AUnitLeavingWhileItsTriggerIsOffIsNotListedWhenItComesBack) {
    auto* trigger = Box("Area", {0, 0, 0});
    auto* a = Walker("A", {0, 0, 0});
    Step(2);
    ASSERT_TRUE(trigger->CurrentCollisions.Contains(a->Id()));
    trigger->GetGameObject()->SetActive(false);
    RecordingSpawnController::Kill(*a);
    EXPECT_FALSE(trigger->CurrentCollisions.Contains(a->Id()));
    trigger->GetGameObject()->SetActive(true);
    SpawnPointTriggerController::RefireTriggers();
    EXPECT_EQ(events.back(), "exit " + a->GetGOName()) << "nothing re-announced for a unit that left";
}

TEST_F(SpawnPointTriggerTest, BossOnlyTriggerWithoutABossAndACompletedLevelRaiseNothing) {
    NoBoss noBoss;
    Unit::Controllers::IPlayerControlledBossSource::Current = &noBoss;
    auto* bossOnly = Box("BossOnly", {0, 0, 0});
    bossOnly->TriggerTriggerConfig.IsTriggeredByBoss = true;
    Walker("A", {0, 0, 0});
    Step(3);
    Unit::Controllers::IPlayerControlledBossSource::Current = nullptr;
    Step(3);
    EXPECT_TRUE(bossOnly->CurrentCollisions.Count() == 0);

    auto* plain = Box("Plain", {20, 0, 0});
    SpawnPointTriggerController::OnLevelComplete();
    Walker("B", {20, 0, 0});
    Step(3);
    EXPECT_EQ(plain->CurrentCollisions.Count(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(SpawnPointTriggerTest, ATriggeredPointSpawnsOnceAfterItsDelay) {
    auto* holder = Platform::GameObject::Create("Triggers");
    Box("Area", {0, 0, 0}, holder);
    auto* point = MakePoint("Ambush", heroTemplate, {5, 0, 5});
    point->BaseConfig.Delay = 1.0f;
    auto* kind = point->GetGameObject()->AddComponent<TriggeredSpawnPoint>();
    kind->SpawnPointReference = point;
    kind->TriggersHolder = holder;
    Step();
    auto* a = Walker("A", {0, 0, 0});
    const auto before = controller->Spawned.size();
    Step(2);
    EXPECT_EQ(controller->Spawned.size(), before) << "waits its delay";
    Step(70);
    EXPECT_EQ(point->SpawnedEntities.size(), 1u);
    MoveTo(a, {10, 0, 10});
    Step(2);
    MoveTo(a, {0, 0, 0});
    Step(80);
    EXPECT_EQ(point->SpawnedEntities.size(), 1u) << "a later enter does nothing";
}

}  // namespace
