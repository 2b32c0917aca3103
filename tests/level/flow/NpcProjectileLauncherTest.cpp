/*
 * Checks the launcher that flies projectiles for NPC skills. A template is first baked into a
 * scene pool under its unique id; a launch then flies an instance from that pool through the
 * static projectile service, and the flight calls the skill back with its kind and position.
 * Between launcher and skill stands a launch record, made by Prepare or else by the first launch.
 * Forget cuts a skill off from its flights and must come before the skill dies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/SeekerProjectile.h"
#include "level/flow/projectiles/NpcProjectileLauncher.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "support/AllocationCounter.h"
#include "support/PresentationFixture.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Corvane::Gameplay::Pool::Scene::ScenePool;
using Unit::Npc::NpcProjectileKind;
using Platform::Vector3;

// Answers yes to each check and notes it; kinds and positions grow together, so one index reads
// both.
struct RecordingNpcSkill final : Unit::Npc::INpcProjectileSkill {
    std::vector<NpcProjectileKind> kinds;
    std::vector<Vector3> positions;
    bool CheckProjectileCollision(NpcProjectileKind kind, Vector3 position) override {
        kinds.push_back(kind);
        positions.push_back(position);
        return true;
    }
};

class NpcProjectileLauncherTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        ProjectileController::Setup();
        target = Platform::GameObject::Create("Target");
        target->GetTransform().SetPosition({6, 0, 0});
    }
    void TearDown() override {
        ProjectileController::Release();
        PresentationFixture::TearDown();
    }
    template <class T>
    T* Template(int32_t uniqueId) {
        auto* root = Platform::GameObject::Create("Projectile" + std::to_string(uniqueId));
        // A template stays inactive, so it does not act in the scene itself; its unique id is the
        // key its pool is found under.
        root->SetActive(false);
        auto* projectile = root->AddComponent<T>();
        projectile->SetUniqueId(uniqueId);
        return projectile;
    }

    NpcProjectileLauncher launcher;
    Platform::GameObject* target = nullptr;
};

TEST_F(NpcProjectileLauncherTest, FlightsOfEachKindCallTheirSkillBackWithTheProjectilesPosition) {
    auto* seeker = Template<SeekerProjectile>(801);
    // The seeker has to cover 6 - 0.5 = 5.5 units at 30 a second, about 0.18 s, so its time to
    // live of 10 s plays no part.
    seeker->TimeToLive = 10.0f;
    seeker->ProjectileSpeed = 30.0f;
    seeker->StoppingDistance = 0.5f;
    auto* arc = Template<ArcExplosiveProjectile>(802);
    arc->Duration = 0.5f;
    launcher.Bake(NpcProjectileKind::Seeker, *seeker->GetGameObject(), 2);
    launcher.Bake(NpcProjectileKind::ArcExplosive, *arc->GetGameObject(), 2);
    ASSERT_NE(ScenePool::Pools<SeekerProjectile>()->Item(801, nullptr), nullptr) << "baked while the scene plays: the pool is there";
    EXPECT_FLOAT_EQ(launcher.FlightDuration(*arc->GetGameObject()), 0.5f);

    RecordingNpcSkill skill;
    ASSERT_TRUE(launcher.LaunchHoming(NpcProjectileKind::Seeker, *seeker->GetGameObject(), skill, target->GetTransform(), {0, 0, 0}, {1, 1, 1}));
    ASSERT_TRUE(launcher.LaunchArcExplosive(*arc->GetGameObject(), skill, {0, 2, 0}, {3, 0, 3}, {1, 1, 1}));
    Frames(90);
    // One call from each flight. Which one ends first is not assumed, so the kinds are searched
    // and not compared by index.
    ASSERT_EQ(skill.kinds.size(), 2u);
    EXPECT_NE(std::find(skill.kinds.begin(), skill.kinds.end(), NpcProjectileKind::ArcExplosive), skill.kinds.end());
    EXPECT_NE(std::find(skill.kinds.begin(), skill.kinds.end(), NpcProjectileKind::Seeker), skill.kinds.end());
    for (std::size_t i = 0; i < skill.kinds.size(); ++i) {
        if (skill.kinds[i] == NpcProjectileKind::ArcExplosive) {
            EXPECT_NEAR(skill.positions[i].x, 3.0f, 0.2f) << "at its landing point, as far as the last frame of the flight went";
            EXPECT_NEAR(skill.positions[i].z, 3.0f, 0.2f);
        }
    }
}

TEST_F(NpcProjectileLauncherTest, AFlightOfAForgottenSkillEndsWithoutReachingIt) {
    auto* arc = Template<ArcExplosiveProjectile>(803);
    arc->Duration = 0.3f;
    launcher.Bake(NpcProjectileKind::ArcExplosive, *arc->GetGameObject(), 1);
    // Held by pointer so that the skill can be destroyed while its arc is in the air. Forget has
    // to come before that, as the flight would otherwise call into freed memory.
    auto skill = std::make_unique<RecordingNpcSkill>();
    ASSERT_TRUE(launcher.LaunchArcExplosive(*arc->GetGameObject(), *skill, {0, 2, 0}, {3, 0, 3}, {1, 1, 1}));
    launcher.Forget(*skill);
    skill.reset();
    Frames(60);
    EXPECT_EQ(ProjectileController::ArcExplosiveCount(), 0);
    EXPECT_EQ(ScenePool::Pools<ArcExplosiveProjectile>()->Item(803, nullptr)->FreeCount(), 1) << "back in its pool";
}

// A skill's launch record is made when the skill is prepared (as its bake and its set-up do), so its
// first flight in the fight asks the heap for nothing; an unprepared skill's first flight makes it.
TEST_F(NpcProjectileLauncherTest, APreparedSkillsFirstFlightMakesNoLaunchRecord) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "needs the sanitizer build";
    auto* arc = Template<ArcExplosiveProjectile>(805);
    arc->Duration = 0.2f;
    launcher.Bake(NpcProjectileKind::ArcExplosive, *arc->GetGameObject(), 2);
    // A first flight of another skill warms the projectile service's own lists.
    RecordingNpcSkill warm;
    warm.kinds.reserve(4);
    warm.positions.reserve(4);
    ASSERT_TRUE(launcher.LaunchArcExplosive(*arc->GetGameObject(), warm, {0, 2, 0}, {3, 0, 3}, {1, 1, 1}));
    Frames(30);
    ASSERT_EQ(warm.kinds.size(), 1u);
    for (const bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "prepared" : "not prepared");
        RecordingNpcSkill skill;
        // The recorder's vectors get their room before counting starts, so they cannot add to the
        // count.
        skill.kinds.reserve(4);
        skill.positions.reserve(4);
        if (prepared) launcher.Prepare(skill);
        std::size_t allocations = 0;
        {
            // The counter lives for the launch alone; the frames of the flight run outside it.
            TestSupport::AllocationCounter counter;
            ASSERT_TRUE(launcher.LaunchArcExplosive(*arc->GetGameObject(), skill, {0, 2, 0}, {3, 0, 3}, {1, 1, 1}));
            allocations = counter.Count();
        }
        if (prepared) {
            EXPECT_EQ(allocations, 0u);
        } else {
            EXPECT_GT(allocations, 0u) << "the record is made at the first flight";
        }
        Frames(30);
        EXPECT_EQ(skill.kinds.size(), 1u) << "the flight calls the skill back through its record";
        // Forgotten before the skill goes out of scope. The next pass may build its skill at the
        // same address, and it has to start without a record for the unprepared case to allocate.
        launcher.Forget(skill);
    }
}

// What a shooter's bake reads to keep its lines in the air: the line template's own speed, and 0
// (unknown) for a template that is no line.
TEST_F(NpcProjectileLauncherTest, ALinesSpeedIsReadOffItsTemplate) {
    // Nothing is baked here: the speed comes from the template itself and needs no pool.
    auto* line = Template<LineProjectile>(806);
    line->ProjectileSpeed = 14.0f;
    auto* arc = Template<ArcExplosiveProjectile>(807);
    auto* plain = Platform::GameObject::Create("NotAProjectile");
    EXPECT_FLOAT_EQ(launcher.LineSpeed(*line->GetGameObject()), 14.0f);
    EXPECT_FLOAT_EQ(launcher.LineSpeed(*arc->GetGameObject()), 0.0f);
    EXPECT_FLOAT_EQ(launcher.LineSpeed(*plain), 0.0f);
}

TEST_F(NpcProjectileLauncherTest, NothingFliesWithoutAPoolOrAProjectileService) {
    auto* arc = Template<ArcExplosiveProjectile>(804);
    RecordingNpcSkill skill;
    // Launched before the bake, so no pool exists for id 804 yet and the launch returns false.
    EXPECT_FALSE(launcher.LaunchArcExplosive(*arc->GetGameObject(), skill, {0, 0, 0}, {1, 0, 1}, {1, 1, 1}));
    auto* plain = Platform::GameObject::Create("NotAProjectile");
    EXPECT_FALSE(launcher.LaunchHoming(NpcProjectileKind::Seeker, *plain, skill, target->GetTransform(), {0, 0, 0}, {1, 1, 1}));
    // Now the pool is there and only the service is missing, so the second refusal of the same arc
    // has that one cause.
    launcher.Bake(NpcProjectileKind::ArcExplosive, *arc->GetGameObject(), 1);
    ProjectileController::Release();
    EXPECT_FALSE(launcher.LaunchArcExplosive(*arc->GetGameObject(), skill, {0, 0, 0}, {1, 0, 1}, {1, 1, 1}));
    // Started again so that TearDown releases a running service, as after the other tests.
    ProjectileController::Setup();
}

}  // namespace
