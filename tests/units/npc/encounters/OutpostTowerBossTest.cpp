/*
 * Drives the tower boss through its stages: standing on its tower, jumping down when the tower
 * dies, fighting on the ground, dying or going back to its pool. A test typically makes a boss and
 * a tower, hands the boss to the controller with a spawn point and waypoints, lets the point spawn
 * the tower, kills it and steps frames. Progress is read from the controller's record of the boss,
 * which can be used only between intake and release. The controller is static and the spawn point
 * is shared by the rounds of a test, so each round has to release its boss and empty the point's
 * list before the next begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/loop/GameLoopManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/FakeAditionalSpawnPoint.h"
#include "support/MeleeUnitSettings.h"
#include "support/NpcLevel.h"
#include "support/RecordingSpawnController.h"
#include "support/TestMeleeUnit.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/UnitRegister.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossController.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossUnit.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using Encounters::OutpostTowerBossController;
using Encounters::OutpostTowerBossStates;
using Encounters::OutpostTowerBossUnit;
using Encounters::OutpostTowerBossWrapper;
using TestSupport::FakeAditionalSpawnPoint;
using TestSupport::TestMeleeUnit;

// Single bits, 1 << 6 and 1 << 12, which the boss gains on landing. Being single bits, they can be
// joined to its authored flags and masked out again.
constexpr std::uint32_t Knockback = 64u;
constexpr std::uint32_t Pulled = 4096u;

class OutpostTowerBossTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::NpcLevel>();
        // A fixed seed keeps whatever is drawn from the global random source the same from run to
        // run.
        Wrappers::CVRandom::GlobalRandom().SetSeed(5);
        OutpostTowerBossController::Setup();
        auto* pointObject = Platform::GameObject::Create("TowerSpawnPoint");
        towerPoint = pointObject->AddComponent<FakeAditionalSpawnPoint>();
        waypoints = Platform::GameObject::Create("Waypoints");
        // The waypoints hang on one parent, and only that parent goes into the spawn options. They
        // lie at x = 3 and x = -3, on either side of the origin.
        for (Platform::Vector3 at : {Platform::Vector3{3, 0, 0}, Platform::Vector3{-3, 0, 0}}) {
            auto* w = Platform::GameObject::Create("Waypoint");
            w->GetTransform().SetParent(&waypoints->GetTransform());
            w->GetTransform().SetPosition(at);
        }
    }
    void TearDown() override {
        // The controller goes first, then the engine's objects, and the level last, as it was made
        // before them. One test below releases the controller itself, so this call must also bear
        // being the second one.
        OutpostTowerBossController::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // A boss standing on its tower at `at`, with two seeker attacks.
    static OutpostTowerBossUnit* MakeBoss(Platform::Vector3 at = {20, 6, 20}, float transitionTime = 2.0f, float range = 5.0f) {
        return TestSupport::MakeNpcUnit<OutpostTowerBossUnit>({.Name = "TowerBoss", .Team = Teams::HeroesTeam, .Position = at, .Health = 300},
                                                              [&](OutpostTowerBossUnit& boss) {
                                                                  boss.TransitionTime = transitionTime;
                                                                  boss.JumpDownRange = range;
                                                                  boss.TransitionAnimation = "Jump";
                                                                  // The ids 1 and 2 make the two seekers appear as
                                                                  // Seeker + 1 and Seeker + 2 in SkillIds.
                                                                  boss.SeekerAttack.resize(2);
                                                                  boss.SeekerAttack[0].SpecificComponentId = 1;
                                                                  boss.SeekerAttack[1].SpecificComponentId = 2;
                                                                  // These are the authored flags that a release must
                                                                  // bring back. Neither Knockback nor Pulled is among
                                                                  // them, so a test can see both arrive at the
                                                                  // landing.
                                                                  boss.SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie);
                                                              });
    }
    static TestMeleeUnit* MakeTower(Platform::Vector3 at = {20, 0, 20}) {
        auto* tower = TestSupport::MakeMeleeUnit({.Name = "Tower", .Team = Teams::HeroesTeam, .Position = at, .Health = 500});
        // CanTakeDamage is left out on purpose, so that a test can see the bit being added once a
        // boss takes this tower as its own.
        tower->SetFlags(EntityContraint::CanDie);
        return tower;
    }
    // Built anew on each call from the current fields, so a test that replaces towerPoint gets the
    // new point from the next call on.
    SpawnEntityOption Options() const {
        SpawnEntityOption options;
        options.AditionalReferences.AditionalSpawnPoints.emplace_back(towerPoint);
        options.AditionalReferences.AditionalObjects.emplace_back(waypoints);
        return options;
    }
    // What SpawnEntity does once the scene pool has given the instance.
    static void TakeInWith(OutpostTowerBossUnit& boss, const SpawnEntityOption& options) { OutpostTowerBossController::InnerAdd(boss, options); }
    // FindWrapper gives nullptr for a boss the controller does not hold, so use this only for one
    // that has been taken in and not yet let go.
    static OutpostTowerBossWrapper& Record(const IEntity& boss) { return *OutpostTowerBossController::FindWrapper(boss); }
    // Keeps the caster's order, so comparing with a list checks the order and any duplicates as
    // well as the ids.
    static std::vector<int> SkillIds(OutpostTowerBossUnit& boss) {
        std::vector<int> ids;
        for (auto* skill : boss.BasicComponents.SkillCaster.Skills) ids.push_back(skill->UniqueComponentTypeId());
        return ids;
    }

    std::unique_ptr<TestSupport::NpcLevel> level;
    // Borrowed from an engine object and not owned here. It dangles once that object is destroyed,
    // until a test assigns a new point.
    FakeAditionalSpawnPoint* towerPoint = nullptr;
    Platform::GameObject* waypoints = nullptr;
};

const int AoE = EntityComponentIds::RangedExplosiveAoEAttackComponent;
const int Seeker = EntityComponentIds::RangedBasicAttackComponent;
const int Waypoint = EntityComponentIds::GoToWaypointComponent;

TEST_F(OutpostTowerBossTest, OnItsTowerTheBossHasOnlyItsAreaAttackAndTheTowerBecomesDamageable) {
    struct Case {
        const char* What;
        bool TowerFirst;
    };
    // Both orders must end alike. With the tower first, the boss has to find a unit that its point
    // has already spawned; with the boss first, the later spawn has to reach it.
    for (const Case c : {Case{"tower spawned before the boss", true}, Case{"tower spawned after the boss", false}}) {
        auto* boss = MakeBoss();
        TestMeleeUnit* tower = MakeTower();
        // Checked before the spawn, so that the flag seen afterwards proves a change and was not
        // there from the start.
        ASSERT_EQ(tower->Flags() & EntityContraint::CanTakeDamage, 0u);
        if (c.TowerFirst) towerPoint->Spawn(*tower);
        TakeInWith(*boss, Options());
        if (!c.TowerFirst) towerPoint->Spawn(*tower);
        EXPECT_EQ(SkillIds(*boss), std::vector<int>{AoE}) << c.What;
        EXPECT_EQ(Record(*boss).CurrentState, OutpostTowerBossStates::OnTower) << c.What;
        // The record points at the unit component inside the tower, so the addresses of components
        // are compared.
        EXPECT_EQ(Record(*boss).UnitToRegisterDeath, &tower->Components.Unit) << c.What;
        EXPECT_NE(tower->Flags() & EntityContraint::CanTakeDamage, 0u) << c.What;
        EXPECT_EQ(boss->WaypointComponent.WaypointHolder.Get(), &waypoints->GetTransform()) << c.What;
        EXPECT_EQ(Record(*boss).NextUpdateFrame, GameLoop::GameLoopManager::FrameCount()) << "the first choice is due at once: " << c.What;

        // The point's next unit is no tower of this boss.
        TestMeleeUnit* second = MakeTower({0, 0, 0});
        towerPoint->Spawn(*second);
        EXPECT_EQ(Record(*boss).UnitToRegisterDeath, &tower->Components.Unit) << c.What;
        EXPECT_EQ(second->Flags() & EntityContraint::CanTakeDamage, 0u) << c.What;
        // Only the recorded tower's death may start the jump. The step after the kill gives a
        // delayed reaction the chance to show.
        TestSupport::RecordingSpawnController::Kill(*second);
        Step();
        EXPECT_EQ(Record(*boss).CurrentState, OutpostTowerBossStates::OnTower) << c.What;
        OutpostTowerBossController::Instance()->ReleaseEntity(*boss);
        // The point outlives the round. Without this the next boss would find the previous round's
        // tower already spawned and take that one.
        towerPoint->Spawned.clear();
    }
}

TEST_F(OutpostTowerBossTest, TheJumpRunsInAStraightLineToAWalkablePointNearTheOriginAndLandsOnTime) {
    // Elapsed share of the jump -> expected stage and share of the way covered.
    struct Case {
        float TransitionTime;
        int Frames;  // frames of 0.1 s after the tower's death
        OutpostTowerBossStates Stage;
        float Share;
    };
    const Case cases[] = {
        {2.0f, 0, OutpostTowerBossStates::Transitioning, 0.0f},   // the death itself: the jump starts where it stood
        {2.0f, 10, OutpostTowerBossStates::Transitioning, 0.5f},  // half the time, half the way
        {2.0f, 19, OutpostTowerBossStates::Transitioning, 0.95f},
        {2.0f, 20, OutpostTowerBossStates::OnGround, 1.0f},  // the first frame at TransitionTime lands
        {0.5f, 5, OutpostTowerBossStates::OnGround, 1.0f},
        {0.0f, 1, OutpostTowerBossStates::OnGround, 1.0f},  // no duration: lands at the first frame
    };
    for (const Case& c : cases) {
        const Platform::Vector3 start{20, 6, 20};
        auto* boss = MakeBoss(start, c.TransitionTime, 5.0f);
        TestMeleeUnit* tower = MakeTower();
        TakeInWith(*boss, Options());
        towerPoint->Spawn(*tower);
        TestSupport::RecordingSpawnController::Kill(*tower);
        // This reference is used while the frames run, so it is taken after the intake and left
        // alone once the boss is released below.
        OutpostTowerBossWrapper& record = Record(*boss);
        // The kill alone changes the state, with no frame in between. That is why the row with 0
        // frames already finds the boss in its jump, still at its start.
        ASSERT_EQ(record.CurrentState, OutpostTowerBossStates::Transitioning);
        // Copied before the frames run, so that the expected line is fixed by the target chosen at
        // the start of the jump.
        const Platform::Vector3 target = record.TransitionTargetPos;
        // Height is left out of the distance. The tower stands at x = 20, z = 20, about 28.3 from
        // the origin, so a point within 5 of the tower could not pass here.
        EXPECT_LE(std::hypot(target.x, target.z), 5.0f + 1e-4f) << "within JumpDownRange of the origin, not of the tower";
        EXPECT_EQ(target.y, 0.0f);
        for (int i = 0; i < c.Frames; ++i) Step(1, 0.1f);
        EXPECT_EQ(record.CurrentState, c.Stage) << "time " << c.TransitionTime << ", frames " << c.Frames;
        // The way is linear on all three axes. Ten frames of 0.1 s in a 2 s jump give a share of
        // 0.5, so from height 6 down to 0 the boss is expected at y = 3.
        const Platform::Vector3 expected = start + (target - start) * c.Share;
        const Platform::Vector3 at = boss->GetTransform()->Position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << "time " << c.TransitionTime << ", frames " << c.Frames;
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
        EXPECT_NEAR(at.z, expected.z, 1e-3f);
        OutpostTowerBossController::Instance()->ReleaseEntity(*boss);
        towerPoint->Spawned.clear();
    }
}

TEST_F(OutpostTowerBossTest, LandedTheBossCanBeKnockedBackAndPulledAndGainsItsSeekersAndWaypointsOnceEvenWhenPooled) {
    auto* boss = MakeBoss({20, 6, 20}, 0.5f);
    // Read before the first intake, as the measure for both lives: landing may add to it, and
    // release must return to it.
    const std::uint32_t authored = boss->Flags();
    // The same boss object goes through both rounds, so skills added twice or left over from the
    // first life would show up in the exact lists below.
    for (int life = 0; life < 2; ++life) {
        TestMeleeUnit* tower = MakeTower();
        TakeInWith(*boss, Options());
        towerPoint->Spawn(*tower);
        EXPECT_EQ(boss->Flags() & (Knockback | Pulled), 0u) << "life " << life;
        TestSupport::RecordingSpawnController::Kill(*tower);
        // The boss can be hurt during its jump too; this is checked right after the tower's death,
        // before any frame has run.
        EXPECT_EQ(boss->Flags() & EntityContraint::CanTakeDamage, EntityContraint::CanTakeDamage);
        // Ten frames of 0.1 s are twice the 0.5 s jump. The boss stays on the ground for several
        // frames, so a landing that repeated itself would add its skills again and fail the list
        // below.
        Step(10, 0.1f);
        ASSERT_EQ(Record(*boss).CurrentState, OutpostTowerBossStates::OnGround);
        // An exact comparison: landing adds the two bits and must leave every authored flag as it
        // was.
        EXPECT_EQ(boss->Flags(), authored | Knockback | Pulled) << "life " << life;
        // The area attack keeps its place in front, the seekers follow in the order of their list,
        // and the walk comes last.
        EXPECT_EQ(SkillIds(*boss), (std::vector<int>{AoE, Seeker + 1, Seeker + 2, Waypoint})) << "life " << life;
        // Back to its pool and out again, as a later spawn of the same template does.
        OutpostTowerBossController::Instance()->ReleaseEntity(*boss);
        EXPECT_EQ(SkillIds(*boss), std::vector<int>{AoE}) << "the landing skills leave with the boss";
        EXPECT_EQ(boss->Flags(), authored);
        // Done by hand, because no pool hands the boss out again in this test.
        boss->GetGameObject()->SetActive(true);
        towerPoint->Spawned.clear();
    }
}

TEST_F(OutpostTowerBossTest, WithoutReferencesOrWatchersTheBossStaysOnItsTower) {
    // Handed over without spawn options: no tower to watch.
    auto* alone = MakeBoss();
    OutpostTowerBossController::Instance()->AddEntity(*alone);
    // Asserted first, because Record dereferences what FindWrapper returns.
    ASSERT_NE(OutpostTowerBossController::FindWrapper(*alone), nullptr);
    Step(5);
    EXPECT_EQ(Record(*alone).CurrentState, OutpostTowerBossStates::OnTower);
    EXPECT_EQ(Record(*alone).UnitToRegisterDeath, nullptr);
    OutpostTowerBossController::Instance()->ReleaseEntity(*alone);

    // A tower spawned by another point belongs only to the bosses watching that point.
    auto* other = Platform::GameObject::Create("OtherPoint")->AddComponent<FakeAditionalSpawnPoint>();
    auto* watcher = MakeBoss();
    TakeInWith(*watcher, Options());
    TestMeleeUnit* foreign = MakeTower();
    // The watcher is already taken in and must ignore this spawn, while the second boss comes
    // later and has to find the unit already there.
    other->Spawn(*foreign);
    SpawnEntityOption otherOptions = Options();
    // Replaces the list instead of adding to it, so the second boss watches the other point alone.
    // Its waypoints stay those of Options.
    otherOptions.AditionalReferences.AditionalSpawnPoints = {Platform::ObjectRef<Platform::Component>(other)};
    auto* second = MakeBoss({-20, 6, -20});
    TakeInWith(*second, otherOptions);
    EXPECT_EQ(Record(*second).UnitToRegisterDeath, &foreign->Components.Unit);
    EXPECT_EQ(Record(*watcher).UnitToRegisterDeath, nullptr) << "not overwritten by another point's tower";
    // One death seen by two bosses: it moves on the one whose record names this unit and leaves
    // the other standing.
    TestSupport::RecordingSpawnController::Kill(*foreign);
    EXPECT_EQ(Record(*second).CurrentState, OutpostTowerBossStates::Transitioning);
    EXPECT_EQ(Record(*watcher).CurrentState, OutpostTowerBossStates::OnTower);
}

TEST_F(OutpostTowerBossTest, TheBossDiesInAnyStageAndLeavesAfterItsCorpse) {
    auto* boss = MakeBoss({20, 6, 20}, 2.0f);
    TestMeleeUnit* tower = MakeTower();
    TakeInWith(*boss, Options());
    UnitRegister::RegisterEntity(boss->BasicComponents.Unit);
    towerPoint->Spawn(*tower);
    TestSupport::RecordingSpawnController::Kill(*tower);
    // Five frames of 0.1 s are a quarter of the 2 s jump, so the boss is still in the air when its
    // health runs out.
    Step(5, 0.1f);
    AttributeUtil::SetAttributeCurrentValue(boss->BasicComponents.Attributes, AttributeType::Health, 0.0f);
    EXPECT_TRUE(AliveUtil::IsDead(*boss));
    EXPECT_EQ(level->Presentation.FadedHealthBars, std::vector<int>{boss->Id()});
    // Dead in mid-air, it still comes down: the stages do not look at death.
    Step(15, 0.1f);
    // The 5 frames before its death and the 15 after it make up the full 2 s, so the dead boss
    // lands just when a living one would.
    EXPECT_EQ(Record(*boss).CurrentState, OutpostTowerBossStates::OnGround);
    // 420 more frames at Step's default length, enough for the corpse's time to run out and the
    // controller to let the boss go.
    Step(7 * 60);
    EXPECT_EQ(OutpostTowerBossController::FindWrapper(*boss), nullptr) << "gone after its corpse";
    // Leaving by death takes the landing skills off just as an explicit release does. The boss
    // object itself still exists and can be read.
    EXPECT_EQ(SkillIds(*boss), std::vector<int>{AoE});
}

// Each watched thing destroyed while the boss still waits on it, and each boss gone while its
// handlers would still be reached: nothing freed is touched (AddressSanitizer), nothing gone is called.
TEST_F(OutpostTowerBossTest, WatchedSpawnPointsTowersAndBossesDestroyedWhileInFlightAreNeverReached) {
    {  // the spawn point destroyed before its tower came
        auto* boss = MakeBoss();
        TakeInWith(*boss, Options());
        Platform::Object::DestroyImmediate(towerPoint->GetGameObject());
        Step();
        OutpostTowerBossController::Instance()->ReleaseEntity(*boss);
    }
    // The old point was destroyed above, and Options reads this field, so it must name a living
    // point before the next boss is taken in.
    auto* pointObject = Platform::GameObject::Create("TowerSpawnPoint");
    towerPoint = pointObject->AddComponent<FakeAditionalSpawnPoint>();
    {  // the tower destroyed (not dying) while watched, then the boss leaves
        auto* boss = MakeBoss();
        TestMeleeUnit* tower = MakeTower();
        TakeInWith(*boss, Options());
        towerPoint->Spawn(*tower);
        // Emptied before the tower goes, so that the point's list does not go on naming a
        // destroyed unit.
        towerPoint->Spawned.clear();
        // Being destroyed is not a death: the tower is gone without having been killed, so the
        // boss must stay on its tower and not jump.
        Platform::Object::DestroyImmediate(tower->GetGameObject());
        Step();
        EXPECT_EQ(Record(*boss).CurrentState, OutpostTowerBossStates::OnTower);
        OutpostTowerBossController::Instance()->ReleaseEntity(*boss);
    }
    {  // the boss destroyed while waiting for its tower: the point's spawn no longer reaches it
        auto* boss = MakeBoss();
        TakeInWith(*boss, Options());
        // The boss is not released first, so its watch on the point has to end through its
        // destruction alone.
        Platform::Object::DestroyImmediate(boss->GetGameObject());
        TestMeleeUnit* tower = MakeTower();
        towerPoint->Spawn(*tower);
        EXPECT_EQ(tower->Flags() & EntityContraint::CanTakeDamage, 0u) << "no boss watches the point any more";
        towerPoint->Spawned.clear();
    }
    {  // the boss destroyed while watching its tower, then mid-jump
        auto* boss = MakeBoss();
        TestMeleeUnit* tower = MakeTower();
        TakeInWith(*boss, Options());
        towerPoint->Spawn(*tower);
        Platform::Object::DestroyImmediate(boss->GetGameObject());
        // The tower outlives the boss that watched it. Neither its death nor the next frame may
        // reach for the missing boss.
        TestSupport::RecordingSpawnController::Kill(*tower);
        Step();
        towerPoint->Spawned.clear();

        auto* jumper = MakeBoss();
        TestMeleeUnit* second = MakeTower();
        TakeInWith(*jumper, Options());
        towerPoint->Spawn(*second);
        TestSupport::RecordingSpawnController::Kill(*second);
        // Three frames of 0.1 s into a 2 s jump, so the boss is destroyed in mid-air. The 30
        // frames that follow run past the moment it would have landed.
        Step(3, 0.1f);
        Platform::Object::DestroyImmediate(jumper->GetGameObject());
        Step(30, 0.1f);
        towerPoint->Spawned.clear();
    }
    {  // the controller released while a boss waits and while one jumps; the point and the tower live on
        auto* waiting = MakeBoss();
        TakeInWith(*waiting, Options());
        OutpostTowerBossController::Release();
        TestMeleeUnit* tower = MakeTower();
        towerPoint->Spawn(*tower);
        TestSupport::RecordingSpawnController::Kill(*tower);
        // The flag staying clear shows that the spawn no longer reached a handler of the released
        // controller.
        EXPECT_EQ(tower->Flags() & EntityContraint::CanTakeDamage, 0u);
        Step(5, 0.1f);
    }
}

}  // namespace
