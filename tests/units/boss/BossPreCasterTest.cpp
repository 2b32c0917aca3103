/*
 * Tests the two steps that can precede a boss skill: aiming with a gizmo until the player taps,
 * and walking to a target until the boss arrives. Both are built directly here, with callbacks
 * that only count completions and cancellations. Taps come from recorded controller services, and
 * walks are stored as positions instead of moving the boss, so a test plays the arrival itself by
 * calling OnReachTarget. The last two tests use a skill's real walk and let it arrive inside its
 * own start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BossSkillTestFixture.h"
#include "core/loop/WaitForSecondsManager.h"
#include "support/BossControllerServicesRecorder.h"
#include "support/RecordingGizmoHost.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/skills/FindAndFollowTargetPreCaster.h"
#include "units/boss/skills/GizmoPreCaster.h"
#include "units/boss/skills/BossSkillAssetLoader.h"
#include "units/boss/skills/melee/BossMeleeBasicAttackComponent.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/skills/BossSkillCancelationType.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::FindAndFollowTargetPreCaster;
using BossSkills::GizmoPreCaster;
using BossSkills::GizmoType;
using Corvane::Gameplay::Tasks::WaitForSecondsManager;
using Skills::SkillCastPositionChooserType;

// The chooser is written as its number, the form in which the asset stores it. The reach of 2
// matches the default reach of Follower.
nlohmann::json BasicAttack(SkillCastPositionChooserType chooser = SkillCastPositionChooserType::ClosestToMe) {
    return nlohmann::json{
        {"Kind", "BossMeleeBasicAttack"},
        {"Definition",
         {{"BasicBossSkillSettings",
           {{"Cooldown", 1.0}, {"DefaultPriority", 5}, {"HasAnimation", true}, {"AnimationName", "Attack"},
            {"PositionChooserType", static_cast<int>(chooser)}}},
          {"DamageSettings", {{"AttackRange", 2.0}, {"Damage", 10.0}, {"DamageRadius", 1.0}}}}}};
}

class BossPreCasterTest : public BossSkillTestFixture {
protected:
    // The base fixture comes first because the rest builds on its services. The two walk methods
    // are process-wide hooks, replaced here by lambdas that point into this fixture, and so they
    // have to be cleared again in TearDown.
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        WaitForSecondsManager::Setup();
        BossSkillGizmoUtil::Setup();
        controllerServices = std::make_unique<TestSupport::BossControllerServicesRecorder>();
        Controllers::AIBossController::GoToPositionMethod() = [this](Bosses::Boss&, Platform::Vector3 p) { aiWalks.push_back(p); };
        Controllers::BossController::GoToPositionMethod() = [this](Bosses::Boss&, Platform::Vector3 p) { playerWalks.push_back(p); };
    }
    void TearDown() override {
        // The hooks hold a pointer to this fixture and must be gone before it is. The engine is
        // reset while the services, gizmos and wait manager still exist, so objects that clean up
        // at that point can still reach them.
        Controllers::AIBossController::GoToPositionMethod() = nullptr;
        Controllers::BossController::GoToPositionMethod() = nullptr;
        Platform::Engine::Reset();
        controllerServices.reset();
        BossSkillGizmoUtil::Release();
        WaitForSecondsManager::Release();
        BossSkillTestFixture::TearDown();
    }

    // Sets the boss that the other helpers use, so it has to run before Skill, Follower or Aimer.
    // The combat range is separate from the skill's reach: a range of 20 lets a hero at 10 be
    // picked as target, though the skill reaches only 2.
    TestSupport::TestBoss* MakeBoss(Bosses::BossController controller, float range = 3.0f,
                                    SkillCastPositionChooserType chooser = SkillCastPositionChooserType::ClosestToMe) {
        boss = TestSupport::MakeTestBoss({.Controller = controller, .Position = {0, 0, 0}}, List(FromJson(BasicAttack(chooser))));
        boss->CombatantComponent.Range = {range, range};
        host.Boss = boss->GetTransform();
        return boss;
    }
    Skills::IBossSkillComponent& Skill() const { return *boss->SkillCasterComponent.BasicAttacks.at(0); }

    // Makes a walk of its own next to the one the skill already has. It is tied to the skill for
    // the casting state, but its callbacks only count, so an arrival here doesn't run the skill's
    // body.
    std::unique_ptr<FindAndFollowTargetPreCaster> Follower(float reach = 2.0f,
                                                           SkillCastPositionChooserType type = SkillCastPositionChooserType::ClosestToMe) {
        auto p = std::make_unique<FindAndFollowTargetPreCaster>();
        p->Setup(Skill(), [this] { ++completed; }, [this] { ++cancelled; }, *boss, reach, type);
        return p;
    }
    // The aim is given no cancel callback, unlike the walk. With once set, the range circle is
    // drawn at the first start and kept for later ones.
    std::unique_ptr<GizmoPreCaster> Aimer(GizmoType type, float range, float radius, bool once = false) {
        auto p = std::make_unique<GizmoPreCaster>();
        p->Setup(*boss, [this] { ++completed; }, type, range, radius, once);
        return p;
    }
    // Raises the event for every listener at the same moment, so one tap can test several aims at
    // once.
    void Tap(Platform::Vector3 at) { controllerServices->Tapped.Call(at); }
    // Counts the markers still standing, either lines or circles. The host keeps closed markers in
    // its list, so those already closing or removed have to be left out.
    int Shown(bool line) const {
        int n = 0;
        for (const auto& [id, g] : host.Gizmos) n += (g.Line == line && !g.Closing && !g.Removed) ? 1 : 0;
        return n;
    }

    TestSupport::RecordingGizmoHost host;
    std::unique_ptr<TestSupport::BossControllerServicesRecorder> controllerServices;
    TestSupport::TestBoss* boss = nullptr;
    // One list per controller, so that a test can tell which of the two walks was used and not
    // only that the boss was sent.
    std::vector<Platform::Vector3> aiWalks;
    std::vector<Platform::Vector3> playerWalks;
    // Both counters add up over all the walks and aims of a test. A test that loops over rows has
    // to set them back itself.
    int completed = 0;
    int cancelled = 0;
};

TEST_F(BossPreCasterTest, ATapFixesTheCastPointAtTheBossHeightByGizmoType) {
    struct Row {
        const char* name;
        GizmoType type;
        Platform::Vector3 tap;
        Platform::Vector3 cast;
    };
    // Boss at the origin, standing at height 1; range 10, damage radius 4.
    const Row rows[] = {
        {"an area tap within range minus radius is used", GizmoType::Gauge, {3, 0, 4}, {3, 1, 4}},
        {"a far area tap comes back onto that circle", GizmoType::Gauge, {0, 1, 30}, {0, 1, 6}},
        {"a filling area gauge too", GizmoType::FillingGauge, {30, 1, 0}, {6, 1, 0}},
        {"a line runs the full range towards a near tap at the boss's height", GizmoType::Line, {0, 1, 1}, {0, 1, 10}},
        // The unit direction from the boss to a floor tap below it dips by the height; the end point is
        // then lifted to the boss's height, so the line reaches range x its level share.
        {"a floor tap below the boss: the range along the dipping direction", GizmoType::Line, {0, 0, 1}, {0, 1, 10.0f / std::sqrt(2.0f)}},
        {"and towards a far one", GizmoType::Line, {-60, 0, 0}, {-600.0f / std::sqrt(3601.0f), 1, 0}},
        {"a tap on the boss gives no direction: the line ends at the boss", GizmoType::Line, {0, 1, 0}, {0, 1, 0}},
    };
    MakeBoss(Bosses::BossController::Player);
    // The boss is lifted after its set-up, so the aim has to read the height when it is used. Each
    // row then expects y = 1, whatever height was tapped.
    boss->GetTransform()->SetPosition({0, 1, 0});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row uses a new aim but shares the fixture's counter, which would otherwise still
        // hold the previous row's completion.
        completed = 0;
        auto aim = Aimer(r.type, 10.0f, 4.0f);
        ASSERT_TRUE(aim->Start());
        EXPECT_TRUE(aim->GizmoHandler()->IsListening());
        EXPECT_EQ(completed, 0) << "nothing before the tap";
        Tap(r.tap);
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(aim->TargetCastVector().x, r.cast.x, 1e-4f);
        EXPECT_NEAR(aim->TargetCastVector().y, r.cast.y, 1e-4f);
        EXPECT_NEAR(aim->TargetCastVector().z, r.cast.z, 1e-4f);
        EXPECT_FALSE(aim->GizmoHandler()->IsListening()) << "one tap only";
        EXPECT_EQ(Shown(false) + Shown(true), 0) << "every marker closed after the tap";
        // The same tap again must leave the count at 1, as the aim stopped listening while it
        // handled the first.
        Tap(r.tap);
        EXPECT_EQ(completed, 1);
        aim->Release();
    }
}

TEST_F(BossPreCasterTest, ACancelledAimIgnoresLateTapsAndARangeDrawnOnceStaysForTheNextStart) {
    MakeBoss(Bosses::BossController::Player);
    auto aim = Aimer(GizmoType::Gauge, 10.0f, 2.0f);
    ASSERT_TRUE(aim->Start());
    EXPECT_EQ(Shown(false), 2) << "the range and the damage circles";
    aim->Cancel();
    EXPECT_EQ(Shown(false), 0);
    Tap({1, 0, 1});
    EXPECT_EQ(completed, 0) << "a tap after the cancel does nothing";

    // Drawn once: the range circle only at the first start, and a tap closes only the damage circle.
    auto once = Aimer(GizmoType::Gauge, 10.0f, 2.0f, true);
    // The host never drops an entry, so the growth of its list tells how many markers were drawn:
    // two at the first start, then one, which gives before + 3.
    const std::size_t before = host.Gizmos.size();
    ASSERT_TRUE(once->Start());
    EXPECT_EQ(host.Gizmos.size(), before + 2);
    Tap({1, 0, 1});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Shown(false), 1) << "the range circle stays";
    ASSERT_TRUE(once->Start());
    EXPECT_EQ(host.Gizmos.size(), before + 3) << "only a new damage circle";
    Tap({1, 0, 1});
    EXPECT_EQ(completed, 2);

    // A line aim draws a range circle as well as the line. Counting lines alone keeps that circle,
    // and the one left by the aim above, out of the result.
    auto line = Aimer(GizmoType::Line, 6.0f, 1.0f, true);
    ASSERT_TRUE(line->Start());
    EXPECT_EQ(Shown(true), 1);
    Tap({0, 0, 3});
    EXPECT_EQ(Shown(true), 0) << "the line goes, its range circle stays";
    once->Release();
    line->Release();
}

TEST_F(BossPreCasterTest, AnAimReleasedOrDestroyedWhileShownNeverHearsTheTap) {
    MakeBoss(Bosses::BossController::Player);
    auto released = Aimer(GizmoType::Gauge, 10.0f, 2.0f);
    ASSERT_TRUE(released->Start());
    released->Release();
    auto destroyed = Aimer(GizmoType::Line, 10.0f, 2.0f);
    ASSERT_TRUE(destroyed->Start());
    // Destroyed without Release, so the destructor alone has to end the listening. The single tap
    // below is then offered to both ways of ending an aim.
    destroyed.reset();
    Tap({1, 0, 1});
    EXPECT_EQ(completed, 0);
}

TEST_F(BossPreCasterTest, TheWalkStartsOnlyWithATargetAndTheControllersOwnWalk) {
    MakeBoss(Bosses::BossController::AI, 3.0f);
    auto follow = Follower();
    // A start that finds nobody must return false and leave the casting state closed; otherwise
    // the boss would be stuck in a cast that no arrival could end.
    EXPECT_FALSE(follow->Start()) << "no enemy";
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_TRUE(aiWalks.empty());

    // Far stands at 10, outside the combat range of 3, and Near is closer at 4. Only the forced
    // target explains a walk that ends between x = 7 and x = 10.
    auto* far = Hero("Far", {10, 0, 0});
    Hero("Near", {0, 0, 4});
    CombatUtil::SetForcedTarget(boss->CombatantComponent, far);
    ASSERT_TRUE(follow->Start()) << "a forced target is followed, however near another enemy stands";
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    EXPECT_EQ(boss->SkillCasterComponent.CurrentSkill, &Skill());
    ASSERT_EQ(aiWalks.size(), 1u);
    EXPECT_GT(aiWalks[0].x, 7.0f) << "into reach";
    EXPECT_LT(aiWalks[0].x, 10.0f) << "on the boss's side";
    EXPECT_TRUE(playerWalks.empty());
    follow->Cancel();

    // The player's boss walks through the player controller's walk.
    boss->GetTransform()->SetPosition({0, 0, 0});
    // Changes the controller of the same boss, so that the choice of walk is the one thing that
    // differs from the first half.
    boss->UnitComponent.BossType.Controller = Bosses::BossController::Player;
    auto player = Follower();
    ASSERT_TRUE(player->Start());
    EXPECT_EQ(playerWalks.size(), 1u);
    player->Release();
    follow->Release();
}

// A skill cast from anywhere keeps the boss where it stands; a tapped target beyond its reach was
// struck at from there, into the air, and, being forced, again at once for ever. The boss now walks
// into reach first; a target in reach is struck from where the boss stands.
TEST_F(BossPreCasterTest, ASkillCastFromAnywhereWalksIntoReachOfAForcedTargetOutOfIt) {
    struct Row {
        const char* name;
        Platform::Vector3 target;
        Platform::Vector3 walk;
    };
    // Boss at the origin, the skill's reach 2: a far target is walked up to 1.8 from it.
    const Row rows[] = {
        {"out of reach: to 1.8 short of it, on the boss's side", {10, 0, 0}, {8.2f, 0, 0}},
        {"out of reach behind: the same on that side", {0, 0, -6}, {0, 0, -4.2f}},
        {"in reach: where the boss stands", {1.5f, 0, 0}, {0, 0, 0}},
    };
    MakeBoss(Bosses::BossController::Player, 3.0f, SkillCastPositionChooserType::AnyPosition);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        playerWalks.clear();
        auto* target = Hero(r.name, r.target);
        CombatUtil::SetForcedTarget(boss->CombatantComponent, target);
        auto follow = Follower(2.0f, SkillCastPositionChooserType::AnyPosition);
        ASSERT_TRUE(follow->Start());
        ASSERT_EQ(playerWalks.size(), 1u);
        EXPECT_NEAR(playerWalks[0].x, r.walk.x, 1e-4f);
        EXPECT_NEAR(playerWalks[0].z, r.walk.z, 1e-4f);
        follow->Release();
        // The forced target is dropped before its hero is destroyed, and one step follows, so the
        // next row meets only its own hero.
        CombatUtil::RemoveTargetAndForcedTarget(boss->CombatantComponent);
        Platform::Object::Destroy(target->GetGameObject());
        Step(1, 0.05f);
    }
}

TEST_F(BossPreCasterTest, ThePathIsPlannedAgainEveryIntervalUntilArrivalWhichCompletesAtTheTarget) {
    MakeBoss(Bosses::BossController::AI, 20.0f);
    auto* target = Hero("Target", {10, 0, 0});
    auto follow = Follower();
    ASSERT_TRUE(follow->Start());
    // Twenty steps of 0.05 s make 1 s. With a plan about every 0.4 s that gives walks at 0, 0.4
    // and 0.8; the next would come at about 1.2.
    Step(20, 0.05f);
    EXPECT_EQ(aiWalks.size(), 3u) << "at the start, then after about 0.4 and 0.8 s";
    // The target moves after the last plan and before the arrival. The z of 5 then proves that the
    // cast point is read on arrival and not kept from the start.
    target->GetTransform()->SetPosition({10, 0, 5});
    boss->MovementComponent.OnReachTarget.Call();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(follow->IsFollowing());
    EXPECT_FLOAT_EQ(follow->TargetCastVector().z, 5.0f) << "the target's position";
    const std::size_t walks = aiWalks.size();
    Step(20, 0.05f);
    EXPECT_EQ(aiWalks.size(), walks) << "no re-plan after arrival";
    // A second arrival, such as one from a later walk of the same boss, must not complete this
    // cast again. The empty wait list shows that the timer was ended too, not just ignored.
    boss->MovementComponent.OnReachTarget.Call();
    EXPECT_EQ(completed, 1) << "no longer listening";
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);
    follow->Release();
}

TEST_F(BossPreCasterTest, ACancelStopsTheReplanAndATargetDeathOrArrivalWithoutTargetCancelsTheSkill) {
    MakeBoss(Bosses::BossController::AI, 20.0f);
    auto* target = Hero("Target", {10, 0, 0});
    auto follow = Follower();
    ASSERT_TRUE(follow->Start());
    // Cancel is a call from outside and doesn't raise the cancel callback: the count is still 0
    // here and reaches 1 only with the target's death below.
    follow->Cancel();
    Step(20, 0.05f);
    EXPECT_EQ(aiWalks.size(), 1u) << "the pending re-plan was cancelled";
    EXPECT_EQ(WaitForSecondsManager::PendingCount(), 0);

    // The same walk is started again after its cancel, so ending it must leave it ready for use.
    ASSERT_TRUE(follow->Start());
    ASSERT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), target);
    // Raises the death callback without removing the hero, so the reaction must come from
    // listening to the death and not from finding the target gone.
    target->Components.Unit.GetOnDeathCallback().Call(&target->Components.Unit);
    EXPECT_EQ(cancelled, 1) << "the target died";
    EXPECT_EQ(completed, 0);
    boss->MovementComponent.OnReachTarget.Call();
    EXPECT_EQ(completed, 0) << "never completed after the death";

    ASSERT_TRUE(follow->Start());
    // Here the target is lost silently, with no death to hear. The walk notices it on arrival and
    // cancels, as there is no position left to cast at.
    CombatUtil::RemoveTargetAndForcedTarget(boss->CombatantComponent);
    boss->MovementComponent.OnReachTarget.Call();
    EXPECT_EQ(cancelled, 2) << "arrived, but the target is gone";
    EXPECT_EQ(completed, 0);
    follow->Release();
}

TEST_F(BossPreCasterTest, AWalkReleasedOrDestroyedMidwayNeverReachesItsSkill) {
    MakeBoss(Bosses::BossController::AI, 20.0f);
    auto* target = Hero("Target", {10, 0, 0});
    auto released = Follower();
    ASSERT_TRUE(released->Start());
    released->Release();
    released.reset();
    auto destroyed = Follower();
    ASSERT_TRUE(destroyed->Start());
    // Ends the second walk through its destructor, without Release. The timer, the arrival and the
    // target's destruction are then all set off, so a subscription left behind by either walk
    // would run into freed memory or be counted.
    destroyed.reset();
    Step(20, 0.05f);
    boss->MovementComponent.OnReachTarget.Call();
    Platform::Object::Destroy(target->GetGameObject());
    Step(2, 0.05f);
    EXPECT_EQ(completed + cancelled, 0);
    // Each of the two starts sends the boss once, and the 1 s that follows would have added more
    // walks if a timer had survived.
    EXPECT_EQ(aiWalks.size(), 2u) << "one walk per start, no re-plan after";
}

TEST_F(BossPreCasterTest, ABossAlreadyInReachStartsItsBodyAtOnceAndKeepsItUninterruptible) {
    // The skill's own walk, as the default services make it.
    BossSkills::IBossSkillServices::Install(nullptr);
    // Standing in reach, the boss arrives as soon as it is sent.
    Controllers::AIBossController::GoToPositionMethod() = [](Bosses::Boss& b, Platform::Vector3) { b.MovementComponent.OnReachTarget.Call(); };
    // The boss has to be made while the default services are installed, since its set-up creates
    // the pre-caster. The recording services return right afterwards, for the body of the skill.
    MakeBoss(Bosses::BossController::AI, 5.0f, SkillCastPositionChooserType::AnyPosition);
    BossSkills::IBossSkillServices::Install(services.get());
    Hero("Close", {1, 0, 0});
    ASSERT_NE(dynamic_cast<FindAndFollowTargetPreCaster*>(dynamic_cast<BossSkills::BossSkillComponent&>(Skill()).PreCaster()), nullptr);
    // The arrival is raised from inside the walk's start, so the body begins before Start returns.
    // Whatever the cast does after Start must not put the skill back into its approaching state,
    // which would report ManualCancel and let the body be interrupted.
    Skill().Cast();
    EXPECT_TRUE(boss->SkillCasterComponent.Casting);
    EXPECT_NE(Skill().GetCurrentCancelationType(), Skills::BossSkillCancelationType::ManualCancel) << "the body runs, not the walk";
    EXPECT_GT(Skill().CurrentCooldown(), 0.0f);
}

TEST_F(BossPreCasterTest, ACarryArrivingAtOnceAtATargetThatCannotBeCarriedEndsItsCast) {
    BossSkills::IBossSkillServices::Install(nullptr);
    // As in the test above, the arrival comes within the start of the walk. This time the body
    // ends at once, so the cast opens and closes before Start has returned.
    Controllers::AIBossController::GoToPositionMethod() = [](Bosses::Boss& b, Platform::Vector3) { b.MovementComponent.OnReachTarget.Call(); };
    auto loaded = BossSkills::BossSkillAssetLoader::Load({"BossCarry", "boss/any", 201});
    ASSERT_TRUE(loaded.Skill) << loaded.Error;
    boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::AI}, List(std::move(loaded.Skill)));
    BossSkills::IBossSkillServices::Install(services.get());
    auto* rock = Hero("Rock", {1, 0, 0});
    CombatUtil::SetForcedTarget(boss->CombatantComponent, rock);
    // The carry is no basic attack, so it is found in Skills and not through the Skill helper.
    Skills::IBossSkillComponent* carry = boss->SkillCasterComponent.Skills.at(0);
    carry->Cast();
    // Marking the boss as casting after the walk has started would leave it casting for ever,
    // since the skill has already finished and nothing would close the cast again.
    EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "ended inside the walk's start, and not reopened after it";
    EXPECT_EQ(boss->SkillCasterComponent.LastSkill, carry);
}

}  // namespace
}  // namespace BossTests
