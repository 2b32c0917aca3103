/*
 * Tests the static controller that runs the player's boss in the first level: taps, skill buttons,
 * the auto-attack switch and the boost to a self-buff. The fixture sets the controller up,
 * subscribes counters to its three events and adds a boss through the same coroutine for most
 * tests. Taps enter through the controller services recorder, which also lists the resulting
 * walks, while button clicks go straight to the controller. Since the controller is static, every
 * test has to end with its release.
 */
#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "core/loop/JobManager.h"
#include "support/BossControllerServicesRecorder.h"
#include "support/TestBossSkill.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/boss/skills/trinkets/TrinketBossBuffComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using Controllers::BossController;
using Controllers::InitialTutorialBossController;
using TestSupport::TestBossSkill;

class InitialTutorialBossControllerTest : public BossSkillTestFixture {
protected:
    // The recorder is made before the controller's Setup, so that it is already there when the
    // controller starts. The counters are registered after Setup; a later Release drops them, and
    // a new Setup does not bring them back.
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        controllerServices = std::make_unique<TestSupport::BossControllerServicesRecorder>();
        InitialTutorialBossController::Setup();
        // Registers the address of a fixture member, so the member has to outlive the
        // subscription. TearDown releases the controller while these members still exist.
        InitialTutorialBossController::OnCastSkill().Register(&onCast);
        InitialTutorialBossController::OnSkillCanceled().Register(&onCancel);
        InitialTutorialBossController::OnToggleAutoFight().Register(&onToggle);
    }
    void TearDown() override {
        InitialTutorialBossController::Release();
        // The units go while the controller services recorder still exists. The base TearDown
        // resets the engine again, by then with none of this test's units in it.
        Platform::Engine::Reset();
        controllerServices.reset();
        BossSkillTestFixture::TearDown();
    }
    // The starting boss: an active skill (id 2) and whatever else is given, taken over by the wrapper.
    TestSupport::TestBoss* AddBoss(std::vector<std::unique_ptr<Skills::IBossSkillComponent>> extra = {}) {
        auto active = std::make_unique<TestBossSkill>(3002, 2, false, 50, 10.0f);
        // Taken before the move below. The move hands over ownership but leaves the object where
        // it is, so the pointer stays good as long as the boss keeps the skill. A second AddBoss
        // points it at the new boss's skill.
        skill = active.get();
        auto list = List(std::move(active));
        for (auto& s : extra) list.push_back(std::move(s));
        auto* boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player, .SetUp = false}, std::move(list));
        // Switched on so that a test can see the controller switch it off while adding the boss.
        boss->AutoAttack = true;
        Corvane::Jobs::JobManager::Instance()->StartCoroutine(InitialTutorialBossController::AddBossEntity(*boss));
        // The add is a coroutine, so it needs steps to finish. The wait gives up after 20 steps
        // without failing, which leaves it to the tests to check that the boss arrived.
        for (int i = 0; i < 20 && boss->EntityController() == nullptr; ++i) Step(1);
        Step(2);
        return boss;
    }
    void Tap(Platform::Vector3 at) { controllerServices->Tapped.Call(at); }

    std::unique_ptr<TestSupport::BossControllerServicesRecorder> controllerServices;
    TestBossSkill* skill = nullptr;
    int casts = 0;
    int cancels = 0;
    int toggles = 0;
    std::function<void(Skills::IBossSkillComponent*)> onCast = [this](Skills::IBossSkillComponent*) { ++casts; };
    std::function<void()> onCancel = [this] { ++cancels; };
    std::function<void()> onToggle = [this] { ++toggles; };
};

TEST_F(InitialTutorialBossControllerTest, TapsOffMoveNothingWhileSkillButtonsStillCast) {
    auto* boss = AddBoss();
    ASSERT_EQ(InitialTutorialBossController::PlayerControlledBoss(), boss);
    EXPECT_FALSE(boss->AutoAttack) << "the starting boss does not fight by itself";
    InitialTutorialBossController::HandleInput() = false;
    Tap({0, 0, 6});
    EXPECT_TRUE(controllerServices->Walks.empty());
    EXPECT_TRUE(InitialTutorialBossController::SkillButtonClicked(*skill));
    EXPECT_EQ(casts, 1);
    InitialTutorialBossController::HandleInput() = true;
    // Ends the cast begun by the button, so that the next tap meets a boss that is not casting.
    skill->CancelCast();
    Step(1);
    Tap({0, 0, 6});
    EXPECT_EQ(controllerServices->Walks.size(), 1u) << "taps on again reach the player controller, once";
}

TEST_F(InitialTutorialBossControllerTest, ASecondClickOnTheSkillBeingCastRaisesCancelNotCast) {
    AddBoss();
    // The first click starts the cast and returns true. The second finds the same skill being
    // cast, returns false and raises cancel, so casts stays at 1 while cancels goes to 1.
    ASSERT_TRUE(InitialTutorialBossController::SkillButtonClicked(*skill));
    EXPECT_FALSE(InitialTutorialBossController::SkillButtonClicked(*skill));
    EXPECT_EQ(casts, 1);
    EXPECT_EQ(cancels, 1);
    InitialTutorialBossController::SetAutoAttack(true);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(BossController::GetIsInAutoAttack(*InitialTutorialBossController::PlayerControlledBoss()));
}

TEST_F(InitialTutorialBossControllerTest, OnlyTheFirstSelfBuffGetsTheTutorialAttackPower) {
    auto first = LoadSkill<BossSkills::TrinketBossBuffComponent>("skills/trinkets/TrinketBossBuff", "boss/any", 2000);
    auto second = LoadSkill<BossSkills::TrinketBossBuffComponent>("skills/trinkets/TrinketBossBuff", "boss/any", 2000);
    // A second skill of one kind takes its own component id through its offset.
    second->Definition.BasicBossSkillSettings.AditionalComponentId = 1;
    // Each buff gets a defense effect of 7 behind the effect it was loaded with. After the add,
    // index 0 of the first buff reads 3000 and index 1 still 7, while index 0 of the second stays
    // at 10.
    for (auto* buff : {first.get(), second.get()}) {
        buff->Definition.AttributeEffects.push_back({});
        buff->Definition.AttributeEffects.back().Type = AttributeType::DefensePower;
        buff->Definition.AttributeEffects.back().AdditiveModifier = 7.0f;
    }
    auto* boss = AddBoss(List(std::move(first), std::move(second)));
    // The first and the second self-buff in the order of the boss's caster.
    std::vector<BossSkills::TrinketBossBuffComponent*> buffs;
    // Reads the order from the caster rather than from the list given to AddBoss. The active skill
    // is no self-buff, so its cast gives null and it is passed over.
    for (auto* s : boss->SkillCasterComponent.Skills) {
        if (auto* buff = dynamic_cast<BossSkills::TrinketBossBuffComponent*>(s)) buffs.push_back(buff);
    }
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_FLOAT_EQ(buffs[0]->Definition.AttributeEffects[0].AdditiveModifier, 3000.0f);
    EXPECT_FLOAT_EQ(buffs[0]->Definition.AttributeEffects[1].AdditiveModifier, 7.0f) << "only attack power";
    EXPECT_FLOAT_EQ(buffs[1]->Definition.AttributeEffects[0].AdditiveModifier, 10.0f) << "only the first self-buff";
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the first level's boss control at its
// release".
TEST_F(InitialTutorialBossControllerTest, ReleaseLeavesNoTutorialSubscriberBehind) {
    AddBoss();
    // The counters were registered once, in SetUp, and are not registered again here. Any count
    // after the new Setup would therefore come from a subscription that outlived Release.
    InitialTutorialBossController::Release();
    InitialTutorialBossController::Setup();
    AddBoss();
    InitialTutorialBossController::SkillButtonClicked(*skill);
    // With subscribers left, the two clicks and the switch would raise a cast, a cancel and a
    // toggle, a sum of 3. The counters only go up, so a sum of 0 means each of them is 0.
    InitialTutorialBossController::SkillButtonClicked(*skill);
    InitialTutorialBossController::SetAutoAttack(true);
    EXPECT_EQ(casts + cancels + toggles, 0);
}

TEST_F(InitialTutorialBossControllerTest, ABossThatGoesAwayWhileItIsAddedIsLeftAlone) {
    // Built by hand because AddBoss would step until the boss is in; here it must be destroyed
    // right after the coroutine starts.
    auto* boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player, .SetUp = false}, {});
    Corvane::Jobs::JobManager::Instance()->StartCoroutine(InitialTutorialBossController::AddBossEntity(*boss));
    Platform::Object::Destroy(boss->GetGameObject());
    Step(20);  // under the sanitizer: the add reaches no destroyed boss
    EXPECT_EQ(InitialTutorialBossController::PlayerControlledBoss(), nullptr);
}

}  // namespace
}  // namespace BossTests
