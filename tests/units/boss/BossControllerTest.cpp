/*
 * Checks the controller of the player's boss by raising the recorder's input events and skill bar
 * clicks and reading back the walks, targets, casts and marker calls that follow. Taps act within
 * the call itself, while trinkets and automatic attacks wait for a decision slot every 20 frames.
 * Active skills come only from the skill bar, which returns true when a click casts. Most tests
 * start from one boss with an instant basic attack and a longer active skill, and the counters are
 * cumulative, so the order of steps inside a test matters. The later tests cover stopping together
 * with the AI's bosses, death and release.
 */
#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "support/BossControllerServicesRecorder.h"
#include "support/TestBossSkill.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/BossControllerUtil.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using Controllers::AIBossController;
using Controllers::BossController;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Skills::BossSkillCancelationType;
using TestSupport::TestBossSkill;

class BossControllerTest : public BossSkillTestFixture {
protected:
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        controllerServices = std::make_unique<TestSupport::BossControllerServicesRecorder>();
        BossController::Setup();
    }
    void TearDown() override {
        // The AI controller is set up by a single test, which also releases it, so it may be
        // absent here.
        if (AIBossController::Instance() != nullptr) AIBossController::Release();
        BossController::Release();
        Platform::Engine::Reset();
        controllerServices.reset();
        BossSkillTestFixture::TearDown();
    }
    static std::unique_ptr<TestBossSkill> Skill(int id, bool basic, int priority, float cooldown = 0.0f) {
        return std::make_unique<TestBossSkill>(3000 + id, id, basic, priority, cooldown);
    }
    // The player's boss with a basic attack (id 1, instant) and an active skill (id 2), taken over.
    TestSupport::TestBoss* AddPlayerBoss(std::vector<int> trinkets = {}, std::unique_ptr<TestBossSkill> extra = nullptr) {
        auto basic = Skill(1, true, 5);
        // The basic attack ends at once while the active skill keeps casting until it is finished
        // or cancelled; the tap and skill bar tests rely on that difference.
        basic->StaysCasting = false;
        attack = basic.get();
        auto active = Skill(2, false, 50, 10.0f);
        skill = active.get();
        auto list = List(std::move(basic), std::move(active));
        // A trinket is passed twice, as a skill here and by its id in the trinket list, as 900 is
        // below.
        if (extra) list.push_back(std::move(extra));
        auto* boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player, .SetUp = false}, std::move(list));
        boss->TrinketIds = std::move(trinkets);
        BossController::Instance()->AddEntity(*boss);
        // Stops at the takeover, so the frame stored next is the one from which the slots are
        // counted.
        for (int i = 0; i < 20 && boss->EntityController() == nullptr; ++i) Step(1);
        added = GameLoopManager::FrameCount();
        return boss;
    }
    TestSupport::TestMeleeUnit* TargetableHero(const char* name, Platform::Vector3 at) {
        auto* hero = Hero(name, at);
        // Without this flag a tap does not take the unit as a target, and a target that loses it
        // is dropped.
        hero->AddFlag(EntityContraint::CanBeTargetedByPlayerInput);
        return hero;
    }
    // Raises the event directly without stepping a frame, so a test can check the result on the
    // next line.
    void Tap(Platform::Vector3 at) { controllerServices->Tapped.Call(at); }
    void Hold(Platform::Vector3 at) { controllerServices->TappedContinuous.Call(at); }

    std::unique_ptr<TestSupport::BossControllerServicesRecorder> controllerServices;
    TestBossSkill* attack = nullptr;
    TestBossSkill* skill = nullptr;
    std::uint32_t added = 0;
};

TEST_F(BossControllerTest, TheFirstBossAddedIsThePlayersAndDecidesEveryTwentyFrames) {
    int announced = 0;
    auto onAdded = [&] { ++announced; };
    // Registered before the boss is added, since the announcement comes during the takeover.
    BossController::OnPlayerControlledBossAdded.Register(&onAdded);
    auto* boss = AddPlayerBoss();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(BossController::PlayerControlledBoss(), boss);
    EXPECT_EQ(BossController::PlayerControlledAliveComponent(), &boss->AliveComponent);
    TargetableHero("Enemy", {0, 0, 5});
    BossController::SetAutoAttack(true);
    std::vector<std::uint32_t> castFrames;
    // 61 steps take in the slots at 20, 40 and 60 and end before 80.
    for (int i = 0; i < 61; ++i) {
        const int before = attack->Casts;
        Step(1);
        if (attack->Casts != before) castFrames.push_back(GameLoopManager::FrameCount());
    }
    EXPECT_EQ(castFrames, (std::vector<std::uint32_t>{added + 20, added + 40, added + 60}));
    EXPECT_EQ(skill->Casts, 0) << "the slot casts only basic attacks; active skills come from the skill bar";
}

TEST_F(BossControllerTest, WithoutAutoFightTheSlotRollsTrinketsAtTheCataloguesChanceButDoesNotAttack) {
    auto trinket = Skill(900, false, 0, 0.0f);
    trinket->StaysCasting = false;
    auto* t = trinket.get();
    controllerServices->TrinketChances[900] = 100.0f;
    AddPlayerBoss({900}, std::move(trinket));
    Hero("Enemy", {0, 0, 5});
    // 100 frames are five slots, so a chance of 100 gives exactly five casts.
    Step(20 * 5);
    EXPECT_EQ(t->Casts, 5) << "chance 100 fires at every slot while off cooldown";
    EXPECT_EQ(attack->Casts, 0);
    // Changed while the boss is in play: the chance is looked up again at the slots, not fixed at
    // the takeover, so the count stays at 5.
    controllerServices->TrinketChances[900] = 0.0f;
    Step(20 * 5);
    EXPECT_EQ(t->Casts, 5);
}

TEST_F(BossControllerTest, FloorTapsWalkAttackOrWaitByWhatIsTappedAndWhatIsRunning) {
    auto* boss = AddPlayerBoss();
    auto* enemy = TargetableHero("Enemy", {6, 0, 6});

    // The walk count runs on through this test: 1 after this tap, 2 and 3 after the two holds,
    // unchanged by taps on the enemy or during the uncuttable skill, and 4 after the last tap on
    // the floor.
    Tap({10, 0, 0});
    ASSERT_EQ(controllerServices->Walks.size(), 1u);
    EXPECT_EQ(controllerServices->Walks[0].second, Platform::Vector3(10, 0, 0));
    EXPECT_EQ(controllerServices->Calls.back(), "GfxAt 10009") << "the tap marker";
    EXPECT_EQ(controllerServices->MarkerShown, 1);

    Hold({12, 0, 0});
    EXPECT_EQ(controllerServices->Walks.size(), 2u);
    Hold({6, 0, 6});
    EXPECT_EQ(controllerServices->Walks.size(), 3u) << "a held finger never targets a unit";
    EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), nullptr);

    // The same point that only caused a walk when held now sets a forced target and attacks at
    // once, with no slot needed. The floor marker is hidden, as the boss no longer heads for a
    // point.
    Tap({6, 0, 6});
    EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), enemy);
    EXPECT_TRUE(CombatUtil::HasForcedTarget(boss->CombatantComponent));
    EXPECT_EQ(attack->Casts, 1);
    EXPECT_EQ(controllerServices->MarkerHidden, 1);

    // A skill that may not be cut by the player: the tap does nothing.
    skill->CastCancelationType = BossSkillCancelationType::Nothing;
    skill->Cast();
    Tap({-10, 0, 0});
    EXPECT_EQ(skill->Cancels, 0);
    EXPECT_EQ(controllerServices->Walks.size(), 3u);
    // Frees the boss; the refused tap left the skill running.
    skill->Finish();

    // One that may: tapping its current target changes nothing, tapping the floor cancels and walks.
    skill->SetCurrentCooldown(0.0f);
    skill->CastCancelationType = BossSkillCancelationType::PlayerInput;
    skill->Cast();
    Tap({6, 0, 6});
    EXPECT_EQ(skill->Cancels, 0);
    EXPECT_EQ(attack->Casts, 1);
    // One tap has three effects here: the skill is cancelled, a walk starts and the forced target
    // is let go.
    Tap({-10, 0, 0});
    EXPECT_EQ(skill->Cancels, 1);
    EXPECT_EQ(controllerServices->Walks.size(), 4u);
    EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), nullptr);
}

TEST_F(BossControllerTest, WhileCarryingTapsOnUnitsDoNothingFloorTapsWalkAndSlotsWait) {
    auto* boss = AddPlayerBoss();
    auto* enemy = TargetableHero("Enemy", {6, 0, 6});
    enemy->AddFlag(EntityContraint::CanBeCarried);
    Tap({6, 0, 6});
    EXPECT_EQ(services->Calls.back(), "CarryUnit " + std::to_string(enemy->Id())) << "a carriable unit is carried, not attacked";
    EXPECT_EQ(attack->Casts, 0);
    // The tap above is only recorded as a request, so the carrying itself is started by hand.
    services->StartCarryingEntity(*boss, *enemy);
    BossController::SetAutoAttack(true);
    Tap({6, 0, 6});
    // The last recorded call is still the one made by hand, which shows that the second tap asked
    // for nothing.
    EXPECT_EQ(services->Calls.back(), "StartCarrying " + std::to_string(enemy->Id()));
    Tap({-10, 0, 0});
    EXPECT_EQ(controllerServices->Walks.size(), 1u);
    // Three slots pass with automatic attack on, so only the carrying can be holding the attack
    // back.
    Step(60);
    EXPECT_EQ(attack->Casts, 0);

    // Only the throw may be used from the skill bar while carrying.
    services->ThrowSkill = 77;
    EXPECT_FALSE(BossController::SkillButtonClicked(*skill));
    EXPECT_EQ(skill->Casts, 0);
    // Giving the skill the throw's id is enough to let it through; the click is judged by that id.
    skill->Definition.ActiveSkillId = 77;
    EXPECT_TRUE(BossController::SkillButtonClicked(*skill)) << "the throw";
}

TEST_F(BossControllerTest, TheSkillBarCastsWhenItMayAndASecondClickCancels) {
    auto* boss = AddPlayerBoss();
    // Outside play a click is refused before anything is cast, even with the skill ready.
    controllerServices->Playing = false;
    EXPECT_FALSE(BossController::SkillButtonClicked(*skill));
    controllerServices->Playing = true;
    skill->CastCancelationType = BossSkillCancelationType::ManualCancel;
    EXPECT_TRUE(BossController::SkillButtonClicked(*skill));
    EXPECT_EQ(skill->Casts, 1);
    EXPECT_FALSE(BossController::SkillButtonClicked(*skill)) << "the cooldown runs";
    // The skill is still being cast. With the cooldown cleared, the same click now cancels it; the
    // count of one cancel shows that the click during the cooldown cancelled nothing.
    skill->SetCurrentCooldown(0.0f);
    EXPECT_FALSE(BossController::SkillButtonClicked(*skill)) << "clicking the skill being aimed cancels it";
    EXPECT_EQ(skill->Cancels, 1);
    EXPECT_EQ(skill->Casts, 1);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);

    skill->CastCancelationType = BossSkillCancelationType::Nothing;
    // Works without clearing the cooldown again, since the cancelled cast left it at zero.
    EXPECT_TRUE(BossController::SkillButtonClicked(*skill));
    attack->SetCurrentCooldown(0.0f);
    EXPECT_FALSE(BossController::SkillButtonClicked(*attack)) << "nothing cuts a body that allows nothing";
    skill->Finish();
    BossController::StopAndPauseAll(StopOption::All);
    EXPECT_FALSE(BossController::SkillButtonClicked(*attack)) << "a paused boss takes no click";
    BossController::UnpauseAll();
    EXPECT_TRUE(BossController::SkillButtonClicked(*attack));
}

// The level's end, cutscenes and resume stop every boss in play, the player's and those the AI controls, and resume
// them together; a controller that is not set up is passed over.
TEST_F(BossControllerTest, StoppingAllBossesPausesThePlayersAndTheAIsBossesAndUnpausingFreesBoth) {
    auto* mine = AddPlayerBoss();
    AIBossController::Setup();
    auto* theirs = TestSupport::MakeTestBoss({.SetUp = false}, List(Skill(7, true, 5)));
    AIBossController::Instance()->AddEntity(*theirs);
    // The AI's boss needs its own wait, because its set-up also runs over several frames.
    for (int i = 0; i < 20 && theirs->EntityController() == nullptr; ++i) Step(1);
    ASSERT_NE(theirs->EntityController(), nullptr);
    const auto paused = [](const Bosses::Boss* boss) { return StatusUtil::HasStatus(boss->StatusComponent, EntityStatus::Paused); };

    BossControllerUtil::StopAndPauseAllBosses(StopOption::All);
    EXPECT_TRUE(paused(mine));
    EXPECT_TRUE(paused(theirs));
    EXPECT_FALSE(BossController::SkillButtonClicked(*attack)) << "a paused boss takes no click";
    BossControllerUtil::UnpauseAllBosses();
    EXPECT_FALSE(paused(mine));
    EXPECT_FALSE(paused(theirs));

    // From here the shared stop has to manage with one controller. The AI's boss still exists but
    // has no controller, so its status must stay as it is.
    AIBossController::Release();
    BossControllerUtil::StopAndPauseAllBosses(StopOption::All);
    EXPECT_TRUE(paused(mine)) << "without the AI's controller the player's boss still stops";
    EXPECT_FALSE(paused(theirs)) << "a boss of a released controller is left alone";
    BossControllerUtil::UnpauseAllBosses();
    EXPECT_FALSE(paused(mine));
}

TEST_F(BossControllerTest, PotionsHealThePlayersBossAndNothingWithoutOne) {
    BossController::ConsumePotion(0.25f, false);
    EXPECT_TRUE(controllerServices->Calls.empty()) << "no boss: nothing";
    auto* boss = AddPlayerBoss();
    boss->AliveComponent.Health.CurrentValue = 100.0f;
    BossController::ConsumePotion(0.25f, false);
    // With false the amount is a share of full health: 100 + 0.25 x 1000 = 350. With true it is
    // plain points, so the next potion adds 50 and gives 400.
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 350.0f);
    BossController::ConsumePotion(50.0f, true);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 400.0f);
    EXPECT_EQ(controllerServices->Calls.back(), "GfxOn 10008");
}

TEST_F(BossControllerTest, ATargetNoLongerTappableIsDroppedWithoutUsingTheSlot) {
    auto* boss = AddPlayerBoss();
    auto* enemy = TargetableHero("Enemy", {6, 0, 6});
    Tap({6, 0, 6});
    ASSERT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), enemy);
    enemy->RemoveFlag(EntityContraint::CanBeTargetedByPlayerInput);
    // 25 frames are sure to include a slot, where the target is looked at again.
    Step(25);
    EXPECT_EQ(CombatUtil::GetCurrentTarget(boss->CombatantComponent), nullptr);
    EXPECT_FALSE(CombatUtil::HasForcedTarget(boss->CombatantComponent));
    // The marker was hidden once by the tap on the enemy and again when the target was dropped.
    EXPECT_GE(controllerServices->MarkerHidden, 2);
}

TEST_F(BossControllerTest, TheBossDiesOnceAndAfterReleaseNothingReachesTheController) {
    int died = 0;
    auto onDie = [&] { ++died; };
    BossController::OnPlayerControlledDie().Register(&onDie);
    auto* boss = AddPlayerBoss();
    boss->AliveComponent.Health.CurrentValue = 0.0f;
    boss->AliveComponent.OnHealthChange.Call(&boss->AliveComponent);
    // Raised a second time with health still at zero; the death must be reported once, not once
    // for each event.
    boss->AliveComponent.OnHealthChange.Call(&boss->AliveComponent);
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(StatusUtil::HasStatus(boss->StatusComponent, EntityStatus::Dead));
    Tap({10, 0, 0});
    EXPECT_TRUE(controllerServices->Walks.empty()) << "a dead boss takes no tap";

    auto* instance = BossController::Instance();
    ASSERT_TRUE(instance->RegisteredOnUpdate());
    BossController::Release();
    EXPECT_EQ(BossController::PlayerControlledBoss(), nullptr);
    EXPECT_EQ(BossController::PlayerControlledAliveComponent(), nullptr);
    EXPECT_EQ(boss->EntityController(), nullptr);
    // The input events and the boss's own events reach nothing of the released controller.
    Tap({1, 0, 1});
    // These events are raised by hand on the boss after the release; a handler left behind would
    // still run and could record a walk or a sound.
    boss->AliveComponent.OnTakeDamage.Call(&boss->AliveComponent, nullptr, DamageResult{});
    boss->MovementComponent.OnReachTarget.Call();
    EXPECT_TRUE(controllerServices->Walks.empty());
    EXPECT_TRUE(controllerServices->Calls.empty() || controllerServices->Calls.back() != "Sound ");
    Step(5);
    // Gives TearDown a controller to release.
    BossController::Setup();
}

TEST_F(BossControllerTest, ASetUpOutlivingItsBossIsAbandonedAndARemovedBossKeepsNoHandler) {
    auto* gone = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player, .SetUp = false}, List(Skill(1, true, 5)));
    BossController::Instance()->AddEntity(*gone);
    Step(1);
    // Destroyed one frame into its set-up. The controller must drop the half-finished boss and
    // leave the player's place empty, so that the boss added next can take it.
    Platform::Object::Destroy(gone->GetGameObject());
    Step(10);
    EXPECT_EQ(BossController::Count(), 0);
    EXPECT_EQ(BossController::PlayerControlledBoss(), nullptr);

    auto* boss = AddPlayerBoss();
    // Removes this one boss while the controller stays set up, unlike the full release in the test
    // before.
    BossController::Instance()->ReleaseEntity(*boss);
    EXPECT_EQ(BossController::PlayerControlledBoss(), nullptr);
    EXPECT_EQ(BossController::PlayerControlledAliveComponent(), nullptr);
    int died = 0;
    auto onDie = [&] { ++died; };
    BossController::OnPlayerControlledDie().Register(&onDie);
    boss->AliveComponent.Health.CurrentValue = 0.0f;
    boss->AliveComponent.OnHealthChange.Call(&boss->AliveComponent);
    EXPECT_EQ(died, 0);
    // Neither the death callback nor the status reacts, so the health handler was taken off
    // together with the boss.
    EXPECT_FALSE(StatusUtil::HasStatus(boss->StatusComponent, EntityStatus::Dead));
}

}  // namespace
}  // namespace BossTests
