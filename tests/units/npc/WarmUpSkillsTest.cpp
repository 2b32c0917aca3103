/*
 * Checks four skills that announce themselves before they strike: a circle, a lasting area, a line
 * and a charge. A caster reaches its place, starts its cooldown, shows a marker on the ground and
 * plays a warm-up clip; when the marker is full the cast clip follows, and its apply event or its
 * motion does the damage. The tests step the engine in small frames and read the markers, sounds,
 * effects and launches from the level's and the projectiles' recorders. Further tests cancel the
 * warm-up or destroy the caster midway and check that no damage or launch follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "support/RecordingNpcProjectiles.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/MeleeMoveLineUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/skills/RangedCastedAreaContinuousAttackComponent.h"
#include "units/npc/skills/RangedCastedLineAttackComponent.h"
#include "units/npc/skills/WarmupAoEInstantDamageComponent.h"
#include "units/npc/skills/WarmupMoveLineComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Platform::Vector3;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using TestSupport::OneSkillUnit;
using TestSupport::Timeline;

using TestSupport::AttackSpeedAttributeFor;

// The shape every warm-up skill of these tests shares: in place, a warm-up clip "WarmUp" and a cast
// clip "Attack" of 1 s with its apply event at 0.5 s.
template <class Definition>
void Shape(Definition& d) {
    d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 30.0f, 5, false};
    d.WarmUp.Animation.AnimationName = "WarmUp";
    d.Cast.Animation.AnimationName = "Attack";
    d.Cast.Animation.ClipDuration = 1.0f;
    d.Cast.Animation.Events = Timeline({{"OnSkillApply", 0.5f}});
}

// Gives each test a fresh level, a projectile recorder and two template objects. Time passes only
// when a test calls Step, so durations can be measured by counting frames.
class WarmUpSkillsTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random choices the same on every run.
        Wrappers::CVRandom::GlobalRandom().SetSeed(3);
        level = std::make_unique<TestSupport::NpcLevel>();
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
        gfx = Platform::GameObject::Create("Glow");
        // The templates are inactive so that they take no part in the level themselves; the skills
        // are given references to them.
        gfx->SetActive(false);
        line = Platform::GameObject::Create("Beam");
        line->SetActive(false);
    }
    void TearDown() override {
        // The engine is reset while the recorders still exist, because a skill that ends with its
        // unit still reports to them, for instance to stop an area's effect. Then the members go
        // in the reverse order of their creation.
        Platform::Engine::Reset();
        projectiles.reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // An enemy of the player's team that never strikes back.
    MeleeBasicUnit* Dummy(Vector3 at, const char* name = "Dummy") {
        return TestSupport::MakeNpcDummy(at, name);
    }

    // The skill type must be named at the call, since it cannot be deduced from the callback. It
    // also fixes the definition's type, which is what lets the tests pass lambdas that take auto&
    // d.
    template <class Skill>
    OneSkillUnit<Skill>* Caster(const std::function<void(decltype(Skill::Definition)&)>& configure, float attackSpeed = 1.0f) {
        auto* unit = MakeNpcUnit<OneSkillUnit<Skill>>({.Name = "Caster", .Range = 6}, [&](OneSkillUnit<Skill>& u) {
            // The shared shape comes first and the test's own settings second, so a test can
            // replace any part of it, as the charge tests do with the name of the cast animation.
            Shape(u.Held.Definition);
            configure(u.Held.Definition);
            const float v = AttackSpeedAttributeFor(attackSpeed);
            u.BasicComponents.Combatant.AttackSpeed = {v, v};
        });
        BasicUnitController::Instance()->AddEntity(*unit);
        return unit;
    }

    // Steps until the skill warms up (false after 3 s).
    template <class Skill>
    bool StepUntilWarmingUp(Skill& skill) {
        // Looks before each step and so returns on the first frame of the warm-up. Tests rely on
        // this when they count its frames or move the target early in it.
        for (int f = 0; f < 300; ++f) {
            if (skill.IsWarmingUp()) return true;
            Step(1, Dt);
        }
        return skill.IsWarmingUp();
    }

    static float Health(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }

    std::unique_ptr<TestSupport::NpcLevel> level;
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
    // Plain pointers to objects the engine created; nothing here deletes them, and SetUp makes new
    // ones for each test.
    Platform::GameObject* gfx = nullptr;
    Platform::GameObject* line = nullptr;
};

// A marker's duration is the configured seconds divided by the attack speed: 1.5 s at speed 2
// gives 0.75 s. The same number is checked twice, once as the duration handed to the marker and
// once as the frames the warm-up really took.
TEST_F(WarmUpSkillsTest, EachWarmUpFillsItsMarkerForItsTimeOverTheAttackSpeedThenPlaysItsCast) {
    struct Measured {
        int Id = 0;
        bool Line = false;
        float Marker = 0.0f;
        float Width = 0.0f;
        float WarmUp = 0.0f;
        std::string StateAfter;
    };
    // Runs one caster to the end of its warm-up.
    auto measure = [&](auto* unit, auto& skill) {
        Measured m;
        m.Id = skill.UniqueComponentTypeId();
        EXPECT_TRUE(StepUntilWarmingUp(skill));
        // The word template is required because the unit's type depends on the lambda's parameter;
        // without it the angle bracket would be read as a comparison.
        EXPECT_EQ(unit->GetGameObject()->template GetComponent<Platform::Animator>()->CurrentState(), "WarmUp");
        EXPECT_FALSE(skill.GetCanBeCancelled()) << "the controller cannot replace a warming skill";
        EXPECT_GT(skill.CurrentCooldown(), 0.0f) << "the cooldown runs from the arrival";
        int frames = 0;
        // The cap of 500 frames, 5 s, keeps a warm-up that never ends from hanging the test.
        while (skill.IsWarmingUp() && frames < 500) {
            Step(1, Dt);
            ++frames;
        }
        m.WarmUp = static_cast<float>(frames) * Dt;
        // Read on the very frame the warm-up ends, before the unit is destroyed, so it shows which
        // animation follows directly.
        m.StateAfter = unit->GetGameObject()->template GetComponent<Platform::Animator>()->CurrentState();
        EXPECT_FALSE(level->Presentation.Gizmos.empty());
        // The expectation above reports an empty list but does not stop, so this test keeps back()
        // from being called on one. A fatal assertion cannot be used here, since it returns
        // nothing and the lambda returns a value.
        if (!level->Presentation.Gizmos.empty()) {
            const auto& g = level->Presentation.Gizmos.back();
            m.Line = g.Line;
            m.Marker = g.Duration;
            // A line's marker keeps the attack's radius in its width, a circle's in its length, so
            // one expected value of 1.5 serves for both.
            m.Width = g.Line ? g.Width : g.Length;
        }
        Platform::Object::Destroy(unit->GetGameObject());
        Step(1, Dt);
        return m;
    };
    struct Case {
        const char* Kind;
        float Seconds;
        float Speed;
        int Id;
        bool Line;
        float Marker;
        const char* StateAfter;
    };
    const Case cases[] = {
        {"circle", 2.0f, 1.0f, 800, false, 2.0f, "Attack"},
        {"circle", 2.0f, 2.0f, 800, false, 1.0f, "Attack"},
        {"area", 1.5f, 2.0f, 640, false, 0.75f, "Attack"},
        {"area", 1.5f, 1.0f, 640, false, 1.5f, "Attack"},
        {"line", 1.5f, 1.0f, 370, true, 1.5f, "Attack"},
        {"charge", 1.0f, 1.0f, 830, true, 1.0f, "Charge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Kind << ", " << c.Seconds << " s at speed " << c.Speed);
        MeleeBasicUnit* dummy = Dummy({3, 0, 0});
        Measured m;
        // Comparing the C strings directly would compare their addresses, so the kind is copied
        // into a string first.
        const std::string kind = c.Kind;
        if (kind == "circle") {
            auto* u = Caster<WarmupAoEInstantDamageComponent>([&](auto& d) {
                d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
                // The circle and the charge hold their warm-up time in WarmupDuration, the area
                // and the line in TimeCasting. The row's seconds go into whichever the skill has.
                d.WarmupDuration = c.Seconds;
            }, c.Speed);
            m = measure(u, u->Held);
        } else if (kind == "area") {
            auto* u = Caster<RangedCastedAreaContinuousAttackComponent>([&](auto& d) {
                d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
                d.TimeCasting = c.Seconds;
            }, c.Speed);
            m = measure(u, u->Held);
        } else if (kind == "line") {
            auto* u = Caster<RangedCastedLineAttackComponent>([&](auto& d) {
                d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
                d.TimeCasting = c.Seconds;
            }, c.Speed);
            m = measure(u, u->Held);
        } else {
            auto* u = Caster<WarmupMoveLineComponent>([&](auto& d) {
                d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
                d.WarmupDuration = c.Seconds;
                // Replaces the shared cast name, so the state after the warm-up shows that the
                // skill plays its own configured animation.
                d.Cast.Animation.AnimationName = "Charge";
            }, c.Speed);
            m = measure(u, u->Held);
        }
        EXPECT_EQ(m.Id, c.Id);
        EXPECT_EQ(m.Line, c.Line);
        EXPECT_NEAR(m.Marker, c.Marker, 1e-4f);
        EXPECT_FLOAT_EQ(m.Width, 1.5f) << "the attack's radius";
        // Allows three frames of 0.01 s, as the frames are counted whole while the timer runs on
        // summed time.
        EXPECT_NEAR(m.WarmUp, c.Marker, 0.03f) << "the strike's phase begins when the marker is full";
        EXPECT_EQ(m.StateAfter, c.StateAfter);
        Platform::Object::Destroy(dummy->GetGameObject());
        Step(1, Dt);
        // Emptied so that the next row's check for a marker cannot be met by this row's marker.
        level->Presentation.Gizmos.clear();
    }
}

// The two dummies swap roles during the warm-up. The circle is fixed at (3, 0, 0) with a radius of
// 1.5: the target leaves it for a point 5 units away, while the latecomer moves to half a unit
// from its centre and takes the 30 damage.
TEST_F(WarmUpSkillsTest, TheCircleHitsWhereTheMarkerWasNotWhereTheTargetWent) {
    MeleeBasicUnit* target = Dummy({3, 0, 0}, "Target");
    MeleeBasicUnit* latecomer = Dummy({-5, 0, 0}, "Latecomer");
    auto* unit = Caster<WarmupAoEInstantDamageComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 30.0f, 1.5f, {}};
        d.WarmupDuration = 1.0f;
        d.AreaGfx = Platform::ObjectRef<Platform::GameObject>(gfx);
        d.Cast.HasSfx = true;
        d.Cast.Sfx = "Slam";
    });
    ASSERT_TRUE(StepUntilWarmingUp(unit->Held));
    // The marker is checked before anyone moves, which shows that its place comes from where the
    // target stood when the warm-up began.
    ASSERT_EQ(level->Presentation.Gizmos.size(), 1u);
    EXPECT_EQ(level->Presentation.Gizmos[0].Position, Vector3(3, 0, 0));
    EXPECT_EQ(level->Presentation.Gizmos[0].Team, Teams::HeroesTeam);
    target->GetTransform()->SetPosition({3, 0, 5});
    latecomer->GetTransform()->SetPosition({3, 0, 0.5f});
    // Waits for the end of the cast and not just of the warm-up, because the damage falls in the
    // cast clip, 0.5 s after the marker is full.
    for (int f = 0; f < 300 && unit->Held.IsCasting(); ++f) Step(1, Dt);
    EXPECT_FALSE(unit->Held.IsCasting());
    EXPECT_FLOAT_EQ(Health(*target), 1000.0f) << "walked out of the circle";
    EXPECT_FLOAT_EQ(Health(*latecomer), 970.0f) << "walked into it";
    ASSERT_FALSE(level->Presentation.Sounds.empty());
    EXPECT_EQ(level->Presentation.Sounds.front(), "Slam") << "the cast's sound, before the hit's";
    // The marker's handle is cancelled exactly once, even though this cast ran to its end without
    // being interrupted.
    EXPECT_EQ(level->Presentation.CancelledGizmos, std::vector<int>{level->Presentation.Gizmos[0].Handle});
}

// The area lives apart from the cast that placed it. Four ticks at an interval of 0.5 s fall at 0,
// 0.5, 1 and 1.5 s after the placing, and the area goes at 2 s, one interval after its last tick.
TEST_F(WarmUpSkillsTest, ADamagingAreaTicksOnItsOwnTimingAndTwoCastsLeaveTwoAreas) {
    MeleeBasicUnit* dummy = Dummy({3, 0, 0});
    auto* unit = Caster<RangedCastedAreaContinuousAttackComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 5.0f, 1.5f, {}};
        d.Ticks = {0.0f, 4, 0.5f};
        d.TimeCasting = 0.5f;
        d.AreaGfx = Platform::ObjectRef<Platform::GameObject>(gfx);
        d.WarmUp.Gfx = Platform::ObjectRef<Platform::GameObject>(gfx);
        d.WarmUp.HasSfx = true;
        d.WarmUp.Sfx = "Hum";
    });
    auto& skill = unit->Held;
    ASSERT_TRUE(StepUntilWarmingUp(skill));
    EXPECT_EQ(level->Presentation.LoopingSounds, std::vector<std::string>{"Hum"});
    // The area appears about 1 s after the warm-up starts: 0.5 s of warm-up, then 0.5 s until the
    // cast clip's apply event.
    for (int f = 0; f < 300 && skill.Areas() == 0; ++f) Step(1, Dt);
    ASSERT_EQ(skill.Areas(), 1u);
    const float placed = Platform::Time::time();
    ASSERT_EQ(level->Presentation.Fades.size(), 1u) << "the warm-up sound fades when the cast begins";
    EXPECT_FLOAT_EQ(level->Presentation.Fades[0].Seconds, 0.3f);
    // A huge cooldown keeps the caster from laying a second area while this one is timed; its
    // ticks would mix with the measured ones.
    skill.SetCurrentCooldown(1e6f);
    std::vector<float> ticks;
    float gone = -1.0f;
    for (int f = 0; f < 400 && gone < 0.0f; ++f) {
        // A tick is recognised by the drop in health over one step. The first one has to land in a
        // step after the one that placed the area, or it would fall before this loop and be
        // missing from the list.
        const float before = Health(*dummy);
        Step(1, Dt);
        if (Health(*dummy) < before) ticks.push_back(Platform::Time::time() - placed);
        if (skill.Areas() == 0) gone = Platform::Time::time() - placed;
    }
    const std::vector<float> expected = {0.0f, 0.5f, 1.0f, 1.5f};
    ASSERT_EQ(ticks.size(), expected.size());
    for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], expected[i], 0.03f) << "tick " << i;
    EXPECT_NEAR(gone, 2.0f, 0.03f);
    // With its last area gone the skill has nothing left to update and must have left the frame
    // loop.
    EXPECT_FALSE(skill.RegisteredOnUpdate());

    // Two casts in quick succession: the second area is placed while the first still ticks.
    skill.Definition.Ticks = {0.0f, 10, 0.5f};
    // Clearing the cooldown allows the next cast at once. Ten ticks of 0.5 s make an area last 5
    // s, longer than the 3 s the second loop may take, so the first area is still there when the
    // second is placed.
    skill.SetCurrentCooldown(0.0f);
    for (int f = 0; f < 300 && skill.Areas() == 0; ++f) Step(1, Dt);
    skill.SetCurrentCooldown(0.0f);
    for (int f = 0; f < 300 && skill.Areas() < 2; ++f) Step(1, Dt);
    EXPECT_EQ(skill.Areas(), 2u);
}

// The direction is fixed at the start of the warm-up, and the record of enemies already hit
// belongs to the single line, not to the skill.
TEST_F(WarmUpSkillsTest, ALineFliesWhereItWasAimedAndHitsEachEnemyOnceEvenWhenTwoFlyAtOnce) {
    MeleeBasicUnit* target = Dummy({4, 0, 0}, "Target");
    auto* unit = Caster<RangedCastedLineAttackComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 10.0f, 1.0f, {}};
        d.TimeCasting = 0.5f;
        d.LineProjectile = Platform::ObjectRef<Platform::GameObject>(line);
    });
    auto& skill = unit->Held;
    ASSERT_TRUE(StepUntilWarmingUp(skill));
    target->GetTransform()->SetPosition({0, 0, 4});  // sidesteps during the warm-up
    for (int f = 0; f < 300 && projectiles->Launches.empty(); ++f) Step(1, Dt);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    const auto& first = projectiles->Launches[0];
    EXPECT_EQ(first.ProjectileKind, NpcProjectileKind::Line);
    EXPECT_EQ(first.Direction, Vector3(1, 0, 0)) << "the way fixed when the warm-up began";
    EXPECT_FLOAT_EQ(first.Range, 6.0f);
    // The line flies along +x, where the target stood at first. The target itself is now at (0, 0,
    // 4), so this point holds nobody to hit.
    EXPECT_FALSE(projectiles->CheckLineAt(0, {4, 0, 0})) << "the target is no longer there";
    target->GetTransform()->SetPosition({3, 0, 0});
    Step(10, Dt);  // the world grid sees it there
    // All three points lie within the radius of 1 around the target at x = 3, so each check finds
    // it, but only the first may take health. The results are left unread because the health alone
    // tells how often it was hit.
    for (Vector3 at : {Vector3(2.5f, 0, 0), Vector3(3, 0, 0), Vector3(3.5f, 0, 0)}) projectiles->CheckLineAt(0, at);
    EXPECT_FLOAT_EQ(Health(*target), 990.0f) << "once, however many checks the line makes";

    // A second line leaves the first one's hit set alone.
    skill.SetCurrentCooldown(0.0f);
    for (int f = 0; f < 300 && projectiles->Launches.size() < 2; ++f) Step(1, Dt);
    ASSERT_EQ(projectiles->Launches.size(), 2u);
    EXPECT_TRUE(projectiles->CheckLineAt(1, {3, 0, 0}));
    EXPECT_FLOAT_EQ(Health(*target), 980.0f) << "the second line hits too";
    // Asked again only after the second line has hit: if the two shared one record, or if the
    // newer launch had reset the older one, the health would drop further here.
    projectiles->CheckLineAt(0, {3, 0, 0});
    EXPECT_FLOAT_EQ(Health(*target), 980.0f) << "the first line still remembers its hit";
}

// Each of the four skills is cancelled in its warm-up. The marker and the warm-up effect must end
// at once, the cooldown must stay as it was, and no strike may follow.
TEST_F(WarmUpSkillsTest, ACancelDuringTheWarmUpStrikesNothingAndKeepsTheCooldown) {
    for (const char* kind : {"circle", "area", "line", "charge"}) {
        SCOPED_TRACE(kind);
        MeleeBasicUnit* dummy = Dummy({3, 0, 0});
        // The recorders last for the whole test, so the lists that this row compares are emptied
        // first.
        level->Presentation.Gizmos.clear();
        level->Presentation.CancelledGizmos.clear();
        level->Presentation.StoppedGfx.clear();
        projectiles->Launches.clear();
        // A failed assertion in this lambda leaves the lambda only; the rest of the row still
        // runs.
        auto run = [&](auto* unit) {
            auto& skill = unit->Held;
            ASSERT_TRUE(StepUntilWarmingUp(skill));
            const float cooldown = skill.CurrentCooldown();
            skill.CancelCast();
            EXPECT_FALSE(skill.IsWarmingUp());
            EXPECT_TRUE(skill.GetCanBeCancelled());
            EXPECT_FLOAT_EQ(skill.CurrentCooldown(), cooldown);
            ASSERT_EQ(level->Presentation.Gizmos.size(), 1u);
            EXPECT_EQ(level->Presentation.CancelledGizmos, std::vector<int>{level->Presentation.Gizmos[0].Handle});
            EXPECT_FALSE(level->Presentation.StoppedGfx.empty()) << "the warm-up effect stops";
            // Without this the caster could start a new cast in the 3 s that follow, and its
            // strike would look like one from the cancelled cast.
            skill.SetCurrentCooldown(1e6f);
            Step(300, Dt);
            EXPECT_FLOAT_EQ(Health(*dummy), 1000.0f);
            EXPECT_TRUE(projectiles->Launches.empty());
            Platform::Object::Destroy(unit->GetGameObject());
        };
        const std::string k = kind;
        auto glow = Platform::ObjectRef<Platform::GameObject>(gfx);
        if (k == "circle") {
            run(Caster<WarmupAoEInstantDamageComponent>([&](auto& d) {
                d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
                d.WarmupDuration = 1.0f;
                d.WarmUp.Gfx = glow;
            }));
        } else if (k == "area") {
            run(Caster<RangedCastedAreaContinuousAttackComponent>([&](auto& d) {
                d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
                d.Ticks = {0.0f, 3, 0.5f};
                d.TimeCasting = 1.0f;
                d.WarmUp.Gfx = glow;
            }));
        } else if (k == "line") {
            run(Caster<RangedCastedLineAttackComponent>([&](auto& d) {
                d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
                d.TimeCasting = 1.0f;
                d.WarmUp.Gfx = glow;
                // The line needs its projectile template here, so that the empty launch list comes
                // from the cancel and not from a missing template.
                d.LineProjectile = Platform::ObjectRef<Platform::GameObject>(line);
            }));
        } else {
            run(Caster<WarmupMoveLineComponent>([&](auto& d) {
                d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
                d.WarmupDuration = 1.0f;
                d.DamageInterval = 0.1f;
                d.WarmUp.Gfx = glow;
            }));
        }
        EXPECT_EQ(Tasks::WaitForSecondsManager::PendingCount(), 0);
        Platform::Object::Destroy(dummy->GetGameObject());
        Step(1, Dt);
    }
}

// Three casters are destroyed at different points: during the warm-up, while an area ticks and
// with a line in flight. They share one dummy, so the later parts compare with its health at that
// moment and not with 1000.
TEST_F(WarmUpSkillsTest, ACasterDestroyedDuringItsWarmUpOrWhileItsAreaTicksIsNeverReached) {
    MeleeBasicUnit* dummy = Dummy({3, 0, 0});
    auto* warming = Caster<WarmupAoEInstantDamageComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
        d.WarmupDuration = 1.0f;
    });
    ASSERT_TRUE(StepUntilWarmingUp(warming->Held));
    Platform::Object::Destroy(warming->GetGameObject());
    // The 2 s are longer than the 1 s warm-up and the 0.5 s to the apply event together, so a
    // strike from the destroyed caster would have landed by now.
    Step(200, Dt);
    EXPECT_FLOAT_EQ(Health(*dummy), 1000.0f);

    auto* burner = Caster<RangedCastedAreaContinuousAttackComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
        // A hundred ticks of 0.2 s last 20 s, far beyond this test, so the area can only end
        // through the destruction of its caster.
        d.Ticks = {0.0f, 100, 0.2f};
        d.TimeCasting = 0.2f;
        d.AreaGfx = Platform::ObjectRef<Platform::GameObject>(gfx);
    });
    for (int f = 0; f < 300 && burner->Held.Areas() == 0; ++f) Step(1, Dt);
    ASSERT_EQ(burner->Held.Areas(), 1u);
    Step(30, Dt);
    // The warm-up effects may have been stopped already, so only the growth of the list after the
    // destruction counts.
    const std::size_t stopped = level->Presentation.StoppedGfx.size();
    Platform::Object::Destroy(burner->GetGameObject());
    Step(1, Dt);
    EXPECT_GT(level->Presentation.StoppedGfx.size(), stopped) << "the area's effect stops with its skill";
    const float health = Health(*dummy);
    // Five ticks would fall into this second if the area were still alive.
    Step(100, Dt);
    EXPECT_FLOAT_EQ(Health(*dummy), health) << "no tick after its skill is gone";

    auto* shooter = Caster<RangedCastedLineAttackComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
        d.TimeCasting = 0.2f;
        d.LineProjectile = Platform::ObjectRef<Platform::GameObject>(line);
    });
    for (int f = 0; f < 300 && projectiles->Launches.empty(); ++f) Step(1, Dt);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    Platform::Object::Destroy(shooter->GetGameObject());
    Step(1, Dt);
    // The dummy stands exactly at this point, so a line still tied to its skill would have found
    // it.
    EXPECT_FALSE(projectiles->CheckLineAt(0, {3, 0, 0})) << "a line in flight no longer reaches its skill";
}

// The area's and the line's ends of the warm-up are delegates each skill makes at set-up and hands to
// the timer: a caster destroyed while the timer runs is never reached by it.
TEST_F(WarmUpSkillsTest, AnAreaOrALineCasterDestroyedWhileItsWarmUpTimerRunsIsNeverReachedByIt) {
    MeleeBasicUnit* dummy = Dummy({3, 0, 0});
    auto* burner = Caster<RangedCastedAreaContinuousAttackComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
        d.Ticks = {0.0f, 100, 0.2f};
        d.TimeCasting = 0.5f;
        d.AreaGfx = Platform::ObjectRef<Platform::GameObject>(gfx);
    });
    // Both casters here are destroyed on the first frame of the warm-up, with nearly all of its
    // 0.5 s still on the timer. The 2 s stepped afterwards run well past its end.
    ASSERT_TRUE(StepUntilWarmingUp(burner->Held));
    Platform::Object::Destroy(burner->GetGameObject());
    Step(200, Dt);
    EXPECT_FLOAT_EQ(Health(*dummy), 1000.0f) << "no area is laid after its caster is gone";

    auto* shooter = Caster<RangedCastedLineAttackComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 10.0f, 1.5f, {}};
        d.TimeCasting = 0.5f;
        d.LineProjectile = Platform::ObjectRef<Platform::GameObject>(line);
    });
    ASSERT_TRUE(StepUntilWarmingUp(shooter->Held));
    Platform::Object::Destroy(shooter->GetGameObject());
    Step(200, Dt);
    EXPECT_TRUE(projectiles->Launches.empty()) << "no line is launched after its caster is gone";
}

// Puts the charge next to an ordinary melee attack in one unit and follows it from the choice of
// skill to the end of the run. Both dummies stand on or beside the line within its radius of 1, so
// each must lose 25 health once.
TEST_F(WarmUpSkillsTest, TheChargeWinsEveryChoiceRunsByItsAnimationAndHitsEachEnemyOnce) {
    MeleeBasicUnit* target = Dummy({2.5f, 0, 0}, "Target");
    MeleeBasicUnit* passed = Dummy({4.5f, 0, 0.5f}, "Passed");
    auto* unit = MakeNpcUnit<MeleeMoveLineUnit>({.Name = "Charger", .Range = 6}, [&](MeleeMoveLineUnit& u) {
        auto& attack = u.Attacks.emplace_back();
        attack.Definition.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 1.0f, 5, true};
        attack.Definition.Attack = {2.0f, 0.0f, 1.0f, 1.0f, {}};
        attack.Definition.Cast.Animation.AnimationName = "Attack";
        attack.Definition.Cast.Animation.ClipName = "Attack";
        auto& d = u.WarmupMoveLine.Definition;
        // The shared shape is laid down first; the lines after it then replace the animation's
        // name and its length of 1 s.
        Shape(d);
        d.Cast.Animation.AnimationName = "Charge";
        d.Cast.Animation.ClipDuration = 2.0f;
        d.Attack = {6.0f, 2.0f, 25.0f, 1.0f, {}};
        d.WarmupDuration = 0.5f;
        d.DamageInterval = 0.05f;
        d.SpeedMultiplier = 1.0f;
    });
    auto& charge = unit->WarmupMoveLine;
    auto& caster = unit->BasicComponents.SkillCaster;
    // This is the largest finite float, so no other skill's finite priority can exceed it.
    EXPECT_EQ(charge.CalculatePriority(caster).Priority, 3.4028235e38f);
    EXPECT_FLOAT_EQ(charge.EffectiveRange(), 2.0f) << "the attack's least range";
    BasicUnitController::Instance()->AddEntity(*unit);
    ASSERT_TRUE(StepUntilWarmingUp(charge));
    EXPECT_EQ(caster.CurrentSkill, &charge) << "over the melee attack of the same standing";
    ASSERT_EQ(level->Presentation.Gizmos.size(), 1u);
    EXPECT_TRUE(level->Presentation.Gizmos[0].Line);
    EXPECT_FLOAT_EQ(level->Presentation.Gizmos[0].Length, 6.0f);
    // The end point lies at the attack's full reach of 6 from the unit, beyond the target at 2.5,
    // so the charge runs through its target and does not stop there.
    EXPECT_EQ(charge.TargetPosition(), Vector3(6, 0, 0)) << "the line's full length towards the target";
    for (int f = 0; f < 300 && !charge.IsCharging(); ++f) Step(1, Dt);
    ASSERT_TRUE(charge.IsCharging());
    const Vector3 start = unit->GetTransform()->Position();
    Step(1, Dt);
    // Nothing moves the unit in this step, which shows that the charge leaves the motion to its
    // animation. The loop below therefore has to move it by hand.
    EXPECT_EQ(unit->GetTransform()->Position(), start) << "the skill gives no movement order of its own";
    int frames = 0;
    // The charge animation's own motion carries the unit: 4 units a second along its facing.
    for (; frames < 300 && charge.IsCharging(); ++frames) {
        Platform::Transform* t = unit->GetTransform();
        // Adds 0.04 units per frame. At 4 units a second the run to the end point takes under 1.5
        // s, so it finishes by arriving and not by the end of its 2 s clip.
        t->SetPosition(t->Position() + t->Forward() * (4.0f * Dt));
        Step(1, Dt);
    }
    EXPECT_FALSE(charge.IsCharging());
    // The square root of 2 is about 1.41, so the charge should stop at x = 4.59 or later; the
    // bound of 4.5 leaves a little room.
    EXPECT_GE(unit->GetTransform()->Position().x, 6.0f - 1.5f) << "it arrived within the root of 2 of the end";
    EXPECT_LT(static_cast<float>(frames) * Dt, 2.0f) << "it arrived before its animation ran out";
    // With a damage interval of 0.05 s the run makes many damage checks, and the target is in
    // reach for several of them. One loss of 25 shows that the charge remembers whom it has hit.
    EXPECT_FLOAT_EQ(Health(*target), 975.0f) << "hit once on the way, over many damage intervals";
    EXPECT_FLOAT_EQ(Health(*passed), 975.0f);
    EXPECT_FALSE(charge.RegisteredOnUpdate());
}

// Nobody moves the unit here, so the end point is never reached and only the clip's time can end
// the charge: 1 s at a speed multiplier of 2 gives 0.5 s.
TEST_F(WarmUpSkillsTest, AChargeThatNeverArrivesEndsWhenItsAnimationHasRunOut) {
    Dummy({4, 0, 0});
    auto* unit = Caster<WarmupMoveLineComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 25.0f, 1.0f, {}};
        d.WarmupDuration = 0.2f;
        d.DamageInterval = 0.1f;
        d.Cast.Animation.AnimationName = "Charge";
        d.Cast.Animation.ClipDuration = 1.0f;
        d.SpeedMultiplier = 2.0f;
    });
    auto& charge = unit->Held;
    for (int f = 0; f < 300 && !charge.IsCharging(); ++f) Step(1, Dt);
    ASSERT_TRUE(charge.IsCharging()) << "without root motion it stands still";
    int frames = 0;
    for (; frames < 300 && charge.IsCharging(); ++frames) Step(1, Dt);
    EXPECT_NEAR(static_cast<float>(frames) * Dt, 0.5f, 0.03f) << "the clip's second at twice the speed";
    EXPECT_FALSE(charge.IsCasting());
    // Ending by time must take the charge off the frame loop just as arriving does.
    EXPECT_FALSE(charge.RegisteredOnUpdate());
}

TEST_F(WarmUpSkillsTest, AChargerDestroyedMidChargeLeavesTheFrameLoop) {
    Dummy({4, 0, 0});
    auto* unit = Caster<WarmupMoveLineComponent>([&](auto& d) {
        d.Attack = {6.0f, 0.0f, 25.0f, 1.0f, {}};
        d.WarmupDuration = 0.2f;
        d.DamageInterval = 0.1f;
        d.Cast.Animation.AnimationName = "Charge";
        // The clip of 5 s is longer than the 1 s stepped after the destruction, so the charge
        // could not have ended by itself in that time.
        d.Cast.Animation.ClipDuration = 5.0f;
    });
    for (int f = 0; f < 300 && !unit->Held.IsCharging(); ++f) Step(1, Dt);
    ASSERT_TRUE(unit->Held.IsCharging());
    Platform::Object::Destroy(unit->GetGameObject());
    Step(100, Dt);
}

}  // namespace
