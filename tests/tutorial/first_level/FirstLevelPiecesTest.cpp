// The first level's small pieces: the position trigger, the intro's walk to places, and the start
// that makes the tutorial level current and counts the tutorial as playing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/spawn/SerialSpawnPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "support/MovementLevel.h"
#include "support/PresentationFixture.h"
#include "support/TestBoss.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/first_level/IngameTutorialGameInitialization.h"
#include "tutorial/first_level/IngameTutorialGoToPositionTrigger.h"
#include "tutorial/first_level/IngameTutorialIntroManager.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/queries/NearstTargetQuery.h"

namespace {

using namespace Corvane::Gameplay;
using Corvane::Tutorials::IngameTutorialGoToPositionTrigger;
using Unit::Controllers::InitialTutorialBossController;

// Whatever arms a trigger: the tutorial's script in the game.
class TriggerOwner final : public Platform::Component {};

// Puts triggers near a boss the player controls. The owner sits on an object of its own, so its
// lifetime is separate from that of the triggers armed for it.
class PositionTriggerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        InitialTutorialBossController::Setup();
        owner = Platform::GameObject::Create("Manager")->AddComponent<TriggerOwner>();
    }
    // The reverse of SetUp: the tutorial's boss controller is released while the base fixture
    // still stands.
    void TearDown() override {
        InitialTutorialBossController::Release();
        PresentationFixture::TearDown();
    }
    // Runs two frames of its own, and a trigger already armed in range fires in both, so tests
    // that count calls must add them. A failed ASSERT here leaves only this helper, not the test
    // that called it.
    void AddBoss(Platform::Vector3 at) {
        boss = TestSupport::MakeTestBoss({.Controller = Unit::Bosses::BossController::Player, .SetUp = false}, {});
        // Placed before the controller learns of it, so that no trigger measures the boss from
        // another position.
        boss->GetGameObject()->GetTransform().SetPosition(at);
        Unit::Controllers::BossController::Instance()->AddEntity(*boss);
        Frames(2);
        ASSERT_EQ(InitialTutorialBossController::PlayerControlledBoss(), boss);
    }
    // The trigger comes back unarmed, so a test chooses when it starts to count and for which
    // owner.
    IngameTutorialGoToPositionTrigger* MakeTrigger(Platform::Vector3 at, float radius) {
        auto* trigger = Platform::GameObject::Create("Place")->AddComponent<IngameTutorialGoToPositionTrigger>();
        trigger->GetGameObject()->GetTransform().SetPosition(at);
        trigger->Radius = radius;
        return trigger;
    }

    Unit::Bosses::Boss* boss = nullptr;
    Platform::Component* owner = nullptr;
};

// Each case measures from a boss at the origin to a trigger of radius 2. The distance is a true
// one in three dimensions: (1.5, 0, 1.5) is about 2.12 away and stays silent, though each axis
// alone is within 2.
TEST_F(PositionTriggerTest, TheBossArrivesStrictlyInsideTheRadius) {
    AddBoss(Platform::Vector3(0.0f, 0.0f, 0.0f));
    struct Case {
        Platform::Vector3 Place;
        bool Arrives;
    };
    for (const Case c : {Case{{2.0f, 0.0f, 0.0f}, false} /* exactly at the radius */, Case{{1.9f, 0.0f, 0.0f}, true},
                         Case{{0.0f, 1.9f, 0.0f}, true} /* height counts */, Case{{1.5f, 0.0f, 1.5f}, false}}) {
        // Folds the place into one number that names the failing case: 2, 1.9, 19 and 151.5 for
        // the four.
        SCOPED_TRACE(c.Place.x + c.Place.y * 10 + c.Place.z * 100);
        IngameTutorialGoToPositionTrigger* trigger = MakeTrigger(c.Place, 2.0f);
        int calls = 0;
        trigger->Arm(*owner, [&] { ++calls; });
        Frame();
        EXPECT_EQ(calls, c.Arrives ? 1 : 0) << "one call for the one frame in range";
        // The callback holds this pass's counter by reference, so the trigger has to go before the
        // counter does. The frame lets the destruction take effect.
        Platform::Object::Destroy(trigger->GetGameObject());
        Frame();
    }
}

// Arriving does not disarm a trigger. Whoever armed it must call Disarm, or the callback runs
// again on each frame the boss stays in range.
TEST_F(PositionTriggerTest, AnArmedTriggerKeepsFiringUntilItsOwnerDisarmsIt) {
    AddBoss(Platform::Vector3(0.0f, 0.0f, 0.0f));
    IngameTutorialGoToPositionTrigger* trigger = MakeTrigger({0.5f, 0.0f, 0.0f}, 1.0f);
    int calls = 0;
    trigger->Arm(*owner, [&] { ++calls; });
    // Deactivated but still armed, it fires on.
    trigger->GetGameObject()->SetActive(false);
    Frames(3);
    EXPECT_EQ(calls, 3);
    // Arming again replaces the callback. Were the first one kept beside it, the next frame would
    // count twice and end at 5 instead of 4. Disarm is called here from inside the trigger's own
    // callback, so the trigger must bear being disarmed in the middle of its check.
    trigger->Arm(*owner, [&] {
        ++calls;
        trigger->Disarm();
    });
    Frames(3);
    EXPECT_EQ(calls, 4) << "a callback that disarms fires once";
    // Active is the trigger's own armed flag. It is separate from the object's active state, which
    // did not stop the calls above.
    EXPECT_FALSE(trigger->Active);
    EXPECT_FALSE(trigger->GetGameObject()->ActiveSelf());
}

// Arming comes before there is a boss to measure against, so the trigger has to keep its callback
// and begin checking when the boss is added.
TEST_F(PositionTriggerTest, ATriggerMadeBeforeTheBossStartsWhenTheBossComes) {
    IngameTutorialGoToPositionTrigger* trigger = MakeTrigger({0.5f, 0.0f, 0.0f}, 1.0f);
    int calls = 0;
    trigger->Arm(*owner, [&] { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 0);
    AddBoss(Platform::Vector3(0.0f, 0.0f, 0.0f));
    Frame();
    EXPECT_EQ(calls, 3) << "one call for each of the boss's three frames in range, two of them in AddBoss's wait";
    // Registered once at the boss's coming: an armed trigger in range calls back once a frame, not
    // once per frame loop registration.
    for (int frame = 0; frame < 3; ++frame) {
        const int before = calls;
        Frame();
        EXPECT_EQ(calls, before + 1) << "frame " << frame;
    }
}

// Destroyed while armed and before a boss exists, the trigger has to drop both its wait for the
// boss and its frame step. It would be in range: alive, it would count four calls, two in AddBoss
// and two after.
TEST_F(PositionTriggerTest, ADestroyedTriggerLeavesTheFrameLoopAndTheBossEvent) {
    IngameTutorialGoToPositionTrigger* trigger = MakeTrigger({0.5f, 0.0f, 0.0f}, 1.0f);
    int calls = 0;
    trigger->Arm(*owner, [&] { ++calls; });
    Platform::Object::Destroy(trigger->GetGameObject());
    Frame();
    // Under AddressSanitizer a trigger left on the event or the loop would be reached here.
    AddBoss(Platform::Vector3(0.0f, 0.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(calls, 0);
}

// The trigger itself lives on, armed and in range, so the silence can come only from its owner's
// end. Not even the first of the two frames may call back, since the callback may use what the
// owner held.
TEST_F(PositionTriggerTest, AnOwnerDestroyedWhileArmedIsNotCalled) {
    AddBoss(Platform::Vector3(0.0f, 0.0f, 0.0f));
    IngameTutorialGoToPositionTrigger* trigger = MakeTrigger({0.5f, 0.0f, 0.0f}, 1.0f);
    auto* mortal = Platform::GameObject::Create("Mortal")->AddComponent<TriggerOwner>();
    int calls = 0;
    trigger->Arm(*mortal, [&] { ++calls; });
    Platform::Object::Destroy(mortal->GetGameObject());
    Frames(2);
    EXPECT_EQ(calls, 0);
}

class IntroManagerTest : public TestSupport::PresentationFixture {};

// The intro collects units as the spawn points report them, and RunFirstScene pairs them with
// Destinations by order of arrival. Three units against one place leave the second and third
// without a walk.
TEST_F(IntroManagerTest, SpawnedUnitsWalkToTheirPlacesAndExtraUnitsStay) {
    TestSupport::MovementLevel ground({"........", "........", "........", "........", "........", "........", "........", "........"}, false);
    Platform::GameObject* holder = Platform::GameObject::Create("IntroSpawns");
    // The points hang under an inactive holder, and the intro must find them there all the same.
    // Units reach it only through the OnSpawn calls the test makes below.
    holder->SetActive(false);
    std::vector<Level::SpawnPoint*> points;
    for (int i = 0; i < 3; ++i) {
        Platform::GameObject* go = Platform::GameObject::Create("Spawn" + std::to_string(i));
        go->GetTransform().SetParent(&holder->GetTransform(), false);
        auto* point = go->AddComponent<Level::SpawnPoint>();
        // The serial point refers to the plain SpawnPoint beside it, and the plain one carries the
        // OnSpawn event, so that is the one kept in points.
        go->AddComponent<Level::SerialSpawnPoint>()->SpawnPointReference = point;
        points.push_back(point);
    }
    Platform::GameObject* introObject = Platform::GameObject::Create("Intro");
    // Kept inactive while its fields are filled, so that when it is switched on it finds the
    // holder and the destinations in place.
    introObject->SetActive(false);
    auto* intro = introObject->AddComponent<Corvane::Tutorials::IngameTutorialIntroManager>();
    intro->SpawnPointHolder = holder;
    Platform::Transform* place = &Platform::GameObject::Create("Place0")->GetTransform();
    place->SetPosition(Platform::Vector3(2.0f, 0.0f, 2.0f));
    intro->Destinations = {Platform::ObjectRef<Platform::Transform>(place)};
    introObject->SetActive(true);
    Frame();
    EXPECT_FALSE(introObject->ActiveSelf()) << "the intro waits, inactive, for the scene's events";

    std::vector<Unit::Bosses::Boss*> units;
    for (Level::SpawnPoint* point : points) {
        units.push_back(TestSupport::MakeTestBoss({}, {}));
        // The order of these calls decides the pairing: units[0] is reported first and so gets
        // Destinations[0].
        point->OnSpawn.Call(point, units.back());
    }
    EXPECT_EQ(intro->SpawnedCount(), 3u);
    // Emptied here so that the error looked for next can come only from RunFirstScene.
    Platform::LogSink::Clear();
    intro->RunFirstScene();
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "3 units for 1 destinations")) << "a short list is a content fault, named";
    // A unit sent walking has a path asked for or under way.
    auto walking = [](Unit::Bosses::Boss* unit) {
        return unit->MovementComponent.CalculatingPath != nullptr || unit->MovementComponent.CurrentPath != nullptr;
    };
    EXPECT_TRUE(walking(units[0])) << "the first unit walks to the first place";
    EXPECT_FALSE(walking(units[1])) << "a unit without a place stays";
    EXPECT_FALSE(walking(units[2])) << "a unit without a place stays";

    // Destroyed, the intro stops hearing its spawn points.
    const Corvane::Gameplay::Callbacks::Action<Level::SpawnPoint*, Unit::IEntity*> heard(intro, &Corvane::Tutorials::IngameTutorialIntroManager::UnitSpawned);
    // Checked while the intro lives, so that the false after its destruction means it has left the
    // event, not that this action never matched what it registered.
    ASSERT_TRUE(points[0]->OnSpawn.IsRegisterd(heard));
    Platform::Object::Destroy(introObject);
    Frame();
    // The action still names the destroyed intro. It serves only to be compared with the event's
    // entries and must not be called.
    for (Level::SpawnPoint* point : points) EXPECT_FALSE(point->OnSpawn.IsRegisterd(heard));
}

class TutorialStartTest : public TestSupport::PresentationFixture {
protected:
    // The tests leave these statics pointing at levels that end with them, one in a holder's list
    // and one on the test's stack, so they are cleared before the next test can read them.
    void TearDown() override {
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        PresentationFixture::TearDown();
    }
    // A member, so that it outlasts the slot in the test body that makes it the current manager.
    Corvane::Tutorials::TutorialManager manager;
};

TEST_F(TutorialStartTest, TheStartPicksTheTutorialLevelAndCountsTheTutorialAsPlayingWhileItLives) {
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    auto& locations = holder->Edit<Corvane::Level::Slots::Locations>();
    locations.resize(2);
    locations[0].Levels.resize(1);
    locations[0].Levels[0].Id = 1101;
    locations[1].Levels.resize(2);
    // The location is recognised by its first level, -1, and that level becomes the current one.
    // The second, -2, is there to show that the choice is not the last level.
    locations[1].Levels[0].Id = -1;
    locations[1].Levels[1].Id = -2;
    // Current points at the manager until the test body ends. The scene is destroyed before that,
    // so the start still finds the manager whose flag it has to clear.
    Corvane::Util::ScopedSlot managerSlot(Corvane::Tutorials::TutorialManager::Current, &manager);

    Platform::GameObject* scene = Platform::GameObject::Create("Tutorial");
    auto* start = scene->AddComponent<Corvane::Tutorials::IngameTutorialGameInitialization>();
    Frame();
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, -1);
    // Compared by address: the current location is the entry in the holder's own list, so resizing
    // that list afterwards would leave the pointer dangling.
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLocation, &locations[1]);
    // Without the tutorial's scene controller on its object the level is not set up, and says so.
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "has no InitialTutorialSceneConfig"));
    // The tutorial plays, for the manager and for the unit simulation's area queries, until the scene goes.
    EXPECT_TRUE(manager.IsInitialTutorialPlaying);
    EXPECT_TRUE(Unit::Queries::NearstTargetQuery::InitialTutorialPlaying);
    Platform::Object::Destroy(start->GetGameObject());
    Frame();
    EXPECT_FALSE(manager.IsInitialTutorialPlaying);
    // This flag is not tied to a manager or a scene. Left set, it would change target queries in
    // whatever level runs next.
    EXPECT_FALSE(Unit::Queries::NearstTargetQuery::InitialTutorialPlaying);
}

TEST_F(TutorialStartTest, WithoutATutorialLocationTheCurrentLevelStays) {
    auto* holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    auto& locations = holder->Edit<Corvane::Level::Slots::Locations>();
    locations.resize(1);
    locations[0].Levels.resize(1);
    locations[0].Levels[0].Id = 1101;
    // Lives outside the holder's list, so an unchanged address shows that the start neither
    // cleared the current level nor fell back to level 1101.
    Corvane::Level::Level kept;
    kept.Id = 42;
    Corvane::Level::LevelManager::CurrentLevel = &kept;
    Platform::GameObject::Create("Tutorial")->AddComponent<Corvane::Tutorials::IngameTutorialGameInitialization>();
    Frame();
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel, &kept);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "no location starts with the tutorial level"));
}

}  // namespace
