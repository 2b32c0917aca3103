/*
 * Checks two boss skills that leave an area on the ground: one that damages at intervals and heals
 * the boss, and one that drags units towards its centre. A test casts, sets the aim on the fake
 * pre-caster, completes it and steps until the area count rises, then measures ticks, movement and
 * lifetime from that moment. Areas live apart from the cast that placed them, so cancelling the
 * cast, releasing the skills and destroying the boss are tested separately. Effects played and
 * stopped are counted from lists that the services share across a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "units/boss/skills/mage/BossMageAoEContinuousDamageStealAttackComponent.h"
#include "units/boss/skills/mage/BossMageAoEContinuousStunAttackComponent.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMageAoEContinuousDamageStealAttackComponent;
using BossSkills::BossMageAoEContinuousStunAttackComponent;
using Corvane::Gameplay::GameLoop::GameLoopManager;

// The attack-speed attribute that makes a level 1 boss attack at twice the speed.
constexpr float LastingAreaTwiceTheSpeed = 80.0f;

// The life steal value is a fraction despite its name: 0.5 of 40 damage heals 20. Reach is 8 and
// the damage radius 3 throughout.
nlohmann::json StealAsset(float duration, float interval, float lifeSteal, float damage) {
    return {{"Kind", "BossMageAoEContinuousDamageStealAttack"},
            {"Definition",
             {{"BasicBossSkillSettings", {{"Cooldown", 12.0}, {"HasAnimation", true}, {"AnimationName", "Skill"}, {"GfxCast", {{"Gfx", 7005}}}}},
              {"DamageSettings", {{"AttackRange", 8.0}, {"Damage", damage}, {"DamageRadius", 3.0}, {"DamageOptions", {{"CanKill", true}}}}},
              {"LoopGfxId", 7601},
              {"LifeStealPercentage", lifeSteal},
              {"Duration", duration},
              {"DamageInterval", interval}}}};
}

class MageLastingAreaTest : public BossSkillTestFixture {
protected:
    // Hands the skill to a new boss and keeps a plain pointer for the test. A second call in one
    // test points the boss member to the newer boss and leaves the earlier one in the scene.
    template <class T>
    T* Make(std::unique_ptr<BossSkills::BossSkillComponent> skill, float attackSpeed = 0.0f,
            Bosses::BossController controller = Bosses::BossController::Player) {
        T* s = dynamic_cast<T*>(skill.get());
        boss = TestSupport::MakeTestBoss({.Controller = controller, .AttackSpeed = attackSpeed}, List(std::move(skill)));
        return s;
    }
    // Unchecked cast to the fixture's fake; a null pre-caster stays null, so a test can still
    // assert on the result.
    static TestSupport::FakePreCaster* Pre(BossSkills::BossSkillComponent* s) { return static_cast<TestSupport::FakePreCaster*>(s->PreCaster()); }
    // Aims the player's gauge at the point and lets the cast run until its area is placed.
    template <class T>
    float CastAt(T* s, Platform::Vector3 at, int areasBefore = 0) {
        s->Cast();
        // The aim has to be in place before the completion, which is what lets the cast go on.
        Pre(s)->Target = at;
        Pre(s)->Complete();
        for (int frame = 0; frame < 200; ++frame) {
            Step(1, 0.01f);
            if (AreaCount(s) > areasBefore) return Platform::Time::time();
        }
        // Does not stop the test; the caller continues with 0 as the time of placing.
        ADD_FAILURE() << "no area placed";
        return 0.0f;
    }
    // The two skills report their areas differently, one as a list and one as a number. These
    // overloads let the same CastAt serve both.
    static int AreaCount(BossMageAoEContinuousDamageStealAttackComponent* s) { return static_cast<int>(s->Areas().size()); }
    static int AreaCount(BossMageAoEContinuousStunAttackComponent* s) { return s->Areas(); }
    // The default health of 5000 is far above what the ticks here take, so no enemy dies by
    // accident. Units cannot be pulled unless the test asks for it.
    TestSupport::TestMeleeUnit* Enemy(const char* name, Platform::Vector3 at, bool pullable = false, float health = 5000.0f) {
        auto* u = Hero(name, at, health);
        if (pullable) u->AddFlag(EntityContraint::CanBePulled);
        return u;
    }
    bool Registered(Corvane::Gameplay::GameLoop::IUpdatable* s) const {
        const auto& list = GameLoopManager::Updatables();
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    // Counts since the list was last cleared, so a test that expects an exact number in a loop has
    // to clear it for each case.
    int PlayedOf(int gfxId) const {
        return static_cast<int>(std::count_if(services->Played.begin(), services->Played.end(), [gfxId](const auto& p) { return p.GfxId == gfxId; }));
    }
    int StoppedOf(int gfxId) const {
        return static_cast<int>(std::count_if(services->Stopped.begin(), services->Stopped.end(), [gfxId](const auto& u) { return u.GfxId == gfxId; }));
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }

    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(MageLastingAreaTest, TheLifeStealingAreaTicksEachIntervalAfterItIsPlacedAndEndsWithoutATickAtItsEnd) {
    // Duration 5 and interval 1: ticks at t+1 to t+4 and the end at t+5; at attack speed 2 every time halves.
    struct Case {
        const char* name;
        float attackSpeed;
        // Seconds since the area was placed. A fifth tick would fall together with the end and is
        // expected not to happen.
        std::vector<float> ticks;
        float lifetime;
    } cases[] = {
        {"attack speed 1", 0.0f, {1.0f, 2.0f, 3.0f, 4.0f}, 5.0f},
        {"attack speed 2", LastingAreaTwiceTheSpeed, {0.5f, 1.0f, 1.5f, 2.0f}, 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The checks at the end expect exactly one start and one stop, so entries of the previous
        // case must go.
        services->Played.clear();
        services->Stopped.clear();
        // Life steal is 0 here, which keeps this test to damage and timing.
        auto* s = Make<BossMageAoEContinuousDamageStealAttackComponent>(FromJson(StealAsset(5.0f, 1.0f, 0.0f, 40.0f), 510), c.attackSpeed);
        EXPECT_EQ(s->UniqueComponentTypeId(), 510);
        ASSERT_TRUE(Pre(s)->IsGizmo);
        EXPECT_EQ(Pre(s)->Gizmo, BossSkills::GizmoType::Gauge);
        EXPECT_FLOAT_EQ(Pre(s)->Radius, 3.0f);
        auto* enemy = Enemy("Standing", {3, 0, 3});
        const float placed = CastAt(s, {3, 0, 3});
        EXPECT_FLOAT_EQ(Health(enemy), 5000.0f) << "no damage when it is placed";
        std::vector<float> ticks;
        float ended = -1.0f;
        float last = Health(enemy);
        // Seven seconds leave room beyond the longest lifetime of 5 s. If the area does not end,
        // the value stays at -1 and the lifetime check fails.
        for (int frame = 0; frame < 700 && ended < 0.0f; ++frame) {
            Step(1, 0.01f);
            // A drop in health marks a tick. Two ticks in one frame would be noted as one, but the
            // total checked below would show it.
            if (Health(enemy) < last) ticks.push_back(Platform::Time::time() - placed);
            last = Health(enemy);
            if (s->Areas().empty()) ended = Platform::Time::time() - placed;
        }
        // Fatal, since the loop after it indexes the expected list by the number of ticks seen.
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 0.015f) << "tick " << i;
        EXPECT_NEAR(ended, c.lifetime, 0.015f);
        // Four ticks of 40 leave 4840 at both speeds: attack speed squeezes the ticks together but
        // does not change their number.
        EXPECT_FLOAT_EQ(Health(enemy), 5000.0f - 4 * 40.0f);
        // Allows the skill one more frame after its last area has gone before it must have left
        // the frame loop.
        Step(1, 0.01f);
        EXPECT_FALSE(Registered(s)) << "the skill leaves the frame loop once its last area ended";
        EXPECT_EQ(PlayedOf(7601), 1);
        EXPECT_EQ(StoppedOf(7601), 1) << "the loop effect fades out at the end";
        Platform::Object::Destroy(enemy->GetGameObject());
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

TEST_F(MageLastingAreaTest, EachHitOfATickHealsTheBossByItsShareNeverAboveItsMaximum) {
    // Share 0.5 of 40 on three enemies: 20 three times a tick.
    auto* s = Make<BossMageAoEContinuousDamageStealAttackComponent>(FromJson(StealAsset(5.0f, 1.0f, 0.5f, 40.0f), 510));
    // A, B and C stand within 1 of the aimed point, inside the radius of 3. Outside is 10 away and
    // would add a fourth heal if it were counted.
    Enemy("A", {0, 0, 4});
    Enemy("B", {1, 0, 4});
    Enemy("C", {-1, 0, 4});
    Enemy("Outside", {0, 0, -6});
    // Starts 100 below the maximum so that the first tick fits and the second does not: 900 + 60 =
    // 960, then 960 + 60 would be 1020 and is held at 1000.
    boss->AliveComponent.Health.CurrentValue = 900.0f;
    CastAt(s, {0, 0, 4});
    // 1.01 s, one frame past the first tick.
    Step(101, 0.01f);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 960.0f);
    Step(100, 0.01f);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 1000.0f) << "capped at the maximum";

    // Nothing dealt, nothing healed.
    auto* none = Make<BossMageAoEContinuousDamageStealAttackComponent>(FromJson(StealAsset(5.0f, 1.0f, 0.5f, 0.0f), 511));
    boss->AliveComponent.Health.CurrentValue = 500.0f;
    CastAt(none, {0, 0, 4});
    Step(150, 0.01f);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, 500.0f);
}

TEST_F(MageLastingAreaTest, AreasOutliveACancelRunSideBySideAndAReleaseStopsThem) {
    auto* s = Make<BossMageAoEContinuousDamageStealAttackComponent>(FromJson(StealAsset(5.0f, 1.0f, 0.0f, 40.0f), 510));
    auto* enemy = Enemy("Standing", {0, 0, 4});
    CastAt(s, {0, 0, 4});
    // Comes after the area was placed: the cast ends, the area has to go on.
    s->CancelCast();
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    s->SetCurrentCooldown(0.0f);
    // One area is still running, so the wait has to see a second.
    CastAt(s, {0, 0, 4}, 1);
    EXPECT_EQ(s->Areas().size(), 2u);
    // Sees one tick of each area, 5000 - 80 = 4920. The first area is older by the length of the
    // second cast; it would tick again within this time only if that cast took 0.9 s or more.
    Step(110, 0.01f);
    EXPECT_FLOAT_EQ(Health(enemy), 5000.0f - 2 * 40.0f) << "both areas tick";

    // The boss goes away with both areas running: their effects stop and nothing ticks any more.
    ASSERT_TRUE(Registered(s));
    // No release is called by the test here; destroying the boss alone must stop both areas and
    // their effects.
    Platform::Object::Destroy(boss->GetGameObject());
    Step(1, 0.01f);
    EXPECT_FALSE(Registered(s));
    EXPECT_EQ(StoppedOf(7601), 2);
    const float after = Health(enemy);
    // The areas were to last 5 s, so without the stop more ticks would fall into these 3 s.
    Step(300, 0.01f);
    EXPECT_FLOAT_EQ(Health(enemy), after);
}

TEST_F(MageLastingAreaTest, ThePullingAreaCatchesPullableUnitsAndDragsThemTowardsItsCentre) {
    // Asset: radius 4, velocity 2, duration 4, a search every 0.5 s; at attack speed 2 none of it changes.
    auto* s = Make<BossMageAoEContinuousStunAttackComponent>(
        LoadSkill<BossMageAoEContinuousStunAttackComponent>("BossMageAoEContinuousStunAttack", "boss/mage", 520), LastingAreaTwiceTheSpeed);
    EXPECT_EQ(s->UniqueComponentTypeId(), 520);
    EXPECT_FLOAT_EQ(s->AttackSpeed(), 2.0f);
    const Platform::Vector3 centre{0, 0, 6};
    // Caught and Anchored are both 3 from the centre and differ just in the flag, so the flag
    // alone decides between them.
    auto* caught = Enemy("Caught", centre + Platform::Vector3(3, 0, 0), true);
    auto* anchored = Enemy("Anchored", centre + Platform::Vector3(-3, 0, 0), false);
    auto* close = Enemy("Close", centre + Platform::Vector3(0, 0, 0.5f), true);
    const float placed = CastAt(s, centre);
    // Gives the area a frame for its first search before the catch is counted.
    Step(1, 0.01f);
    ASSERT_EQ(s->Areas(), 1);
    EXPECT_EQ(s->PulledCount(0), 2) << "caught at the first search, the anchored one never";
    const Platform::Vector3 before = caught->GetTransform()->Position();
    Step(1, 0.01f);
    // The step is a share of the remaining distance, time × velocity = 0.01 × 2 = 0.02. At a
    // distance of 3 that is 0.06 in a frame, and it shrinks as the unit comes nearer.
    const Platform::Vector3 expected = before + (centre - before) * (0.01f * 2.0f);
    EXPECT_LT((caught->GetTransform()->Position() - expected).magnitude(), 1e-4f);
    // Close is caught and counted but stands 0.5 from the centre, where the pull no longer moves
    // it.
    EXPECT_LT((close->GetTransform()->Position() - (centre + Platform::Vector3(0, 0, 0.5f))).magnitude(), 1e-5f) << "within 1 of the centre";
    EXPECT_FLOAT_EQ(anchored->GetTransform()->Position().x, -3.0f);

    // A unit that walks in later is caught by the next search, at most an interval later.
    auto* late = Enemy("Late", centre + Platform::Vector3(0, 0, -3), true);
    // 0.51 s is one frame more than the search interval, so one search must have fallen into it
    // wherever the interval stood when Late appeared.
    Step(51, 0.01f);
    EXPECT_EQ(s->PulledCount(0), 3);
    const auto played = std::find_if(services->Played.begin(), services->Played.end(), [](const auto& p) { return p.GfxId == 7602; });
    ASSERT_NE(played, services->Played.end());
    EXPECT_FLOAT_EQ(played->Speed, 1.0f) << "the loop effect ignores attack speed";

    float ended = -1.0f;
    for (int frame = 0; frame < 600 && ended < 0.0f; ++frame) {
        Step(1, 0.01f);
        if (s->Areas() == 0) ended = Platform::Time::time() - placed;
    }
    EXPECT_NEAR(ended, 4.0f, 0.015f) << "the duration is not divided by the attack speed";
    // Taken after the area has ended, as the point that Late must keep exactly.
    const Platform::Vector3 left = late->GetTransform()->Position();
    Step(20, 0.01f);
    EXPECT_EQ(late->GetTransform()->Position(), left) << "an ended area moves nobody";
    EXPECT_FALSE(Registered(s));
    EXPECT_EQ(StoppedOf(7602), 1);
}

TEST_F(MageLastingAreaTest, APulledUnitThatDiesOrGoesAwayIsDroppedAndAReleaseStopsTheArea) {
    auto* s = Make<BossMageAoEContinuousStunAttackComponent>(
        LoadSkill<BossMageAoEContinuousStunAttackComponent>("BossMageAoEContinuousStunAttack", "boss/mage", 520));
    const Platform::Vector3 centre{0, 0, 6};
    auto* doomed = Enemy("Doomed", centre + Platform::Vector3(3, 0, 0), true);
    auto* dying = Enemy("Dying", centre + Platform::Vector3(-3, 0, 0), true);
    auto* other = Enemy("Other", centre + Platform::Vector3(0, 0, 3), true);
    CastAt(s, centre);
    Step(1, 0.01f);
    ASSERT_EQ(s->PulledCount(0), 3);
    Platform::Object::Destroy(doomed->GetGameObject());
    // The unit is made dead by hand, with both its health and its status flag set, while its
    // object stays in the scene. That is a different case from Doomed, whose object is destroyed.
    dying->Components.Alive.Health.CurrentValue = 0.0f;
    dying->Components.Status.Status |= EntityStatus::Dead;
    const Platform::Vector3 corpse = dying->GetTransform()->Position();
    Step(2, 0.01f);
    // Other alone is left: one unit was dropped because its object went, one because it died.
    EXPECT_EQ(s->PulledCount(0), 1);
    EXPECT_EQ(dying->GetTransform()->Position(), corpse) << "the dead are not dragged";

    ASSERT_TRUE(Registered(s));
    // The area is far from its end of 4 s, so the stopped effect can come only from the release.
    boss->ReleaseSkills();
    EXPECT_FALSE(Registered(s));
    EXPECT_EQ(StoppedOf(7602), 1);
    const Platform::Vector3 at = other->GetTransform()->Position();
    Step(30, 0.01f);
    EXPECT_EQ(other->GetTransform()->Position(), at);
}

TEST_F(MageLastingAreaTest, TheAIWalksIntoReachAndEachSkillBakesItsLoopEffect) {
    struct Case {
        const char* asset;
        int id;
        int loopGfx;
    } cases[] = {{"BossMageAoEContinuousDamageStealAttack", 510, 7601}, {"BossMageAoEContinuousStunAttack", 520, 7602}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asset);
        services->Baked.clear();
        // Held by the base type, since the cases load two different skill classes.
        auto* s = Make<BossSkills::BossSkillComponent>(LoadSkill<BossSkills::BossSkillComponent>(c.asset, "boss/mage", c.id), 0.0f,
                                                       Bosses::BossController::AI);
        ASSERT_NE(Pre(s), nullptr);
        EXPECT_FALSE(Pre(s)->IsGizmo);
        EXPECT_FLOAT_EQ(Pre(s)->Range, 8.0f);
        // Looked up before any cast: the loop effect is pooled when the boss is made, one copy for
        // each skill.
        EXPECT_NE(std::find(services->Baked.begin(), services->Baked.end(), std::pair<int, int>{c.loopGfx, 1}), services->Baked.end());
        s->Cast();
        EXPECT_LE(s->CurrentCooldown(), 0.0f) << "no cooldown before the boss is in reach";
        Pre(s)->Complete();
        // The expected cooldown depends on the skill, 12 s for 510 and 15 s for 520, and starts in
        // full on completion.
        EXPECT_FLOAT_EQ(s->CurrentCooldown(), c.id == 510 ? 12.0f : 15.0f);
        Platform::Object::Destroy(boss->GetGameObject());
        Step(1, 0.01f);
    }
}

}  // namespace
}  // namespace BossTests
