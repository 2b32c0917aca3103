/*
 * Tests NPC skills that drop projectiles from above: one ties its shots to the running cast, the
 * other starts a stream on the player's boss that goes on after the cast. The projectile recorder
 * stores each launch and delivers no hit by itself, so the tests check timing and landing points
 * first and then trigger hits by hand to see the damage. Shots are timed by comparing the number
 * of launches before and after each frame. The random source, the boss slot and the engine are
 * shared state that the fixture sets up and takes down in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "core/registry/ScopedSlot.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "support/RecordingNpcProjectiles.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/RangedLineMultipleLineAboveUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/skills/ProjectileFromAboveComponent.h"
#include "units/npc/skills/RangedMultipleLineAboveProjectileComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Platform::Vector3;
using TestSupport::MakeNpcMeleeUnit;
using TestSupport::MakeNpcUnit;
using TestSupport::OneSkillUnit;
using TestSupport::Timeline;

// The player's boss as the bombardment finds it.
class BossSource final : public Controllers::IPlayerControlledBossSource {
public:
    // The boss is borrowed. Constructing the object also puts it in the shared slot, where the
    // skill looks up its target, so it has to exist before the cast.
    explicit BossSource(Components::IUnitComponent* boss) : Boss(boss) {}
    Components::IUnitComponent* PlayerControlledBossUnit() const override { return Boss; }
    Components::IUnitComponent* Boss;
    // Last, so that it goes first: the slot gets back what it held.
    Corvane::Util::ScopedSlot<Controllers::IPlayerControlledBossSource*> installed{Current, static_cast<Controllers::IPlayerControlledBossSource*>(this)};
};

class FallingProjectilesTest : public TestSupport::EngineFixture {
protected:
    static constexpr float Dt = 0.01f;

    void SetUp() override {
        EngineFixture::SetUp();
        Wrappers::CVRandom::GlobalRandom().SetSeed(11);
        level = std::make_unique<TestSupport::NpcLevel>();
        projectiles = std::make_unique<TestSupport::RecordingNpcProjectiles>();
        rock = Platform::GameObject::Create("Rock");
        rock->SetActive(false);
    }
    // The engine is reset first, while the boss source, the recorder and the level are still in
    // place. The source then gives the shared slot back before the base fixture is torn down.
    void TearDown() override {
        Platform::Engine::Reset();
        source.reset();
        projectiles.reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // An enemy whose own attack is held off by a cooldown of 1e6, so health changes come from the
    // skill under test.
    MeleeBasicUnit* Dummy(Vector3 at) {
        MeleeBasicUnit* dummy = MakeNpcMeleeUnit({.Name = "Dummy", .Team = Teams::PlayerTeam, .Position = at, .Health = 1000});
        dummy->Attacks.front().SetCurrentCooldown(1e6f);
        BasicUnitController::Instance()->AddEntity(*dummy);
        return dummy;
    }

    static float Health(NpcUnit& unit) { return unit.BasicComponents.Alive.Health.CurrentValue; }

    std::unique_ptr<TestSupport::NpcLevel> level;
    std::unique_ptr<TestSupport::RecordingNpcProjectiles> projectiles;
    // Stays empty unless a test needs a boss. Resetting it takes the boss out of the shared slot.
    std::unique_ptr<BossSource> source;
    Platform::GameObject* rock = nullptr;
};

TEST_F(FallingProjectilesTest, TheDropsFallOneAnIntervalApartFromTheTargetsSpotUntilTheCastEnds) {
    MeleeBasicUnit* target = Dummy({4, 0, 0});
    auto* unit = MakeNpcUnit<RangedLineMultipleLineAboveUnit>({.Name = "Caller", .Range = 8}, [&](RangedLineMultipleLineAboveUnit& u) {
        auto& d = u.MultipleAbove.Definition;
        d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 30.0f, 5, false};
        d.Attack = {3.0f, 0.0f, 20.0f, 1.0f, {}};
        d.Projectile = Platform::ObjectRef<Platform::GameObject>(rock);
        d.ProjectileHeight = 12.0f;
        d.ProjectileCount = 4;
        d.ProjectileInterval = 0.3f;
        d.Cast.Animation.AnimationName = "Attack";
        // The cast ends 1 s after its apply event: the fourth drop, due at 1.2 s, never falls.
        d.Cast.Animation.ClipDuration = 1.5f;
        d.Cast.Animation.Events = Timeline({{"OnSkillApply", 0.5f}});
        // This unit has a second skill. Its cooldown keeps it out of the way, so the controller is
        // left with the drops.
        u.CastedLine.SetCurrentCooldown(1e6f);
    });
    auto& skill = unit->MultipleAbove;
    EXPECT_EQ(skill.UniqueComponentTypeId(), 770);
    BasicUnitController::Instance()->AddEntity(*unit);
    // The cooldown rising above zero marks the start of the attack, which is when the landing spot
    // of the first drop is fixed.
    for (int f = 0; f < 300 && skill.CurrentCooldown() <= 0.0f; ++f) Step(1, Dt);
    ASSERT_TRUE(skill.IsCasting());
    target->GetTransform()->SetPosition({4, 0, 3});  // moves once the attack has started (its cooldown with it)
    float applied = -1.0f;
    std::vector<float> shots;
    // Runs at least 2.5 s, well past the 1.2 s at which the fourth shot would be due, so a shot
    // that outlived the cast would be seen.
    for (int f = 0; f < 400 && (skill.IsCasting() || f < 250); ++f) {
        const std::size_t before = projectiles->Launches.size();
        const std::size_t pending = skill.PendingShots();
        Step(1, Dt);
        // The apply event queues the shots, so the first rise in pending shots gives the zero
        // point for their times. The count is read before the frame, because shots leaving the
        // queue change it as well.
        if (applied < 0.0f && skill.PendingShots() > pending) applied = Platform::Time::time();
        if (projectiles->Launches.size() > before) shots.push_back(Platform::Time::time() - applied);
    }
    ASSERT_GE(applied, 0.0f);
    const std::vector<float> expected = {0.3f, 0.6f, 0.9f};
    ASSERT_EQ(shots.size(), expected.size()) << "the shot still due when the cast ended is dropped";
    // Three frames of tolerance, since shot times and the zero point are both read at frame ends.
    for (std::size_t i = 0; i < shots.size(); ++i) EXPECT_NEAR(shots[i], expected[i], 0.03f) << "shot " << i;
    // The fourth shot must also give up its timer, or the shared wait manager would still hold one
    // for a cast that is over.
    EXPECT_EQ(Tasks::WaitForSecondsManager::PendingCount(), 0);
    const auto& first = projectiles->Launches[0];
    EXPECT_EQ(first.To, Vector3(4, 0, 0)) << "where the target stood when the attack began";
    EXPECT_EQ(first.From, Vector3(4, 12, 0)) << "straight above its landing point";
    for (const auto& launch : projectiles->Launches) {
        EXPECT_EQ(launch.ProjectileKind, NpcProjectileKind::ArcExplosive);
        // Later drops scatter around the first spot and not around the target, which has moved to
        // z = 3. The small margin absorbs rounding at the rim.
        EXPECT_LE(std::hypot(launch.To.x - 4.0f, launch.To.z), 3.0f + 1e-4f) << "within the attack's range of the first";
        EXPECT_EQ(launch.To.y, 0.0f);
    }
    EXPECT_EQ(level->Presentation.Gauges.size(), 3u) << "each drop announced where it lands";
    target->GetTransform()->SetPosition({4, 0, 0});
    Step(10, Dt);  // the world grid sees it there
    // The recorder has held the launches back, so this is the first damage: 1000 - 20 = 980,
    // although three drops fell.
    EXPECT_TRUE(projectiles->Hit(0));
    EXPECT_FLOAT_EQ(Health(*target), 980.0f);
}

TEST_F(FallingProjectilesTest, ADropperDestroyedWithShotsPendingIsNeverReached) {
    Dummy({4, 0, 0});
    auto* unit = MakeNpcUnit<OneSkillUnit<RangedMultipleLineAboveProjectileComponent>>(
        {.Name = "Caller", .Range = 8}, [&](OneSkillUnit<RangedMultipleLineAboveProjectileComponent>& u) {
            auto& d = u.Held.Definition;
            d.Basic = {Skills::SkillCastPositionChooserType::AnyPosition, 30.0f, 5, false};
            d.Attack = {3.0f, 0.0f, 20.0f, 1.0f, {}};
            d.Projectile = Platform::ObjectRef<Platform::GameObject>(rock);
            d.ProjectileCount = 5;
            d.ProjectileInterval = 0.5f;
            d.Cast.Animation.AnimationName = "Attack";
            // A clip of 5 s outlasts all five shots, the last due 2.5 s after the apply event.
            // Whatever stops them is therefore the destroyed caster and not the end of the cast.
            d.Cast.Animation.ClipDuration = 5.0f;
            d.Cast.Animation.Events = Timeline({{"OnSkillApply", 0.1f}});
        });
    BasicUnitController::Instance()->AddEntity(*unit);
    for (int f = 0; f < 300 && unit->Held.PendingShots() == 0; ++f) Step(1, Dt);
    ASSERT_GT(unit->Held.PendingShots(), 0u);
    // 0.6 s after the apply event lies between the first shot at 0.5 s and the second at 1 s, so
    // exactly one has fallen and four are pending.
    for (int f = 0; f < 60; ++f) Step(1, Dt);
    ASSERT_EQ(projectiles->Launches.size(), 1u);
    Platform::Object::Destroy(unit->GetGameObject());
    // 3 s cover the due times of the four remaining shots.
    Step(300, Dt);
    EXPECT_EQ(projectiles->Launches.size(), 1u) << "no shot after the caster is gone";
    EXPECT_FALSE(projectiles->Hit(0)) << "the falling one no longer reaches its skill";
}

TEST_F(FallingProjectilesTest, TheBombardmentsOwnOffsetsAreWholeNumbersInsideTheDisc) {
    struct Case {
        int Seed;
        float Length;
    };
    for (const Case c : {Case{1, 5.0f}, Case{2, 5.0f}, Case{3, 0.9f}, Case{4, 12.0f}}) {
        Wrappers::CVRandom::GlobalRandom().SetSeed(c.Seed);
        // Many draws for each seed, because one draw could meet the rules by chance. For length 5
        // an offset of (3, 4) is allowed, as 9 + 16 = 25 lies on the rim, while (4, 4) with 32 is
        // not.
        for (int i = 0; i < 200; ++i) {
            const Vector3 v = ProjectileFromAboveComponent::RandomVector3Flat(c.Length);
            ASSERT_EQ(v.x, std::trunc(v.x)) << "seed " << c.Seed;
            ASSERT_EQ(v.z, std::trunc(v.z)) << "seed " << c.Seed;
            ASSERT_EQ(v.y, 0.0f);
            ASSERT_LE(v.x * v.x + v.z * v.z, c.Length * c.Length) << "seed " << c.Seed;
        }
    }
    Wrappers::CVRandom::GlobalRandom().SetSeed(3);
    // The whole numbers no larger than 0.9 in size are just 0, so the result does not depend on
    // the seed.
    EXPECT_EQ(ProjectileFromAboveComponent::RandomVector3Flat(0.9f), Vector3(0, 0, 0)) << "below one unit every offset is 0";
}

TEST_F(FallingProjectilesTest, EachApplyStartsAStreamOnThePlayersBossThatOutlivesTheCastAndStopsWithItsCaster) {
    // Both coordinates have fractions, so a whole-number offset from the boss differs from a
    // landing point that was itself rounded. Halves and quarters are exact in a float, so the
    // fractions add no error. The boss also stands far outside the unit's range of 3.
    MeleeBasicUnit* boss = Dummy({10.5f, 0, 2.25f});
    source = std::make_unique<BossSource>(&boss->BasicComponents.Unit);
    auto* unit = MakeNpcUnit<OneSkillUnit<ProjectileFromAboveComponent>>({.Name = "Overlord", .Range = 3}, [&](OneSkillUnit<ProjectileFromAboveComponent>& u) {
        auto& d = u.Held.Definition;
        d.BasicDefinition = {Skills::SkillCastPositionChooserType::AnyPosition, 1.0f, 5, false};
        d.AttackDefinition = {4.0f, 0.0f, 15.0f, 1.0f, {}};
        d.Duration = 3.0f;
        d.Projectile = Platform::ObjectRef<Platform::GameObject>(rock);
        d.ProjectileCount = 6;
        d.ProjectileInterval = 0.4f;
        d.CastDefinition.Animation.AnimationName = "Attack";
        d.CastDefinition.Animation.ClipDuration = 1.0f;
        d.CastDefinition.Animation.Events = Timeline({{"OnSkillApply", 0.2f}, {"OnCanMove", 0.6f}});
    });
    auto& skill = unit->Held;
    EXPECT_EQ(skill.UniqueComponentTypeId(), 950);
    // The unit is never given to the controller, so casts happen just where the test calls for
    // them.
    skill.Cast();  // no enemy within its range: the bombardment needs none
    ASSERT_TRUE(skill.IsCasting());
    EXPECT_FALSE(skill.GetCanBeCancelled());
    // The stream begins at the apply event, 0.2 s into the clip, and not with the cast. Its shots
    // are timed from here.
    for (int f = 0; f < 100 && skill.Streams() == 0; ++f) Step(1, Dt);
    ASSERT_EQ(skill.Streams(), 1u);
    const float started = Platform::Time::time();
    std::vector<float> shots;
    // 4 s bound the wait for a stream whose duration is 3 s.
    for (int f = 0; f < 400 && skill.Streams() > 0; ++f) {
        const std::size_t before = projectiles->Launches.size();
        Step(1, Dt);
        if (projectiles->Launches.size() > before) shots.push_back(Platform::Time::time() - started);
    }
    EXPECT_FALSE(skill.IsCasting()) << "the cast ended long before its stream";
    ASSERT_GE(shots.size(), 2u);
    EXPECT_NEAR(shots.front(), 0.4f, 0.03f);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        const float gap = shots[i] - shots[i - 1];
        // Gaps vary by up to half the interval: 0.4 s gives 0.2 to 0.6 s, with two frames of
        // tolerance. The first shot comes after one plain interval.
        EXPECT_GE(gap, 0.2f - 0.02f);
        EXPECT_LE(gap, 0.6f + 0.02f);
    }
    EXPECT_LT(shots.back(), 3.0f);
    for (const auto& launch : projectiles->Launches) {
        // Subtracting the boss position leaves the random offset, the part that has to be whole.
        const Vector3 offset = launch.To - Vector3(10.5f, 0, 2.25f);
        EXPECT_FLOAT_EQ(offset.x, std::trunc(offset.x)) << "a whole-number offset from the boss";
        EXPECT_FLOAT_EQ(offset.z, std::trunc(offset.z));
        EXPECT_FLOAT_EQ(launch.From.y, 25.0f);
        EXPECT_EQ(launch.Scale, Vector3(2, 2, 2));
    }
    // With no stream left the skill takes itself out of the frame updates, so an idle skill costs
    // nothing per frame.
    EXPECT_FALSE(skill.RegisteredOnUpdate());
    projectiles->HitAt(0, {10.5f, 0, 2.25f});
    EXPECT_FLOAT_EQ(Health(*boss), 985.0f);
    // The hit carried 15 damage, yet the definition's options still hold 0: the skill must fill in
    // a copy, or later casts would start from changed data.
    EXPECT_FLOAT_EQ(skill.Definition.AttackDefinition.Options.Damage, 0.0f) << "the authored options stay as they were";

    // Two casts: two streams at once; a dead caster's streams stop shooting.
    skill.SetCurrentCooldown(0.0f);
    skill.Cast();
    // 1.5 s see the first cast of 1 s finish, while its stream, which may last 3 s, is still
    // running when the second cast begins.
    for (int f = 0; f < 150; ++f) Step(1, Dt);
    skill.SetCurrentCooldown(0.0f);
    skill.Cast();
    for (int f = 0; f < 100 && skill.Streams() < 2; ++f) Step(1, Dt);
    EXPECT_EQ(skill.Streams(), 2u);
    // Sets the flag alone, without a real death. The object still exists, so the skill has to
    // notice the state by itself.
    unit->BasicComponents.Status.Status |= EntityStatus::Dead;
    // One frame lets the skill see the flag before the count is taken. The 200 frames after it
    // would hold several shots of either stream.
    Step(1, Dt);
    const std::size_t shot = projectiles->Launches.size();
    Step(200, Dt);
    EXPECT_EQ(projectiles->Launches.size(), shot);
    EXPECT_FALSE(skill.RegisteredOnUpdate());
    unit->BasicComponents.Status.Status &= ~EntityStatus::Dead;
}

TEST_F(FallingProjectilesTest, ABombardierDestroyedWhileItsStreamRunsLeavesTheFrameLoop) {
    MeleeBasicUnit* boss = Dummy({6, 0, 0});
    source = std::make_unique<BossSource>(&boss->BasicComponents.Unit);
    auto* unit = MakeNpcUnit<OneSkillUnit<ProjectileFromAboveComponent>>({.Name = "Overlord", .Range = 3}, [&](OneSkillUnit<ProjectileFromAboveComponent>& u) {
        auto& d = u.Held.Definition;
        d.AttackDefinition = {4.0f, 0.0f, 15.0f, 1.0f, {}};
        // 10 s outlast the test, so the stream cannot end by its own duration.
        d.Duration = 10.0f;
        d.Projectile = Platform::ObjectRef<Platform::GameObject>(rock);
        d.ProjectileInterval = 0.2f;
        d.CastDefinition.Animation.AnimationName = "Attack";
        d.CastDefinition.Animation.ClipDuration = 1.0f;
        d.CastDefinition.Animation.Events = Timeline({{"OnSkillApply", 0.1f}});
    });
    unit->Held.Cast();
    // 1 s holds the apply event at 0.1 s and the first shots, and brings the clip to about its
    // end.
    for (int f = 0; f < 100; ++f) Step(1, Dt);
    ASSERT_EQ(unit->Held.Streams(), 1u);
    ASSERT_FALSE(projectiles->Launches.empty());
    Platform::Object::Destroy(unit->GetGameObject());
    // Counted straight after the destroy call with no frame between, so even a shot in the very
    // next frame would fail the test.
    const std::size_t shot = projectiles->Launches.size();
    Step(100, Dt);
    EXPECT_EQ(projectiles->Launches.size(), shot);
    // The projectile already falling outlives its caster, but its hit must find no skill to report
    // to.
    EXPECT_FALSE(projectiles->Hit(0));
}

}  // namespace
