/*
 * Runs the conditions tied to target areas from their JSON configuration to their result. A
 * condition finds its area by name, switches the area's trigger on and reacts when the trigger
 * controller reports an entry. The tests raise that entry event themselves, so no unit has to
 * walk. Areas are made before the conditions start, and spawn points too where a condition names
 * them; some conditions then need a few steps before they listen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/flow/conditions/MultipleGoToTargetPositionAndStayAlive.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/SpawnPointTriggerController.h"
#include "platform/engine/GameObject.h"
#include "support/ConditionLevelFixture.h"
#include "support/TestMeleeUnit.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"

namespace {

using namespace Corvane::Gameplay::Level;
using TestSupport::RecordingSpawnController;
using TestSupport::TestMeleeUnit;

// `more` is raw JSON members without a leading comma; the comma is added when there is something
// to append. ("LevelCondition", 2) gives {"$type":"LevelCondition","Id":2}.
std::string ConditionJson(const std::string& type, int id, const std::string& more = "") {
    return R"({"$type":")" + type + R"(","Id":)" + std::to_string(id) + (more.empty() ? "" : "," + more) + "}";
}

class TargetConditionsTest : public TestSupport::ConditionLevelFixture {
protected:
    void SetUp() override {
        ConditionLevelFixture::SetUp();
        SpawnPointTriggerController::Setup();
    }
    void TearDown() override {
        // The base fixture goes down first, so the trigger controller outlives whatever the base
        // still has to tear down.
        ConditionLevelFixture::TearDown();
        SpawnPointTriggerController::Release();
    }
    // An area object with its trigger on an inactive child.
    SpawnPointTrigger* MakeArea(const char* name) {
        // The parent carries the name that conditions look up, and the child is called, for
        // instance, "TargetTrigger". The caller gets the child's trigger, so its active flag shows
        // whether a condition has switched the area on, and destroying the whole area means going
        // through its parent.
        auto* area = Platform::GameObject::Create(name);
        auto* child = Platform::GameObject::Create(std::string(name) + "Trigger");
        child->GetTransform().SetParent(&area->GetTransform());
        auto* trigger = child->AddComponent<SpawnPointTrigger>();
        child->SetActive(false);
        return trigger;
    }
    // Raises the area event directly. A null entity is an arrival with no unit behind it, enough
    // for conditions that look at the trigger alone.
    static void Enter(SpawnPointTrigger* trigger, Corvane::Gameplay::Unit::IEntity* entity) {
        SpawnPointTriggerController::OnAreaEnter().Call(trigger, entity);
    }
    TestMeleeUnit* SpawnAt(SpawnPoint& point) {
        // The result of the spawn is not looked at, so the point must be able to spawn for Last()
        // to be its unit.
        SpawnPointUtil::TrySpawn(point);
        return Last();
    }
};

TEST_F(TargetConditionsTest, GoToTargetMatchesOnlyOnceItsAreaIsFound) {
    SpawnPointTrigger* target = MakeArea("Target");
    Start({ConditionJson("GoToTargetPositionCondition", 1, R"("PositionPlaceholderName":"Target")")});
    Condition* go = InPlay(1);
    Step(2);
    Enter(target, nullptr);
    EXPECT_EQ(go->Result, Result::OnGoing) << "an arrival in the first frames does not count";
    // Two steps in, the entry was ignored; after four the area has been found. Other tests step
    // four times before an entry for the same reason.
    Step(2);
    EXPECT_TRUE(target->GetGameObject()->ActiveSelf()) << "the area is switched on";
    Enter(MakeArea("Elsewhere"), nullptr);
    EXPECT_EQ(go->Result, Result::OnGoing);
    Enter(target, nullptr);
    EXPECT_EQ(go->Result, Result::Completed);
    EXPECT_FALSE(target->GetGameObject()->ActiveSelf()) << "and off again when it ends";
}

TEST_F(TargetConditionsTest, AnEndedTargetConditionNeverLooksItsAreaUp) {
    SpawnPointTrigger* target = MakeArea("Target");
    Start({ConditionJson("GoToTargetPositionCondition", 1, R"("PositionPlaceholderName":"Target")"),
           ConditionJson("LevelCondition", 2)});
    InPlay(1)->Complete(false);
    // Five steps are more than the four that suffice for the lookup above, so an area still
    // switched off means the lookup was dropped and not merely late.
    Step(5);
    EXPECT_FALSE(target->GetGameObject()->ActiveSelf());
    manager().ClearAll();
    Enter(target, nullptr);  // no handler of the destroyed condition is left
}

TEST_F(TargetConditionsTest, StayAliveWatchesTheFirstUnitOfItsPoint) {
    // The rows cross the moment of spawning with the way it ends. A death fails the condition
    // whether the unit was there at the start or came later, and an arrival completes it even if
    // the point has spawned nothing.
    struct Case {
        const char* name;
        bool spawnedBefore;
        bool dies;
        bool arrives;
        Result expected;
    } cases[] = {
        {"spawned before, dies", true, true, false, Result::Failed},
        {"spawned later, dies", false, true, false, Result::Failed},
        {"arrives", true, false, true, Result::Completed},
        {"never spawned, arrives", false, false, true, Result::Completed},
    };
    for (const auto& c : cases) {
        SpawnPointTrigger* target = MakeArea("Target");
        auto* point = MakePoint("Escort", heroTemplate);
        TestMeleeUnit* unit = c.spawnedBefore ? SpawnAt(*point) : nullptr;
        Start({ConditionJson("GoToTargetPositionAndStayAlive", 1, R"("PositionPlaceholderName":"Target","SpawnPointName":"Escort")")});
        Step(4);
        // Spawned after the condition began, so the condition has to pick the unit up from its
        // point while already running.
        if (unit == nullptr && c.dies) unit = SpawnAt(*point);
        if (c.dies) RecordingSpawnController::Kill(*unit);
        if (c.arrives) Enter(target, nullptr);
        EXPECT_EQ(InPlay(1)->Result, c.expected) << c.name;
        // Conditions are cleared while their point and area still exist. The step then lets the
        // destruction happen, so the next row's "Target" and "Escort" are the only objects of
        // those names.
        manager().ClearAll();
        Platform::Object::Destroy(point->GetGameObject());
        Platform::Object::Destroy(target->GetGameObject()->GetTransform().Parent()->GetGameObject());
        Step();
    }
}

TEST_F(TargetConditionsTest, EscortedUnitsLeaveAtTheTargetAndOnlySoManyMayDie) {
    SpawnPointTrigger* target = MakeArea("Gate");
    std::vector<TestMeleeUnit*> escorted;
    std::string names;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "Escort" + std::to_string(i);
        escorted.push_back(SpawnAt(*MakePoint(name.c_str(), heroTemplate)));
        // Builds a quoted list with commas between the entries: "Escort0","Escort1" and so on.
        names += (i ? ",\"" : "\"") + name + "\"";
    }
    Start({ConditionJson("MultipleGoToTargetPositionAndStayAlive", 1,
             R"("PositionPlaceholderName":"Gate","NumberOfUnitsToReachPosition":3,"SpawnPointNames":[)" + names + "]")});
    auto* escort = static_cast<MultipleGoToTargetPositionAndStayAlive*>(InPlay(1));

    // Four units with three needed leaves room for 4 - 3 = 1 death. After one arrival and two
    // deaths at most two can reach the gate, so the second death decides it.
    Enter(target, escorted[0]);
    EXPECT_EQ(escort->UnitsThatReachedPosition(), 1);
    EXPECT_FLOAT_EQ(escorted[0]->GetTransform()->Position().x, 9999.0f) << "an arrival leaves the level";
    EXPECT_FLOAT_EQ(escorted[0]->Components.Alive.Health.CurrentValue, -1.0f);
    EXPECT_EQ(escort->UnitsThatDied(), 0) << "leaving is not a death";

    RecordingSpawnController::Kill(*escorted[1]);
    EXPECT_EQ(escort->Result, Result::OnGoing) << "one death is allowed";
    RecordingSpawnController::Kill(*escorted[2]);
    EXPECT_EQ(escort->Result, Result::Failed);
    EXPECT_FLOAT_EQ(escorted[3]->Components.Alive.Health.CurrentValue, -1.0f) << "the remaining escorted unit dies with it";
    // Still 2: the unit taken out by the failure itself is not added to the deaths, just as an
    // arrival is not.
    EXPECT_EQ(escort->UnitsThatDied(), 2);
}

TEST_F(TargetConditionsTest, ABossWalkingIntoTheGateStays) {
    SpawnPointTrigger* target = MakeArea("Gate");
    TestMeleeUnit* escorted = SpawnAt(*MakePoint("Escort", heroTemplate));
    auto* stranger = SpawnAt(*MakePoint("Stranger", heroTemplate));
    // Two arrivals are asked for, but one of the two named points does not exist. It is logged,
    // and the single escorted unit arriving is enough to complete.
    Start({ConditionJson("MultipleGoToTargetPositionAndStayAlive", 1,
             R"("PositionPlaceholderName":"Gate","NumberOfUnitsToReachPosition":2,"SpawnPointNames":["Escort","Nowhere"])")});
    Enter(target, stranger);
    EXPECT_FLOAT_EQ(stranger->Components.Alive.Health.CurrentValue, 100.0f) << "only escorted units leave";
    Enter(target, escorted);
    EXPECT_EQ(InPlay(1)->Result, Result::Completed);
    EXPECT_TRUE(Platform::LogSink::Contains("no spawn point named \"Nowhere\""));
}

TEST_F(TargetConditionsTest, ACarriedUnitSetDownInTheAreaDies) {
    SpawnPointTrigger* target = MakeArea("Pen");
    TestMeleeUnit* sheep = SpawnAt(*MakePoint("Sheep", heroTemplate));
    Start({ConditionJson("CarryUnitToTargetCondition", 1,
                         R"("PositionPlaceholderName":"Pen","SpawnPointNames":["Sheep"])")});
    // This condition switches its area on during the start, without the steps the plain
    // go-to-target condition needs.
    EXPECT_TRUE(target->GetGameObject()->ActiveSelf());
    // The move state is what tells a carried unit from one set down: the same entry is ignored
    // while iterating a path and kills once stopped.
    sheep->Components.Movement.CurrentMoveState = Corvane::Gameplay::Unit::Components::MovementComponent::MoveState::IteratingPath;
    Enter(target, sheep);
    EXPECT_FLOAT_EQ(sheep->Components.Alive.Health.CurrentValue, 100.0f) << "still carried: ignored";
    sheep->Components.Movement.CurrentMoveState = Corvane::Gameplay::Unit::Components::MovementComponent::MoveState::Stopped;
    Enter(target, sheep);
    EXPECT_FLOAT_EQ(sheep->Components.Alive.Health.CurrentValue, 0.0f);
    EXPECT_EQ(InPlay(1)->Result, Result::OnGoing) << "it never ends by itself";
}

TEST_F(TargetConditionsTest, ChoosingAnyOptionEndsTheChoice) {
    SpawnPointTrigger* left = MakeArea("Left");
    SpawnPointTrigger* right = MakeArea("Right");
    Start({ConditionJson("ChooseAnOptionTriggerCondition", 1, R"("SpawnPointNames":["Left","Right"])")});
    EXPECT_TRUE(left->GetGameObject()->ActiveSelf() && right->GetGameObject()->ActiveSelf());
    // The condition does not compare the entered trigger with its own options, so an area it was
    // not given ends it too, and both option areas are switched off.
    Enter(MakeArea("Unrelated"), nullptr);
    EXPECT_EQ(InPlay(1)->Result, Result::Completed) << "any trigger of the level";
    EXPECT_FALSE(left->GetGameObject()->ActiveSelf() || right->GetGameObject()->ActiveSelf());
}

}  // namespace
