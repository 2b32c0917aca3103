/*
 * Runs the AI boss controller frame by frame and checks its decision slots, hire announcement,
 * trinket rolls, cancelling, pausing, death and release. A test hands the controller a boss that
 * is not set up, steps until the boss reports its controller, then reads casts from the test
 * skills and outside calls from a recorder. The recorder is created before the controller and
 * dropped after it, so the calls of the whole run are caught. The cast counts depend on the
 * 20-frame slot, so changing that interval shifts most of the frame numbers used here.
 */
#include <gtest/gtest.h>

#include "core/util/CVRandom.h"

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/log/LogSink.h"
#include "support/BossControllerServicesRecorder.h"
#include "support/TestBossSkill.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossMigrationUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/SpawnEntityOption.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using Controllers::AIBossController;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using TestSupport::TestBossSkill;

class AIBossControllerTest : public BossSkillTestFixture {
protected:
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        controllerServices = std::make_unique<TestSupport::BossControllerServicesRecorder>();
        AIBossController::Setup();
    }
    // Releases in reverse order: the controller goes while its bosses still exist, then the scene,
    // and the recorder after both, so calls made during the release still find it.
    void TearDown() override {
        AIBossController::Release();
        Platform::Engine::Reset();
        controllerServices.reset();
        BossSkillTestFixture::TearDown();
    }
    // A boss not yet set up, carrying the skills, handed to the controller.
    TestSupport::TestBoss* AddBoss(std::vector<std::unique_ptr<Skills::IBossSkillComponent>> skills, std::vector<int> trinkets = {}) {
        auto* boss = TestSupport::MakeTestBoss({.SetUp = false}, std::move(skills));
        // Trinket ids are in place before the hand-over, because the set-up runs in later frames;
        // with {900}, the skill of id 900 ends up in TrinketSkills.
        boss->TrinketIds = std::move(trinkets);
        AIBossController::Instance()->AddEntity(*boss);
        return boss;
    }
    static std::unique_ptr<TestBossSkill> Skill(int id, bool basic, int priority, float cooldown = 0.0f) {
        // The two ids differ by 3000, so mixing them up would show: skill 1 is built with 3001 and
        // 1.
        return std::make_unique<TestBossSkill>(3000 + id, id, basic, priority, cooldown);
    }
    // Steps until the controller has taken the boss over; the frame it did.
    static std::uint32_t UntilControlled(Bosses::Boss* boss) {
        // The set-up takes several frames. The limit of 20 turns a boss that is not taken over
        // into a failed check instead of an endless loop, and stopping at the first success makes
        // the returned count the takeover frame.
        for (int i = 0; i < 20 && boss->EntityController() == nullptr; ++i) Step(1);
        return GameLoopManager::FrameCount();
    }

    std::unique_ptr<TestSupport::BossControllerServicesRecorder> controllerServices;
};

TEST_F(AIBossControllerTest, ABossDecidesEveryTwentyFramesFromTheFrameItWasTakenOver) {
    auto basic = Skill(1, true, 5);
    // The cast ends at once, so the next slot finds the boss free; a skill that stays casting
    // would hold it.
    basic->StaysCasting = false;
    auto* attack = basic.get();
    auto* boss = AddBoss(List(std::move(basic)));
    const std::uint32_t added = UntilControlled(boss);
    ASSERT_EQ(boss->EntityController(), AIBossController::Instance());
    EXPECT_EQ(controllerServices->SetupsFinished, 1);
    EXPECT_FALSE(StatusUtil::HasStatus(boss->StatusComponent, EntityStatus::Paused));
    std::vector<std::uint32_t> castFrames;
    // 65 steps reach the slots at 20, 40 and 60 but not 80. Comparing the count around a single
    // step ties each cast to its exact frame.
    for (int i = 0; i < 65; ++i) {
        const int before = attack->Casts;
        Step(1);
        if (attack->Casts != before) castFrames.push_back(GameLoopManager::FrameCount());
    }
    EXPECT_EQ(castFrames, (std::vector<std::uint32_t>{added + 20, added + 40, added + 60}));
}

TEST_F(AIBossControllerTest, TheHiredBossIsAnnouncedOnceAfterItsHealthBarAndTracker) {
    auto* boss = AddBoss(List(Skill(1, true, 5)));
    // Set before the takeover, so that the set-up already finds this boss to be the hired one.
    controllerServices->HiredId = boss->Id();
    std::vector<std::string> seenAtAnnouncement;
    int announced = 0;
    auto onHired = [&] {
        ++announced;
        // Copies the calls at the moment of the announcement; calls made later cannot hide a wrong
        // order.
        seenAtAnnouncement = controllerServices->Calls;
    };
    AIBossController::OnHiredBossAdded().Register(&onHired);
    UntilControlled(boss);
    // Two more slots pass, which gives a repeated announcement time to show.
    Step(40);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(seenAtAnnouncement, (std::vector<std::string>{"HealthBar", "Tracker 11"}));
}

TEST_F(AIBossControllerTest, TrackersFollowTheBossClassAndRace) {
    using Bosses::BossClass;
    using Bosses::BossRace;
    // Each class has three numbers in a row: Archer from 8, Warrior from 11, Mage from 14.
    // Skeleton adds 0, Dragon 1, Squid 2, and the other races listed count as Skeleton. Any counts
    // as Warrior, so Any with Squid gives 11 + 2 = 13.
    struct Case {
        BossClass cls;
        BossRace race;
        int tracker;
    } cases[] = {
        {BossClass::Mage, BossRace::Skeleton, 14},     {BossClass::Mage, BossRace::Dragon, 15},     {BossClass::Mage, BossRace::Squid, 16},
        {BossClass::Mage, BossRace::EvilBoss, 14},     {BossClass::Archer, BossRace::Skeleton, 8},  {BossClass::Archer, BossRace::Dragon, 9},
        {BossClass::Archer, BossRace::Squid, 10},      {BossClass::Archer, BossRace::EvilBoss, 8},  {BossClass::Warrior, BossRace::Skeleton, 11},
        {BossClass::Warrior, BossRace::Dragon, 12},    {BossClass::Warrior, BossRace::Squid, 13},   {BossClass::Warrior, BossRace::Minion, 11},
        {BossClass::Any, BossRace::Squid, 13},
    };
    for (const auto& c : cases) {
        Bosses::BossType type;
        type.Class = c.cls;
        type.Race = c.race;
        EXPECT_EQ(Bosses::BossMigrationUtil::GetTrackerIndexFromBossType(type), c.tracker)
            << static_cast<int>(c.cls) << "/" << static_cast<int>(c.race);
    }
    // The 0 row checks that such a number still yields a class, Warrior, just as 11 does.
    struct ClassCase {
        int unitClass;
        BossClass cls;
    } classes[] = {{3, BossClass::Archer}, {4, BossClass::Mage}, {11, BossClass::Warrior}, {0, BossClass::Warrior}};
    for (const auto& c : classes) EXPECT_EQ(Bosses::BossMigrationUtil::GetClassFromUnitClass(c.unitClass), c.cls) << c.unitClass;
}

TEST_F(AIBossControllerTest, TrinketsRollAtAFixedTenPercentWhateverTheCatalogueSays) {
    auto trinket = Skill(900, false, 0);
    trinket->StaysCasting = false;
    auto* t = trinket.get();
    controllerServices->TrinketChances[900] = 100.0f;
    auto* boss = AddBoss(List(std::move(trinket)), {900});
    UntilControlled(boss);
    ASSERT_EQ(boss->SkillCasterComponent.TrinketSkills.size(), 1u);
    // Each decision slot draws once in [0, 100] and casts at 10 or below, whatever the catalogue's 100:
    // a generator with the same seed beside the game's, drawn once per slot, gives the exact count.
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(2024);
    Corvane::Gameplay::Wrappers::CVRandom replay(2024);
    int expected = 0;
    int slots = 0;
    // 4000 frames hold 200 slots; one may fall outside the window, hence the 199 below.
    for (int frame = 0; frame < 20 * 200; ++frame) {
        const std::uint32_t due = boss->NextUpdateFrame;
        Step(1);
        // A moved due frame means this step took a slot. Drawing from the replay only then keeps
        // both generators at the same position.
        if (boss->NextUpdateFrame != due) {
            ++slots;
            if (replay.RangeF(0.0f, 100.0f) <= 10.0f) ++expected;
        }
    }
    EXPECT_GE(slots, 199);
    EXPECT_EQ(t->Casts, expected);
    EXPECT_GT(expected, 0);
    // A tenth of 200 slots is about 20 casts. The bound of 50 lies well clear of that, while the
    // catalogue's 100 would cast in all 200.
    EXPECT_LT(expected, slots / 4) << "a tenth of the slots, not all of them";
}

TEST_F(AIBossControllerTest, ASkillInItsBodyIsNotCutForABetterOneUnlessItAllows) {
    auto low = Skill(1, true, 1);
    auto high = Skill(2, false, 50, 100.0f);
    auto* lowSkill = low.get();
    auto* highSkill = high.get();
    auto* boss = AddBoss(List(std::move(low), std::move(high)));
    UntilControlled(boss);
    // Keeps the better skill out of reach while the weaker one starts by a direct call, not
    // through a slot.
    highSkill->SetCurrentCooldown(100.0f);
    lowSkill->CastCancelationType = Skills::BossSkillCancelationType::Nothing;
    lowSkill->Cast();
    highSkill->SetCurrentCooldown(0.0f);
    Step(40);
    EXPECT_EQ(lowSkill->Cancels, 0);
    EXPECT_EQ(highSkill->Casts, 0);
    EXPECT_EQ(boss->SkillCasterComponent.CurrentSkill, lowSkill);

    lowSkill->CastCancelationType = Skills::BossSkillCancelationType::BetterSkillToCast;
    // Ends the first body, so that the second cast is a new one running under the changed cancel
    // rule.
    lowSkill->Finish();
    lowSkill->Cast();
    Step(40);
    EXPECT_EQ(lowSkill->Cancels, 1);
    EXPECT_EQ(highSkill->Casts, 1);
}

TEST_F(AIBossControllerTest, PausedAndDeadBossesTakeNoSlotAndTheDeathIsAnnounced) {
    auto basic = Skill(1, true, 5);
    basic->StaysCasting = false;
    auto* attack = basic.get();
    auto* boss = AddBoss(List(std::move(basic)));
    UntilControlled(boss);
    AIBossController::StopAndPauseAll(StopOption::All);
    Step(60);
    EXPECT_EQ(attack->Casts, 0);
    AIBossController::UnpauseAll();
    Step(1);
    EXPECT_EQ(attack->Casts, 1) << "the slot held back by the pause is taken at once";
    // Three slots passed during the pause, yet only one is made up. The next is due 20 frames
    // after it, so 19 more frames add no cast.
    Step(19);
    EXPECT_EQ(attack->Casts, 1);

    int deaths = 0;
    auto onDeath = [&](Components::IUnitComponent*) { ++deaths; };
    boss->UnitComponent.OnDeathCallback.Register(&onDeath);
    boss->AliveComponent.Health.CurrentValue = 0.0f;
    // Health is written directly, so the change event has to be raised by hand for the controller
    // to notice the zero.
    boss->AliveComponent.OnHealthChange.Call(&boss->AliveComponent);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(StatusUtil::HasStatus(boss->StatusComponent, EntityStatus::Dead));
    EXPECT_EQ(controllerServices->HealthBars, 0);
    EXPECT_EQ(controllerServices->Calls.back(), "NoTracker 1");
    Step(60);
    EXPECT_EQ(attack->Casts, 1);
    EXPECT_EQ(AIBossController::Count(), 1) << "a dead boss stays in the table";
}

TEST_F(AIBossControllerTest, ASetUpOutlivingItsBossOrTheControllerIsAbandoned) {
    auto* gone = AddBoss(List(Skill(1, true, 5)));
    // One frame starts the set-up without finishing it, so the boss is destroyed halfway through.
    Step(1);
    Platform::Object::Destroy(gone->GetGameObject());
    Step(10);
    EXPECT_EQ(AIBossController::Count(), 0);

    auto* kept = AddBoss(List(Skill(1, true, 5)));
    Step(1);
    AIBossController::Release();
    // A new controller now exists, and the old set-up must not hand the boss to it.
    AIBossController::Setup();
    Step(10);
    EXPECT_EQ(kept->EntityController(), nullptr);
    EXPECT_EQ(AIBossController::Count(), 0);
}

TEST_F(AIBossControllerTest, ReleaseLeavesNoHandlerOnTheBossAndNothingInTheFrameLoop) {
    auto* boss = AddBoss(List(Skill(1, true, 5)));
    UntilControlled(boss);
    auto* instance = AIBossController::Instance();
    ASSERT_TRUE(instance->RegisteredOnUpdate());
    AIBossController::Release();
    EXPECT_EQ(boss->EntityController(), nullptr);
    // Raising the boss's events after the controller is gone reaches nothing.
    boss->AliveComponent.Health.CurrentValue = 0.0f;
    boss->AliveComponent.OnHealthChange.Call(&boss->AliveComponent);
    boss->AliveComponent.OnTakeDamage.Call(&boss->AliveComponent, nullptr, DamageResult{});
    // The Dead status is what the controller's health handler would have set, so its absence shows
    // the handler is gone.
    EXPECT_FALSE(StatusUtil::HasStatus(boss->StatusComponent, EntityStatus::Dead));
    Step(5);
    // TearDown releases the controller once more, so one is set up for it.
    AIBossController::Setup();
}

TEST_F(AIBossControllerTest, BossesAreNotSpawnedByTheirController) {
    // Emptied first, so the error found below can only come from this call.
    Platform::LogSink::Clear();
    Entity templ;
    EXPECT_EQ(AIBossController::Instance()->SpawnEntity(templ, SpawnEntityOption{}), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains(
        Platform::LogLevel::Error, "THIS CODE SHOULD NEVER BE REACHED! BOSSES ARE NOT SPAWNED FROM THEIR CONTROLLER, BUT FROM (HIRED)BOSSSPAWNPOINT!"));
}

}  // namespace
}  // namespace BossTests
