/*
 * Follows the pointers that trackers show through the tracker handler, from registration to
 * removal. A unit tracker reacts to its spawn point's spawns and its units' deaths, an objective
 * tracker to the start and completion of the condition with its id. The handler holds the
 * followers while trackers keep their own view of them, so the tests look at both sides. Much of
 * the care goes into lifetimes: trackers, units, conditions and followers may each go first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/flow/Level.h"
#include "level/flow/conditions/LevelConditionTracker.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/flow/scene/InLevelObjectiveTracker.h"
#include "level/flow/scene/InLevelUnitTracker.h"
#include "platform/camera/Camera.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widget.h"
#include "support/ConditionLevelFixture.h"
#include "support/TrackerHandlerScene.h"

namespace {

using Corvane::Gameplay::Level::LevelConditionTracker;
using Corvane::Gameplay::Level::LevelConditionTrackerHandler;
using Corvane::Level::InLevelObjectiveTracker;
using Corvane::Level::InLevelUnitTracker;

// A level with spawn points, conditions and the tracker handler (with its default template).
class LevelTrackersTest : public TestSupport::ConditionLevelFixture {
protected:
    void SetUp() override {
        ConditionLevelFixture::SetUp();
        Platform::DeviceInfo::SetScreenSize(1280, 720);
        auto* game = Platform::GameObject::Create("GameCamera")->AddComponent<Platform::Camera>();
        auto* ui = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
        ui->orthographic = true;
        handler = TestSupport::TrackerHandlerScene::Make(game, ui, 1000, 600).Handler;
        Step(2);
        // The fixture does not own the gate or the handler; both are raw pointers to objects that
        // live in the engine's scene. Its name is what the trackers look up through TransformName.
        gate = MakePoint("Gate", heroTemplate, {2, 0, 0});
    }
    // The live pointers and what each points at.
    std::vector<const Platform::GameObject*> Pointed() const {
        std::vector<const Platform::GameObject*> targets;
        for (const auto& f : handler->LiveFollowers()) {
            // A follower that has been destroyed reads as null and is skipped. The tests step a
            // frame after a removal before they expect the list to have shrunk.
            if (f.Get() != nullptr) targets.push_back(f.Get()->Target.Get());
        }
        return targets;
    }
    TestSupport::TestMeleeUnit* SpawnAtGate() {
        const std::size_t before = controller->Spawned.size();
        SpawnPointUtil::TrySpawn(*gate);
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns a pointer.
        EXPECT_EQ(controller->Spawned.size(), before + 1);
        return Last();
    }

    LevelConditionTrackerHandler* handler = nullptr;
    SpawnPoint* gate = nullptr;
};

TEST_F(LevelTrackersTest, ALiveUnitTrackerPointsAtEachLivingUnitOfItsPointUntilItDies) {
    auto tracker = std::make_unique<InLevelUnitTracker>();
    tracker->TransformName = "Gate";
    // With this flag the point itself gets no pointer, so the list stays empty until the first
    // unit arrives.
    tracker->TrackOnlyWhenAlive = true;
    tracker->Register();
    EXPECT_TRUE(Pointed().empty()) << "nothing until the point spawns";

    auto* first = SpawnAtGate();
    auto* second = SpawnAtGate();
    // The comparison includes the order: pointers are listed in the order their units spawned.
    EXPECT_EQ(Pointed(), (std::vector<const Platform::GameObject*>{first->GetGameObject(), second->GetGameObject()}))
        << "one pointer per living unit";
    TestSupport::RecordingSpawnController::Kill(*first);
    Step(1);
    EXPECT_EQ(Pointed(), (std::vector<const Platform::GameObject*>{second->GetGameObject()})) << "the dead unit's pointer only";
    EXPECT_EQ(tracker->FollowerCount(), 1);

    // Unregistered: its pointers go, and neither the point's next spawn nor the unit's death reach it.
    tracker->Unregister();
    Step(1);
    EXPECT_TRUE(Pointed().empty());
    SpawnAtGate();
    TestSupport::RecordingSpawnController::Kill(*second);
    // This is the tracker's own count. It stays 0 though one more unit has spawned and another has
    // died since it was unregistered.
    EXPECT_EQ(tracker->FollowerCount(), 0);
}

TEST_F(LevelTrackersTest, APointTrackerShowsThePointThenFollowsItsUnitAndMakesANewPointerForOneGone) {
    InLevelUnitTracker tracker;
    // TrackOnlyWhenAlive keeps its default here, so registering shows a pointer at the gate at
    // once, and the first unit takes that pointer over.
    tracker.TransformName = "Gate";
    tracker.Register();
    ASSERT_EQ(Pointed(), (std::vector<const Platform::GameObject*>{gate->GetGameObject()}));
    auto* hero = SpawnAtGate();
    EXPECT_EQ(Pointed(), (std::vector<const Platform::GameObject*>{hero->GetGameObject()})) << "the point's pointer follows the unit";

    // The pointer goes (the handler removed every tracker); the next unit gets a new one, nothing retargets the gone one.
    handler->RemoveAllFollowers(true);
    Step(1);
    ASSERT_TRUE(Pointed().empty());
    auto* next = SpawnAtGate();
    EXPECT_EQ(Pointed(), (std::vector<const Platform::GameObject*>{next->GetGameObject()}));
    TestSupport::RecordingSpawnController::Kill(*next);
    Step(1);
    EXPECT_TRUE(Pointed().empty()) << "a death removes the pointer";
    tracker.Unregister();
}

TEST_F(LevelTrackersTest, TrackersThatGoFirstAreNeverReachedByTheirPointsUnitsOrConditions) {
    // Destroyed while their point spawns and their units live.
    auto unitTracker = std::make_unique<InLevelUnitTracker>();
    unitTracker->TransformName = "Gate";
    unitTracker->TrackOnlyWhenAlive = true;
    unitTracker->Register();
    auto* hero = SpawnAtGate();
    // Destroyed without Unregister, so the destructor has to detach it from the point and from the
    // living unit. The spawn and the kill that follow would otherwise call into freed memory;
    // there is no expectation to check beyond getting through them.
    unitTracker.reset();
    SpawnAtGate();
    TestSupport::RecordingSpawnController::Kill(*hero);

    // An objective tracker destroyed while its condition runs; its condition completes afterwards.
    Platform::GameObject::Create("Flag");
    auto objective = std::make_unique<InLevelObjectiveTracker>();
    objective->TransformName = "Flag";
    objective->ObjectiveId = 7;
    // Registered before the condition exists: the tracker gets its pointer when Start brings up a
    // condition with id 7.
    objective->Register();
    Start({R"({"$type":"SurviveTimeCondition","Id":7,"TimeToSurvive":1})"});
    ASSERT_TRUE(objective->HasFollower());
    objective.reset();
    // Long enough for the one-second condition to complete with its tracker already gone.
    Step(90);
    EXPECT_EQ(Ids(manager().CompletedLevelConditions), (std::vector<int>{7}));

    // One whose conditions are cleared first lets go without reaching them.
    InLevelObjectiveTracker late;
    late.TransformName = "Flag";
    late.ObjectiveId = 8;
    late.Register();
    Start({R"({"$type":"SurviveTimeCondition","Id":8,"TimeToSurvive":5})"});
    ASSERT_TRUE(late.HasFollower());
    // No frame has passed, so the five-second condition is still running when it is cleared.
    // Unregister then has to drop the pointer without going back to that condition.
    manager().ClearAll();
    late.Unregister();
    EXPECT_FALSE(late.HasFollower());
}

TEST_F(LevelTrackersTest, AnObjectiveTrackerShowsWhileItsConditionRunsAndNeverForAnotherId) {
    Platform::GameObject::Create("Flag");
    InLevelObjectiveTracker matching;
    matching.TransformName = "Flag";
    matching.ObjectiveId = 21;
    InLevelObjectiveTracker other;
    // Both trackers name the same object, so the id alone decides which one shows a pointer, and
    // the handler holds one and not two.
    other.TransformName = "Flag";
    other.ObjectiveId = 99;
    matching.Register();
    other.Register();
    Start({R"({"$type":"SurviveTimeCondition","Id":21,"TimeToSurvive":1})"});
    EXPECT_TRUE(matching.HasFollower());
    EXPECT_FALSE(other.HasFollower());
    EXPECT_EQ(Pointed().size(), 1u);
    Step(90);
    EXPECT_FALSE(matching.HasFollower()) << "removed at its condition's completion";
    // The tracker lets go at completion, but the handler's list is checked only after another
    // frame has removed the follower.
    Step(1);
    EXPECT_TRUE(Pointed().empty());
    matching.Unregister();
    other.Unregister();
}

// Needs no engine fixture, since it only parses and copies records. The stored index 5 reads as
// EliteHero and 3 as Mineral, while 4000 matches no entry and becomes None. A missing
// TrackOnlyWhenAlive reads as false.
TEST(LevelTrackerRecordsTest, TheLevelReadsItsTrackersAndCopiesStartWithoutState) {
    Corvane::Level::Level level;
    Corvane::Level::from_json(nlohmann::json::parse(R"({"Id": 5,
        "UnitTrackers": [{"TransformName": "Gate", "TrackerIndex": 5, "TrackOnlyWhenAlive": true},
                         {"TransformName": "Odd", "TrackerIndex": 4000}],
        "ObjectiveTrackers": [{"TransformName": "Flag", "TrackerIndex": 3, "ObjectiveId": 21}]})"),
                              level);
    ASSERT_EQ(level.UnitTrackers.size(), 2u);
    EXPECT_EQ(level.UnitTrackers[0].TransformName, "Gate");
    EXPECT_EQ(level.UnitTrackers[0].TrackerIndex, Corvane::Gameplay::Level::TrackerIndex::EliteHero);
    EXPECT_TRUE(level.UnitTrackers[0].TrackOnlyWhenAlive);
    EXPECT_EQ(level.UnitTrackers[1].TrackerIndex, Corvane::Gameplay::Level::TrackerIndex::None) << "an unknown index shows no template";
    EXPECT_FALSE(level.UnitTrackers[1].TrackOnlyWhenAlive);
    ASSERT_EQ(level.ObjectiveTrackers.size(), 1u);
    EXPECT_EQ(level.ObjectiveTrackers[0].ObjectiveId, 21);
    EXPECT_EQ(level.ObjectiveTrackers[0].TrackerIndex, Corvane::Gameplay::Level::TrackerIndex::Mineral);
    // A copy takes over the authored fields, such as the id 21, and begins with neither a follower
    // nor a target.
    const InLevelObjectiveTracker copy = level.ObjectiveTrackers[0];
    EXPECT_EQ(copy.ObjectiveId, 21);
    EXPECT_FALSE(copy.HasFollower());
    EXPECT_EQ(copy.Target(), nullptr);
}

}  // namespace
