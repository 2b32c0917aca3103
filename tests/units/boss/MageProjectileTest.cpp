/*
 * Tests three boss skills that fire projectiles: seekers, a line shot that changes a unit's team,
 * and a rain from above. A recorder takes the place of real projectiles; it keeps each launch and
 * pool request, and a test runs the hit check of a launch itself, at a position it chooses.
 * Launching and landing are thus tested apart: cast and step until launches appear, then check
 * them by index. The recorder is created before a boss is made, because the skills ask for their
 * pools at that point. Rains are stepped by the frame loop, so their tests also watch when the
 * skill joins and leaves it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BossSkillTestFixture.h"
#include "core/loop/GameLoopManager.h"
#include "platform/engine/Time.h"
#include "support/RecordingBossProjectiles.h"
#include "units/boss/skills/mage/BossMageLineProjectileTeamComponent.h"
#include "units/boss/skills/mage/BossMageMultipleSeekerProjectileComponent.h"
#include "units/boss/skills/mage/BossMageProjectileFromAboveAttackComponent.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using BossSkills::BossMageLineProjectileTeamComponent;
using BossSkills::BossMageMultipleSeekerProjectileComponent;
using BossSkills::BossMageProjectileFromAboveAttackComponent;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Kind = TestSupport::RecordingBossProjectiles::Kind;

// The attack-speed attribute that makes a level 1 boss attack at twice the speed.
constexpr float MageProjectileTwiceTheSpeed = 80.0f;

class MageProjectileTest : public BossSkillTestFixture {
protected:
    // The base fixture is set up first and the recorder added to it; TearDown goes the other way
    // round.
    void SetUp() override {
        BossSkillTestFixture::SetUp();
        projectiles = std::make_unique<TestSupport::RecordingBossProjectiles>();
    }
    void TearDown() override {
        projectiles.reset();
        BossSkillTestFixture::TearDown();
    }
    // The loader already returns the wanted type, so the pointer needs no cast, but it has to be
    // taken before the move.
    template <class T>
    T* Make(const char* asset, int id, Bosses::BossController controller, float attackSpeed = 0.0f) {
        auto skill = LoadSkill<T>(asset, "boss/mage", id);
        T* s = skill.get();
        boss = TestSupport::MakeTestBoss({.Controller = controller, .AttackSpeed = attackSpeed}, List(std::move(skill)));
        return s;
    }
    // Carries the flags for being slowed and converted, since the seekers slow and the line shot
    // changes teams. Without them a missing effect could not be told from a unit that does not
    // accept it.
    TestSupport::TestMeleeUnit* Enemy(const char* name, Platform::Vector3 at, float health = 200.0f) {
        auto* u = Hero(name, at, health);
        u->AddFlag(EntityContraint::CanBeSlowed | EntityContraint::CanBeConverted);
        return u;
    }
    // Searches the frame loop's list by pointer; for the rain this shows whether the skill is
    // still being stepped.
    bool Registered(Corvane::Gameplay::GameLoop::IUpdatable* s) const {
        const auto& list = GameLoopManager::Updatables();
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    static float Health(TestSupport::TestMeleeUnit* u) { return u->Components.Alive.Health.CurrentValue; }
    static bool Slowed(TestSupport::TestMeleeUnit* u) { return StatusUtil::HasStatus(u->Components.Status, EntityStatus::Slowed); }

    // Launches are kept in order of firing, and tests refer to them by index.
    std::unique_ptr<TestSupport::RecordingBossProjectiles> projectiles;
    TestSupport::TestBoss* boss = nullptr;
};

TEST_F(MageProjectileTest, TheSeekersGoToTheFirstEnemiesInRangeAtRandomisedSpeedsAndSlowWhomTheyHurt) {
    // MaxProjectiles 3, AttackRange 10: eight enemies in range get three shots, the first three found.
    auto* s = Make<BossMageMultipleSeekerProjectileComponent>("BossMageMultipleSeekerProjectile", 690, Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 690);
    EXPECT_EQ(s->PreCaster(), nullptr) << "the player's boss casts it without a target";
    std::vector<TestSupport::TestMeleeUnit*> inRange;
    // The row runs from x = -4 to 3 at z = 6, so its farthest unit is about 7.2 away and inside
    // the range of 10. Far, at 30, must not become a target.
    for (int i = 0; i < 8; ++i) inRange.push_back(Enemy("InRange", {static_cast<float>(i) - 4.0f, 0, 6}));
    auto* far = Enemy("Far", {0, 0, 30});
    s->Cast();
    // 0.6 s is long enough for the cast to reach its apply event, where the shots are fired.
    Step(60, 0.01f);
    ASSERT_EQ(projectiles->CountOf(Kind::ArcSeeker), 3);
    for (const auto& launch : projectiles->Launches) {
        EXPECT_EQ(launch.ProjectileId, 7102);
        // The base speed of 1.2 is multiplied by a random factor from 0.5 up to but not including
        // 1.5, which gives 0.6 to 1.8.
        EXPECT_GE(launch.Speed, 0.5f * 1.2f);
        EXPECT_LT(launch.Speed, 1.5f * 1.2f);
        EXPECT_NE(launch.Target.Get(), far->GetTransform());
    }
    EXPECT_NE(projectiles->Launches[0].Speed, projectiles->Launches[1].Speed) << "drawn anew per shot";

    // Every enemy in the landing circle (radius 1.5) is hurt and slowed, not only the homing target.
    const Platform::Vector3 landing = projectiles->Launches[0].To;
    // Runs the hit check of the first shot as if it had arrived at its landing point.
    projectiles->CheckAt(0, landing);
    int hurt = 0;
    for (auto* u : inRange) {
        const float d = (u->GetTransform()->Position() - landing).magnitude();
        if (d <= 1.5f) {
            // 200 less 30 damage.
            EXPECT_FLOAT_EQ(Health(u), 170.0f);
            EXPECT_TRUE(Slowed(u));
            ++hurt;
        } else if (d > 2.0f) {
            EXPECT_FLOAT_EQ(Health(u), 200.0f);
        }
    }
    // The row has a spacing of 1, so a landing on one unit also covers at least one neighbour
    // within 1.5, even at the end of the row.
    EXPECT_GE(hurt, 2);
}

TEST_F(MageProjectileTest, TheSeekersLaunchNothingWithoutEnemiesAndAKilledUnitIsNotSlowed) {
    auto* s = Make<BossMageMultipleSeekerProjectileComponent>("BossMageMultipleSeekerProjectile", 690, Bosses::BossController::Player);
    // No enemy exists yet, so the cast runs its course without a target.
    s->Cast();
    Step(120, 0.01f);
    EXPECT_TRUE(projectiles->Launches.empty());
    EXPECT_GT(s->CurrentCooldown(), 0.0f) << "the cooldown started at the cast stays";

    // With 10 health the unit dies from the 30 damage, so the slow has nobody left to act on.
    auto* weak = Enemy("Weak", {0, 0, 5}, 10.0f);
    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(120, 0.01f);
    // One enemy gets one shot although three are allowed: shots are not doubled up on a target.
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    projectiles->Check(0);
    EXPECT_LE(Health(weak), 0.0f);
    EXPECT_FALSE(Slowed(weak));
}

TEST_F(MageProjectileTest, AnAIBossWalksIntoRangeBeforeTheSeekers) {
    auto* s = Make<BossMageMultipleSeekerProjectileComponent>("BossMageMultipleSeekerProjectile", 690, Bosses::BossController::AI);
    Enemy("Target", {0, 0, 5});
    ASSERT_NE(LastPreCaster(), nullptr);
    s->Cast();
    // 1.2 s is twice the time in which the player's cast above has fired, so an empty list means
    // the boss is waiting for the walk.
    Step(120, 0.01f);
    EXPECT_TRUE(projectiles->Launches.empty()) << "nothing until the walk arrives";
    // Ends the walk by hand, as though the boss had come into range.
    LastPreCaster()->Complete();
    Step(120, 0.01f);
    EXPECT_EQ(projectiles->Launches.size(), 1u);
}

TEST_F(MageProjectileTest, TheLineShotHurtsEachEnemyOncePerFlightAndTurnsThoseItDoesNotKill) {
    auto* s = Make<BossMageLineProjectileTeamComponent>("BossMageLineProjectileTeam", 260, Bosses::BossController::Player);
    EXPECT_EQ(s->UniqueComponentTypeId(), 260);
    auto* onPath = Enemy("OnPath", {0, 0, 5});
    // 20 health is less than the shot's 40 damage, so this unit tests the killed case.
    auto* weak = Enemy("Weak", {0, 0, 8}, 20.0f);
    s->Cast();
    auto* pre = LastPreCaster();
    ASSERT_NE(pre, nullptr);
    EXPECT_TRUE(pre->IsGizmo);
    EXPECT_EQ(pre->Gizmo, BossSkills::GizmoType::Line);
    // The aim lies 10 ahead, but the shot keeps its own range of 14 and takes from the aim just
    // the direction.
    pre->Target = {0, 0, 10};
    pre->Complete();
    Step(60, 0.01f);
    ASSERT_EQ(projectiles->CountOf(Kind::Line), 1);
    const auto& shot = projectiles->Launches[0];
    EXPECT_EQ(shot.ProjectileId, 7101);
    EXPECT_FLOAT_EQ(shot.Range, 14.0f);
    EXPECT_NEAR(shot.Direction.z, 1.0f, 1e-5f);

    // Two checks of one flight, 0.5 apart, both touch the unit at z = 5. A single hit of 40 leaves
    // 160; a second would leave 120.
    projectiles->CheckAt(0, {0, 0, 4.5f});
    projectiles->CheckAt(0, {0, 0, 5.0f});
    EXPECT_FLOAT_EQ(Health(onPath), 160.0f) << "two successive checks, one hit";
    EXPECT_EQ(onPath->Components.Unit.GetTeam(), Teams::PlayerTeam);
    projectiles->CheckAt(0, {0, 0, 8.0f});
    EXPECT_LE(Health(weak), 0.0f);
    // The damage comes before the change of team, so a unit that dies from it stays with its own
    // side.
    EXPECT_EQ(weak->Components.Unit.GetTeam(), Teams::HeroesTeam) << "a killed unit is not turned";
}

// An aim on the shooting point is the zero vector, normalised to the zero direction: the shot leaves
// with no direction and ends where it starts.
TEST_F(MageProjectileTest, TheLineShotTurnsEvenWithoutDamageAndAnAimOnTheShootingPointHasNoDirection) {
    auto* s = Make<BossMageLineProjectileTeamComponent>("BossMageLineProjectileTeam", 260, Bosses::BossController::Player);
    // Changed after the boss has been made and before the cast, so the hit has to use the
    // definition as it stands then.
    s->Definition.DamageSettings.Damage = 0.0f;
    auto* ahead = Enemy("Ahead", {0, 0, 3});
    s->Cast();
    auto* pre = LastPreCaster();
    // Aims at the boss itself, which makes the difference between aim and start zero.
    pre->Target = boss->GetTransform()->Position();
    pre->Complete();
    Step(60, 0.01f);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    const auto& d = projectiles->Launches[0].Direction;
    EXPECT_EQ(d, Platform::Vector3::zero);
    // A shot without direction would not get to this point by itself; the test places the check
    // there to reach the unit.
    projectiles->CheckAt(0, {0, 0, 3});
    EXPECT_EQ(ahead->Components.Unit.GetTeam(), Teams::PlayerTeam) << "hurt for nothing, still turned";
}

TEST_F(MageProjectileTest, TheRainAtTwiceTheSpeedLastsThreeSecondsWithShotsAQuarterToThreeQuartersApart) {
    // Duration 6, interval 1, attack speed 2: the rain lasts 3 s, its first shot 0.5 s after the
    // apply event, the next ones 0.25 to 0.75 s apart.
    auto* s = Make<BossMageProjectileFromAboveAttackComponent>("BossMageProjectileFromAboveAttack", 550, Bosses::BossController::Player,
                                                               MageProjectileTwiceTheSpeed);
    EXPECT_EQ(s->UniqueComponentTypeId(), 550);
    s->Cast();
    ASSERT_FLOAT_EQ(s->AttackSpeed(), 2.0f);
    // Negative means that the rain has not started yet; the loop below relies on this.
    float applyTime = -1.0f;
    std::vector<float> shotTimes;
    std::size_t seen = 0;
    for (int frame = 0; frame < 500; ++frame) {
        Step(1, 0.01f);
        // The first frame with a rain in the list is taken as the apply event, since the rain
        // begins there.
        if (applyTime < 0.0f && !s->Rains().empty()) applyTime = Platform::Time::time();
        // The index runs on across frames, so each launch is stamped once, with the time of the
        // frame in which it appeared.
        for (; seen < projectiles->Launches.size(); ++seen) shotTimes.push_back(Platform::Time::time());
        // Before the apply the list of rains is empty as well, so without the test on the time the
        // loop would end in its first frame.
        if (applyTime >= 0.0f && s->Rains().empty() && !Registered(s)) break;
    }
    ASSERT_GE(applyTime, 0.0f);
    // Even with the widest gaps four shots fit into the 3 s: 0.5, 1.25, 2.0 and 2.75.
    ASSERT_GE(shotTimes.size(), 4u);
    // The first shot comes after a full interval, 1 s divided by the speed of 2. Only the later
    // gaps are random, from half to one and a half times that.
    EXPECT_NEAR(shotTimes[0] - applyTime, 0.5f, 0.015f);
    for (std::size_t i = 1; i < shotTimes.size(); ++i) {
        EXPECT_GE(shotTimes[i] - shotTimes[i - 1], 0.25f - 0.015f) << i;
        EXPECT_LE(shotTimes[i] - shotTimes[i - 1], 0.75f + 0.015f) << i;
    }
    EXPECT_LE(shotTimes.back() - applyTime, 3.0f);
    EXPECT_FALSE(Registered(s)) << "the rain left the frame loop when it ended";

    const Platform::Vector3 bossAt = boss->GetTransform()->Position();
    for (const auto& launch : projectiles->Launches) {
        EXPECT_FLOAT_EQ(launch.From.y, 25.0f);
        // Start and landing are measured on the ground with height left out: a shot starts within
        // 4 of the boss, 25 up, and lands within 8 of it at height 0.
        EXPECT_LE(Platform::Vector3(launch.From.x - bossAt.x, 0, launch.From.z - bossAt.z).magnitude(), 4.0f);
        EXPECT_LE(Platform::Vector3(launch.To.x - bossAt.x, 0, launch.To.z - bossAt.z).magnitude(), 8.0f);
        EXPECT_FLOAT_EQ(launch.To.y, 0.0f);
    }
    EXPECT_EQ(services->Gizmos.size(), projectiles->Launches.size()) << "a filling marker under each shot";
}

TEST_F(MageProjectileTest, ARainOutlivesItsCancelledCastAndASecondCastRainsBesideIt) {
    auto* s = Make<BossMageProjectileFromAboveAttackComponent>("BossMageProjectileFromAboveAttack", 550, Bosses::BossController::Player);
    // With 5000 health the unit lives through any hit, so its loss shows exactly one landing of
    // 35.
    auto* near = Enemy("Near", {0, 0, 0.5f}, 5000.0f);
    s->Cast();
    Step(60, 0.01f);
    ASSERT_EQ(s->Rains().size(), 1u);
    // The cast is cancelled while its rain is running; the rain must stay in the list, as the
    // count of two below shows.
    s->CancelCast();
    EXPECT_FALSE(boss->SkillCasterComponent.Casting);
    s->SetCurrentCooldown(0.0f);
    s->Cast();
    Step(60, 0.01f);
    EXPECT_EQ(s->Rains().size(), 2u);
    EXPECT_TRUE(Registered(s));
    Step(100, 0.01f);
    ASSERT_FALSE(projectiles->Launches.empty());
    // The first launch belongs to the rain whose cast was cancelled, and its hit still counts.
    projectiles->CheckAt(0, {0, 0, 0});
    EXPECT_FLOAT_EQ(Health(near), 5000.0f - 35.0f) << "a landing after the cast ended still hurts";
    // Eight seconds exceed the rain's duration of 6 s, so both rains must have ended and the skill
    // must have left the frame loop.
    Step(800, 0.01f);
    EXPECT_TRUE(s->Rains().empty());
    EXPECT_FALSE(Registered(s));
}

TEST_F(MageProjectileTest, ShotsInFlightWhenTheBossGoesAwayCallNoReleasedSkill) {
    auto seekerSkill = LoadSkill<BossMageMultipleSeekerProjectileComponent>("BossMageMultipleSeekerProjectile", "boss/mage", 690);
    auto rainSkill = LoadSkill<BossMageProjectileFromAboveAttackComponent>("BossMageProjectileFromAboveAttack", "boss/mage", 550);
    // Both pointers are read before the moves below. Make is not used here because this boss
    // carries two skills.
    auto* seeker = seekerSkill.get();
    auto* rain = rainSkill.get();
    boss = TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(seekerSkill), std::move(rainSkill)));
    Enemy("Target", {0, 0, 5});
    seeker->Cast();
    Step(120, 0.01f);
    rain->Cast();
    // Two seconds cover the cast and the first rain shot 1 s after the apply, while the rain of 6
    // s is still going. Both skills then have a shot in flight.
    Step(200, 0.01f);
    ASSERT_GE(projectiles->Launches.size(), 2u);
    ASSERT_TRUE(Registered(rain));
    // The skills go while their launches are still recorded, which is the case under test.
    Platform::Object::Destroy(boss->GetGameObject());
    Step(1, 0.01f);
    EXPECT_FALSE(Registered(rain));
    // One entry for each of the two skills: on release each tells the projectile side to drop its
    // callbacks.
    EXPECT_EQ(projectiles->Forgotten.size(), 2u);
    // False means that the check reached no handler, so a late landing does not call into a skill
    // that is gone.
    for (std::size_t i = 0; i < projectiles->Launches.size(); ++i) EXPECT_FALSE(projectiles->Check(i)) << i;
}

TEST_F(MageProjectileTest, EachSkillBakesItsProjectilePool) {
    struct Case {
        const char* asset;
        int id;
        Kind kind;
        int projectileId;
        int quantity;
    } cases[] = {
        {"BossMageLineProjectileTeam", 260, Kind::Line, 7101, 1},
        {"BossMageMultipleSeekerProjectile", 690, Kind::ArcSeeker, 7102, 3},
        {"BossMageProjectileFromAboveAttack", 550, Kind::ArcExplosive, 7103, 5},
    };
    for (const auto& c : cases) {
        // Exactly one request is expected for each boss, so the previous case's must be cleared.
        // The bosses themselves are not kept, as nothing is cast.
        projectiles->Bakes.clear();
        auto skill = LoadSkill<BossSkills::BossSkillComponent>(c.asset, "boss/mage", c.id);
        TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(skill)));
        ASSERT_EQ(projectiles->Bakes.size(), 1u) << c.asset;
        EXPECT_EQ(projectiles->Bakes[0].ProjectileKind, c.kind) << c.asset;
        EXPECT_EQ(projectiles->Bakes[0].ProjectileId, c.projectileId) << c.asset;
        // The pool size differs by skill: one line shot, three seekers as in MaxProjectiles, five
        // rain shots.
        EXPECT_EQ(projectiles->Bakes[0].Quantity, c.quantity) << c.asset;
    }
}

// The seekers' pool and their slow visuals are as many as the shots one cast may fire, none for none.
TEST_F(MageProjectileTest, TheSeekersBakeAsManyProjectilesAndSlowVisualsAsMaxProjectiles) {
    // Zero is included on purpose: the request is still made, with a quantity of 0. The other
    // values show that the number follows the setting and is not fixed at the asset's 3.
    for (const int maxProjectiles : {0, 1, 2, 3, 8}) {
        projectiles->Bakes.clear();
        services->Calls.clear();
        auto* slowVisual = Platform::GameObject::Create("SlowVisual");
        auto skill = LoadSkill<BossMageMultipleSeekerProjectileComponent>("BossMageMultipleSeekerProjectile", "boss/mage", 690);
        // Has to be set before the boss is made, because that is when the pool is requested.
        skill->Definition.MaxProjectiles = maxProjectiles;
        // A template with a known name, so that the recorded call can be found by its text below.
        skill->Definition.Slow.Gfx.Gfx = slowVisual;
        TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(skill)));
        ASSERT_EQ(projectiles->Bakes.size(), 1u) << maxProjectiles;
        EXPECT_EQ(projectiles->Bakes[0].ProjectileKind, Kind::ArcSeeker) << maxProjectiles;
        EXPECT_EQ(projectiles->Bakes[0].ProjectileId, 7102) << maxProjectiles;
        EXPECT_EQ(projectiles->Bakes[0].Quantity, maxProjectiles) << maxProjectiles;
        // The text has to match the recorder's format exactly: call, template name, quantity.
        const std::string slowBake = "BakeGfxTemplate SlowVisual " + std::to_string(maxProjectiles);
        EXPECT_NE(std::find(services->Calls.begin(), services->Calls.end(), slowBake), services->Calls.end()) << maxProjectiles;
    }
}

// The visuals of the line shot's team effect and of the seekers' slow come from the scene pool, so
// each skill pools its own: three for the team effect, one per seeker for the slow.
TEST_F(MageProjectileTest, TheTeamAndSlowVisualsArePooledWithTheirSkills) {
    auto* teamVisual = Platform::GameObject::Create("TeamVisual");
    auto* slowVisual = Platform::GameObject::Create("SlowVisual");
    auto line = LoadSkill<BossMageLineProjectileTeamComponent>("BossMageLineProjectileTeam", "boss/mage", 260);
    line->Definition.TeamEffect.Gfx.Gfx = teamVisual;
    auto seekers = LoadSkill<BossMageMultipleSeekerProjectileComponent>("BossMageMultipleSeekerProjectile", "boss/mage", 690);
    seekers->Definition.Slow.Gfx.Gfx = slowVisual;
    // Read before the move, after which the pointer no longer holds the skill.
    const int seekerCount = seekers->Definition.MaxProjectiles;
    TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(line), std::move(seekers)));
    const auto has = [&](const std::string& call) { return std::find(services->Calls.begin(), services->Calls.end(), call) != services->Calls.end(); };
    // Both skills sit in one boss, so this also shows that each one's request is made beside the
    // other's.
    EXPECT_TRUE(has("BakeGfxTemplate TeamVisual 3"));
    EXPECT_TRUE(has("BakeGfxTemplate SlowVisual " + std::to_string(seekerCount)));
}

}  // namespace
}  // namespace BossTests
