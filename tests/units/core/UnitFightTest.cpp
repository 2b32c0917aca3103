/*
 * Plays out melee fights in the engine frame by frame and checks what they leave behind: health,
 * targets, attacker counts, register entries and controllers. Units are built directly or spawned
 * from a pool, come under a controller, and then act by themselves as the tests advance time. The
 * fixture keeps one level and one controller alive around each test, and a test that drops them
 * early makes new ones before it ends. Random draws come from one global generator, so tests that
 * hang on chance or timing seed it first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/collections/IdGenerator.h"
#include "core/util/CVRandom.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"
#include "support/FightController.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/skills/SkillAnimationManager.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "platform/engine/GameObject.h"
#include "core/pools/scene/ScenePool.h"
#include "units/core/rules/SpawnEntityOption.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using TestSupport::MakeMeleeUnit;
using TestSupport::MeleeUnitSettings;
using TestSupport::TestMeleeUnit;

class UnitFightTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        controller = std::make_unique<TestSupport::FightController>();
    }
    void TearDown() override {
        // The engine lets go of its objects while the controller and level still exist, so a unit
        // that signs off on release finds them alive. The two then go in the reverse of the order
        // in which SetUp made them.
        Platform::Engine::Reset();
        controller.reset();
        level.reset();
        EngineFixture::TearDown();
    }

    std::unique_ptr<TestSupport::UnitLevel> level;
    std::unique_ptr<TestSupport::FightController> controller;
};

TEST_F(UnitFightTest, TwoMeleeUnitsFightToTheDeathThroughThePipeline) {
    Wrappers::CVRandom::GlobalRandom().SetSeed(7);
    TestMeleeUnit* hero = MakeMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {0, 0, 0}, .Health = 100, .Damage = 12});
    TestMeleeUnit* minion = MakeMeleeUnit({.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {2, 0, 0}, .Health = 60, .Damage = 9});
    controller->AddEntity(*hero);
    controller->AddEntity(*minion);
    UnitRegister::RegisterEntity(hero->Components.Unit);
    UnitRegister::RegisterEntity(minion->Components.Unit);
    // One and not two: the HeroesTeam unit counts as an enemy, the PlayerTeam unit does not.
    ASSERT_EQ(UnitRegister::EnemiesCurrentCount(), 1);

    // At 60 frames a second this allows 3600 frames, and it stops after the frame with the first
    // death, so the checks below see the state right after it.
    for (int frame = 0; frame < 60 * 60 && controller->Deaths == 0; ++frame) Step();

    ASSERT_EQ(controller->Deaths, 1) << "one of them dies within a minute of game time";
    EXPECT_TRUE(AliveUtil::IsDead(*minion)) << "the minion has less health against more damage";
    EXPECT_FALSE(AliveUtil::IsDead(*hero));
    EXPECT_LE(minion->Components.Alive.Health.CurrentValue, 0.0f);
    EXPECT_LT(hero->Components.Alive.Health.CurrentValue, 100.0f) << "the minion hit back";
    // Four hits of 12 take 48 of the 60, so the fifth is the earliest that can kill.
    EXPECT_GE(hero->Melee.Hits, 5) << "60 health at 12 a hit";
    EXPECT_EQ(UnitRegister::EnemiesCurrentCount(), 1) << "the dead minion is the player's, not an enemy";
    EXPECT_FALSE(UnitRegister::Entities().Contains(minion->Id()));
    EXPECT_EQ(hero->Components.Combatant.CurrentTarget.Get(), nullptr) << "the target's death cleared the target";
    EXPECT_EQ(minion->Components.Combatant.CurrentAttackers, 0);

    // The survivor stands idle afterwards: no target, no cast.
    Step(120);
    EXPECT_FALSE(hero->Components.SkillCaster.Casting);
}

TEST_F(UnitFightTest, TheFightControllerLetsGoOfItsDeadWhenItGoes) {
    TestMeleeUnit* hero = MakeMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {0, 0, 0}, .Health = 100});
    TestMeleeUnit* minion = MakeMeleeUnit({.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {2, 0, 0}, .Health = 10});
    controller->AddEntity(*hero);
    controller->AddEntity(*minion);
    // 10 health less 20 kills without a blow. No frame passes before the next check, so the death
    // must be handled inside this very call.
    AttributeUtil::AddAttributeCurrentValue(minion->Components.Attributes, AttributeType::Health, -20.0f);
    ASSERT_EQ(controller->Deaths, 1);
    EXPECT_EQ(minion->EntityController(), controller.get()) << "the corpse stays with its controller";
    // A controller that goes must clear the back pointer of its units, the dead one included, or
    // they would keep pointing at freed memory.
    controller.reset();
    EXPECT_EQ(minion->EntityController(), nullptr);
    EXPECT_EQ(hero->EntityController(), nullptr);
    Platform::Engine::Reset();  // the corpse's release reaches no controller
    controller = std::make_unique<TestSupport::FightController>();
}

// The health totals of both teams after a fixed number of frames, from one seed.
float RunSeededFight(int seed, int frames) {
    // Engine objects, ids and the random seed are reset before the first unit exists, because
    // anything carried over from an earlier run could change the outcome of this one.
    Platform::Engine::Reset();
    Utils::IdGenerator::Release();
    Wrappers::CVRandom::GlobalRandom().SetSeed(seed);
    // These stand in for the fixture's pair, which the calling test has dropped beforehand. They
    // leave scope only after the engine reset at the end, the same order as in TearDown.
    TestSupport::UnitLevel level;
    TestSupport::FightController controller;
    std::vector<TestMeleeUnit*> units;
    for (int i = 0; i < 6; ++i) {
        // Six pairs stand side by side, 1.5 apart from z 0 to 7.5, with the two opponents of a
        // pair 2 apart in x.
        const float z = static_cast<float>(i) * 1.5f;
        MeleeUnitSettings hero{.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {0, 0, z}, .Health = 80, .AttackPower = 10, .Damage = 7};
        MeleeUnitSettings minion{.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {2, 0, z}, .Health = 70, .Defense = 3, .Damage = 8};
        units.push_back(MakeMeleeUnit(hero));
        units.push_back(MakeMeleeUnit(minion));
    }
    for (auto* u : units) {
        // Chances well between never and certain give the seed something to decide. Without them
        // two different seeds could end in equal totals, and the comparison in the test would show
        // nothing.
        u->Components.Combatant.CriticalChance = {40, 40};
        u->Components.Combatant.CriticalDamageMultiplier = {30, 30};
        u->Components.Combatant.BlockChance = {20, 20};
        u->Melee.Definition.Damage.CanCauseCriticalStrikes = true;
        u->Melee.Definition.Damage.CanBeBlocked = true;
        controller.AddEntity(*u);
    }
    for (int f = 0; f < frames; ++f) Platform::Engine::Step(1.0f / 60.0f);
    float total = 0.0f;
    // The weights keep the teams apart in one number. Heroes at 30 and minions at 20 give 20030,
    // the other way round 30020, where a plain sum would give 50 for both. The dead are read too,
    // so this has to come before the reset that releases the units.
    for (auto* u : units) total += u->Components.Alive.Health.CurrentValue * (u->Components.Unit.Team == Teams::HeroesTeam ? 1.0f : 1000.0f);
    Platform::Engine::Reset();
    return total;
}

TEST_F(UnitFightTest, SeededFightGivesTheSameHealthTotalsOnEveryRun) {
    // RunSeededFight builds its own level and controller, so the fixture's pair goes first,
    // controller before level.
    controller.reset();
    level.reset();
    const float first = RunSeededFight(1234, 900);
    const float second = RunSeededFight(1234, 900);
    const float other = RunSeededFight(99, 900);
    // An exact comparison of floats is intended: the same seed must repeat the same arithmetic, so
    // even a tiny difference means that some state leaked between the runs.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other) << "the seed decides criticals and blocks";
    level = std::make_unique<TestSupport::UnitLevel>();
    controller = std::make_unique<TestSupport::FightController>();
}

TEST_F(UnitFightTest, UnitDestroyedMidCastIsNeverCalledBack) {
    TestMeleeUnit* hero = MakeMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {0, 0, 0}, .Damage = 5});
    TestMeleeUnit* minion = MakeMeleeUnit({.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {1, 0, 0}, .Damage = 5});
    controller->AddEntity(*hero);
    controller->AddEntity(*minion);
    // The attacker needs some frames to find its target and begin. The wait is capped at 60 so
    // that a unit that never attacks fails the next assertion instead of hanging the test.
    for (int i = 0; i < 60 && !hero->Components.SkillCaster.Casting; ++i) Step();
    ASSERT_TRUE(hero->Components.SkillCaster.Casting) << "the hero started its attack";
    ASSERT_EQ(Skills::SkillAnimationManager::RunningCount() > 0, true);

    // The attacker goes mid-swing; its timeline, target watch and grid entry go with it.
    Platform::Object::Destroy(hero->GetGameObject());
    // Two seconds of frames give any leftover callback of the destroyed unit time to fire.
    Step(120);
    // Nobody removes the unit by hand, so the count falls from 2 to 1 only if its release signs it
    // off.
    EXPECT_EQ(controller->Count(), 1);
    EXPECT_EQ(minion->Components.Combatant.CurrentAttackers, 0) << "the released attacker let go of its target";

    // And the other way round: the target goes while being attacked.
    TestMeleeUnit* second = MakeMeleeUnit({.Name = "Second", .Team = Teams::HeroesTeam, .Position = {0, 0, 1}, .Damage = 5});
    controller->AddEntity(*second);
    for (int i = 0; i < 60 && !second->Components.SkillCaster.Casting; ++i) Step();
    Platform::Object::Destroy(minion->GetGameObject());
    Step(120);
    // With the minion gone no enemy is left, so the attack must end and no new one may follow.
    EXPECT_FALSE(second->Components.SkillCaster.Casting);
}

TEST_F(UnitFightTest, UnitsSpawnFromAPoolOfASceneTemplate) {
    // The parser finds component types by the name in the JSON, so TestMeleeUnit has to be
    // registered before the parse. The registry is released again at the end of the test.
    TestMeleeUnit::RegisterTemplateTypes();
    auto parsed = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [
        {"name": "Orc", "components": [
            {"type": "Animator", "fields": {"Clips": [{"name": "Attack", "length": 0.8, "events": [{"function": "OnSkillApply", "time": 0.3}]}]}},
            {"type": "TestMeleeUnit", "fields": {"UniqueId": 501, "Flags": 1572867, "Team": 4, "Health": 50, "Damage": 6,
                                                  "Animation": "Attack", "Diameter": 1.0}}]}]})"),
                                                 "units/Orc");
    ASSERT_TRUE(parsed) << parsed.Error;
    auto* orcTemplate = parsed.Asset->Prototype()->GetComponent<TestMeleeUnit>();
    ASSERT_NE(orcTemplate, nullptr);
    EXPECT_FALSE(orcTemplate->IsSetUp()) << "the dormant prototype never sets itself up";

    Platform::GameObject* poolHolder = Platform::GameObject::Create("ScenePool");
    poolHolder->AddComponent<Pool::Scene::ScenePool>();
    // Kinds are registered once. The check keeps a kind that is already known from being added a
    // second time.
    if (!Pool::Scene::ScenePool::IsKind<Entity>()) Pool::Scene::ScenePool::RegisterKind<Entity>();
    Pool::Scene::ScenePool::Setup();
    Pool::Scene::ScenePool::Add<Entity>(orcTemplate, 2);
    SpawnEntityOption options;
    options.Position = {4, 0, 4};
    options.Level = 2;
    auto* orc = dynamic_cast<TestMeleeUnit*>(controller->SpawnEntity(*orcTemplate, options));
    ASSERT_NE(orc, nullptr);
    EXPECT_TRUE(orc->IsSetUp());
    // Scaling at both spawn and set-up would give 200 instead of 100.
    EXPECT_FLOAT_EQ(orc->Components.Alive.Health.DefaultValue, 100.0f) << "level 2 x the template's 50, scaled once";
    EXPECT_EQ(orc->Components.Unit.GetLevel(), 2);
    // 501 is the UniqueId from the template, which is the key its pool is filed under.
    EXPECT_EQ(orc->Components.Poolable.Pool, Pool::Scene::ScenePool::Pools<Entity>()->Item(501, nullptr));
    ASSERT_NE(orc->Melee.Animation.Events, nullptr);
    EXPECT_EQ(orc->Melee.Animation.Events->size(), 2u) << "the start event and the clip's apply event";
    // Unlike the first fight, this test never calls RegisterEntity: spawning has to enter the unit
    // in the register.
    EXPECT_TRUE(UnitRegister::Entities().Contains(orc->Id()));
    // Pool and registry are reached through static calls and do not go with the fixture's members,
    // so both are released here to keep them out of later tests.
    Pool::Scene::ScenePool::Release();
    Platform::ComponentTypeRegistry::Release();
}

}  // namespace

namespace {

// Adds nothing to the fixture and only gives the test below a suite name of its own.
class KnockbackHandOverTest : public UnitFightTest {};

// A bare component to run the coroutine on. It sits on a separate object, so the task goes on
// after the unit it moves is destroyed, which the second half of the test depends on.
struct TaskHost : Platform::Component {};

TEST_F(KnockbackHandOverTest, TheUnitChangesControllerWhenItsKnockbackEndsAndNotAfterItIsGone) {
    auto* unit = MakeMeleeUnit({.Name = "Flying", .Team = Teams::HeroesTeam, .Position = {0, 0, 0}});
    unit->AddFlag(EntityContraint::CanTakeKnockback);
    EXPECT_EQ(unit->EntityController(), nullptr);
    auto* host = Platform::GameObject::Create("Host")->AddComponent<TaskHost>();
    // The knockback draws its distance (0.8 to 1.2 of 20): seeded, the flight lasts between the two
    // checks below whatever ran before.
    Wrappers::CVRandom::GlobalRandom().SetSeed(5);
    // (20 + 2) / 22 = 1 s at velocity multiplier 1.
    host->StartCoroutine(EntityUtil::ChangeEntityControllerWithKnockback(*unit, EntityControllerType::BasicUnitController,
                                                                         unit->Components.Movement, {-1, 0, 0}, 20.0f, 2.0f, 1.0f));
    // No frame has passed yet, so the status has to be set in the part of the coroutine that runs
    // as soon as it is started.
    EXPECT_TRUE(StatusUtil::HasStatus(unit->Components.Status, EntityStatus::Knockbacking));
    // By the formula above, a drawn distance of 16 would land after 18 / 22 = 0.82 s, about 49
    // frames, and one of 24 after 26 / 22 = 1.18 s, about 71. Both fall outside the checks at 50
    // and 70 frames, hence the seed.
    Step(50);
    EXPECT_EQ(unit->EntityController(), nullptr) << "still flying";
    Step(20);
    // The call names only a controller type, so the hand-over itself has to find the fixture's
    // controller.
    EXPECT_EQ(unit->EntityController(), controller.get());

    auto* doomed = MakeMeleeUnit({.Name = "Doomed", .Team = Teams::HeroesTeam, .Position = {4, 0, 0}});
    host->StartCoroutine(EntityUtil::ChangeEntityControllerWithKnockback(*doomed, EntityControllerType::BasicUnitController,
                                                                         doomed->Components.Movement, {-1, 0, 0}, 20.0f, 2.0f, 1.0f));
    // Destroyed before a single frame has passed, while the coroutine still holds a reference to
    // the unit.
    Platform::Object::Destroy(doomed->GetGameObject());
    Step(90);  // the task ends without reaching the destroyed unit
    // The one entry is the first unit. The doomed one must not be added when its flight time runs
    // out.
    EXPECT_EQ(controller->Count(), 1);
}

}  // namespace
