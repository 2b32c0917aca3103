/*
 * Fires boss projectiles through the installed launcher and checks which skill hears about them,
 * and where. A launch takes a projectile from the scene pool of its kind and id, the projectile
 * controller flies it frame by frame, and a bridge held for the skill passes its collision checks
 * on. Forgetting a skill cuts that bridge while the shots fly on to their end. The controller, the
 * pools and the current launcher are global, so pools must be filled before a launch and the
 * fixture undoes its set-up in reverse order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "core/collections/CVHash.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/projectiles/BossProjectileLauncher.h"
#include "level/flow/projectiles/BossProjectileTemplates.h"
#include "level/flow/projectiles/ProjectileController.h"
#include "support/PresentationFixture.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Level;
using Corvane::Gameplay::Pool::Scene::ScenePool;
using Platform::Vector3;
using Unit::BossSkills::BossProjectileHit;
using Unit::BossSkills::BossProjectileKind;
using Unit::BossSkills::IBossProjectiles;

// The three lists grow together, so one index describes one call in all of them. The answer is
// false each time, so no flight is ever told that it hit something.
struct RecordingBossSkill final : Unit::BossSkills::IBossProjectileSkill {
    std::vector<BossProjectileKind> kinds;
    std::vector<Vector3> positions;
    std::vector<Collections::CVHash*> hitSets;
    bool CheckProjectileCollision(const BossProjectileHit& hit) override {
        kinds.push_back(hit.Kind);
        positions.push_back(hit.Position);
        hitSets.push_back(hit.HittedEntities);
        return false;
    }
};

class BossProjectileLauncherTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // The controller is up before the launcher is installed and is released after it, so the
        // launcher always has a service to fly its shots during a test.
        ProjectileController::Setup();
        BossProjectileLauncher::Install();
        target = Platform::GameObject::Create("Target");
        target->GetTransform().SetPosition({6, 0, 0});
    }
    void TearDown() override {
        BossProjectileLauncher::Uninstall();
        ProjectileController::Release();
        PresentationFixture::TearDown();
    }
    // A template set up by configure, then pooled (the pool copies it as it stands).
    template <class T>
    void Pooled(int32_t uniqueId, int quantity, const std::function<void(T&)>& configure) {
        auto* root = Platform::GameObject::Create("Projectile" + std::to_string(uniqueId));
        // Switched off before the component is added, so the template itself never takes part in
        // the frames a test runs.
        root->SetActive(false);
        auto* projectile = root->AddComponent<T>();
        projectile->SetUniqueId(uniqueId);
        // Runs before the pool makes its copies; a value set on the template later would not show
        // in them.
        configure(*projectile);
        ScenePool::Add<T>(projectile, quantity);
    }
    // Dereferences the current launcher, so it may be used only between Install and Uninstall.
    // Checks for a missing launcher read Current directly.
    static IBossProjectiles& Launcher() { return *IBossProjectiles::Current; }

    Platform::GameObject* target = nullptr;
};

TEST_F(BossProjectileLauncherTest, EachKindOfFlightCallsItsSkillBackWithWhereTheProjectileIs) {
    ASSERT_NE(IBossProjectiles::Current, nullptr) << "installed for the boss skills";
    Pooled<ArcSeekerProjectile>(901, 1, [](ArcSeekerProjectile& p) { p.ProjectileSpeed = 1.0f; });
    Pooled<LineProjectile>(902, 1, [](LineProjectile& p) { p.ProjectileSpeed = 20.0f; });
    // Two copies, because both lobbed shots of this id are in the air at the same time.
    Pooled<ArcExplosiveProjectile>(903, 2, [](ArcExplosiveProjectile& p) { p.Duration = 0.5f; });

    RecordingBossSkill skill;
    ASSERT_TRUE(Launcher().LaunchArcSeekerWithSpeed(901, skill, target->GetTransform(), {0, 0, 0}, {1, 1, 1}, 2.0f));
    ASSERT_TRUE(Launcher().LaunchLine(902, skill, {0, 0, 0}, {0, 0, 1}, 8.0f, {1, 1, 1}));
    // The middle point lies halfway between start and landing in x and z (0 to 3 gives 1.5) and is
    // raised to 4, so the arc passes above both ends.
    ASSERT_TRUE(Launcher().LaunchArcExplosiveWithMidPoint(903, skill, {0, 2, 0}, {1.5f, 4, 1.5f}, {3, 0, 3}, {1, 1, 1}));
    ASSERT_TRUE(Launcher().LaunchArcExplosive(903, skill, {0, 2, 0}, {-3, 0, 3}, {1, 1, 1}));
    EXPECT_FLOAT_EQ(Launcher().FlightDuration(903), 0.5f) << "known once a shot of it flew";
    EXPECT_FLOAT_EQ(Launcher().FlightDuration(999), 0.0f);
    Frames(90);

    auto count = [&](BossProjectileKind kind) { return std::count(skill.kinds.begin(), skill.kinds.end(), kind); };
    // Seekers and lines may check for collisions more than once on their way, so only a minimum is
    // fixed; a lobbed shot reports exactly once, when it lands.
    EXPECT_GE(count(BossProjectileKind::ArcSeeker), 1);
    EXPECT_GE(count(BossProjectileKind::Line), 1);
    EXPECT_EQ(count(BossProjectileKind::ArcExplosive), 2) << "each lobbed shot lands once";
    // The order of the two landings is left open, so each one is recognised by its place. They
    // share z = 3 and differ in the sign of x, with 0.2 of tolerance on either axis.
    bool landedRight = false, landedLeft = false;
    for (std::size_t i = 0; i < skill.kinds.size(); ++i) {
        if (skill.kinds[i] == BossProjectileKind::Line) {
            EXPECT_NE(skill.hitSets[i], nullptr) << "a line flight hands over its own hit set";
        } else {
            EXPECT_EQ(skill.hitSets[i], nullptr);
        }
        if (skill.kinds[i] != BossProjectileKind::ArcExplosive) continue;
        landedRight |= std::abs(skill.positions[i].x - 3.0f) < 0.2f && std::abs(skill.positions[i].z - 3.0f) < 0.2f;
        landedLeft |= std::abs(skill.positions[i].x + 3.0f) < 0.2f && std::abs(skill.positions[i].z - 3.0f) < 0.2f;
    }
    EXPECT_TRUE(landedRight);
    EXPECT_TRUE(landedLeft);
}

TEST_F(BossProjectileLauncherTest, AFlightOfAForgottenSkillEndsWithoutReachingItAndALaterSkillHearsItsOwn) {
    Pooled<ArcExplosiveProjectile>(904, 3, [](ArcExplosiveProjectile& p) { p.Duration = 0.3f; });
    // Held by pointer so that it can be destroyed while its shot is still flying.
    auto gone = std::make_unique<RecordingBossSkill>();
    RecordingBossSkill stays;
    ASSERT_TRUE(Launcher().LaunchArcExplosive(904, *gone, {0, 2, 0}, {3, 0, 3}, {1, 1, 1}));
    ASSERT_TRUE(Launcher().LaunchArcExplosive(904, stays, {0, 2, 0}, {-3, 0, 3}, {1, 1, 1}));
    // Comes before the reset below: the shot is still in the air, and without this it would call a
    // destroyed skill when it lands.
    Launcher().Forget(*gone);
    gone.reset();
    Launcher().Forget(stays);  // forgotten twice: nothing more happens
    RecordingBossSkill later;
    // Launched after the others were forgotten, with the same projectile id, to show that
    // forgetting is tied to the skill and not to the projectile.
    ASSERT_TRUE(Launcher().LaunchArcExplosive(904, later, {0, 2, 0}, {0, 0, 3}, {1, 1, 1}));
    Frames(60);
    EXPECT_TRUE(stays.kinds.empty());
    EXPECT_EQ(later.kinds.size(), 1u);
    // The two shots without a listener have also ended, so none is left flying for lack of a skill
    // to report to.
    EXPECT_EQ(ProjectileController::ArcExplosiveCount(), 0);
}

// Skills released with every kind of shot in the air, then destroyed: their bridges go at once, the
// shots end without reaching them, and a skill still here hears its own.
TEST_F(BossProjectileLauncherTest, AReleasedSkillsBridgeGoesAtOnceWhileItsShotsAreInTheAir) {
    Pooled<ArcSeekerProjectile>(911, 4, [](ArcSeekerProjectile& p) { p.ProjectileSpeed = 1.0f; });
    Pooled<LineProjectile>(912, 4, [](LineProjectile& p) { p.ProjectileSpeed = 5.0f; });
    Pooled<ArcExplosiveProjectile>(913, 4, [](ArcExplosiveProjectile& p) { p.Duration = 0.5f; });
    // The bridge count is read from the concrete launcher, so the current one is cast down to it.
    auto* launcher = dynamic_cast<BossProjectileLauncher*>(IBossProjectiles::Current.Get());
    ASSERT_NE(launcher, nullptr);
    RecordingBossSkill stays;
    ASSERT_TRUE(Launcher().LaunchArcExplosive(913, stays, {0, 2, 0}, {-3, 0, 3}, {1, 1, 1}));
    // Taken after the first launch, so it already includes the bridge of the skill that stays.
    const std::size_t before = launcher->BridgeCount();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto gone = std::make_unique<RecordingBossSkill>();
        ASSERT_TRUE(Launcher().LaunchArcSeekerWithSpeed(911, *gone, target->GetTransform(), {0, 0, 0}, {1, 1, 1}, 1.0f));
        ASSERT_TRUE(Launcher().LaunchLine(912, *gone, {0, 0, 0}, {0, 0, 1}, 8.0f, {1, 1, 1}));
        ASSERT_TRUE(Launcher().LaunchArcExplosive(913, *gone, {0, 2, 0}, {3, 0, 3}, {1, 1, 1}));
        Frames(2);
        // Three launches of three kinds add just one bridge, since a skill shares a single one
        // among all its shots.
        EXPECT_EQ(launcher->BridgeCount(), before + 1);
        Launcher().Forget(*gone);
        gone.reset();
        // Checked before another frame runs, so the bridge must go within Forget itself and not
        // when the shots end.
        EXPECT_EQ(launcher->BridgeCount(), before) << "the released skill's bridge is gone";
        Frames(5);
    }
    Frames(120);
    EXPECT_EQ(stays.kinds.size(), 1u) << "the skill still here hears its own shot";
    EXPECT_EQ(ProjectileController::ArcSeekerCount() + ProjectileController::LineCount() + ProjectileController::ArcExplosiveCount(), 0);
    Launcher().Forget(stays);
    // The starting count included this skill's bridge, so forgetting it ends one below that count.
    EXPECT_EQ(launcher->BridgeCount(), before - 1);
}

TEST_F(BossProjectileLauncherTest, NothingFliesWithoutAPoolOrAProjectileService) {
    RecordingBossSkill skill;
    EXPECT_FALSE(Launcher().LaunchArcExplosive(905, skill, {0, 0, 0}, {1, 0, 1}, {1, 1, 1})) << "no pool for the id";
    EXPECT_FALSE(Launcher().LaunchLine(905, skill, {0, 0, 0}, {0, 0, 1}, 4.0f, {1, 1, 1}));
    // Gives id 906 a filled pool, so the refusals below come from the released controller and not
    // from a lack of projectiles.
    Pooled<ArcExplosiveProjectile>(906, 1, [](ArcExplosiveProjectile& p) { p.Duration = 0.2f; });
    Launcher().Bake(BossProjectileKind::ArcExplosive, 906, 3);  // the level bakes its own lists
    ProjectileController::Release();
    EXPECT_FALSE(Launcher().LaunchArcExplosive(906, skill, {0, 0, 0}, {1, 0, 1}, {1, 1, 1}));
    EXPECT_FALSE(Launcher().LaunchArcExplosiveWithMidPoint(906, skill, {0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}));
    // Brings the service back before the frames run: a refused launch that had been kept for later
    // would now fly and show up in the skill's list. The teardown also gets a controller to
    // release.
    ProjectileController::Setup();
    Frames(30);
    EXPECT_TRUE(skill.kinds.empty());
    // The teardown uninstalls once more, so Uninstall has to tolerate a repeated call.
    BossProjectileLauncher::Uninstall();
    EXPECT_EQ(IBossProjectiles::Current, nullptr);
}

// The level hands the launcher the boss content's templates by id: a skill's bake pools the projectile
// of its kind and id from them; another kind under that id, a template that went, or the templates
// cleared with the level bake nothing.
TEST_F(BossProjectileLauncherTest, BakePoolsTheProjectileOfItsKindAndIdFromTheTemplatesTheLevelGave) {
    // Both templates hang under one inactive parent, and that parent is registered under both ids,
    // so a bake has to search its children for the right kind and id.
    auto* holder = Platform::GameObject::Create("Arrows");
    holder->SetActive(false);
    auto child = [&](const char* name) {
        auto* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(&holder->GetTransform(), false);
        return go;
    };
    auto* line = child("Line")->AddComponent<LineProjectile>();
    line->SetUniqueId(907);
    line->ProjectileSpeed = 10.0f;
    auto* arc = child("Arc")->AddComponent<ArcExplosiveProjectile>();
    arc->SetUniqueId(908);
    arc->Duration = 0.2f;
    BossProjectileTemplates::Add(907, *holder);
    BossProjectileTemplates::Add(908, *holder);
    // Returns -1 when there are no pools of that kind or none for the id, which keeps a missing
    // pool apart from an existing one with nothing free, which gives 0.
    auto freeOf = [](auto* pools, int id) {
        auto* pool = pools != nullptr ? pools->Item(id, nullptr) : nullptr;
        return pool != nullptr ? pool->FreeCount() : -1;
    };

    Launcher().Bake(BossProjectileKind::Line, 907, 2);
    Launcher().Bake(BossProjectileKind::ArcExplosive, 908, 1);
    Launcher().Bake(BossProjectileKind::ArcSeeker, 907, 1);  // no arc seeker of that id: nothing
    Launcher().Bake(BossProjectileKind::Line, 909, 1);       // no template of that id: nothing
    EXPECT_EQ(freeOf(ScenePool::Pools<LineProjectile>(), 907), 2);
    EXPECT_EQ(freeOf(ScenePool::Pools<ArcExplosiveProjectile>(), 908), 1);
    EXPECT_EQ(freeOf(ScenePool::Pools<ArcSeekerProjectile>(), 907), -1);
    EXPECT_EQ(freeOf(ScenePool::Pools<LineProjectile>(), 909), -1);

    RecordingBossSkill skill;
    ASSERT_TRUE(Launcher().LaunchLine(907, skill, {0, 0, 0}, {0, 0, 1}, 2.0f, {1, 1, 1}));
    Frames(30);
    EXPECT_FALSE(skill.kinds.empty()) << "the baked arrow flew and tested for hits";
    // The launch took one of the two copies, so a count of 2 means that it was returned.
    EXPECT_EQ(freeOf(ScenePool::Pools<LineProjectile>(), 907), 2) << "and went back to its pool";

    // Held weakly and cleared with the level: a gone template or a cleared list bakes nothing more.
    Platform::Object::DestroyImmediate(holder);
    Launcher().Bake(BossProjectileKind::Line, 907, 3);
    // Three more were asked for, so a bake that still found the template would have raised the
    // count above 2.
    EXPECT_EQ(freeOf(ScenePool::Pools<LineProjectile>(), 907), 2);
    // A living template this time, so it is the cleared list alone that stops the bake.
    auto* again = Platform::GameObject::Create("Again")->AddComponent<LineProjectile>();
    again->SetUniqueId(907);
    BossProjectileTemplates::Add(907, *again->GetGameObject());
    BossProjectileTemplates::Clear();
    Launcher().Bake(BossProjectileKind::Line, 907, 3);
    EXPECT_EQ(freeOf(ScenePool::Pools<LineProjectile>(), 907), 2);
}

}  // namespace
