/*
 * Checks explosive figures, bait totems and orb holders against a fake skill that implements the
 * callbacks of all three. Each test sets a placeable up, steps frames of 1/60 s and compares the
 * skill's counters, the recorded effects and the units' projectile points. A totem works by adding
 * its own transform as the newest projectile point of a unit, so those tests compare transforms by
 * address. The last test destroys skill, unit and totem in turn while other parts still hold on to
 * them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
#include "units/core/combat/DummyUtil.h"
#include "units/core/placeables/BaitTotem.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/placeables/OrbHolder.h"
#include "units/core/world/WorldManager.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Placeables;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

// The placing skills: they count what they hear.
class RecordingSkill final : public Platform::Component,
                             public IExplosiveFigureExplosionCallback,
                             public IBaitTotemCaster,
                             public IOrbDamageCallback {
public:
    int Explosions = 0;
    int Finishes = 0;
    // One entry for each hit check of an orb holder, with the position it checked at; the size
    // gives the number of checks.
    std::vector<Platform::Vector3> Validations;
    void OnExplode(ExplosiveFigure& figure) override {
        ++Explosions;
        figure.GetGameObject()->SetActive(false);
    }
    // Unlike OnExplode, this does not switch the object off. The totem test still expects an
    // inactive object at the end, so the totem has to do that itself.
    void OnTotemFinish(BaitTotem&) override { ++Finishes; }
    void ValidateCollisions(Platform::Vector3 position) override { Validations.push_back(position); }
};

class PlaceablesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        Tasks::WaitForSecondsManager::Setup();
        Wrappers::CVRandom::GlobalRandom().SetSeed(9);
        boss = Unit("Boss", Teams::PlayerTeam, {10, 0, 10}, 500.0f);
        skill = Platform::GameObject::Create("Skill")->AddComponent<RecordingSkill>();
    }
    // Same order as in the setup, reversed: pending waits go before the engine's objects, and the
    // level goes after them.
    void TearDown() override {
        Tasks::WaitForSecondsManager::Release();
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // Creates a unit and enters it in the world manager. A test that moves the unit later has to
    // update that entry too.
    TestMeleeUnit* Unit(const char* name, Teams team, Platform::Vector3 at, float health = 100.0f) {
        TestMeleeUnit* u = MakeMeleeUnit({.Name = name, .Team = team, .Position = at, .Health = health, .Damage = 0});
        World::WorldManager::AddEntity(u->Components.World);
        return u;
    }
    // Runs whole frames until the clock reaches the end, so it may overshoot by up to one frame.
    static void RunFor(float seconds) {
        const float end = Platform::Time::time() + seconds;
        while (Platform::Time::time() < end) Step(1, 1.0f / 60.0f);
    }
    // A unit's own projectile-target point, as its template gives it.
    Platform::Transform* GiveProjectilePoint(TestMeleeUnit* u) {
        // The point is a free object that is not attached to the unit. Its place does not matter,
        // as the tests only compare which transform is returned.
        auto* point = Platform::GameObject::Create("ProjectilePoint");
        DummyUtil::AddReference(u->Components.Dummy, DummyReferenceType::DummyProjectileTarget, &point->GetTransform());
        return &point->GetTransform();
    }
    // Returns the point added last, or null for a unit that has none.
    static Platform::Transform* ProjectilePoint(TestMeleeUnit* u) {
        return DummyUtil::GetReference(u->Components.Dummy, DummyReferenceType::DummyProjectileTarget);
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    TestSupport::RecordingPlaceablePresentation presentation;
    TestMeleeUnit* boss = nullptr;
    RecordingSkill* skill = nullptr;
    // A made-up address that serves as an identity to compare; it must not be dereferenced.
    Gfx::PoolableGFXHandler* explosion = reinterpret_cast<Gfx::PoolableGFXHandler*>(0x20);
};

TEST_F(PlaceablesTest, AnExplosiveFigureGoesOffOnAnEnemyWithoutAGaugeAndHurtsOnlyEnemies) {
    auto* object = Platform::GameObject::Create("Figure");
    object->GetTransform().SetPosition({15, 0, 5});
    auto* figure = object->AddComponent<ExplosiveFigure>();
    figure->ExplosionGFX = explosion;
    DamageOptions options;
    options.Damage = 30.0f;
    figure->Setup(*skill, boss->Components.Combatant, Teams::PlayerTeam, options, 3.0f, 1.0f, {1, 1, 1}, 0.0f);
    // The figure gets time to pass its start delay before an enemy exists. Its life of 0 keeps it
    // from going off by itself.
    RunFor(1.5f);
    TestMeleeUnit* hero = Unit("Hero", Teams::HeroesTeam, {16, 0, 5});
    // Long enough to notice the hero one unit away, but shorter than the warm-up of 1 s, so the
    // figure must be caught in between.
    RunFor(0.5f);
    EXPECT_TRUE(figure->WarmingUp());
    EXPECT_TRUE(presentation.Gauges.empty()) << "no gauge for a figure";
    // The warm-up may have begun late in the last 0.5 s; 1.1 s cover its full second in any case.
    RunFor(1.1f);
    EXPECT_EQ(skill->Explosions, 1);
    EXPECT_LT(hero->Components.Alive.Health.CurrentValue, 100.0f);
    // Exactly one effect, the explosion: a figure plays no effect when it is triggered.
    ASSERT_EQ(presentation.Played.size(), 1u);
    EXPECT_EQ(presentation.Played[0], explosion);
}

TEST_F(PlaceablesTest, ATotemDrawsProjectilesWhileItsAlliesStayNearAndGivesTheirPointsBack) {
    TestMeleeUnit* ally = Unit("Ally", Teams::PlayerTeam, {11, 0, 10});
    TestMeleeUnit* dying = Unit("Dying", Teams::PlayerTeam, {10, 0, 11});
    TestMeleeUnit* pointless = Unit("Pointless", Teams::PlayerTeam, {9, 0, 10});
    TestMeleeUnit* enemy = Unit("Enemy", Teams::HeroesTeam, {10, 0, 9});
    // The units get their own points before the totem is set up. The totem's point is then the
    // newer one, and these pointers tell later whether the right one came back.
    Platform::Transform* own = GiveProjectilePoint(ally);
    Platform::Transform* dyingOwn = GiveProjectilePoint(dying);
    Platform::Transform* bossOwn = GiveProjectilePoint(boss);
    Platform::Transform* enemyOwn = GiveProjectilePoint(enemy);

    auto* object = Platform::GameObject::Create("Totem");
    object->GetTransform().SetPosition({10, 0, 10});
    auto* totem = object->AddComponent<BaitTotem>();
    // Radius 4 and a duration of 10 s. The caster stands on the totem and the other four units one
    // unit away, so distance excludes nobody: what differs is team and projectile point.
    totem->Setup(*skill, boss->Components.Combatant, 4.0f, 10.0f);
    Step(11, 1.0f / 60.0f);  // the first check falls within 10 frames
    EXPECT_EQ(ProjectilePoint(ally), totem->GetTransform()) << "the newest projectile point wins";
    EXPECT_EQ(ProjectilePoint(boss), totem->GetTransform()) << "the caster is protected too";
    EXPECT_EQ(ProjectilePoint(dying), totem->GetTransform());
    EXPECT_EQ(ProjectilePoint(pointless), nullptr) << "a unit without a projectile point is never protected";
    EXPECT_EQ(ProjectilePoint(enemy), enemyOwn);

    // No frame runs between the death and the check, so the point must be given back inside the
    // event call.
    dying->Components.Unit.OnDeath.Call(&dying->Components.Unit);
    EXPECT_EQ(ProjectilePoint(dying), dyingOwn) << "back at its death";

    ally->GetTransform()->SetPosition({30, 0, 30});
    // The world entry is updated by hand after the move. The new place is about 28 units from the
    // totem, far outside its radius of 4.
    World::WorldManager::UpdateEntityInformation(ally->Components.World);
    Step(31, 1.0f / 60.0f);
    EXPECT_EQ(ProjectilePoint(ally), own) << "back when it leaves the radius";
    EXPECT_EQ(ProjectilePoint(boss), totem->GetTransform());

    // With the 42 frames already run this makes about 10.7 s, past the totem's 10 s.
    RunFor(10.0f);
    EXPECT_EQ(ProjectilePoint(boss), bossOwn) << "back when the totem ends";
    EXPECT_EQ(skill->Finishes, 1);
    EXPECT_FALSE(object->ActiveSelf());
    // One more second shows that the finish is reported once and not repeated.
    RunFor(1.0f);
    EXPECT_EQ(skill->Finishes, 1);
}

TEST_F(PlaceablesTest, OrbsCircleTheirUnitHitEveryTwentyFramesAndExplodeAtTheEndOrWithThePlacer) {
    struct Case {
        const char* name;
        bool placerDies;
    };
    for (const Case c : {Case{"end of life", false}, Case{"placer's death", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share the fixture's skill and presentation, so the records of the first are
        // cleared before the second counts its own.
        presentation.Played.clear();
        skill->Validations.clear();
        auto* object = Platform::GameObject::Create("Orbs");
        auto* holder = object->AddComponent<OrbHolder>();
        holder->ExplosionGFX = explosion;
        for (int i = 0; i < 2; ++i) {
            auto* orb = Platform::GameObject::Create("Orb");
            holder->OrbsToRotate.emplace_back(&orb->GetTransform());
            holder->AllOrbs.emplace_back(orb->AddComponent<Platform::ParticleSystem>());
        }
        // One speed per orb, matched by index to OrbsToRotate; the opposite signs turn the two
        // orbs in opposite directions.
        holder->OrbsRotationSpeed = {90.0f, -45.0f};
        holder->Setup(*skill, boss->Components.Unit, *boss->GetTransform(), {1, 1, 1}, 2.0f);
        // The first hit check falls within these 11 frames. With one check every 20 frames, the
        // next 20 frames bring exactly one more.
        Step(11, 1.0f / 60.0f);
        ASSERT_EQ(skill->Validations.size(), 1u);
        EXPECT_FLOAT_EQ(skill->Validations[0].x, 10.0f) << "at the followed unit";
        Step(20, 1.0f / 60.0f);
        EXPECT_EQ(skill->Validations.size(), 2u);
        // The orbs were given no position of their own, so a z of 10 comes from the boss they
        // follow.
        EXPECT_FLOAT_EQ(holder->OrbsToRotate[0].Get()->Position().z, 10.0f) << "the orbs follow the unit";
        if (c.placerDies) {
            // The boss is shared by both cases too, and its death is raised in the last one, after
            // which no case needs it.
            boss->Components.Unit.OnDeath.Call(&boss->Components.Unit);
        } else {
            // About 0.5 s have passed already, so 2 s more go beyond the holder's life of 2 s.
            RunFor(2.0f);
        }
        EXPECT_EQ(presentation.Played.size(), 2u) << "one explosion per orb";
        // The number of checks so far depends on how the case ended, so it is stored and must
        // merely stay the same.
        const std::size_t validations = skill->Validations.size();
        RunFor(1.0f);
        EXPECT_EQ(skill->Validations.size(), validations) << "nothing after the explosion";
    }
}

// A copy of a holder (as its pool makes them) turns and plays the orbs under it, and leaves those of
// the holder it was copied from where they stand.
TEST_F(PlaceablesTest, ACopiedOrbHolderTurnsItsOwnOrbs) {
    auto* original = Platform::GameObject::Create("Orbs");
    auto* holder = original->AddComponent<OrbHolder>();
    for (int i = 0; i < 2; ++i) {
        auto* orb = Platform::GameObject::Create("Orb");
        // The orbs have to be children of the holder, because Instantiate copies an object
        // together with what is under it. The local positions set next are (1, 0, 0) and (2, 0,
        // 0), which the end of the test compares.
        orb->GetTransform().SetParent(&original->GetTransform(), false);
        orb->GetTransform().SetLocalPosition({1.0f + i, 0.0f, 0.0f});
        holder->OrbsToRotate.emplace_back(&orb->GetTransform());
        holder->AllOrbs.emplace_back(orb->AddComponent<Platform::ParticleSystem>());
    }
    holder->OrbsRotationSpeed = {90.0f, -45.0f};
    // The original is switched off before it is copied, so the copy starts inactive as well and
    // has to be activated below.
    original->SetActive(false);
    auto* copy = Platform::Object::Instantiate(original)->GetComponent<OrbHolder>();
    ASSERT_NE(copy, nullptr);
    copy->GetGameObject()->SetActive(true);
    ASSERT_EQ(copy->OrbsToRotate.size(), 2u);
    ASSERT_EQ(copy->AllOrbs.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The copied lists must point to the copy's own children. References still leading to the
        // original's orbs would fail here, before any turning is tested.
        EXPECT_TRUE(copy->OrbsToRotate[i]->IsChildOf(copy->GetTransform())) << "orb " << i;
        EXPECT_EQ(copy->AllOrbs[i]->GetGameObject()->GetTransform().Parent(), copy->GetTransform()) << "orb " << i;
    }
    copy->Setup(*skill, boss->Components.Unit, *boss->GetTransform(), {1, 1, 1}, 2.0f);
    // Half a second, well within the life of 2 s, so the copy's orbs must still be playing.
    Step(30, 1.0f / 60.0f);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(copy->AllOrbs[i]->IsPlaying()) << "the copy plays its own orb " << i;
        EXPECT_FALSE(holder->AllOrbs[i]->IsPlaying()) << "the original's orb " << i << " stays still";
        EXPECT_EQ(holder->OrbsToRotate[i]->LocalPosition(), Platform::Vector3(1.0f + static_cast<float>(i), 0.0f, 0.0f))
            << "the original's orb " << i << " stays where it stands";
    }
    EXPECT_NE(copy->OrbsToRotate[0]->Position(), holder->OrbsToRotate[0]->Position()) << "the copy's orbs turn about the unit";
}

TEST_F(PlaceablesTest, PlaceablesOutlivingTheirSkillOrPlacerReachNeither) {
    auto* totemObject = Platform::GameObject::Create("Totem");
    auto* totem = totemObject->AddComponent<BaitTotem>();
    TestMeleeUnit* ally = Unit("Ally", Teams::PlayerTeam, {11, 0, 10});
    GiveProjectilePoint(ally);
    totem->Setup(*skill, boss->Components.Combatant, 4.0f, 3.0f);
    auto* orbObject = Platform::GameObject::Create("Orbs");
    auto* orbs = orbObject->AddComponent<OrbHolder>();
    orbs->Setup(*skill, ally->Components.Unit, *ally->GetTransform(), {1, 1, 1}, 5.0f);
    Step(11, 1.0f / 60.0f);
    // From here the skill pointer is dangling until a new skill is assigned below.
    Platform::Object::DestroyImmediate(skill->GetGameObject());
    Platform::Object::DestroyImmediate(ally->GetGameObject());  // protected and followed, gone without dying
    // The totem lasts 3 s and the orbs 5 s. With the 11 frames before, this run takes both past
    // their end, where they would call back to the skill.
    RunFor(5.0f);  // under the sanitizer: neither the skill nor the unit is reached
    EXPECT_FALSE(totemObject->ActiveSelf());

    skill = Platform::GameObject::Create("Skill2")->AddComponent<RecordingSkill>();
    auto* again = Platform::GameObject::Create("Totem2")->AddComponent<BaitTotem>();
    GiveProjectilePoint(boss);
    again->Setup(*skill, boss->Components.Combatant, 4.0f, 3.0f);
    Step(11, 1.0f / 60.0f);
    // Destroyed after a few frames, long before its 3 s are up, so it has neither finished nor
    // seen its caster die.
    Platform::Object::DestroyImmediate(again->GetGameObject());  // the totem goes first
    boss->Components.Unit.OnDeath.Call(&boss->Components.Unit);
    EXPECT_NE(ProjectilePoint(boss), nullptr);
    // The placer's death reaches no totem that went before it: the skill hears no finish.
    EXPECT_EQ(skill->Finishes, 0);
    EXPECT_EQ(skill->Explosions, 0);
}

}  // namespace
