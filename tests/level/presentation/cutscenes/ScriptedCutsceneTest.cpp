/*
 * Gives the scripted cutscene controllers their cues and calls directly, with no timeline playing,
 * and checks what they do to units and what they ask of the level. Each controller is made bare by
 * the fixture, and a test links only the parts its case is about, so the cases with missing parts
 * are covered too. RecordingCutsceneServices answers for the level and keeps the calls made to it.
 * The boss controllers are static instances: the tests that need them set them up before adding a
 * boss, advance some frames, and release them at the end.
 */
#include <gtest/gtest.h>

#include "units/core/Entity.h"

#include <functional>
#include <string>
#include <vector>

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/presentation/cutscenes/Chapter1IntroCutsceneController.h"
#include "level/presentation/cutscenes/Chapter2IntroCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialFinalCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialIntroCutsceneController.h"
#include "level/presentation/cutscenes/InitialTutorialMiddleCutsceneController.h"
#include "level/presentation/cutscenes/ThroneOfDarknessFinalCutsceneController.h"
#include "level/presentation/cutscenes/ThroneOfDarknessIntroCutsceneController.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "support/BossControllerServicesRecorder.h"
#include "support/PresentationFixture.h"
#include "support/RecordingCutsceneServices.h"
#include "support/TestBoss.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/combat/StatusUtil.h"

using namespace Corvane::Gameplay::Cutscenes;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// Supplies a bare controller of any scripted type on an object of its own. Its links are left as
// the type sets them, so a test can give a cue before and after linking a part.
class ScriptedCutsceneTest : public TestSupport::PresentationFixture {
protected:
    template <class C>
    static C* Controller() {
        return GameObject::Create("Cutscene")->AddComponent<C>();
    }
};

// Every operation a timeline may call on each scripted controller is known to it.
TEST_F(ScriptedCutsceneTest, EachControllerAnswersItsOperations) {
    // The name is only for failure messages; the operations are the ones this controller must
    // recognise.
    struct Row {
        const char* name;
        CutsceneController* controller;
        std::vector<std::string> operations;
    };
    // Operations that each of the controllers below must know, whatever it adds of its own.
    const std::vector<std::string> common{"CallDialogueSequence1", "UseCamera1", "SpawnBoss", "HideBoss"};
    // Puts the common operations in front of a controller's own and returns the joined list, so a
    // row names only what is special to it.
    auto with = [&](std::vector<std::string> own) {
        own.insert(own.begin(), common.begin(), common.end());
        return own;
    };
    TestSupport::RecordingCutsceneServices services;
    const Row rows[] = {
        {"chapter 1", Controller<Chapter1IntroCutsceneController>(), with({"WallaceGoToWaypoint"})},
        {"chapter 2", Controller<Chapter2IntroCutsceneController>(), with({"BossGoToWaypoint"})},
        {"tutorial intro", Controller<InitialTutorialIntroCutsceneController>(), common},
        {"tutorial middle", Controller<InitialTutorialMiddleCutsceneController>(), common},
        {"tutorial final", Controller<InitialTutorialFinalCutsceneController>(), with({"CallFinalInterface"})},
        {"throne intro", Controller<ThroneOfDarknessIntroCutsceneController>(), common},
        {"throne final", Controller<ThroneOfDarknessFinalCutsceneController>(), with({"HideAllUnits", "ShowAllUnits"})},
    };
    for (const Row& row : rows) {
        // Cleared for each row, because the row before has just logged a "no operation" line on
        // purpose.
        Platform::LogSink::Clear();
        // Nothing is linked to these controllers, so this shows that each name is recognised and
        // that a cue without its parts does no harm, not what the operation achieves.
        for (const std::string& op : row.operations) row.controller->OnCue(op, nullptr);
        EXPECT_FALSE(Platform::LogSink::Contains("no operation")) << row.name;
        // Shows that the check above can fail at all: a name the controller does not know does
        // reach the log.
        row.controller->OnCue("Nonsense", nullptr);
        EXPECT_TRUE(Platform::LogSink::Contains("no operation \"Nonsense\"")) << row.name;
    }
}

TEST_F(ScriptedCutsceneTest, TheTutorialEndsOnTheFailureSubstate) {
    TestSupport::RecordingCutsceneServices services;
    Controller<InitialTutorialFinalCutsceneController>()->OnCue("CallFinalInterface", nullptr);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"failure state"}));
}

TEST_F(ScriptedCutsceneTest, TheThroneEndingSendsTheSpecialBossBelowTheStage) {
    TestSupport::RecordingCutsceneServices services;
    GameObject* evil = GameObject::Create("EvilBoss");
    evil->GetTransform().SetLocalPosition(Vector3(4, 2, 7));
    // The controller learns of the special boss from the level's services, so the test names it
    // there and not on the controller.
    services.specialBoss = &evil->GetTransform();
    auto* controller = Controller<ThroneOfDarknessFinalCutsceneController>();
    // Only the height changes: (4, 2, 7) becomes (4, -1000, 7). The other units come back with
    // ShowAllUnits, but this boss must not.
    controller->HideAllUnits();
    EXPECT_EQ(evil->GetTransform().LocalPosition(), Vector3(4, -1000, 7)) << "x and z kept";
    controller->ShowAllUnits();
    EXPECT_EQ(evil->GetTransform().LocalPosition(), Vector3(4, -1000, 7)) << "it stays below";
}

// Showing the units again leaves every boss standing still for the ending, the player's and the AI's alike.
TEST_F(ScriptedCutsceneTest, TheThroneEndingShowsItsBossesStoppedAndPausedWhoeverControlsThem) {
    using Corvane::Gameplay::Unit::EntityStatus;
    using Corvane::Gameplay::Unit::StatusUtil;
    using Corvane::Gameplay::Unit::Bosses::BossController;
    namespace Controllers = Corvane::Gameplay::Unit::Controllers;
    TestSupport::RecordingCutsceneServices services;
    TestSupport::BossControllerServicesRecorder controllerServices;
    // Both instances have to exist before the bosses are added to them below.
    Controllers::BossController::Setup();
    Controllers::AIBossController::Setup();
    auto* player = TestSupport::MakeTestBoss({.Name = "Player", .Controller = BossController::Player, .SetUp = false}, {});
    auto* ai = TestSupport::MakeTestBoss({.Name = "Rival", .Controller = BossController::AI, .SetUp = false}, {});
    Controllers::BossController::Instance()->AddEntity(*player);
    Controllers::AIBossController::Instance()->AddEntity(*ai);
    // Gives the controllers a few frames to take their bosses over; the asserts that follow make
    // sure they have.
    Frames(3);
    ASSERT_EQ(Controllers::BossController::PlayerControlledBoss(), player);
    ASSERT_EQ(ai->EntityController(), Controllers::AIBossController::Instance());
    // Without this the last check could pass on a boss that was paused before ShowAllUnits was
    // called.
    ASSERT_FALSE(StatusUtil::HasStatus(ai->StatusComponent, EntityStatus::Paused));
    Controller<ThroneOfDarknessFinalCutsceneController>()->ShowAllUnits();
    EXPECT_TRUE(StatusUtil::HasStatus(player->StatusComponent, EntityStatus::Paused));
    EXPECT_TRUE(StatusUtil::HasStatus(ai->StatusComponent, EntityStatus::Paused));
    // The instances are static, so they are released here to keep the next test from finding them.
    Controllers::AIBossController::Release();
    Controllers::BossController::Release();
}

// The current boss is dressed on the placeholder by the level's services, as this controller's work;
// without a placeholder nothing is asked.
TEST_F(ScriptedCutsceneTest, SpawnBossDressesTheCurrentBossOnThePlaceholder) {
    TestSupport::RecordingCutsceneServices services;
    auto* controller = Controller<Chapter1IntroCutsceneController>();
    // No placeholder is linked yet, so the cue ends before the level is asked for anything.
    controller->OnCue("SpawnBoss", nullptr);
    EXPECT_TRUE(services.calls.empty());
    GameObject* placeholder = GameObject::Create("BossPlaceholder");
    controller->BossPlaceholder = &placeholder->GetTransform();
    controller->OnCue("SpawnBoss", nullptr);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"spawn boss"}));
    EXPECT_EQ(services.spawnedOn, &placeholder->GetTransform());
    // The controller passes itself along as the host of the work, besides the place where the boss
    // is to appear.
    EXPECT_EQ(services.spawnHost, controller);
}

TEST_F(ScriptedCutsceneTest, HideBossPutsThePlayersBossOutOfSight) {
    using Corvane::Gameplay::Unit::Controllers::BossController;
    auto* controller = Controller<Chapter2IntroCutsceneController>();
    controller->OnCue("HideBoss", nullptr);  // no boss yet: nothing to move
    // Set up only after the first cue, so that cue also met the case where no boss controller
    // exists.
    BossController::Setup();
    auto* boss = TestSupport::MakeTestBoss(
        {.Controller = Corvane::Gameplay::Unit::Bosses::BossController::Player, .Position = Vector3(3, 0, 4),
         .SetUp = false},
        {});
    BossController::Instance()->AddEntity(*boss);
    Frames(2);
    // HideBoss acts on the player's boss, so this must be settled before the cue, or the check
    // below would prove nothing.
    ASSERT_EQ(BossController::PlayerControlledBoss(), boss);
    controller->OnCue("HideBoss", nullptr);
    // The position is replaced and not shifted: (3, 0, 4) gives (1000, 1000, 0), with nothing left
    // of where the boss stood.
    EXPECT_EQ(boss->GetTransform()->Position(), Vector3(1000, 1000, 0));
    BossController::Release();
}

TEST_F(ScriptedCutsceneTest, AWalkWithoutItsUnitOrWaypointDoesNothing) {
    TestSupport::RecordingCutsceneServices services;
    auto* chapter = Controller<Chapter1IntroCutsceneController>();
    // Neither the unit nor the waypoint is linked here; the next call has the waypoint alone, and
    // the last has both but a unit that cannot move.
    chapter->WallaceGoToWaypoint();
    auto* waypoint = &GameObject::Create("Waypoint")->GetTransform();
    // Placed away from the origin, where the unit stands, so that a walk or a jump to it would
    // show in the unit's position.
    waypoint->SetPosition(Vector3(4, 0, 2));
    chapter->WallaceWaypoint = waypoint;
    chapter->WallaceGoToWaypoint();
    // A unit without a movement part has nothing to walk with either.
    auto* still = GameObject::Create("Wallace")->AddComponent<Corvane::Gameplay::Unit::Entity>();
    chapter->WallaceUnit = still;
    chapter->WallaceGoToWaypoint();
    EXPECT_EQ(still->GetTransform()->Position(), Vector3(0, 0, 0)) << "nothing moved";
    EXPECT_EQ(waypoint->Position(), Vector3(4, 0, 2));
    EXPECT_TRUE(services.calls.empty()) << "nothing asked of the level";
}

// A walker linked through the spawn point that brings it is the unit that point has brought when the
// walk's cue comes (none before it, the latest of a unit's point, the boss of the boss's point), a
// unit linked itself comes first, and a point gone by then gives no walker.
TEST_F(ScriptedCutsceneTest, AWalkersSpawnPointIsReadWhenTheCueComesAndNotOnceItIsGone) {
    using Corvane::Gameplay::Unit::Entity;
    TestSupport::RecordingCutsceneServices services;
    auto* chapter1 = Controller<Chapter1IntroCutsceneController>();
    auto* chapter2 = Controller<Chapter2IntroCutsceneController>();
    const auto unit = [](const char* name) { return GameObject::Create(name)->AddComponent<Entity>(); };
    // The two controllers name their links and cues differently; these functions hide that, so one
    // loop can take both through the same steps.
    struct Row {
        const char* Case;
        std::function<void(GameObject*)> LinkPoint;
        std::function<void(Entity*)> LinkUnit;
        std::function<Entity*()> Walker;
        std::function<void()> Cue;
        // Brings a unit at the point, as the level's spawn does.
        std::function<void(GameObject&, Entity&)> Bring;
    };
    const Row rows[] = {
        {"Wallace through the hero's point", [&](GameObject* p) { chapter1->WallaceUnitSpawnPoint = p; },
         [&](Entity* u) { chapter1->WallaceUnit = u; }, [&] { return chapter1->Walker(); }, [&] { chapter1->OnCue("WallaceGoToWaypoint", nullptr); },
         [](GameObject& p, Entity& u) {
             // The first unit adds the component to the point and the second finds it there, so
             // both are tracked by the same SpawnPoint and the latest can be told from the first.
             auto* point = p.GetComponent<Corvane::Gameplay::Level::SpawnPoint>();
             if (point == nullptr) point = p.AddComponent<Corvane::Gameplay::Level::SpawnPoint>();
             point->TrackSpawned(u);
         }},
        {"the boss through the boss's point", [&](GameObject* p) { chapter2->BossUnitSpawnPoint = p; },
         [&](Entity* u) { chapter2->BossUnit = u; }, [&] { return chapter2->Walker(); }, [&] { chapter2->OnCue("BossGoToWaypoint", nullptr); },
         [](GameObject& p, Entity& u) {
             auto* point = p.GetComponent<Corvane::Gameplay::Level::BossSpawnPoint>();
             if (point == nullptr) point = p.AddComponent<Corvane::Gameplay::Level::BossSpawnPoint>();
             // The boss's point has a single place, so a second boss simply replaces the first.
             point->SpawnedBoss = &u;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Case);
        GameObject* point = GameObject::Create("Point");
        // The link is to the bare object, which has no spawn component yet. The controller
        // therefore has to look for the component when the cue comes; one read at linking would
        // never be found.
        row.LinkPoint(point);
        EXPECT_EQ(row.Walker(), nullptr) << "nothing brought yet";
        // A cue that comes before the point has brought anyone must pass without effect.
        row.Cue();
        Entity* first = unit("First");
        row.Bring(*point, *first);
        EXPECT_EQ(row.Walker(), first) << "read at the cue, not when linked";
        Entity* second = unit("Second");
        row.Bring(*point, *second);
        EXPECT_EQ(row.Walker(), second) << "the latest it brought";
        Entity* own = unit("Own");
        row.LinkUnit(own);
        EXPECT_EQ(row.Walker(), own) << "a unit linked itself comes first";
        // Unlinked again, so that the walker can come only from the point, which is then
        // destroyed.
        row.LinkUnit(nullptr);
        Platform::Object::Destroy(point);
        // A frame passes so that the destruction has taken effect before the walker is asked for.
        Frame();
        EXPECT_EQ(row.Walker(), nullptr) << "the point is gone";
        row.Cue();
        EXPECT_EQ(second->GetTransform()->Position(), Vector3(0, 0, 0)) << "nothing walked";
    }
    EXPECT_TRUE(services.calls.empty()) << "nothing asked of the level";
}

}  // namespace
