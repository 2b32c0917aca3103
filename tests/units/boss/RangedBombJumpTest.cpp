/*
 * Runs three boss skills through casts in simulated time and checks where the boss ends up, how
 * many bombs lie in the level and who is hurt: a dash that drops bombs on its way, a ring of
 * bombs, and a leap with a blast at its end. The fixture fills a scene pool, and bombs in play are
 * counted as the items missing from it. Walkable reach, level kind and clip events are set before
 * a cast because they decide its outcome. Loops over cases destroy the boss at the end of a pass,
 * so the next pass gets a new boss and skill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RangedSkillTestFixture.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/scene/ScenePool.h"
#include "platform/engine/Time.h"
#include "units/boss/skills/ranged/BossRangedJumpExplodeAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedMovePlaceBombAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedPlaceBombCircleAttackComponent.h"
#include "units/core/placeables/Bomb.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay;
using BossSkills::BossRangedJumpExplodeAttackComponent;
using BossSkills::BossRangedMovePlaceBombAttackComponent;
using BossSkills::BossRangedPlaceBombCircleAttackComponent;
using Pool::Scene::ScenePool;

// The attack-speed attribute that makes a level 1 boss attack at twice the speed.
constexpr float BombJumpTwiceTheSpeed = 80.0f;
constexpr float BombJumpDegrees = 3.14159265f / 180.0f;

// Adds the pool that the bombs are taken from. 12 bombs of id 7620 are enough here: the largest
// count a case lays is 4, and the loops that lay bombs wait until none is out before the next
// case.
class RangedBombJumpTest : public RangedSkillTestFixture {
protected:
    void SetUp() override {
        RangedSkillTestFixture::SetUp();
        Tasks::WaitForSecondsManager::Setup();
        // TearDown does not unregister the kind, so it may already be known when a later test runs
        // SetUp; the guard avoids registering it twice.
        if (!ScenePool::IsKind<Placeables::Bomb>()) ScenePool::RegisterKind<Placeables::Bomb>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        for (int id : {7620}) {
            auto* bombTemplate = Platform::GameObject::Create("Bomb");
            // The template carries the same id as the pooled bombs. Being switched off, it is left
            // out by the ActiveSelf check in Bombs().
            bombTemplate->SetActive(false);
            bombTemplate->AddComponent<Placeables::Bomb>()->SetUniqueId(id);
            ScenePool::AddToPool<Placeables::Bomb>(bombTemplate, id, 12);
        }
    }
    void TearDown() override {
        // The bombs go back to their pools before the pools go.
        Platform::Engine::Reset();
        ScenePool::Release();
        Tasks::WaitForSecondsManager::Release();
        RangedSkillTestFixture::TearDown();
    }
    // With 9 bombs free the result is 3. The 12 has to change together with the amount SetUp gives
    // to AddToPool.
    int BombsOut(int id) const { return 12 - ScenePool::Pools<Placeables::Bomb>()->Item(id, nullptr)->FreeCount(); }
    // The bombs of that id lying in the level, in the order they were laid.
    std::vector<Placeables::Bomb*> Bombs(int id) const {
        std::vector<Placeables::Bomb*> out;
        for (auto* object : Platform::Object::FindObjectsOfType<Placeables::Bomb>()) {
            if (object->UniqueId() == id && object->GetGameObject()->ActiveSelf()) out.push_back(object);
        }
        return out;
    }
    // The dash and leap clips: start-apply at 0.2, apply at 0.3, end-apply at 0.7 of a 1 s clip.
    void AddMoveClip(const char* name) {
        // The move lasts from OnStartApply to OnEndApply, 0.7 - 0.2 = 0.5 s at attack speed 1;
        // DashDuration() and the glide times are checked against this. OnSkillApply and OnCanMove
        // come after the move has ended.
        AddClip(Platform::AnimationClip{name, 1.0f, false, {{"OnStartApply", 0.2f}, {"OnEndApply", 0.7f}, {"OnSkillApply", 0.75f}, {"OnCanMove", 0.8f}}});
    }
};

// The expected counts follow (length / range) squared times range / gap, rounded half to even,
// with one bomb as the minimum. 7.1 of 8 with gap 2 gives 0.788 * 4 = 3.15, so 3 bombs; 4 of 8
// gives 0.25 * 4 = 1. The ties show the rounding: 0.25 * 10 = 2.5 goes down to 2, and 0.25 * 14 =
// 3.5 goes up to 4. A gap of 0 has no such quotient, and one bomb is expected.
TEST_F(RangedBombJumpTest, TheDashLaysBombsByTheSquaredRatioOfItsLengthHalvesToEven) {
    struct Case {
        const char* name;
        float range;
        float gap;
        float reach;  // where the walkable line ends
        int bombs;
        Platform::Vector3 aim = {0, 0, 20};
        float ends = reach;  // how far from its start the boss stands after the dash
    } cases[] = {
        {"a free dash ending 7.1 of 8 away", 8.0f, 2.0f, 7.1f, 3},
        {"walls after 4 of 8", 8.0f, 2.0f, 4.0f, 1},
        {"a count of exactly 2.5", 5.0f, 0.5f, 2.5f, 2},
        {"a count of exactly 3.5", 7.0f, 0.5f, 3.5f, 4},
        {"no gap", 8.0f, 0.0f, 7.1f, 1},
        // The aim minus the start is the zero vector, normalised to no direction: the boss, facing +z,
        // stays where it stood and lays only its first bomb.
        {"an aim on the boss itself", 8.0f, 2.0f, 7.1f, 1, {0, 0, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services->StraightLineReach = c.reach;
        auto* s = MakeAs<BossRangedMovePlaceBombAttackComponent>("BossRangedMovePlaceBombAttack", Bosses::BossController::Player, 0.0f,
                                                                 [&](BossRangedMovePlaceBombAttackComponent& skill) {
                                                                     skill.Definition.DamageSettings.AttackRange = c.range;
                                                                     skill.Definition.BombGap = c.gap;
                                                                 });
        EXPECT_EQ(s->UniqueComponentTypeId(), 350);
        AddMoveClip("Dash");
        s->Bake();
        EXPECT_FLOAT_EQ(s->DashDuration(), 0.5f);
        const int before = BombsOut(7620);
        // The checks below compare the boss's position with c.ends as if it were a length, which
        // holds for a dash that starts at the origin.
        ASSERT_EQ(boss->GetTransform()->Position(), Platform::Vector3(0, 0, 0));
        CastAndApply(s, c.aim, 150);
        EXPECT_EQ(BombsOut(7620) - before, c.bombs);
        // The tolerance grows with the dash: 0.355 for a length of 7.1, but just 1e-4 for the aim
        // on the boss itself, where even a small move has to fail.
        EXPECT_NEAR(boss->GetTransform()->Position().z, c.ends, 0.05f * c.ends + 1e-4f);
        EXPECT_NEAR(boss->GetTransform()->Position().x, 0.0f, 1e-4f);
        EXPECT_FALSE(Registered(s));
        DestroyBoss();
        // Their skill gone, the bombs go off without a blast and back to their pool.
        Step(800, 0.01f);
        EXPECT_EQ(BombsOut(7620), 0);
    }
}

// Three bombs over a length of 7.1 are expected at 0, 1/3 and 2/3 of it, near z = 0, 2.37 and
// 4.73, with none at the end point.
TEST_F(RangedBombJumpTest, TheDashLaysItsBombsAlongTheLineAndTheyOutliveTheCast) {
    services->StraightLineReach = 7.1f;
    auto* s = MakeAs<BossRangedMovePlaceBombAttackComponent>("BossRangedMovePlaceBombAttack", Bosses::BossController::Player);
    AddMoveClip("Dash");
    s->Bake();
    auto* enemy = Enemy("Enemy", {0, 0, 30});
    CastAndApply(s, {0, 0, 20}, 150);
    auto bombs = Bombs(7620);
    ASSERT_EQ(bombs.size(), 3u);
    std::vector<float> along;
    for (auto* b : bombs) along.push_back(b->GetTransform()->Position().z);
    std::sort(along.begin(), along.end());
    EXPECT_LT(along[0], 0.3f) << "the first on the first frame of the dash";
    // The dash covers 7.1 in 0.5 s, so a frame of 0.01 s moves the boss about 0.14. The margin of
    // 0.4 leaves room for a bomb laid a frame or two late.
    EXPECT_NEAR(along[1], 7.1f / 3.0f, 0.4f);
    EXPECT_NEAR(along[2], 2.0f * 7.1f / 3.0f, 0.4f);

    // The boss dies: its bombs vanish without a blast and go back to their pool.
    enemy->GetTransform()->SetPosition({0, 0, 2.4f});
    boss->AliveComponent.Health.CurrentValue = 0.0f;
    DestroyBoss();
    Step(800, 0.01f);
    EXPECT_FLOAT_EQ(Health(enemy), 200.0f);
    EXPECT_EQ(BombsOut(7620), 0);
}

// Without OnEndApply there is no span between the two events, so the duration is 0 and the boss
// has to stand at 7.1 within 1e-3. The same reach gives 3 bombs when the dash takes time, but one
// here.
TEST_F(RangedBombJumpTest, ADashWithoutItsApplyEventsArrivesAtOnceWithOneBomb) {
    services->StraightLineReach = 7.1f;
    auto* s = MakeAs<BossRangedMovePlaceBombAttackComponent>("BossRangedMovePlaceBombAttack", Bosses::BossController::Player);
    AddClip(Platform::AnimationClip{"Dash", 1.0f, false, {{"OnStartApply", 0.3f}, {"OnSkillApply", 0.5f}, {"OnCanMove", 0.8f}}});
    s->Bake();
    EXPECT_FLOAT_EQ(s->DashDuration(), 0.0f);
    CastAndApply(s, {0, 0, 20}, 150);
    EXPECT_NEAR(boss->GetTransform()->Position().z, 7.1f, 1e-3f);
    EXPECT_EQ(BombsOut(7620), 1);
}

// The bombs stand at multiples of 360 / quantity, beginning one step from the facing, so the last
// one, at 360 degrees, lies straight ahead. A quantity of 0 lays none.
TEST_F(RangedBombJumpTest, TheRingLaysItsBombsEvenlyAroundTheBossFacingOutwards) {
    struct Case {
        int quantity;
        std::vector<float> angles;  // clockwise from the boss's facing (+z), seen from above
    } cases[] = {{4, {90.0f, 180.0f, 270.0f, 360.0f}}, {3, {120.0f, 240.0f, 360.0f}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        // back() is read below and has to be an entry made for this case's skill, not one left by
        // the case before.
        services->Baked.clear();
        auto* s = MakeAs<BossRangedPlaceBombCircleAttackComponent>("BossRangedPlaceBombCircleAttack", Bosses::BossController::Player, 0.0f,
                                                                   [&](BossRangedPlaceBombCircleAttackComponent& skill) {
                                                                       skill.Definition.BombQuantity = c.quantity;
                                                                   });
        EXPECT_EQ(s->UniqueComponentTypeId(), 310);
        EXPECT_EQ(s->PreCaster(), nullptr);
        if (c.quantity > 0) {
            ASSERT_FALSE(services->Baked.empty());
            EXPECT_EQ(services->Baked.back().second, 2 * c.quantity);
        }
        const auto facing = boss->GetTransform()->Rotation();
        // There is no pre-caster, so Cast() starts the ring directly, with no target to set and no
        // Complete() to call.
        s->Cast();
        Step(80, 0.01f);
        auto bombs = Bombs(7620);
        ASSERT_EQ(bombs.size(), c.angles.size());
        for (std::size_t i = 0; i < bombs.size(); ++i) {
            // With sine on x and cosine on z, 0 degrees is +z and 90 degrees is +x, so the 90
            // degree bomb belongs at (3, 0, 0).
            const Platform::Vector3 expected{3.0f * std::sin(c.angles[i] * BombJumpDegrees), 0.0f, 3.0f * std::cos(c.angles[i] * BombJumpDegrees)};
            bool found = false;
            for (auto* b : bombs) {
                // Bombs are matched by position, not by index. The counts are equal and the
                // expected points lie apart, so a match at each point means that none is doubled
                // or missing.
                if ((b->GetTransform()->Position() - expected).magnitude() < 1e-3f) {
                    found = true;
                    EXPECT_NEAR((b->GetTransform()->Forward() - expected * (1.0f / 3.0f)).magnitude(), 0.0f, 1e-3f) << "faces outwards";
                }
            }
            EXPECT_TRUE(found) << c.angles[i];
        }
        EXPECT_FLOAT_EQ(boss->GetTransform()->Rotation().w, facing.w);
        EXPECT_FLOAT_EQ(boss->GetTransform()->Rotation().y, facing.y);
        DestroyBoss();
        // Their skill gone, the bombs go off without a blast and back to their pool.
        Step(800, 0.01f);
        EXPECT_EQ(BombsOut(7620), 0);
    }
}

TEST_F(RangedBombJumpTest, ARingBombExplodesOnAnEnemyAndGoesBackToItsPoolAfterTheCastEnded) {
    auto* s = MakeAs<BossRangedPlaceBombCircleAttackComponent>("BossRangedPlaceBombCircleAttack", Bosses::BossController::Player);
    auto* enemy = Enemy("Enemy", {0, 0, 3});
    s->Cast();
    Step(110, 0.01f);
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    EXPECT_EQ(BombsOut(7620), 4);
    Step(400, 0.01f);
    EXPECT_FLOAT_EQ(Health(enemy), 160.0f) << "the bomb straight ahead went off on the enemy";
    Step(500, 0.01f);
    EXPECT_EQ(BombsOut(7620), 0) << "the others triggered by themselves after their life time";
}

// Both limits are set in both cases, and Ranked alone decides which one counts: the aim at z = 6
// is cut to the line's reach of 5.1, or pulled back to the walkable edge at 4.
TEST_F(RangedBombJumpTest, TheLeapLandsWhereTheLevelAllowsAndBlastsAroundTheLandingPoint) {
    struct Case {
        const char* name;
        bool ranked;
        Platform::Vector3 landing;
    } cases[] = {
        {"a ranked level: the farthest walkable point on the line", true, {0, 0, 5.1f}},
        {"another level: the walkable point nearest to the aim", false, {0, 0, 4.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services->Ranked = c.ranked;
        services->StraightLineReach = 5.1f;
        services->WalkableHalfSize = 4.0f;
        auto* s = MakeAs<BossRangedJumpExplodeAttackComponent>("BossRangedJumpExplodeAttack", Bosses::BossController::Player);
        EXPECT_EQ(s->UniqueComponentTypeId(), 400);
        EXPECT_EQ(LastPreCaster()->Gizmo, BossSkills::GizmoType::Gauge);
        AddMoveClip("Jump");
        s->Bake();
        auto* near = Enemy("Near", c.landing + Platform::Vector3{1, 0, 0});
        // Far is 3 from the take-off point and Near more than 4, so a round blast at take-off that
        // reached Near would hurt Far as well.
        auto* far = Enemy("Far", {0, 0, -3});
        CastAndApply(s, {0, 0, 6}, 150);
        EXPECT_NEAR((boss->GetTransform()->Position() - c.landing).magnitude(), 0.0f, 0.02f);
        EXPECT_FLOAT_EQ(Health(near), 145.0f);
        EXPECT_FLOAT_EQ(Health(far), 200.0f);
        EXPECT_FALSE(Registered(s));
        DestroyBoss();
        Platform::Object::Destroy(near->GetGameObject());
        Platform::Object::Destroy(far->GetGameObject());
        Step(1, 0.01f);
    }
}

TEST_F(RangedBombJumpTest, TheLeapTakesTheTimeBetweenItsApplyEventsAtTheAttackSpeedAndACancelInTheAirStaysPut) {
    struct Case {
        const char* name;
        float attackSpeed;
        float glide;
    } cases[] = {{"attack speed 1", 0.0f, 0.5f}, {"attack speed 2", BombJumpTwiceTheSpeed, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = MakeAs<BossRangedJumpExplodeAttackComponent>("BossRangedJumpExplodeAttack", Bosses::BossController::Player, c.attackSpeed);
        AddMoveClip("Jump");
        s->Bake();
        s->Cast();
        LastPreCaster()->Target = {0, 0, 5};
        LastPreCaster()->Complete();
        float left = -1.0f;
        float arrived = -1.0f;
        // The limit of 200 frames ends the loop even if the boss does not get there; arrived then
        // stays -1 and the time check fails.
        for (int frame = 0; frame < 200 && arrived < 0.0f; ++frame) {
            Step(1, 0.01f);
            const float z = boss->GetTransform()->Position().z;
            if (left < 0.0f && z > 0.0f) left = Platform::Time::time();
            if (z >= 5.0f - 0.2f) arrived = Platform::Time::time();
        }
        ASSERT_GE(left, 0.0f);
        // Arrival is counted 0.2 short of the target, so 4.8 of 5 units are timed: 0.48 s at speed
        // 1 and 0.24 s at speed 2. The margin of 0.03 is three frames.
        EXPECT_NEAR(arrived - left, c.glide * (1.0f - 0.2f / 5.0f), 0.03f);
        DestroyBoss();
    }

    auto* s = MakeAs<BossRangedJumpExplodeAttackComponent>("BossRangedJumpExplodeAttack", Bosses::BossController::Player);
    AddMoveClip("Jump");
    s->Bake();
    auto* enemy = Enemy("Enemy", {0, 0, 5});
    s->Cast();
    LastPreCaster()->Target = {0, 0, 5};
    LastPreCaster()->Complete();
    // Cancels after at least 1 of the 5 units, when the boss has left the ground but not yet
    // reached the enemy on the landing point.
    for (int frame = 0; frame < 200 && boss->GetTransform()->Position().z < 1.0f; ++frame) Step(1, 0.01f);
    s->CancelCast();
    const Platform::Vector3 stopped = boss->GetTransform()->Position();
    Step(100, 0.01f);
    EXPECT_NEAR((boss->GetTransform()->Position() - stopped).magnitude(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Health(enemy), 200.0f) << "no blast";
    EXPECT_FALSE(Registered(s));
    EXPECT_GT(s->CurrentCooldown(), 0.0f) << "the cooldown had started";
}

}  // namespace
}  // namespace BossTests
