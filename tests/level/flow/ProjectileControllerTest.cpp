/*
 * Flies seekers, lines, arc seekers and arc explosives through the static projectile controller
 * and checks when a flight ends, when it asks its skill about a collision, and when the instance
 * goes back to its pool. A test builds an inactive template, registers a scene pool for it and
 * launches by unique id; the controller then moves the instance frame by frame and calls the
 * recording skill. That skill answers no, so a hit never cuts a flight short. SetUp and TearDown
 * bracket each test with a setup and a release of the controller.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/SeekerProjectile.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "platform/engine/Object.h"
#include "support/PresentationFixture.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Corvane::Gameplay::GameLoop::GameLoopManager;
using Corvane::Gameplay::Pool::Scene::ScenePool;
using Platform::Vector3;

// Notes the frame and place of each check. With answer left at false no check reports a hit, so
// the number of entries tells how often a flight asked, and the last entry where it asked last.
template <class T>
struct RecordingSkill final : IHasProjectile<T> {
    std::vector<std::uint32_t> frames;
    std::vector<Vector3> positions;
    bool answer = false;
    // Stays null unless a test sets it. Through it the controller can learn that the object behind
    // a skill is gone, which the last test relies on.
    Platform::ObjectRef<Platform::GameObject> owner;
    bool CheckProjectileCollision(T& projectile) override {
        frames.push_back(GameLoopManager::FrameCount());
        positions.push_back(projectile.GetGameObject()->GetTransform().Position());
        return answer;
    }
    const Platform::Object* ProjectileSkillOwner() const override { return owner.Get(); }
};

class ProjectileControllerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        ProjectileController::Setup();
        target = Platform::GameObject::Create("Target");
        target->GetTransform().SetPosition({10, 0, 0});
        explosion = EffectTemplate("Boom", 900);
        explosionPool = RegisterScenePool(explosion, 4);
    }
    void TearDown() override {
        ProjectileController::Release();
        PresentationFixture::TearDown();
    }
    template <class T>
    T* Template(int32_t uniqueId, bool withTrail) {
        auto* root = Platform::GameObject::Create("Projectile" + std::to_string(uniqueId));
        root->SetActive(false);
        auto* projectile = root->AddComponent<T>();
        projectile->SetUniqueId(uniqueId);
        if (withTrail) projectile->TrailGfx = Child<Gfx::SimpleGFXHandler>(root, "Trail");
        return projectile;
    }
    template <class T>
    Pool::CVPool<T>* PoolFor(T* templ, int32_t count = 2) {
        // The pool is registered and then looked up by the template's id, so the returned pool is
        // the one a launch with that id draws from.
        ScenePool::Add<T>(templ, count);
        return ScenePool::Pools<T>()->Item(templ->UniqueId(), nullptr);
    }

    // Steps the frames and tells how many end effects were out of their pool at most at once (they
    // go back 0.01 s after playing).
    int EffectsPlayedOver(int frames) {
        const int base = explosionPool->FreeCount();
        int least = base;
        for (int i = 0; i < frames; ++i) {
            Frame();
            // Sampled after each frame, since a short effect is back before the loop ends: 4 free
            // at the start and 3 at the lowest gives 4 - 3 = 1.
            least = std::min(least, explosionPool->FreeCount());
        }
        return base - least;
    }

    Platform::GameObject* target = nullptr;
    Handler* explosion = nullptr;
    EffectPool* explosionPool = nullptr;
};

TEST_F(ProjectileControllerTest, SeekerEndsByItsTimeToLiveWithoutATestOrAtItsStoppingDistanceWithOne) {
    struct Case {
        const char* name;
        float timeToLive;
        float stoppingDistance;
        bool finalTest;
    } cases[] = {{"time to live", 0.2f, 0.5f, false}, {"stopping distance", 100.0f, 0.5f, true}};
    int id = 700;
    for (const auto& c : cases) {
        auto* templ = Template<SeekerProjectile>(++id, false);
        templ->TimeToLive = c.timeToLive;
        // The target is 10 away. At 20 a second the first seeker has flown about 4 units when its
        // 0.2 s are up; the second gets within 0.5 after about 0.48 s, well inside its 100 s.
        templ->ProjectileSpeed = 20.0f;
        templ->StoppingDistance = c.stoppingDistance;
        templ->FramesToSkipPerCollisionCheck = 1000;  // only the end of the flight tests
        auto* pool = PoolFor(templ);
        RecordingSkill<SeekerProjectile> skill;
        auto* p = ProjectileController::LaunchSeekerProjectile(id, skill, target->GetTransform(), {0, 0, 0}, {1, 1, 1});
        ASSERT_NE(p, nullptr) << c.name;
        // The launch stores a near, random frame for the first check, so it is pushed beyond the
        // 60 frames flown here; the template's skip count alone would not hold that first check
        // back.
        p->NextFrameToCheckCollisions = GameLoopManager::FrameCount() + 1000;
        Frames(60);
        EXPECT_EQ(ProjectileController::SeekerCount(), 0) << c.name;
        EXPECT_EQ(skill.frames.size(), c.finalTest ? 1u : 0u) << c.name;
        EXPECT_EQ(pool->FreeCount(), 2) << c.name << ": no trail, straight back to its pool";
    }
}

TEST_F(ProjectileControllerTest, SeekerFirstTestsOneFrameAfterItsRandomOffset) {
    auto* templ = Template<SeekerProjectile>(710, false);
    templ->TimeToLive = 100.0f;
    templ->ProjectileSpeed = 0.01f;
    PoolFor(templ);
    RecordingSkill<SeekerProjectile> skill;
    const auto launchFrame = GameLoopManager::FrameCount();
    auto* p = ProjectileController::LaunchSeekerProjectile(710, skill, target->GetTransform(), {0, 0, 0}, {1, 1, 1});
    const auto k = p->NextFrameToCheckCollisions - launchFrame;
    EXPECT_LE(k, 5u);
    Frames(20);
    ASSERT_FALSE(skill.frames.empty());
    // The check waits until the frame is past the stored one. With k = 2 and a launch in frame
    // 100, frame 102 is stored, the first check comes in 103 and the second in 109. Even with k =
    // 5 both fall within the 20 frames run.
    EXPECT_EQ(skill.frames[0], launchFrame + k + 1);
    EXPECT_EQ(skill.frames[1], skill.frames[0] + 6) << "the next test once the frame is past the stored one";
}

TEST_F(ProjectileControllerTest, LineKeepsItsPreviousFlightsNextTestFrameAndExplodesWithOrWithoutTrail) {
    auto* templ = Template<LineProjectile>(720, false);
    templ->ProjectileSpeed = 10.0f;
    templ->ExplosionGfx = explosion;
    // One instance only, so the second flight reuses the object of the first and its stored frame
    // can be followed across flights.
    auto* pool = PoolFor(templ, 1);
    RecordingSkill<LineProjectile> skill;
    uint32_t previous = 0;
    for (int flight = 0; flight < 2; ++flight) {
        skill.frames.clear();
        const auto launchFrame = GameLoopManager::FrameCount();
        auto* p = ProjectileController::LaunchLineProjectile(720, skill, {0, 1, 0}, {1, 0, 0}, 2.0f, {1, 1, 1});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->NextFrameToCheckCollisions, previous) << "flight " << flight << ": a launch leaves it as the last flight left it (0 when new)";
        // A stored frame ahead of the launch holds the first test back until it is reached.
        if (flight == 1) p->NextFrameToCheckCollisions = launchFrame + 2;
        EXPECT_EQ(EffectsPlayedOver(30), 1) << "a trail-less line still explodes at its end";
        ASSERT_FALSE(skill.frames.empty()) << "flight " << flight;
        // A line checks as soon as the stored frame is reached: stored L + 2, checked in L + 2,
        // where a seeker waits one frame longer. In flight 0 the stored 0 is not ahead of the
        // launch, so the first frame already checks.
        EXPECT_EQ(skill.frames[0], launchFrame + (flight == 0 ? 1 : 2)) << "flight " << flight << ": the first test";
        previous = p->NextFrameToCheckCollisions;
        EXPECT_EQ(pool->FreeCount(), 1);
        EXPECT_FLOAT_EQ(skill.positions.back().y, 1.0f) << "a line stays flat";
    }
}

TEST_F(ProjectileControllerTest, ArcsEndOnTheMovedTargetOrOnTheGroundBelowIt) {
    auto* arcTempl = Template<ArcSeekerProjectile>(730, false);
    arcTempl->ProjectileSpeed = 2.0f;
    arcTempl->MinimunHeight = 1.0f;
    PoolFor(arcTempl);
    RecordingSkill<ArcSeekerProjectile> arcSkill;
    auto* arc = ProjectileController::LaunchArcSeekerProjectile(730, arcSkill, target->GetTransform(), {0, 0, 0}, {1, 1, 1});
    EXPECT_FLOAT_EQ(arc->MiddlePosition.y, 10.0f) << "raised by the larger of 2 x 1 and the distance 10";
    Frames(5);
    // Moved in mid-flight, so an arc that kept its end point from the launch would finish near
    // (10, 0, 0) and miss the tolerance of 1.0.
    target->GetTransform().SetPosition({12, 3, 4});
    Frames(60);
    ASSERT_EQ(arcSkill.positions.size(), 1u);
    EXPECT_LT(Vector3::Distance(arcSkill.positions[0], {12, 3, 4}), 1.0f) << "the arc ends at its target's new place";

    auto* bombTempl = Template<ArcExplosiveProjectile>(731, false);
    bombTempl->Duration = 0.5f;
    bombTempl->MinimunHeight = 3.0f;
    // Set although it must not play: unlike a line, an arc explosive without a trail ends with no
    // effect.
    bombTempl->ExplosionGfx = explosion;
    PoolFor(bombTempl);
    RecordingSkill<ArcExplosiveProjectile> bombSkill;
    // Start and target share x and z, so the horizontal distance is 0 and the rise is 2 x 3 = 6.
    // The target's height of 5 is dropped to the ground at 0.
    auto* bomb = ProjectileController::LaunchArcExplosiveProjectile(731, bombSkill, {2, 0, 2}, {2, 5, 2}, {1, 1, 1});
    EXPECT_FLOAT_EQ(bomb->MiddlePosition.y, 6.0f) << "start and end on one spot still rise by 2 x MinimunHeight";
    EXPECT_FLOAT_EQ(bomb->TargetPosition.y, 0.0f);
    EXPECT_EQ(EffectsPlayedOver(60), 0) << "no trail: freed at once, no end effect";
    ASSERT_EQ(bombSkill.positions.size(), 1u);
    EXPECT_LT(Vector3::Distance(bombSkill.positions[0], {2, 0, 2}), 0.5f) << "lands on the ground below the target";
}

TEST_F(ProjectileControllerTest, NoDurationOrSpeedEndsAtTheFirstFrame) {
    // No duration or speed is set on these templates, and the arc seeker gets 0 in the call. The
    // flights must end on the first frame and still ask their skills.
    auto* bombTempl = Template<ArcExplosiveProjectile>(740, false);
    PoolFor(bombTempl);
    auto* arcTempl = Template<ArcSeekerProjectile>(741, false);
    PoolFor(arcTempl);
    auto* lineTempl = Template<LineProjectile>(742, false);
    PoolFor(lineTempl);
    RecordingSkill<ArcExplosiveProjectile> bombSkill;
    RecordingSkill<ArcSeekerProjectile> arcSkill;
    RecordingSkill<LineProjectile> lineSkill;
    ProjectileController::LaunchArcExplosiveProjectile(740, bombSkill, {0, 0, 0}, {4, 0, 0}, {1, 1, 1});
    ProjectileController::LaunchArcSeekerProjectileWithSpeed(741, arcSkill, target->GetTransform(), {0, 0, 0}, {1, 1, 1}, 0.0f);
    ProjectileController::LaunchLineProjectile(742, lineSkill, {0, 0, 0}, {1, 0, 0}, 5.0f, {1, 1, 1});
    Frame();
    EXPECT_EQ(ProjectileController::ArcExplosiveCount() + ProjectileController::ArcSeekerCount() + ProjectileController::LineCount(), 0);
    EXPECT_EQ(bombSkill.frames.size(), 1u);
    EXPECT_EQ(arcSkill.frames.size(), 1u);
    EXPECT_FALSE(lineSkill.frames.empty());
}

TEST_F(ProjectileControllerTest, ASeekerTurnsFlatTowardsItsTargetWhereverItIs) {
    auto* templ = Template<SeekerProjectile>(770, false);
    templ->TimeToLive = 100.0f;
    templ->ProjectileSpeed = 1.0f;
    templ->FramesToSkipPerCollisionCheck = 1000;
    // All six seekers are still in the air at the end, so the pool has to hold more than the
    // default 2.
    PoolFor(templ, 8);
    RecordingSkill<SeekerProjectile> skill;
    struct Case {
        const char* name;
        Vector3 target;
    } cases[] = {{"ahead", {0, 0, 10}},        {"behind", {0, 0, -10}},    {"left", {-10, 0, 0}},
                 {"right and up", {7, 5, 3}}, {"behind left", {-2, 0, -9}}, {"behind right", {0.5f, 0, -9}}};
    for (const auto& c : cases) {
        auto* aim = Platform::GameObject::Create("Aim");
        aim->GetTransform().SetPosition(c.target);
        auto* p = ProjectileController::LaunchSeekerProjectile(770, skill, aim->GetTransform(), {0, 1, 0}, {1, 1, 1});
        p->NextFrameToCheckCollisions = GameLoopManager::FrameCount() + 100000;
        const Vector3 start = p->GetGameObject()->GetTransform().Position();
        Frame();
        const Platform::Transform& t = p->GetGameObject()->GetTransform();
        // Height is left out of the heading: from (0, 1, 0) to a target at (7, 5, 3) it is (7, 0,
        // 3).
        const Vector3 flat = Vector3(c.target.x - start.x, 0.0f, c.target.z - start.z);
        const Platform::Quaternion expected = Platform::Quaternion::LookRotation(flat);
        // q and -q are the same rotation, so the sign of the dot product is dropped; 1 means
        // equal.
        const float alignment = std::abs(Platform::Quaternion::Dot(t.Rotation(), expected));
        EXPECT_NEAR(alignment, 1.0f, 1e-5f) << c.name << ": the same turn as the general look rotation";
        const Vector3 moved = t.Position() - start;
        EXPECT_FLOAT_EQ(moved.y, 0.0f) << c.name << ": flies flat";
        EXPECT_GT(Vector3::Dot(moved, flat.normalized()), 0.0f) << c.name << ": towards the target";
        Platform::Object::Destroy(aim);
    }
}

TEST_F(ProjectileControllerTest, AGoneTargetIsFollowedToWhereItWasLastSeen) {
    auto* templ = Template<SeekerProjectile>(750, false);
    templ->TimeToLive = 100.0f;
    templ->ProjectileSpeed = 5.0f;
    templ->StoppingDistance = 0.2f;
    templ->FramesToSkipPerCollisionCheck = 1000;
    PoolFor(templ);
    RecordingSkill<SeekerProjectile> skill;
    auto* p = ProjectileController::LaunchSeekerProjectile(750, skill, target->GetTransform(), {0, 0, 0}, {1, 1, 1});
    p->NextFrameToCheckCollisions = GameLoopManager::FrameCount() + 100000;
    Frames(10);
    target->GetTransform().SetPosition({6, 0, 0});
    // This frame lets the seeker see the target at x = 6 before it is destroyed. Without it the
    // last place seen would be x = 10.
    Frame();
    Platform::Object::Destroy(target);
    Frames(200);
    ASSERT_EQ(skill.positions.size(), 1u);
    // The seeker stops within 0.2 of the last place, so it ends at about x = 5.8; 0.25 leaves room
    // for that.
    EXPECT_NEAR(skill.positions[0].x, 6.0f, 0.25f);
}

TEST_F(ProjectileControllerTest, ATrailDecidesWhenTheInstanceIsFreedNeverMidFlightOrAfterRelease) {
    auto* templ = Template<SeekerProjectile>(760, true);
    templ->TimeToLive = 0.5f;
    templ->ProjectileSpeed = 1.0f;
    templ->DestroyGfx = explosion;
    auto* pool = PoolFor(templ, 1);
    RecordingSkill<SeekerProjectile> skill;
    auto* p = ProjectileController::LaunchSeekerProjectile(760, skill, target->GetTransform(), {0, 0, 0}, {1, 1, 1});
    ASSERT_EQ(p->TotalGfxs, 1);
    // The trail switches itself off during the flight: the flying instance stays out of its pool.
    p->TrailGfx->OnDisableCallback.Call();
    EXPECT_EQ(pool->FreeCount(), 0);
    EXPECT_EQ(ProjectileController::SeekerCount(), 1);
    EXPECT_EQ(EffectsPlayedOver(40), 1) << "the end effect plays where a trailed seeker stops";
    EXPECT_EQ(ProjectileController::SeekerCount(), 0);
    Frames(60);
    EXPECT_EQ(pool->FreeCount(), 1) << "freed once its trail has faded";

    // A flight stopped at Release: its trail's fade comes later and is ignored.
    auto* second = ProjectileController::LaunchSeekerProjectile(760, skill, target->GetTransform(), {0, 0, 0}, {1, 1, 1});
    ProjectileController::StopSeekerProjectile(*second);
    ProjectileController::Release();
    Frames(60);
    // Released before the fade ended, the controller no longer acts on it, so the instance is
    // still out of its pool.
    EXPECT_EQ(pool->FreeCount(), 0);
}

TEST_F(ProjectileControllerTest, ASkillGoneMidFlightIsNeverAskedAgain) {
    auto* templ = Template<LineProjectile>(770, false);
    templ->ProjectileSpeed = 1.0f;
    auto* pool = PoolFor(templ, 1);
    auto* caster = Platform::GameObject::Create("Caster");
    // Only the caster is destroyed; the skill lives on the stack through the test, so a late call
    // would be counted and not crash.
    RecordingSkill<LineProjectile> skill;
    skill.owner = caster;
    ProjectileController::LaunchLineProjectile(770, skill, {0, 0, 0}, {1, 0, 0}, 10.0f, {1, 1, 1});
    Frame();
    const auto asked = skill.frames.size();
    Platform::Object::Destroy(caster);
    Frames(20);
    EXPECT_EQ(skill.frames.size(), asked);
    // With its owner gone the flight is ended as well, not left to fly on without checks.
    EXPECT_EQ(pool->FreeCount(), 1);
}

}  // namespace
