/*
 * Runs bombs frame by frame and checks when they go off, whom they hurt and who takes them back. A
 * test places a bomb, steps the engine clock with RunFor, then reads what the fake skill counted
 * and what the recording presentation saw. A bomb goes through a random start delay, a wait for an
 * enemy or the end of its life, and a warm-up that ends in the callback. The later tests take the
 * skill, the placer or the bomb away midway. The last one draws its placeables from real pools and
 * compares free counts with a baseline.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/loop/WaitForSecondsManager.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingPlaceablePresentation.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "core/pools/scene/ScenePool.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/world/WorldManager.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using Placeables::Bomb;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

// The placing skill: it counts the explosions it hears and deactivates the bomb, as a pool would.
class RecordingDamager final : public Platform::Component, public Placeables::IBombExplosionCallback {
public:
    int Explosions = 0;
    void OnExplode(Bomb& bomb) override {
        ++Explosions;
        bomb.GetGameObject()->SetActive(false);
    }
};

class BombTest : public TestSupport::EngineFixture {
protected:
    // The engine fixture and the level come first, because the units, the world entries and the
    // skill object are created on top of them.
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        Tasks::WaitForSecondsManager::Setup();
        // The start delay is random, so a fixed seed gives the same delays on each run. The waits
        // in the tests still allow for the whole range of 0.5 to 1.3 s.
        Wrappers::CVRandom::GlobalRandom().SetSeed(3);
        placer = MakeMeleeUnit({.Name = "Boss", .Team = Teams::PlayerTeam, .Position = {0, 0, 0}, .Health = 500.0f, .Damage = 0});
        World::WorldManager::AddEntity(placer->Components.World);
        damager = Platform::GameObject::Create("Skill")->AddComponent<RecordingDamager>();
    }
    // Pending waits are released first, then the engine's objects go, and the level goes after
    // them. The base fixture is torn down last, as it was set up first.
    void TearDown() override {
        Tasks::WaitForSecondsManager::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // Places a bomb of the placer's team with radius 3 and a warm-up of 2 s; the gauge checks rely
    // on these two numbers. A life of 0 means that it does not go off by itself. Its damage of 40
    // is below a hero's 100 health, so a hit shows as lost health.
    Bomb* Place(float life, Platform::Vector3 at = {10, 0, 10}) {
        auto* object = Platform::GameObject::Create("Bomb");
        object->GetTransform().SetPosition(at);
        Bomb* bomb = object->AddComponent<Bomb>();
        bomb->TriggerGFX = trigger;
        bomb->ExplosionGFX = explosion;
        DamageOptions options;
        options.Damage = 40.0f;
        bomb->Setup(*damager, placer->Components.Combatant, Teams::PlayerTeam, options, 3.0f, 2.0f, {1, 1, 1}, life);
        return bomb;
    }
    TestMeleeUnit* Hero(Platform::Vector3 at) {
        TestMeleeUnit* hero = MakeMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Position = at, .Health = 100.0f, .Damage = 0});
        World::WorldManager::AddEntity(hero->Components.World);
        return hero;
    }
    // Steps whole frames of 1/60 s until the clock reaches the end, so it can run up to one frame
    // too long but not too short.
    static void RunFor(float seconds) {
        const float end = Platform::Time::time() + seconds;
        while (Platform::Time::time() < end) Step(1, 1.0f / 60.0f);
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    TestSupport::RecordingPlaceablePresentation presentation;
    // Neither this pointer nor the next owns anything: the components belong to engine objects. A
    // test that destroys one of those objects must not use the pointer again until it is
    // reassigned.
    TestMeleeUnit* placer = nullptr;
    RecordingDamager* damager = nullptr;
    // Opaque effect templates: only their addresses are compared.
    Gfx::PoolableGFXHandler* trigger = reinterpret_cast<Gfx::PoolableGFXHandler*>(0x10);
    Gfx::PoolableGFXHandler* explosion = reinterpret_cast<Gfx::PoolableGFXHandler*>(0x20);
};

TEST_F(BombTest, ABombWithoutLifeWaitsForEnemiesAndOneWithLifeGoesOffByItself) {
    Bomb* waiting = Place(0.0f);
    RunFor(30.0f);
    EXPECT_FALSE(waiting->WarmingUp()) << "life 0: never by itself";
    EXPECT_EQ(damager->Explosions, 0);

    // The life of 5 s starts after the delay, so the warm-up begins 5.5 to 6.3 s after placing. At
    // 5.4 s the bomb must still wait, and at 6.4 s it must be warming up, whatever the delay was.
    Bomb* timed = Place(5.0f, {-10, 0, -10});
    RunFor(5.4f);
    EXPECT_FALSE(timed->WarmingUp()) << "the life runs from the end of the 0.5 to 1.3 s delay";
    RunFor(1.0f);
    EXPECT_TRUE(timed->WarmingUp());
    // The count is asserted before index 0 is read. One gauge for two bombs also shows that the
    // waiting bomb opened none.
    ASSERT_EQ(presentation.Gauges.size(), 1u);
    EXPECT_FLOAT_EQ(presentation.Gauges[0].Duration, 2.0f);
    EXPECT_FLOAT_EQ(presentation.Gauges[0].Radius, 3.0f);
    EXPECT_EQ(presentation.Gauges[0].Team, Teams::PlayerTeam);
    // The warm-up began by 6.3 s at the latest and takes 2 s, so it is over by 8.3 s; the three
    // runs add up to 8.5 s.
    RunFor(2.1f);
    EXPECT_EQ(damager->Explosions, 1);
    EXPECT_TRUE(presentation.OpenGauges.empty());
    EXPECT_TRUE(presentation.Running.count(1) == 0) << "the trigger effect is stopped";
}

TEST_F(BombTest, AnEnemyInTheRadiusIsNoticedWithinTwentyFramesAndTakesTheExplosion) {
    Bomb* bomb = Place(0.0f);
    RunFor(1.4f);  // past the initial delay, checking
    // The hero arrives once the bomb is already checking, one unit from it and well inside the
    // radius of 3. The frames counted below therefore measure the check interval alone, without
    // the start delay.
    TestMeleeUnit* hero = Hero({11, 0, 10});
    int frames = 0;
    // The limit of 40 frames ends the loop if the bomb does not notice the hero, so the test fails
    // instead of hanging.
    while (!bomb->WarmingUp() && frames < 40) {
        Step(1, 1.0f / 60.0f);
        ++frames;
    }
    EXPECT_LE(frames, 21) << "one check every 20 frames";
    RunFor(2.1f);
    EXPECT_EQ(damager->Explosions, 1);
    EXPECT_LT(hero->Components.Alive.Health.CurrentValue, 100.0f) << "inside the radius";
    EXPECT_FLOAT_EQ(placer->Components.Alive.Health.CurrentValue, 500.0f) << "not its own side";
    ASSERT_FALSE(presentation.Played.empty());
    EXPECT_EQ(presentation.Played.front(), trigger);
    EXPECT_EQ(presentation.Played.back(), explosion);
}

TEST_F(BombTest, ThePlacersDeathDuringTheWarmUpEndsTheBombOnceWithoutDamage) {
    Bomb* bomb = Place(0.0f);
    RunFor(1.4f);
    TestMeleeUnit* hero = Hero({11, 0, 10});
    // The hero is noticed within about 21 frames, or 0.35 s, so after 0.5 s the warm-up of 2 s is
    // running and far from its end.
    RunFor(0.5f);
    ASSERT_TRUE(bomb->WarmingUp());
    // The death event is raised by hand, with no frame stepped before the next checks: the bomb
    // has to end inside this call.
    placer->Components.Unit.OnDeath.Call(&placer->Components.Unit);
    EXPECT_EQ(damager->Explosions, 1);
    EXPECT_TRUE(presentation.OpenGauges.empty()) << "the gauge is cancelled";
    // Less than 2 s of the warm-up were left, so an explosion still pending would fire within
    // these 3 s and raise the count to 2.
    RunFor(3.0f);
    EXPECT_EQ(damager->Explosions, 1) << "the pending explosion is cancelled";
    EXPECT_FLOAT_EQ(hero->Components.Alive.Health.CurrentValue, 100.0f);
}

TEST_F(BombTest, ABombOutlivingItsPlacerOrSkillOrDestroyedWithATimerPendingReachesNothing) {
    Bomb* first = Place(1.0f);
    Platform::Object::DestroyImmediate(damager->GetGameObject());  // the skill goes while the bomb waits
    // With a life of 1 s the bomb goes off at most 1.3 + 1 + 2 = 4.3 s after placing, so 6 s cover
    // its whole course.
    RunFor(6.0f);  // under the sanitizer: the explosion finds no callback to call
    EXPECT_FALSE(first->WarmingUp()) << "gone off";

    damager = Platform::GameObject::Create("Skill2")->AddComponent<RecordingDamager>();
    Bomb* third = Place(0.5f, {5, 0, -5});
    // No frame has run since the placing, so the start delay is still pending when the bomb is
    // destroyed.
    Platform::Object::DestroyImmediate(third->GetGameObject());  // its timers and registrations go with it
    RunFor(3.0f);
    // The dead bomb must no longer be registered for this event, or the call would run into a
    // destroyed component.
    placer->Components.Unit.OnDeath.Call(&placer->Components.Unit);
    EXPECT_EQ(damager->Explosions, 0);

    Place(1.0f, {-5, 0, -5});
    Platform::Object::DestroyImmediate(placer->GetGameObject());  // the placer goes without dying
    RunFor(6.0f);
    EXPECT_EQ(damager->Explosions, 0) << "no combatant: no damage and no callback";
    // Each bomb still ended: none leaves its gauge open for a skill or placer that is gone.
    EXPECT_TRUE(presentation.OpenGauges.empty());
}

// A placing skill that is no engine object (as the units' skills are): it takes its placeable back to
// the pool, and may go away while the placeable waits.
template <class Placeable, class Callback>
struct PoolingSkill final : Callback {
    int Explosions = 0;
    void OnExplode(Placeable& placed) override {
        ++Explosions;
        placed.GetGameObject()->SetActive(false);
        // The pool is found by the id that PooledPlaceables gave the template, such as 610 for the
        // bombs.
        Pool::Scene::ScenePool::Pools<Placeable>()->Item(placed.UniqueId(), nullptr)->FreeInstance(&placed);
    }
};

// Registers an inactive template of one placeable kind with the scene pool under a given id. The
// scene pool must be set up before this is constructed.
template <class Placeable>
struct PooledPlaceables {
    explicit PooledPlaceables(int id) : Id(id) {
        auto* object = Platform::GameObject::Create("Template");
        object->SetActive(false);
        object->AddComponent<Placeable>()->SetUniqueId(id);
        Pool::Scene::ScenePool::AddToPool<Placeable>(object, id, 2);
    }
    // Looks the pool up by id on each call, so no pointer to it is kept here.
    Pool::CVPool<Placeable>& PoolOf() const { return *Pool::Scene::ScenePool::Pools<Placeable>()->Item(Id, nullptr); }
    int Id;
};

TEST_F(BombTest, APlaceableWhoseSkillWentAwayGoesBackToItsPoolByItself) {
    using Pool::Scene::ScenePool;
    // A kind is registered only if it is missing, so an earlier registration in the same process
    // does no harm.
    if (!ScenePool::IsKind<Bomb>()) ScenePool::RegisterKind<Bomb>();
    if (!ScenePool::IsKind<Placeables::ExplosiveFigure>()) ScenePool::RegisterKind<Placeables::ExplosiveFigure>();
    Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
    ScenePool::Setup();
    PooledPlaceables<Bomb> bombs(610);
    PooledPlaceables<Placeables::ExplosiveFigure> figures(611);
    Step(2);
    // The free counts are read once the pools have run two frames. They serve as the baseline, so
    // the test does not depend on how many instances a pool makes.
    const int freeBombs = bombs.PoolOf().FreeCount();
    const int freeFigures = figures.PoolOf().FreeCount();
    ASSERT_GT(freeBombs, 0);
    ASSERT_GT(freeFigures, 0);

    // Takes one instance out of the pool and sets it up. Bombs and figures share the same Setup
    // parameters, so one generic lambda serves both: radius 3, warm-up 0.5 s, life 1 s.
    auto place = [&](auto& pool, auto& skill, Platform::Vector3 at) {
        auto* placed = pool.PoolOf().UseInstance();
        placed->GetGameObject()->SetActive(true);
        placed->GetTransform()->SetPosition(at);
        DamageOptions options;
        options.Damage = 40.0f;
        placed->Setup(skill, placer->Components.Combatant, Teams::PlayerTeam, options, 3.0f, 0.5f, {1, 1, 1}, 1.0f);
        return placed;
    };
    struct Row {
        const char* name;
        bool placerDies;
    };
    for (const Row& r : {Row{"after its explosion", false}, Row{"after its placer's death", true}}) {
        SCOPED_TRACE(r.name);
        auto bombSkill = std::make_unique<PoolingSkill<Bomb, Placeables::IBombExplosionCallback>>();
        auto figureSkill = std::make_unique<PoolingSkill<Placeables::ExplosiveFigure, Placeables::IExplosiveFigureExplosionCallback>>();
        Bomb* bomb = place(bombs, *bombSkill, {10, 0, 10});
        auto* figure = place(figures, *figureSkill, {-10, 0, 10});
        EXPECT_EQ(bombs.PoolOf().FreeCount(), freeBombs - 1);
        // The skills are no engine objects and go without any event. The placeables must find out
        // by themselves that there is nobody left to hand them back.
        bombSkill.reset();
        figureSkill.reset();
        if (r.placerDies) {
            // The event comes before any frame has run, so the placeables are still at their start
            // and must return to their pools within the call.
            placer->Components.Unit.OnDeath.Call(&placer->Components.Unit);
        } else {
            // A bomb needs at most 1.3 + 1 + 0.5 = 2.8 s here, so it has ended well before the 4 s
            // are over.
            RunFor(4.0f);
        }
        EXPECT_EQ(bombs.PoolOf().FreeCount(), freeBombs);
        EXPECT_EQ(figures.PoolOf().FreeCount(), freeFigures);
        EXPECT_FALSE(bomb->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(figure->GetGameObject()->ActiveSelf());
    }

    // With its skill there, the skill takes it back, and only once.
    PoolingSkill<Bomb, Placeables::IBombExplosionCallback> skill;
    place(bombs, skill, {10, 0, 10});
    RunFor(4.0f);
    EXPECT_EQ(skill.Explosions, 1);
    // The skill frees the instance in its callback. The count must come back to the baseline
    // exactly, not go above it through a second return.
    EXPECT_EQ(bombs.PoolOf().FreeCount(), freeBombs);
    ScenePool::Release();
}

}  // namespace
