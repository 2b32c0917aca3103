/*
 * Checks how the encounter boss's controller turns falling health into broken bars, stuns and the
 * final form, and how the skill chooser picks the next skill. Health is written straight into the
 * boss's attributes, and the following Step lets the controller react to it. The boss carries fake
 * skills, so a choice can be read by name and a cast by its counter. The controller is a single
 * shared instance: Setup must come before a boss is handed to it, and Release ends whatever it has
 * running. The chooser is tested directly, with bosses the controller does not hold.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "core/loop/JobManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Object.h"
#include "support/FakeSkill.h"
#include "support/RecordingEncounterPresentation.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRegister.h"
#include "units/npc/encounters/evilboss/EvilBossController.h"
#include "units/npc/encounters/evilboss/EvilBossSkillChooser.h"
#include "units/npc/encounters/evilboss/EvilBossUnit.h"

namespace EncounterTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using TestSupport::FakeSkill;

// An evil boss whose skills are fakes the tests switch on and off.
class TestEvilBoss final : public EvilBossUnit {
public:
    FakeSkill Basic1{9001, true, 1};
    FakeSkill Basic2{9002, true, 1};
    FakeSkill Jump{9010};
    FakeSkill Summon{9011};
    FakeSkill Blade{9012};
    FakeSkill Combo{9013};
    FakeSkill Whirl{9014};
    FakeSkill Rain{9015};
    FakeSkill Ring{9016};
    FakeSkill Meteor{9017};
    FakeSkill Turrets{9018};

    // Points the base class's skill slots at this object's own fakes, so a choice made through the
    // base can be traced back to a member here.
    TestEvilBoss() {
        BasicAttacks = {&Basic1, &Basic2};
        JumpExplode = &Jump;
        SummonMultiple = &Summon;
        BladeStorm = &Blade;
        ComboStrike = &Combo;
        Whirlwind = &Whirl;
        ProjectileFromAbove = &Rain;
        SummonMultipleAround = &Ring;
        MeteorStorm = &Meteor;
        TurretAround = &Turrets;
    }
    // Starts afresh instead of copying. Copied pointers would lead into the other boss's fakes;
    // this way a copy uses its own, with their availability and counters as new.
    TestEvilBoss(const TestEvilBoss& other) : TestEvilBoss() { (void)other; }

    // Looks the skill up by its address. A null pointer or a skill of another boss gives "none",
    // so a failed expectation prints a readable name.
    std::string NameOf(const Skills::IUnitSkillComponent* skill) const {
        const std::map<const Skills::IUnitSkillComponent*, std::string> names = {
            {&Basic1, "Basic1"}, {&Basic2, "Basic2"}, {&Jump, "Jump"},   {&Summon, "Summon"}, {&Blade, "Blade"},   {&Combo, "Combo"},
            {&Whirl, "Whirl"},   {&Rain, "Rain"},     {&Ring, "Ring"},   {&Meteor, "Meteor"}, {&Turrets, "Turrets"}};
        auto it = names.find(skill);
        return it != names.end() ? it->second : "none";
    }
    // Covers the basic attacks as well. Tests switch everything off first and then turn on the few
    // skills they need.
    void AllAvailable(bool available) {
        for (FakeSkill* s : {&Basic1, &Basic2, &Jump, &Summon, &Blade, &Combo, &Whirl, &Rain, &Ring, &Meteor, &Turrets}) s->Available = available;
    }
};

class EvilBossTest : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        player = MakeBoss(1000.0f, {30.0f, 0.0f, 0.0f});
        EvilBossController::Setup();
    }
    void ReleaseGames() override { EvilBossController::Release(); }

    // With held set to false the boss is not given to the controller, which leaves its flags and
    // health to the chooser tests.
    TestEvilBoss* MakeEvilBoss(float health = 900.0f, bool held = true) {
        auto* go = Platform::GameObject::Create("EvilBoss");
        // Inactive until its flags, health and team are set, so that activation finds the boss
        // complete.
        go->SetActive(false);
        auto* animator = go->AddComponent<Platform::Animator>();
        animator->RecordJournal = true;
        animator->AddClip(Platform::AnimationClip{"Movement", 1.0f, true, {}});
        // The clip a stun plays, as the stun test checks by name.
        animator->AddClip(Platform::AnimationClip{"DeathStart", 1.0f, false, {}});
        animator->Play("Movement");
        auto* boss = go->AddComponent<TestEvilBoss>();
        boss->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie | EntityContraint::CanTakeBasicDamage |
                       EntityContraint::CanTakeSkillDamage);
        boss->BasicComponents.Alive.Health = {health, health};
        boss->BasicComponents.Unit.Team = Teams::HeroesTeam;
        go->SetActive(true);
        if (held) EvilBossController::Instance()->AddEntity(*boss);
        return boss;
    }
    static float Health(const EvilBossUnit& boss) {
        return AttributeUtil::GetAttributeCurrentValue(boss.BasicComponents.Attributes, AttributeType::Health);
    }
    // Writes the value directly, past any damage handling. The boss's damage flags therefore have
    // no say in whether a test's hit arrives.
    static void SetHealth(EvilBossUnit& boss, float value) {
        AttributeUtil::SetAttributeCurrentValue(boss.BasicComponents.Attributes, AttributeType::Health, value);
    }
    static EvilBossController& controller() { return *EvilBossController::Instance(); }
    // A boss without stuns whose three bars are broken one frame after another.
    TestEvilBoss* BreakAllBars() {
        TestEvilBoss* boss = MakeEvilBoss();
        // Without this, the falling health would also set off stuns along the way.
        boss->HealthPercentageToStun = 0;
        Step();
        // With 900 health, 600 and 300 are the floors of the first two bars at two thirds and one
        // third; 1 breaks the last bar. One step for each, because a single blow is held at the
        // floor of the current bar.
        for (float health : {600.0f, 300.0f, 1.0f}) {
            SetHealth(*boss, health);
            Step();
        }
        return boss;
    }

    TestSupport::TestMeleeUnit* player = nullptr;
    TestSupport::RecordingEncounterPresentation presentation;
};

TEST_F(EvilBossTest, TakingTheBossInRemovesItsDeathAndHoldsIt) {
    TestEvilBoss* boss = MakeEvilBoss();
    EXPECT_EQ(boss->EntityController(), EvilBossController::Instance());
    // MakeEvilBoss gave the boss this flag, so its absence shows that the controller took it away
    // when it took the boss in.
    EXPECT_EQ(boss->Flags() & EntityContraint::CanDie, 0u);
    EXPECT_NE(boss->Flags() & EntityContraint::CanTakeDamage, 0u);
    EXPECT_EQ(controller().NextHealthPercentageToStun, 100);
}

TEST_F(EvilBossTest, AHitIsHeldAtTheFloorOfTheCurrentBarAndTheStunCheckFollowsTheBreak) {
    const struct {
        float HitTo;
        float HealthAfter;
        int Bars;
        bool Stunned;
        // This holds the level of the last stun, starting at 100. The next stun comes one step of
        // 25 below it: 100 - 25 = 75, which is 675 of 900 health.
        int NextStun;
        bool Immune;
    } rows[] = {
        {720.0f, 720.0f, 0, false, 100, false},  // 80 %: above the first stun
        {675.0f, 675.0f, 0, true, 75, false},    // 75 %: the first stun
        {360.0f, 600.0f, 1, true, 75, true},     // 80 -> 40 % in one blow: held at two thirds, bar broken, stunned
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.HitTo);
        // Bars and stun level live in the controller, so each row sets it up again to start from
        // none broken and 100.
        EvilBossController::Setup();
        TestEvilBoss* boss = MakeEvilBoss();
        Step();
        SetHealth(*boss, row.HitTo);
        Step();
        EXPECT_FLOAT_EQ(Health(*boss), row.HealthAfter);
        EXPECT_EQ(controller().BrokenBarsCount, row.Bars);
        EXPECT_EQ(controller().IsStunned, row.Stunned);
        EXPECT_EQ(controller().NextHealthPercentageToStun, row.NextStun);
        // Immune means that none of the damage flags is left; a boss that kept one of them would
        // not count.
        EXPECT_EQ((boss->Flags() & EvilBossController::CAN_TAKE_DAMAGE_CONSTRAINTS) == 0u, row.Immune);
        Platform::Object::DestroyImmediate(boss->GetGameObject());
    }
}

TEST_F(EvilBossTest, StunsFallAtSeventyFiveFiftyAndTwentyFivePercentAndLastTwoHundredFortyFrames) {
    TestEvilBoss* boss = MakeEvilBoss();
    Step();
    const struct {
        float SetTo;
        int Bars;
        bool Stuns;
        // The value moves with stuns and not with bars. At 600 health the boss is at 66.7 %, above
        // the next stun at 50 %, so a bar breaks while this stays at 75.
        int NextStun;
    } steps[] = {{675.0f, 0, true, 75}, {600.0f, 1, false, 75}, {450.0f, 1, true, 50},
                 {300.0f, 2, false, 50}, {225.0f, 2, true, 25}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.SetTo);
        SetHealth(*boss, step.SetTo);
        Step();
        EXPECT_EQ(controller().BrokenBarsCount, step.Bars);
        EXPECT_EQ(controller().NextHealthPercentageToStun, step.NextStun);
        ASSERT_EQ(controller().IsStunned, step.Stuns);
        // A stun is played out in full before the next hit, so the steps do not overlap. Steps
        // without one go straight on.
        if (!step.Stuns) continue;
        EXPECT_EQ(boss->BasicComponents.Animation.Animator->CurrentState(), "DeathStart");
        // The stun began during the Step above. 239 further frames leave it running and the next
        // one makes 240.
        Step(239);
        EXPECT_TRUE(controller().IsStunned) << "still stunned 239 frames later";
        Step(1);
        EXPECT_FALSE(controller().IsStunned) << "the stun ends 240 frames after it began";
    }
    // Two of the three bars are broken at this point, and the final form waits for the third.
    EXPECT_FALSE(controller().IsInFinalForm);
}

TEST_F(EvilBossTest, AStunStepOfZeroNeverStuns) {
    TestEvilBoss* boss = MakeEvilBoss();
    boss->HealthPercentageToStun = 0;
    Step();
    // All three values lie above the first bar's floor of 600, so no bar breaks. 650 and 620 are
    // about 72 % and 69 %, where a step of 25 would already have stunned.
    for (float health : {800.0f, 650.0f, 620.0f}) {
        SetHealth(*boss, health);
        Step();
        EXPECT_FALSE(controller().IsStunned) << health;
    }
}

// The calls share one chooser, which remembers attempts, the last level and whether a basic attack
// came before. The rows depend on their order; moving one changes what the later ones expect.
TEST_F(EvilBossTest, TheChooserFollowsItsRulesCallByCall) {
    TestEvilBoss* boss = MakeEvilBoss(900.0f, false);
    EvilBossSkillChooser chooser;
    const struct {
        float Distance;
        // When this rises above the level the chooser last saw, a special is forced once, even
        // though it is switched off here: Meteor at 1, Turrets at 2. The next call with the same
        // level chooses normally again.
        int Level;
        bool JumpAvailable;
        bool WhirlAvailable;
        bool ComboAvailable;
        const char* Expected;
    } calls[] = {
        {25.0f, 0, true, false, false, "Jump"},      // far away: the leap
        {15.0f, 0, true, false, false, "Basic"},     // attempts 1
        {15.0f, 0, true, false, false, "Basic"},     // 2
        {15.0f, 0, true, false, false, "Basic"},     // 3
        {15.0f, 0, true, false, false, "Basic"},     // 4
        {15.0f, 0, true, false, false, "Basic"},     // 5
        {15.0f, 0, true, false, false, "Jump"},      // the sixth choice after the last leap
        {5.0f, 0, false, true, false, "Whirl"},      // close: the whirlwind
        {5.0f, 1, false, false, false, "Meteor"},    // the first bar broke
        {15.0f, 1, false, false, false, "Basic"},
        // The second bar broke: the combo (after the basic attack, though unavailable) is what the
        // forced special replaces, so it resets the basic-attack count.
        {15.0f, 2, false, false, false, "Turrets"},
        {15.0f, 2, false, false, false, "Basic"},
        {15.0f, 2, false, false, false, "Combo"},  // after a basic attack: the combo, even unavailable
        {15.0f, 2, false, false, false, "Basic"},
    };
    int i = 0;
    for (const auto& call : calls) {
        SCOPED_TRACE("call " + std::to_string(i++));
        boss->AllAvailable(false);
        // The basic attacks are always on, so a call to which no special rule applies still has
        // something to pick.
        boss->Basic1.Available = boss->Basic2.Available = true;
        boss->Jump.Available = call.JumpAvailable;
        boss->Whirl.Available = call.WhirlAvailable;
        boss->Combo.Available = call.ComboAvailable;
        const Platform::Vector3 target = boss->GetTransform()->Position() + Platform::Vector3{call.Distance, 0.0f, 0.0f};
        const std::string chosen = boss->NameOf(chooser.ChooseEvilBossSkill(*boss, target, call.Level));
        // Two basic attacks are available and either may be drawn, so both names are accepted.
        if (std::string(call.Expected) == "Basic") {
            EXPECT_TRUE(chosen == "Basic1" || chosen == "Basic2") << chosen;
        } else {
            EXPECT_EQ(chosen, call.Expected);
        }
    }
    // The boss came with the damage flags set and no controller holds it, so their absence comes
    // from the chooser.
    EXPECT_EQ(boss->Flags() & EvilBossController::CAN_TAKE_DAMAGE_CONSTRAINTS, 0u) << "a forced special makes the boss immune";
    EXPECT_EQ(chooser.UltimateSkillCounter, static_cast<int>(std::size(calls))) << "every call is counted";
}

TEST_F(EvilBossTest, InTheFinalFormTheUltimateComesEverySixthChoiceAndWithoutBasicAttacksNothingIsDrawn) {
    TestEvilBoss* boss = MakeEvilBoss(900.0f, false);
    boss->AllAvailable(false);
    boss->Rain.Available = boss->Ring.Available = true;
    EvilBossSkillChooser chooser;
    // Matches the level passed in below. Otherwise the first call would look like a freshly broken
    // bar and force a special.
    chooser.EntityCurrentLevel = 3;
    std::vector<std::string> chosen;
    const Platform::Vector3 target = boss->GetTransform()->Position() + Platform::Vector3{15.0f, 0.0f, 0.0f};
    for (int i = 0; i < 14; ++i) chosen.push_back(boss->NameOf(chooser.ChooseEvilBossSkill(*boss, target, 3)));
    for (int i = 0; i < 14; ++i) {
        // Rain and Ring both count as the ultimate, since either can be drawn. Counting from 0,
        // they come on calls 6 and 12, six choices apart, and not on the first call.
        const bool ultimate = chosen[static_cast<std::size_t>(i)] == "Rain" || chosen[static_cast<std::size_t>(i)] == "Ring";
        EXPECT_EQ(ultimate, i == 6 || i == 12) << "call " << i << ": " << chosen[static_cast<std::size_t>(i)];
    }
    boss->BasicAttacks.clear();
    // A fresh chooser at level 0, so neither the ultimate's counter nor a change of level can
    // supply a skill in place of the missing basic attacks.
    EvilBossSkillChooser empty;
    EXPECT_EQ(empty.ChooseEvilBossSkill(*boss, target, 0), nullptr);
}

TEST_F(EvilBossTest, TheThirdBarStartsTheFinalFormWhichRefillsGrowsAndLetsTheBossDie) {
    TestEvilBoss* boss = BreakAllBars();
    ASSERT_TRUE(controller().IsInFinalForm);
    EXPECT_EQ(boss->Flags(), 0u) << "nothing can touch it during the transformation";
    EXPECT_TRUE(StatusUtil::HasStatus(boss->BasicComponents.Status, EntityStatus::Paused));
    EXPECT_EQ(presentation.Calls, (std::vector<std::string>{"dialog RegularThroneOfDarknessCutscene03 6", "sound Evilboss-Speak"}));
    // The opening speech lasts these 6 s. Growth and refill begin after it, so the next 3 s reach
    // roughly the middle of them.
    RunFor(6.0f);
    RunFor(3.0f);
    const float mid = Health(*boss);
    // The refill ends at 540, so about 270 is expected halfway. The bounds are wide enough not to
    // depend on the exact frame.
    EXPECT_GT(mid, 200.0f);
    EXPECT_LT(mid, 340.0f);
    RunFor(3.2f);
    EXPECT_NEAR(Health(*boss), 540.0f, 6.0f) << "60 % of the former maximum";
    EXPECT_NEAR(boss->GetTransform()->LocalScale().x, 3.0f, 0.05f);
    // Full health and full size are not the end: a second speech follows, and only after it can
    // the boss die.
    EXPECT_FALSE(controller().FinalFormDone);
    RunFor(4.1f);
    ASSERT_TRUE(controller().FinalFormDone);
    EXPECT_NE(boss->Flags() & EntityContraint::CanDie, 0u);
    EXPECT_FALSE(StatusUtil::HasStatus(boss->BasicComponents.Status, EntityStatus::Paused));
    EXPECT_EQ(presentation.Calls.back(), "sound Evilboss-Speak");
    // The dialog comes before its sound, so it is the last entry but one.
    EXPECT_EQ(presentation.Calls[presentation.Calls.size() - 2], "dialog RegularThroneOfDarknessCutscene04 6");
}

TEST_F(EvilBossTest, ReleaseDuringTheFinalFormStopsItAndAReturnedBossIsLetGo) {
    TestEvilBoss* boss = BreakAllBars();
    ASSERT_TRUE(controller().IsInFinalForm);
    // One second past the 6 s speech, so the boss is already growing when the controller is
    // released.
    RunFor(7.0f);
    ASSERT_GT(boss->GetTransform()->LocalScale().x, 1.0f) << "growing";
    EvilBossController::Release();
    EXPECT_EQ(boss->EntityController(), nullptr);
    EXPECT_FLOAT_EQ(boss->GetTransform()->LocalScale().x, 1.0f) << "a pooled boss must not come back three times as big";
    Platform::Object::Destroy(boss->GetGameObject());
    RunFor(8.0f);
    // The closing dialog and sound would have raised the count beyond this in the 8 s that passed.
    EXPECT_EQ(presentation.Calls.size(), 3u) << "the transformation went no further";

    // A boss handed back is no longer held: its health is not rewritten.
    EvilBossController::Setup();
    TestEvilBoss* second = MakeEvilBoss();
    Step();
    EvilBossController::Instance()->ReleaseEntity(*second);
    EXPECT_EQ(EvilBossController::Boss(), nullptr);
    // Far below the first bar's floor. A boss still held would be lifted back to 600 by the next
    // step, so an unchanged 100 shows it was let go.
    SetHealth(*second, 100.0f);
    Step();
    EXPECT_FLOAT_EQ(Health(*second), 100.0f);
}

TEST_F(EvilBossTest, TheLevelPausedByTheFinalFormResumesWhenTheBossGoesOrTheControllerIsReleased) {
    // Pausing goes through the register of units. The player's boss has to be in it to be paused
    // and to show whether the pause is lifted.
    UnitRegister::RegisterEntity(player->Components.Unit);
    const auto paused = [this] { return StatusUtil::HasStatus(player->Components.Status, EntityStatus::Paused); };
    {
        SCOPED_TRACE("the boss is destroyed while it grows");
        TestEvilBoss* boss = BreakAllBars();
        ASSERT_TRUE(controller().IsInFinalForm);
        ASSERT_TRUE(paused()) << "every unit stands still during the transformation";
        RunFor(7.0f);
        Platform::Object::Destroy(boss->GetGameObject());
        RunFor(1.0f);
        EXPECT_FALSE(paused());
    }
    {
        SCOPED_TRACE("the boss is destroyed during the first speech");
        // A new controller for each block, because the one before has already gone through its
        // final form.
        EvilBossController::Release();
        EvilBossController::Setup();
        TestEvilBoss* boss = BreakAllBars();
        ASSERT_TRUE(paused());
        Platform::Object::Destroy(boss->GetGameObject());
        // Runs past the end of the 6 s speech, the point at which the transformation would
        // otherwise have gone on.
        RunFor(7.0f);
        EXPECT_FALSE(paused());
    }
    {
        SCOPED_TRACE("the controller is released mid-transformation");
        EvilBossController::Release();
        EvilBossController::Setup();
        BreakAllBars();
        ASSERT_TRUE(paused());
        EvilBossController::Release();
        // No step lies between the release and this check, so Release itself has to lift the
        // pause.
        EXPECT_FALSE(paused());
        // The fixture's ReleaseGames releases the controller again, so it is set up once more
        // here.
        EvilBossController::Setup();
    }
}

TEST_F(EvilBossTest, WithoutThePlayersBossNothingIsChosen) {
    TestEvilBoss* boss = MakeEvilBoss();
    bossSource->Unit = nullptr;
    Step(40);
    int casts = 0;
    // The player stands 30 units away, where the leap is the choice when available and a basic
    // attack otherwise, so these three counters are the ones to watch.
    for (FakeSkill* s : {&boss->Basic1, &boss->Basic2, &boss->Jump}) casts += s->Casts;
    EXPECT_EQ(casts, 0);
    bossSource->Unit = &player->Components.Unit;
    // Restoring the source is enough to make the same boss choose again; it is not taken in a
    // second time.
    Step(40);
    casts = 0;
    for (FakeSkill* s : {&boss->Basic1, &boss->Basic2, &boss->Jump}) casts += s->Casts;
    // At least one, because how many casts fit into 40 frames is not what this test is about.
    EXPECT_GE(casts, 1);
}

}  // namespace
}  // namespace EncounterTests
