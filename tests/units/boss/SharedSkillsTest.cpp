/*
 * Exercises three boss skills from a common content folder: carrying a unit, throwing the carried
 * unit, and converting enemies to the boss's team. A test loads a skill, keeps a raw pointer to
 * it, hands ownership to a test boss, then casts and completes the fake pre-caster to run the
 * skill's body. Carry and throw meet in the services fake, where CarriedId names the unit held, 0
 * for none, and Calls keeps the order of weapon and throw calls. The throw runs on a timeline, so
 * the number of frames stepped decides which of its events have happened.
 */
#include <gtest/gtest.h>

#include "BossSkillTestFixture.h"
#include "support/TestBossSkill.h"
#include "units/boss/skills/shared/BossCarryComponent.h"
#include "units/boss/skills/shared/BossConvertTeamComponent.h"
#include "units/boss/skills/shared/BossThrowComponent.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/EntityContraint.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossCarryComponent;
using BossSkills::BossConvertTeamComponent;
using BossSkills::BossSkillAssetLoader;
using BossSkills::BossThrowComponent;
using Skills::BossSkillCancelationType;

// Moves the loaded skill into a pointer of its own type, for the caller to own. The result is null
// if the asset failed to load or holds a type other than T, so name, id and T have to belong
// together.
template <class T>
std::unique_ptr<T> Load(const char* name, int id) {
    auto loaded = BossSkillAssetLoader::Load({name, "boss/any", id});
    EXPECT_TRUE(loaded.Skill) << loaded.Error;
    return std::unique_ptr<T>(dynamic_cast<T*>(loaded.Skill.release()));
}

class SharedSkillsTest : public BossSkillTestFixture {
protected:
    // The cast is unchecked and relies on the fixture handing out FakePreCaster objects. A null
    // stays null, so tests can still assert on the result.
    TestSupport::FakePreCaster* PreCasterOf(BossSkills::BossSkillComponent* skill) {
        return static_cast<TestSupport::FakePreCaster*>(skill->PreCaster());
    }
};

TEST_F(SharedSkillsTest, CarryWalksRightUpLiftsACarriableTargetAndNeverCoolsDown) {
    auto carry = Load<BossCarryComponent>("BossCarry", 860);
    auto* c = carry.get();
    auto* boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(carry)));
    auto* unit = Hero("Unit", {0, 0, 2});
    // The flag is what makes the lift possible; the next test leaves it out and nothing is
    // carried.
    unit->AddFlag(EntityContraint::CanBeCarried);
    EXPECT_EQ(c->UniqueComponentTypeId(), 860);
    EXPECT_EQ(c->GetCurrentCancelationType(), 12) << "player input or an explicit cancel, never a better skill";
    ASSERT_NE(PreCasterOf(c), nullptr);
    EXPECT_FALSE(PreCasterOf(c)->IsGizmo) << "the player's boss walks up too";
    EXPECT_FLOAT_EQ(PreCasterOf(c)->Range, 0.0f);

    // The carry takes the boss's forced target, so this has to be set before the cast.
    CombatUtil::SetForcedTarget(boss->CombatantComponent, unit);
    c->Cast();
    EXPECT_EQ(boss->SkillCasterComponent.CurrentSkill, c);
    // The lift happens inside this call: no frame is stepped before the checks that follow.
    PreCasterOf(c)->Complete();
    EXPECT_EQ(services->CarriedId, unit->Id());
    EXPECT_EQ(services->Calls.back(), "StartCarrying " + std::to_string(unit->Id()));
    EXPECT_NE(std::find(services->Calls.begin(), services->Calls.end(), "HideWeapons"), services->Calls.end());
    EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "the carry goes on after the cast";
    EXPECT_LE(c->CurrentCooldown(), 0.0f);
    EXPECT_TRUE(c->IsAvailable());
}

// A change kept for a fault: docs/status.md "Changed behaviours", the row "the carry skill with no target left at its
// arrival".
TEST_F(SharedSkillsTest, CarryAtATargetThatCannotBeCarriedStaysOpenForThePlayerAndEndsForTheAI) {
    for (const Bosses::BossController controller : {Bosses::BossController::Player, Bosses::BossController::AI}) {
        SCOPED_TRACE(static_cast<int>(controller));
        auto carry = Load<BossCarryComponent>("BossCarry", 860);
        auto* c = carry.get();
        auto* boss = TestSupport::MakeTestBoss({.Controller = controller}, List(std::move(carry)));
        // Has no CanBeCarried flag, so the boss arrives at a unit it may not lift.
        auto* unit = Hero("Heavy", {0, 0, 2});
        CombatUtil::SetForcedTarget(boss->CombatantComponent, unit);
        c->Cast();
        PreCasterOf(c)->Complete();
        EXPECT_EQ(services->CarriedId, 0);
        if (controller == Bosses::BossController::Player) {
            // A player can still tap another unit, so the skill stays current and only the cancel
            // below closes it. An AI boss would wait there forever, which is why its cast has to
            // end by itself.
            EXPECT_EQ(boss->SkillCasterComponent.CurrentSkill, c) << "open until the player's tap or a cancel";
            c->CancelCast();
            EXPECT_NE(boss->SkillCasterComponent.CurrentSkill, c);
        } else {
            EXPECT_FALSE(boss->SkillCasterComponent.Casting) << "the AI hears no tap";
            EXPECT_EQ(boss->SkillCasterComponent.LastSkill, c);
        }
    }
}

// Starts with the boss already holding a unit, by setting CarriedId directly, so that the throw
// can be tested without a carry before it. The second skill is there to show that a late end of
// the throw does not touch another skill's cast.
class ThrowTest : public SharedSkillsTest {
protected:
    void SetUp() override {
        SharedSkillsTest::SetUp();
        auto t = Load<BossThrowComponent>("BossThrow", 870);
        throwSkill = t.get();
        auto other = std::make_unique<TestSupport::TestBossSkill>(3001, 1, true, 1, 0.0f);
        otherSkill = other.get();
        boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::AI}, List(std::move(t), std::move(other)));
        carried = Hero("Carried", {0, 0, 1});
        services->CarriedId = carried->Id();
    }
    // Leaves the pre-caster open with its target set, so that a test can either complete the aim
    // or cancel it. The target has to be in place before Complete.
    void Aim(Platform::Vector3 at) {
        throwSkill->Cast();
        PreCasterOf(throwSkill)->Target = at;
    }

    BossThrowComponent* throwSkill = nullptr;
    TestSupport::TestBossSkill* otherSkill = nullptr;
    TestSupport::TestBoss* boss = nullptr;
    TestSupport::TestMeleeUnit* carried = nullptr;
};

TEST_F(ThrowTest, TheAimedThrowLandsTheCarriedUnitThereAndTheWeaponsReturn) {
    ASSERT_NE(PreCasterOf(throwSkill), nullptr);
    EXPECT_TRUE(PreCasterOf(throwSkill)->IsGizmo) << "every controller aims the throw";
    EXPECT_EQ(PreCasterOf(throwSkill)->Gizmo, BossSkills::GizmoType::Gauge);
    EXPECT_FLOAT_EQ(PreCasterOf(throwSkill)->Range, 12.0f);
    EXPECT_FLOAT_EQ(PreCasterOf(throwSkill)->Radius, 2.0f);
    Aim({8, 0, 0});
    // Aiming can be broken off by hand; once the aim is completed the skill no longer offers any
    // cancel.
    EXPECT_EQ(throwSkill->GetCurrentCancelationType(), BossSkillCancelationType::ManualCancel);
    PreCasterOf(throwSkill)->Complete();
    EXPECT_EQ(throwSkill->GetCurrentCancelationType(), BossSkillCancelationType::Nothing);
    // The steps follow the timeline: after 0.6 seconds the unit has been thrown, after 0.9 the
    // weapons are back, and after 1.2 the cast is over. The tests below pick their cuts from these
    // times.
    Step(60, 0.01f);
    EXPECT_EQ(services->Calls.back(), "Throw " + std::to_string(carried->Id()) + " to 8,0");
    Step(30, 0.01f);
    EXPECT_EQ(services->Calls.back(), "ShowWeapons");
    Step(30, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

TEST_F(ThrowTest, CancelledWhileAimingNothingIsThrown) {
    Aim({8, 0, 0});
    throwSkill->CancelCast();
    // Longer than a whole throw, which is over within 120 frames, so an event left running would
    // have shown itself.
    Step(150, 0.01f);
    EXPECT_EQ(services->CarriedId, carried->Id());
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

TEST_F(ThrowTest, CutInItsBodyTheUnitIsStillThrownAndTheLateFinishLeavesTheNextSkillAlone) {
    Aim({8, 0, 0});
    PreCasterOf(throwSkill)->Complete();
    // Only 0.1 seconds in, before the unit leaves the boss's hands. The cancel frees the caster at
    // once, but the timeline keeps running behind the next skill.
    Step(10, 0.01f);
    throwSkill->CancelCast();
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    otherSkill->Cast();
    ASSERT_EQ(boss->SkillCasterComponent.CurrentSkill, otherSkill);
    Step(150, 0.01f);
    EXPECT_EQ(services->CarriedId, 0) << "the timeline ran on and threw the unit";
    EXPECT_TRUE(boss->SkillCasterComponent.Casting) << "the throw's late finish did not end the other skill's cast";
    EXPECT_EQ(boss->SkillCasterComponent.CurrentSkill, otherSkill);
}

TEST_F(ThrowTest, CutAfterTheThrowBeforeTheWeaponsReturnShowsThemAtOnce) {
    Aim({8, 0, 0});
    PreCasterOf(throwSkill)->Complete();
    // Between the two events: the unit is gone but the weapons are still hidden. A cancel here
    // must show them itself, in the same call, rather than wait for the timeline.
    Step(60, 0.01f);
    ASSERT_EQ(services->CarriedId, 0);
    throwSkill->CancelCast();
    EXPECT_EQ(services->Calls.back(), "ShowWeapons");
}

TEST_F(SharedSkillsTest, ConvertTeamScalesItsRadiiAndConvertsOnlyEnemiesInTheCircle) {
    auto convert = Load<BossConvertTeamComponent>("BossConvertTeam", 450);
    auto* c = convert.get();
    auto* boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player, .Scale = 1.5f}, List(std::move(convert)));
    // A boss of scale 1.5 turns the asset's 6 and 2 into 9 and 3. The pre-caster's range is 9 as
    // well, so the radii must be scaled before it is set up.
    EXPECT_FLOAT_EQ(c->Definition.CastRadius, 9.0f);
    EXPECT_FLOAT_EQ(c->Definition.EffectRadius, 3.0f);
    ASSERT_NE(PreCasterOf(c), nullptr);
    EXPECT_TRUE(PreCasterOf(c)->IsGizmo);
    EXPECT_FLOAT_EQ(PreCasterOf(c)->Range, 9.0f);
    std::vector<TestSupport::TestMeleeUnit*> inside;
    // Measured from the aim point at (6, 0, 0), these stand 0, 1.41 and 1.41 away, inside the
    // effect radius of 3.
    for (Platform::Vector3 p : {Platform::Vector3(6, 0, 0), Platform::Vector3(7, 0, 1), Platform::Vector3(5, 0, -1)}) {
        auto* u = Hero("In", p);
        u->AddFlag(EntityContraint::CanBeConverted);
        // The cached constraints are brought in line by hand, as adding the flag is not relied on
        // to refresh them.
        u->Components.Attributes.ConstraintCache = u->Flags();
        inside.push_back(u);
    }
    // Stands 3.5 from the aim point, just outside the radius of 3. It is convertible like the
    // others, so distance alone keeps it on its team.
    auto* outside = Hero("Out", {9.5f, 0, 0});
    outside->AddFlag(EntityContraint::CanBeConverted);
    outside->Components.Attributes.ConstraintCache = outside->Flags();
    Step(2);
    c->Cast();
    PreCasterOf(c)->Target = {6, 0, 0};
    PreCasterOf(c)->Complete();
    EXPECT_EQ(c->GetCurrentCancelationType(), BossSkillCancelationType::Nothing);
    Step(60, 0.01f);
    for (auto* u : inside) EXPECT_EQ(u->Components.Unit.GetTeam(), Teams::PlayerTeam) << u->Id();
    EXPECT_EQ(outside->Components.Unit.GetTeam(), Teams::HeroesTeam);
    ASSERT_EQ(services->Played.size(), 2u);
    EXPECT_FLOAT_EQ(services->Played[0].Speed, 1.0f);
    EXPECT_EQ(services->Played[1].GfxId, 4502);
    EXPECT_EQ(services->Played[1].Position, Platform::Vector3(6, 0, 0));
    EXPECT_FLOAT_EQ(services->Played[1].Speed, 1.0f);
    Step(60, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
}

}  // namespace
}  // namespace BossTests
