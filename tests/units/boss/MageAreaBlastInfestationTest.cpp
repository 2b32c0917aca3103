/*
 * Covers the mage's two area skills: a blast that is shifted onto walkable ground, and an
 * infestation that spreads between units and gives each one damage over time. Skills come from the
 * shipped assets or from InfestationAsset, which lets a test fix the spread chance. CastAt plays a
 * whole aimed cast up to its effect, and the tests then read health, infestations and damage over
 * time straight from the units. The checks on time left depend on the engine clock that Step moves
 * forward.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BossSkillTestFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/boss/skills/mage/BossMageAreaDamageComponent.h"
#include "units/boss/skills/mage/BossMageAreaInfestateDotComponent.h"
#include "units/core/effects/DoTInstance.h"
#include "units/core/effects/InfestateInstance.h"
#include "units/core/entities/EntityContraint.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMageAreaDamageComponent;
using BossSkills::BossMageAreaInfestateDotComponent;

// A chance of 0 keeps the infestation on the units first caught, and 1 makes every draw a catch,
// so neither leaves room for luck. The damage over time claims 99 s on purpose: when it ends after
// 6 s or less, the length must have come from the infestation.
nlohmann::json InfestationAsset(float chance) {
    return {{"Kind", "BossMageAreaInfestateDot"},
            {"Definition",
             {{"BasicBossSkillSettings", {{"Cooldown", 14.0}, {"HasAnimation", true}, {"AnimationName", "Skill"}, {"GfxCast", {{"Gfx", 7010}}}}},
              {"CastRage", 8.0},
              {"InitialInfestateRange", 2.0},
              {"InfestateEffect", {{"Duration", 6.0}, {"Radius", 3.0}, {"Chance", chance}}},
              {"DotEffectToInfestate", {{"Trigger", 10}, {"Chance", 1.0}, {"Damage", 10.0}, {"Duration", 99.0}, {"DamageInterval", 1.0}}},
              {"ExplosionGfxId", 7604}}}};
}

class MageAreaBlastInfestationTest : public BossSkillTestFixture {
protected:
    template <class T>
    T* Make(std::unique_ptr<BossSkills::BossSkillComponent> skill, float scale = 1.0f,
            Bosses::BossController controller = Bosses::BossController::Player) {
        // Taken before the move empties the unique_ptr. The cast yields null when the loaded skill
        // is not a T.
        T* s = dynamic_cast<T*>(skill.get());
        boss = TestSupport::MakeTestBoss({.Controller = controller, .Scale = scale}, List(std::move(skill)));
        return s;
    }
    static TestSupport::FakePreCaster* Pre(BossSkills::BossSkillComponent* s) { return static_cast<TestSupport::FakePreCaster*>(s->PreCaster()); }
    // The target has to be set between Cast and Complete, since completing hands it to the skill.
    // The 0.6 s afterwards carry the cast past its apply event, so the effect is in place on
    // return.
    void CastAt(BossSkills::BossSkillComponent* s, Platform::Vector3 at) {
        s->Cast();
        Pre(s)->Target = at;
        Pre(s)->Complete();
        Step(60, 0.01f);
    }
    // A plain Hero lacks this flag, which is why the tests use one as the immune unit. The large
    // health pool keeps damage from killing it.
    TestSupport::TestMeleeUnit* Infestable(const char* name, Platform::Vector3 at) {
        auto* u = Hero(name, at, 5000.0f);
        u->AddFlag(EntityContraint::CanBeInfestated);
        return u;
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    // The first damage over time on the unit, or null when it has none.
    static const DoTInstance* Dot(TestSupport::TestMeleeUnit* u) {
        return u->Components.Effects.Dots.empty() ? nullptr : u->Components.Effects.Dots.front();
    }
    static bool Infested(TestSupport::TestMeleeUnit* u) { return !u->Components.Effects.Infestates.empty(); }

    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(MageAreaBlastInfestationTest, TheBlastMovesOntoTheWalkableGroundBeforeItExplodes) {
    services->WalkableHalfSize = 5.0f;
    auto* s = Make<BossMageAreaDamageComponent>(LoadSkill<BossMageAreaDamageComponent>("BossMageAreaDamage", "boss/mage", 470));
    EXPECT_EQ(s->UniqueComponentTypeId(), 470);
    ASSERT_TRUE(Pre(s)->IsGizmo);
    EXPECT_EQ(Pre(s)->Gizmo, BossSkills::GizmoType::Gauge);
    EXPECT_FLOAT_EQ(Pre(s)->Range, 9.0f);
    EXPECT_FLOAT_EQ(Pre(s)->Radius, 3.0f);
    auto* nearGround = Hero("NearGround", {6.5f, 0, 0}, 1000.0f);
    auto* nearAim = Hero("NearAim", {9.5f, 0, 0}, 1000.0f);
    CastAt(s, {9, 0, 0});
    // Looked up by its id, so other effects played during the cast do not matter.
    const auto blast = std::find_if(services->Played.begin(), services->Played.end(), [](const auto& p) { return p.GfxId == 7603; });
    ASSERT_NE(blast, services->Played.end());
    EXPECT_EQ(blast->Position, Platform::Vector3(5, 0, 0));
    EXPECT_FLOAT_EQ(Health(nearGround), 1000.0f - 70.0f);
    EXPECT_FLOAT_EQ(Health(nearAim), 1000.0f) << "the circle is centred on the walkable point";
    Step(60, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_FLOAT_EQ(Health(nearGround), 1000.0f - 70.0f) << "one blast per cast";
}

// At scale 2 the cast range goes from 8 to 16 and the first circle from 2 to 4. A second scaling
// would show as 32 and 8. The unit 3.5 from the aim is caught only because of the growth, and the
// one at 5 stays out.
TEST_F(MageAreaBlastInfestationTest, TheInfestationsReachAndCircleGrowWithTheBossOncePerSetUp) {
    auto* s = Make<BossMageAreaInfestateDotComponent>(FromJson(InfestationAsset(0.0f), 500), 2.0f);
    EXPECT_EQ(s->UniqueComponentTypeId(), 500);
    EXPECT_FLOAT_EQ(Pre(s)->Range, 16.0f);
    EXPECT_FLOAT_EQ(Pre(s)->Radius, 4.0f);
    EXPECT_FLOAT_EQ(s->Definition.CastRage, 16.0f);
    EXPECT_FLOAT_EQ(s->Definition.InitialInfestateRange, 4.0f);
    auto* inside = Infestable("Inside", {3.5f, 0, 6});
    auto* outside = Infestable("Outside", {5.0f, 0, 6});
    // Stands exactly on the aimed point, so distance cannot be why it is spared.
    auto* immune = Hero("Immune", {0, 0, 6}, 5000.0f);
    CastAt(s, {0, 0, 6});
    EXPECT_TRUE(Infested(inside)) << "within 4 of the aim";
    EXPECT_FALSE(Infested(outside));
    EXPECT_FALSE(Infested(immune));
    EXPECT_EQ(Dot(immune), nullptr) << "not infested, no damage over time";
}

TEST_F(MageAreaBlastInfestationTest, EachUnitSuffersTheDamageOverTimeForWhatItsInfestationHasLeft) {
    // Duration 6 at t on A; B walks up at t+4 and catches it: A's damage lasts 6 s, B's 2 s.
    auto* s = Make<BossMageAreaInfestateDotComponent>(FromJson(InfestationAsset(1.0f), 500));
    auto* a = Infestable("A", {0, 0, 6});
    CastAt(s, {0, 0, 6});
    ASSERT_TRUE(Infested(a));
    ASSERT_NE(Dot(a), nullptr);
    // CastAt has already run past the apply, so the moment of placing is worked back from the end
    // time and the duration of 6 s.
    const float placed = a->Components.Effects.Infestates.front()->EndTime - 6.0f;
    EXPECT_NEAR(Dot(a)->EndTime - Dot(a)->StartTime, 6.0f, 1e-3f);
    while (Platform::Time::time() < placed + 4.0f) Step(1, 0.01f);
    auto* b = Infestable("B", {1, 0, 6});
    // Two frames are enough for the spread to reach B, 1 away from A and inside the radius of 3.
    // They also cost B a little of its 2 s, which the 0.03 tolerance below allows for.
    Step(2, 0.01f);
    ASSERT_TRUE(Infested(b));
    ASSERT_NE(Dot(b), nullptr);
    EXPECT_NEAR(Dot(b)->EndTime - Dot(b)->StartTime, 2.0f, 0.03f);
    EXPECT_NEAR(Dot(b)->EndTime, Dot(a)->EndTime, 1e-3f) << "both end with the infestation";
    // An ally that cannot be infested stands beside both, every draw a catch: the spread passes it by.
    auto* immune = Hero("Immune", {-1, 0, 6}, 5000.0f);
    Step(20, 0.01f);
    EXPECT_FALSE(Infested(immune)) << "the spread does not reach a unit that cannot be infested";
    EXPECT_EQ(Dot(immune), nullptr);
    EXPECT_FLOAT_EQ(Health(immune), 5000.0f);

    // A cancel after the apply leaves the infestations running; a release ends them and their damage.
    s->CancelCast();
    EXPECT_TRUE(Infested(a));
    boss->ReleaseSkills();
    Step(2, 0.01f);
    EXPECT_FALSE(Infested(a));
    EXPECT_FALSE(Infested(b));
}

// Infestate is called directly with a hand-made instance, because a spread cannot be timed to hit
// exactly zero. The length is the end time minus now: 1.5 s left gives 1.5 s of damage, while 0
// and -1 give none.
TEST_F(MageAreaBlastInfestationTest, AnInfestationWithNoTimeLeftPutsNoDamageOverTime) {
    auto* s = Make<BossMageAreaInfestateDotComponent>(FromJson(InfestationAsset(0.0f), 500));
    struct Case {
        const char* name;
        float left;
        bool dot;
    } cases[] = {{"some time left", 1.5f, true}, {"none left", 0.0f, false}, {"past its end", -1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* unit = Infestable(c.name, {0, 0, 6});
        InfestateInstance instance;
        instance.EndTime = Platform::Time::time() + c.left;
        s->Infestate(instance, unit->Components.Effects);
        // An assert, because the lines below read through the pointer.
        ASSERT_EQ(Dot(unit) != nullptr, c.dot);
        if (c.dot) {
            EXPECT_NEAR(Dot(unit)->EndTime - Dot(unit)->StartTime, c.left, 1e-4f);
        }
    }
    // A released skill puts nothing.
    auto* unit = Infestable("Late", {0, 0, 6});
    // The instance that follows still has 3 s left, so the release alone explains why no damage is
    // put.
    boss->ReleaseSkills();
    InfestateInstance late;
    late.EndTime = Platform::Time::time() + 3.0f;
    s->Infestate(late, unit->Components.Effects);
    EXPECT_EQ(Dot(unit), nullptr);
}

// Under the AI the pre-caster shows no gizmo but still carries the range, which is how close the
// boss has to walk.
TEST_F(MageAreaBlastInfestationTest, TheAIWalksIntoReachAndEachSkillBakesItsExplosion) {
    struct Case {
        const char* asset;
        int id;
        float reach;
        int gfx;
    } cases[] = {{"BossMageAreaDamage", 470, 9.0f, 7603}, {"BossMageAreaInfestateDot", 500, 8.0f, 7604}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        services->Baked.clear();
        auto* s = Make<BossSkills::BossSkillComponent>(LoadSkill<BossSkills::BossSkillComponent>(c.asset, "boss/mage", c.id), 1.0f,
                                                       Bosses::BossController::AI);
        EXPECT_FALSE(Pre(s)->IsGizmo);
        EXPECT_FLOAT_EQ(Pre(s)->Range, c.reach);
        // Searched for rather than compared with the whole list, as a skill may bake other effects
        // too. The pair is effect id and quantity.
        EXPECT_NE(std::find(services->Baked.begin(), services->Baked.end(), std::pair<int, int>{c.gfx, 1}), services->Baked.end());
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

}  // namespace
}  // namespace BossTests
