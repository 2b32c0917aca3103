/*
 * Runs ranged NPC skills in a small simulated level and checks when they fire, where the shot
 * goes, whom it damages and what happens when the shooter or target disappears midway. A test
 * builds a target and a configured unit, hands the unit to BasicUnitController, then steps the
 * engine in fixed time slices until the skill acts. Projectiles do not fly here: a recorder stores
 * launches, and the test decides when and where one lands by calling Hit or HitAt, which runs the
 * skill's impact. Tests that loop over cases share one level, so they clear the recorders first
 * and destroy their units at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/NpcLevel.h"
#include "support/NpcShotsFixture.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/archetypes/GuardRangedSeekerUnit.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/RangedExplosiveUnit.h"
#include "units/npc/archetypes/NpcUnit.h"
#include "units/npc/skills/RangedExplosiveAoEAttackComponent.h"
#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainUnit.h"
#include "units/npc/archetypes/MeleeBasicRangedSeekerDotSelfBuffUnit.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using Kind = NpcProjectileKind;

// Adds a fixed time step, an archer factory and a bounded wait to the shared fixture, from which
// the launch recorder, the level, the target factory and the two projectile templates are
// inherited.
class RangedShotsTest : public TestSupport::NpcShotsFixture<5> {
protected:
    // At this step 100 engine steps make one simulated second, so the loop counts below read as
    // time: 150 steps are 1.5 s and 500 steps are 5 s.
    static constexpr float Dt = 0.01f;

    // The shot is filled in through the callback passed to MakeNpcUnit, and the unit goes to the
    // controller after that, so the controller meets a unit that already has its attack. T can be
    // another unit type as long as it has the same Attacks list; the guard test uses this.
    template <class T = RangedSeekerUnit>
    T* Archer(bool withLine, bool withArc, float damage = 12.0f) {
        T* archer = MakeNpcUnit<T>({.Name = "Archer", .Team = Teams::HeroesTeam, .Range = 8.0f}, [&](T& unit) {
            auto& shot = unit.Attacks.emplace_back();
            shot.Definition.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 2.0f, 5, true};
            // The values are positional: range 8 comes first, damage third and the impact radius
            // fourth. Swapping two of them would still compile and quietly change what the tests
            // measure.
            shot.Definition.Attack = {8.0f, 0.0f, damage, 1.0f, {}};
            shot.Definition.Cast.Animation.AnimationName = "Attack";
            shot.Definition.Cast.Animation.ClipName = "Attack";
            // A flag that is false leaves its template reference unset, which is how a test asks
            // for a shot without that projectile. With both flags set, one attack launches two
            // projectiles.
            if (withLine) shot.Definition.Projectile.Line = Platform::ObjectRef<Platform::GameObject>(line);
            if (withArc) shot.Definition.Projectile.Arc = Platform::ObjectRef<Platform::GameObject>(arc);
        });
        BasicUnitController::Instance()->AddEntity(*archer);
        return archer;
    }

    // Steps until the recorder holds that many launches (false after 5 s).
    bool StepUntilLaunches(std::size_t count) {
        // The count is looked at before the step, so a launch already recorded returns at once
        // without moving time on, and time stops right after the launching step. The check after
        // the loop catches a launch made in the very last step. The count covers everything in the
        // recorder, so a looping test must clear Launches before it waits again.
        for (int f = 0; f < 500; ++f) {
            if (projectiles->Launches.size() >= count) return true;
            Platform::Engine::Step(Dt);
        }
        return projectiles->Launches.size() >= count;
    }
};

TEST_F(RangedShotsTest, EachSetTemplateFiresOneProjectileAtTheApplyEventAndIsBaked) {
    struct Case {
        bool Line;
        bool Arc;
        std::vector<Kind> Fired;
    };
    // The list of kinds gives both the number and the order of launches: with both templates set,
    // the line projectile is recorded before the arc one. The last case has no template and
    // expects an attack without projectiles or bakes.
    const Case cases[] = {
        {true, false, {Kind::Seeker}},
        {false, true, {Kind::ArcSeeker}},
        {true, true, {Kind::Seeker, Kind::ArcSeeker}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.Line << ", arc " << c.Arc);
        projectiles->Launches.clear();
        projectiles->Bakes.clear();
        MeleeBasicUnit* dummy = Dummy({5, 0, 0});
        RangedSeekerUnit* archer = Archer(c.Line, c.Arc);
        // Bake is called by hand so that its effect can be counted apart from firing: one recorded
        // bake is expected per template set, so 2 for the case with both and 0 for the case with
        // none.
        archer->Bake();
        EXPECT_EQ(projectiles->Bakes.size(), c.Fired.size());
        const float start = Platform::Time::time();
        // The unit reaches its place at the first re-target (0.4 s) and its apply event comes 0.4 s later.
        for (int f = 0; f < 150; ++f) Platform::Engine::Step(Dt);
        // The wait above lasts 1.5 s and the shot falls at about 0.8 s, so an exact count also
        // fails if a second volley comes within that window. It has to be an ASSERT, since the
        // loop below indexes Launches by the expected count.
        ASSERT_EQ(projectiles->Launches.size(), c.Fired.size());
        for (std::size_t i = 0; i < c.Fired.size(); ++i) {
            EXPECT_EQ(projectiles->Launches[i].ProjectileKind, c.Fired[i]);
            EXPECT_EQ(projectiles->Launches[i].Target.Get(), dummy->GetTransform()) << "aimed at the target, which has no projectile point";
            EXPECT_EQ(projectiles->Launches[i].From, archer->GetTransform()->Position()) << "shot from the archer, which has no projectile point";
        }
        EXPECT_LT(start, Platform::Time::time());
        Platform::Object::Destroy(archer->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(Dt);
    }
}

// The bystander stands 3 units from the target while the impact radius is 1, so it must keep its
// full 1000. Two projectiles of 12 land on the target, which gives the loss of 24.
TEST_F(RangedShotsTest, AnImpactDamagesTheEnemiesInsideTheRadiusAroundTheProjectileOnly) {
    MeleeBasicUnit* dummy = Dummy({5, 0, 0});
    MeleeBasicUnit* bystander = Dummy({5, 0, 3});
    Archer(true, true, 12.0f);
    ASSERT_TRUE(StepUntilLaunches(2));
    // Health is read after the launches and before the hits, so the difference belongs to the two
    // impacts alone.
    const float health = dummy->BasicComponents.Alive.Health.CurrentValue;
    EXPECT_TRUE(projectiles->Hit(0));
    EXPECT_TRUE(projectiles->Hit(1));
    EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, health - 24.0f) << "each projectile deals the full damage";
    EXPECT_FLOAT_EQ(bystander->BasicComponents.Alive.Health.CurrentValue, 1000.0f);
    // Launch 0 has already hit once and is used again here; the recorder allows that. The result
    // of a hit tells whether the impact found somebody, and false stands for a projectile that
    // keeps flying.
    EXPECT_FALSE(projectiles->HitAt(0, {20, 0, 20})) << "nobody near: the flight goes on";
}

TEST_F(RangedShotsTest, AProjectileStillFlyingWhenItsArcherIsDestroyedNeverReachesTheSkill) {
    MeleeBasicUnit* dummy = Dummy({5, 0, 0});
    RangedSeekerUnit* archer = Archer(true, false);
    ASSERT_TRUE(StepUntilLaunches(1));
    // The order matters: the shot must be in the air before its archer goes, and a step runs after
    // Destroy before the hit is tried. The hit must then return false and leave health alone, and
    // one entry in Forgotten shows that the skill gave up its projectiles when it went away.
    Platform::Object::Destroy(archer->GetGameObject());
    Platform::Engine::Step(Dt);
    const float health = dummy->BasicComponents.Alive.Health.CurrentValue;
    EXPECT_FALSE(projectiles->Hit(0));
    EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, health);
    EXPECT_EQ(projectiles->Forgotten.size(), 1u);
}

TEST_F(RangedShotsTest, TheTargetsDeathDuringTheAttackStillLetsTheShotGoAtWhereItWasAimed) {
    MeleeBasicUnit* dummy = Dummy({5, 0, 0});
    RangedSeekerUnit* archer = Archer(true, false);
    // The reference points into the Attacks vector. It stays good because the factory adds the
    // single attack before returning and nothing here adds another.
    auto& shot = archer->Attacks.front();
    // Stops on the first frame on which the attack holds a target, which is before its apply
    // event. That leaves a gap in which the target can die while the shot is still to come.
    for (int f = 0; f < 500 && shot.TargetTransform() == nullptr; ++f) Platform::Engine::Step(Dt);
    ASSERT_NE(shot.TargetTransform(), nullptr) << "the attack started";
    // Health is written straight to the field and the object is switched off, whereas the ray and
    // drain tests kill through AttributeUtil. Here the attack is expected to carry on and launch
    // at the transform it picked at its start.
    dummy->BasicComponents.Alive.Health.CurrentValue = 0.0f;
    dummy->GetGameObject()->SetActive(false);
    ASSERT_TRUE(StepUntilLaunches(1));
    EXPECT_EQ(projectiles->Launches[0].Target.Get(), dummy->GetTransform());
}

TEST_F(RangedShotsTest, ARangedGuardShowsOneOfItsLooks) {
    auto* guard = Archer<GuardRangedSeekerUnit>(true, false);
    (void)guard;
    // This guard is put together by hand because order counts: the child objects and the matching
    // names in Meshes must be there before SetActive(true). The names in the two lists have to
    // agree. Since any of the three looks may be picked, the test accepts an index from 0 to 2; a
    // guard without looks reports -1.
    auto* go = TestSupport::MakeNpcObject({.Name = "Guard"});
    for (const char* name : {"LookA", "LookB", "LookC"}) {
        auto* look = Platform::GameObject::Create(name);
        look->GetTransform().SetParent(&go->GetTransform());
    }
    auto* second = go->AddComponent<GuardRangedSeekerUnit>();
    second->Meshes = {"LookA", "LookB", "LookC"};
    go->SetActive(true);
    EXPECT_GE(second->ShownMesh(), 0);
    EXPECT_LE(second->ShownMesh(), 2);
    EXPECT_EQ(guard->ShownMesh(), -1) << "a guard without looks keeps the one it has";
}

TEST_F(RangedShotsTest, AnExplosiveLandsUnderItsTargetOrAtARandomPointAroundTheWorldOrigin) {
    struct Case {
        bool Random;
        Platform::Vector3 Target;
    };
    // The random case puts its target about 9.9 units from the origin. A landing point less than 5
    // from the origin is then at least 4.9 from the target, well outside the blast radius of 2, so
    // the miss expected further down holds for whatever point is drawn.
    for (const Case c : {Case{false, {4, 0, 3}}, Case{true, {-7, 0, 7}}}) {
        SCOPED_TRACE(c.Random ? "random" : "under the target");
        projectiles->Launches.clear();
        level->Presentation.Gauges.clear();
        MeleeBasicUnit* dummy = Dummy(c.Target);
        auto* thrower = MakeNpcUnit<RangedExplosiveUnit>({.Name = "Thrower", .Team = Teams::HeroesTeam, .Range = 60.0f}, [&](RangedExplosiveUnit& unit) {
            auto& d = unit.Explosive.Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 100.0f, 5, false};
            d.Attack = {60.0f, 0.0f, 25.0f, 2.0f, {}};
            d.Cast.Animation.AnimationName = "Attack";
            d.Cast.Animation.ClipName = "Attack";
            d.Projectile.Arc = Platform::ObjectRef<Platform::GameObject>(arc);
            d.RandomTarget = c.Random;
            d.RandomRange = 5.0f;
        });
        BasicUnitController::Instance()->AddEntity(*thrower);
        ASSERT_TRUE(StepUntilLaunches(1));
        const auto& launch = projectiles->Launches[0];
        EXPECT_EQ(launch.ProjectileKind, Kind::ArcExplosive);
        EXPECT_FLOAT_EQ(launch.To.y, 0.0f);
        if (c.Random) {
            EXPECT_LT(launch.To.magnitude(), 5.0f) << "within RandomRange of the world origin, not of the target";
        } else {
            EXPECT_EQ(launch.To, c.Target);
        }
        // The gauge must match the explosion it announces: same point as the launch, as long as
        // the arc's flight, and as wide as the radius of 2 set in the attack. Gauges are cleared
        // per case, so a count of 1 means this throw made exactly one.
        ASSERT_EQ(level->Presentation.Gauges.size(), 1u) << "a gauge announces the landing";
        EXPECT_EQ(level->Presentation.Gauges[0].Position, launch.To);
        EXPECT_FLOAT_EQ(level->Presentation.Gauges[0].Duration, projectiles->ArcDuration);
        EXPECT_FLOAT_EQ(level->Presentation.Gauges[0].Radius, 2.0f);
        const float health = dummy->BasicComponents.Alive.Health.CurrentValue;
        // Under the target the blast hits and takes 25; at the random point it finds nobody and
        // health stays as it was.
        EXPECT_EQ(projectiles->HitAt(0, launch.To), !c.Random);
        EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, c.Random ? health : health - 25.0f);
        Platform::Object::Destroy(thrower->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(Dt);
    }
}

TEST_F(RangedShotsTest, AnInstantRayHitsItsTargetAtTheApplyEventUnlessTheTargetDiesFirst) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "the target dies during the attack" : "the target lives");
        level->Presentation.Lines.clear();
        MeleeBasicUnit* dummy = Dummy({4, 0, 0});
        Platform::GameObject* ray = Platform::GameObject::Create("Beam");
        ray->SetActive(false);
        auto* mage = MakeNpcUnit<RangedInstantRayUnit>({.Name = "Mage", .Team = Teams::HeroesTeam, .Range = 8.0f}, [&](RangedInstantRayUnit& unit) {
            auto& d = unit.Attacks.emplace_back().Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 100.0f, 5, true};
            d.Attack.Range = 8.0f;
            d.Attack.Damage = 40.0f;
            d.Attack.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(ray);
            d.Cast.Animation.AnimationName = "Attack";
            d.Cast.Animation.ClipName = "Attack";
        });
        BasicUnitController::Instance()->AddEntity(*mage);
        auto& skill = mage->Attacks.front();
        // The unit reaches its place at 0.4 s; the apply event is 0.4 s later. The target dies once the
        // attack has started its cooldown, on whichever frame of the run's clock that falls.
        for (int f = 0; f < 50 || (dies && skill.CurrentCooldown() <= 0.0f && f < 100); ++f) Platform::Engine::Step(Dt);
        // At this point the attack must have begun without reaching its apply event, or the rest
        // of the test would prove nothing: a death after the ray would come too late to stop it.
        ASSERT_TRUE(skill.IsCasting());
        if (dies) {
            // No engine step lies between this call and the check below it, so the attack has to
            // end inside the call, as a direct reaction to the health reaching zero.
            AttributeUtil::SetAttributeCurrentValue(dummy->BasicComponents.Attributes, AttributeType::Health, 0.0f);
            EXPECT_FALSE(skill.IsCasting()) << "the target's death ends the attack at once";
        }
        // Another 0.6 s carries the clock past the apply event at about 0.8 s in both cases. A
        // living target has then lost 40 of its 1000 and one line named after the beam object is
        // recorded; for a dead one no line may appear.
        for (int f = 0; f < 60; ++f) Platform::Engine::Step(Dt);
        if (dies) {
            EXPECT_TRUE(level->Presentation.Lines.empty());
            EXPECT_GT(skill.CurrentCooldown(), 0.0f) << "the cooldown that started stays";
        } else {
            EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 960.0f);
            EXPECT_EQ(level->Presentation.Lines, std::vector<std::string>{"Beam"});
        }
        Platform::Object::Destroy(mage->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(Dt);
    }
}

// A unit that throws fire bombs (the outpost tower carries the kind; no archetype here does).
class FireBomber final : public NpcUnit {
public:
    RangedExplosiveAoEAttackComponent FireBomb;

protected:
    // The list receives the address of a member, so the skill is owned by the unit and the pointer
    // is valid for as long as the unit exists.
    void AddSkills(std::vector<IEntityComponent*>& skills) override { skills.push_back(&FireBomb); }
};

TEST_F(RangedShotsTest, ABurningAreaTicksAfterItsDelayAndIntervalsAndGoesAtItsEnd) {
    struct Case {
        float InitialDelay;
        float Interval;
        int Quantity;
        std::vector<float> TickTimes;  // after the impact
        float Gone;
    };
    // Ticks fall at the delay plus whole intervals: 0.5, 1.5 and 2.5 s. The area outlives its last
    // tick by one interval, so it goes at 0.5 + 3 * 1.0 = 3.5 s. With an interval or quantity of 0
    // there are no ticks, and the area goes as soon as its delay of 0.5 s is over.
    const Case cases[] = {
        {0.5f, 1.0f, 3, {0.5f, 1.5f, 2.5f}, 3.5f},
        {0.5f, 0.0f, 3, {}, 0.5f},
        {0.5f, 1.0f, 0, {}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.InitialDelay << ", interval " << c.Interval << ", quantity " << c.Quantity);
        projectiles->Launches.clear();
        MeleeBasicUnit* dummy = Dummy({4, 0, 0});
        auto* bomber = MakeNpcUnit<FireBomber>({.Name = "FireBomber", .Team = Teams::HeroesTeam, .Range = 8.0f}, [&](FireBomber& unit) {
            auto& d = unit.FireBomb.Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 100.0f, 5, false};
            d.Attack = {8.0f, 0.0f, 20.0f, 1.0f, {}};
            d.AoE = {0.0f, 0.0f, 5.0f, 1.5f, {}};
            d.Ticks = {c.InitialDelay, c.Quantity, c.Interval};
            d.Cast.Animation.AnimationName = "Attack";
            d.Cast.Animation.ClipName = "Attack";
            d.Projectile.Arc = Platform::ObjectRef<Platform::GameObject>(arc);
        });
        BasicUnitController::Instance()->AddEntity(*bomber);
        ASSERT_TRUE(StepUntilLaunches(1));
        auto& skill = bomber->FireBomb;
        const float health = dummy->BasicComponents.Alive.Health.CurrentValue;
        EXPECT_TRUE(projectiles->HitAt(0, projectiles->Launches[0].To));
        EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, health - 20.0f) << "the impact";
        ASSERT_EQ(skill.BurningAreas(), 1u);
        const float impact = Platform::Time::time();
        std::vector<float> ticks;
        float gone = -1.0f;
        // Ticks are found by comparing the counter before and after a step, and timed by the clock
        // after it, so a time can be late by about a frame; the tolerance of 0.03 s is three
        // frames. The loop ends when the area is gone, and if that never happens within 5 s, gone
        // keeps its -1 and fails the check below.
        for (int f = 0; f < 500 && gone < 0.0f; ++f) {
            const int before = skill.AreaTicks();
            Platform::Engine::Step(Dt);
            if (skill.AreaTicks() > before) ticks.push_back(Platform::Time::time() - impact);
            if (skill.BurningAreas() == 0) gone = Platform::Time::time() - impact;
        }
        ASSERT_EQ(ticks.size(), c.TickTimes.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.TickTimes[i], 0.03f) << "tick " << i;
        EXPECT_NEAR(gone, c.Gone, 0.03f);
        EXPECT_FALSE(skill.RegisteredOnUpdate()) << "off the frame loop without areas";
        Platform::Object::Destroy(bomber->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(Dt);
    }
}

TEST_F(RangedShotsTest, TwoBurningAreasBurnSideBySideAndAFireBomberDestroyedMeanwhileLeavesTheLoop) {
    Dummy({4, 0, 0});
    auto* bomber = MakeNpcUnit<FireBomber>({.Name = "FireBomber", .Team = Teams::HeroesTeam, .Range = 8.0f}, [&](FireBomber& unit) {
        auto& d = unit.FireBomb.Definition;
        d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 100.0f, 5, false};
        d.Attack = {8.0f, 0.0f, 1.0f, 1.0f, {}};
        d.AoE = {0.0f, 0.0f, 1.0f, 1.5f, {}};
        // A delay of 0.1 s and five ticks 1 s apart keep an area alive for about 5.1 s. The first
        // is therefore still burning when the second is lit one second later, and both are burning
        // when the bomber is destroyed.
        d.Ticks = {0.1f, 5, 1.0f};
        d.Cast.Animation.AnimationName = "Attack";
        d.Cast.Animation.ClipName = "Attack";
        d.Projectile.Arc = Platform::ObjectRef<Platform::GameObject>(arc);
    });
    BasicUnitController::Instance()->AddEntity(*bomber);
    ASSERT_TRUE(StepUntilLaunches(1));
    projectiles->HitAt(0, {4, 0, 0});
    for (int f = 0; f < 100; ++f) Platform::Engine::Step(Dt);
    projectiles->HitAt(0, {4, 0, 1});
    EXPECT_EQ(bomber->FireBomb.BurningAreas(), 2u);
    Platform::Object::Destroy(bomber->GetGameObject());
    // Steps on for a second with two areas unfinished, so an update still registered for the
    // destroyed skill would run here. The bomber pointer must not be used from here on.
    for (int f = 0; f < 100; ++f) Platform::Engine::Step(Dt);
    EXPECT_FALSE(projectiles->HitAt(0, {4, 0, 0})) << "a forgotten skill is not reached";
}

// A drainer of 20 a tick within 8, its ticks from its arrival, in play.
RangedSeekerRayDrainUnit* Drainer(int quantity, float interval, float share) {
    // Health of 200 leaves room for healing: the drain test lowers it to 100 and expects at most
    // 30 back, so an upper limit cannot hide part of the heal.
    auto* drainer = MakeNpcUnit<RangedSeekerRayDrainUnit>({.Name = "Drainer", .Team = Teams::HeroesTeam, .Health = 200, .Range = 8.0f},
                                                          [&](RangedSeekerRayDrainUnit& unit) {
                                                              auto& d = unit.Drain.Definition;
                                                              d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 100.0f, 5, false};
                                                              d.Attack.Range = 8.0f;
                                                              d.Attack.Damage = 20.0f;
                                                              d.Ticks = {0.0f, quantity, interval};
                                                              d.DrainPercentage = share;
                                                          });
    BasicUnitController::Instance()->AddEntity(*drainer);
    return drainer;
}

TEST_F(RangedShotsTest, ADrainHitsOnEveryTickAndHealsItsCasterByItsShareOfTheDamage) {
    struct Case {
        int Quantity;
        float Interval;
        float Share;
        bool TargetDies;
        int Ticks;
        float Healed;
    };
    // Healed is ticks * 20 damage * share: 3 * 20 * 0.5 = 30, 3 * 20 * 0.25 = 15, and 1 * 20 * 0.5
    // = 10 for the two cases that stop after one tick.
    const Case cases[] = {
        {3, 0.5f, 0.5f, false, 3, 30.0f},
        {3, 0.5f, 0.25f, false, 3, 15.0f},
        {3, 0.0f, 0.5f, false, 1, 10.0f},   // no interval: one tick, then the channel ends
        {3, 0.5f, 0.5f, true, 1, 10.0f},    // the target dies after the first tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quantity " << c.Quantity << ", interval " << c.Interval << ", share " << c.Share
                                        << (c.TargetDies ? ", the target dies" : ""));
        MeleeBasicUnit* dummy = Dummy({4, 0, 0});
        auto* drainer = Drainer(c.Quantity, c.Interval, c.Share);
        AttributeUtil::SetAttributeCurrentValue(drainer->BasicComponents.Attributes, AttributeType::Health, 100.0f);
        auto& drain = drainer->Drain;
        // Waits up to 2 s for the first damage. The exact float comparison works because health
        // holds the untouched starting value until then, and stopping on that very frame lets the
        // next line see a single tick of 20.
        for (int f = 0; f < 200 && dummy->BasicComponents.Alive.Health.CurrentValue == 1000.0f; ++f) Platform::Engine::Step(Dt);
        ASSERT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 980.0f) << "the first tick at once when the unit is in place";
        // Without an interval the channel is over after its one tick, so there is no running
        // channel to look at.
        if (c.Interval > 0.0f) {
            EXPECT_TRUE(drain.IsChannelling());
            EXPECT_FALSE(drain.GetCanBeCancelled()) << "the controller cannot replace a running channel";
        }
        if (c.TargetDies) AttributeUtil::SetAttributeCurrentValue(dummy->BasicComponents.Attributes, AttributeType::Health, 0.0f);
        // Three seconds are ample for the remaining ticks, which follow at 0.5 s intervals. Any
        // tick beyond the expected number would show up in the target's health or in the caster's
        // healing.
        for (int f = 0; f < 300; ++f) Platform::Engine::Step(Dt);
        EXPECT_FALSE(drain.IsActive()) << "the channel has ended";
        // A killed target had its health set to 0 by the test, so that value says nothing about
        // ticks; the caster's healing of 10 is what proves there was one.
        if (!c.TargetDies) {
            EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 1000.0f - 20.0f * static_cast<float>(c.Ticks));
        }
        EXPECT_FLOAT_EQ(drainer->BasicComponents.Alive.Health.CurrentValue, 100.0f + c.Healed);
        Platform::Object::Destroy(drainer->GetGameObject());
        Platform::Object::Destroy(dummy->GetGameObject());
        Platform::Engine::Step(Dt);
    }
}

// The drain's tick timer calls the delegate its channel made at set-up: a drainer destroyed between
// two ticks is never reached by it, and its target takes no more damage.
TEST_F(RangedShotsTest, ADrainerDestroyedBetweenTwoTicksIsNeverReachedByItsTimer) {
    MeleeBasicUnit* dummy = Dummy({4, 0, 0});
    auto* drainer = Drainer(5, 0.5f, 0.5f);
    for (int f = 0; f < 200 && dummy->BasicComponents.Alive.Health.CurrentValue == 1000.0f; ++f) Platform::Engine::Step(Dt);
    ASSERT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 980.0f) << "the first tick at once";
    ASSERT_TRUE(drainer->Drain.IsChannelling()) << "the next tick waits on its timer";
    // The count covers all waiting timers, not just the drain's, so the test compares before and
    // after instead of expecting zero. The 3 s that follow are longer than the 2 s the four
    // outstanding ticks would have needed.
    const int pending = Tasks::WaitForSecondsManager::PendingCount();
    ASSERT_GT(pending, 0);
    Platform::Object::Destroy(drainer->GetGameObject());
    for (int f = 0; f < 300; ++f) Platform::Engine::Step(Dt);
    EXPECT_LT(Tasks::WaitForSecondsManager::PendingCount(), pending) << "the tick timer went with its skill";
    EXPECT_FLOAT_EQ(dummy->BasicComponents.Alive.Health.CurrentValue, 980.0f) << "no tick from a drainer that is gone";
}

TEST_F(RangedShotsTest, APoisonShotPoisonsTheEnemiesItDamagesButDoesNotKill) {
    // The effect manager is set up before any unit is made and released after the engine has been
    // reset, so it is there for the whole life of the units that may carry effects.
    ApplicableEffectManager::Setup();
    MeleeBasicUnit* tough = Dummy({4, 0, 0});
    MeleeBasicUnit* frail = MakeNpcMeleeUnit({.Name = "Frail", .Team = Teams::PlayerTeam, .Position = {4, 0, 0.5f}, .Health = 5});
    // A huge cooldown keeps this unit's own attack out of the test; the poisoner's buff is held
    // back the same way, leaving the poison shot as the skill that acts.
    frail->Attacks.front().SetCurrentCooldown(1e6f);
    BasicUnitController::Instance()->AddEntity(*frail);
    auto* unit = MakeNpcUnit<MeleeBasicRangedSeekerDotSelfBuffUnit>({.Name = "Poisoner", .Range = 8.0f}, [&](MeleeBasicRangedSeekerDotSelfBuffUnit& u) {
        auto& d = u.RangedSeekerDot.Definition;
        d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 30.0f, 5, false};
        // Damage 10 with radius 1.5 reaches both enemies, which stand 0.5 apart. The tough one
        // drops from 1000 to 990 and gets the poison; the frail one has 5 health and dies on
        // impact.
        d.Attack = {8.0f, 0.0f, 10.0f, 1.5f, {}};
        d.Projectile.Line = Platform::ObjectRef<Platform::GameObject>(line);
        d.Dot.Damage = 2.0f;
        d.Dot.Duration = 3.0f;
        d.Dot.DamageInterval = 1.0f;
        d.Cast.Animation.AnimationName = "Attack";
        d.Cast.Animation.ClipName = "Attack";
        d.Cast.HasSfx = true;
        d.Cast.Sfx = "Hiss";
        u.Buff.SetCurrentCooldown(1e6f);
    });
    EXPECT_EQ(unit->RangedSeekerDot.UniqueComponentTypeId(), 190);
    BasicUnitController::Instance()->AddEntity(*unit);
    ASSERT_TRUE(StepUntilLaunches(1));
    EXPECT_EQ(projectiles->Launches[0].ProjectileKind, Kind::Seeker);
    ASSERT_FALSE(level->Presentation.Sounds.empty());
    EXPECT_EQ(level->Presentation.Sounds.front(), "Hiss") << "the poison shot plays its cast sound";
    EXPECT_TRUE(projectiles->Hit(0));
    // No step runs between the hit and this check, so 990 is the impact alone, before the poison
    // has had time to take its 2 per second.
    EXPECT_FLOAT_EQ(tough->BasicComponents.Alive.Health.CurrentValue, 990.0f);
    EXPECT_EQ(tough->BasicComponents.Effects.Dots.size(), 1u) << "damaged and alive: poisoned";
    EXPECT_TRUE(frail->BasicComponents.Effects.Dots.empty()) << "killed by the impact: no poison";
    Platform::Engine::Reset();
    ApplicableEffectManager::Release();
}

}  // namespace
