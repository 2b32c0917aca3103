/*
 * Exercises two controllers that hold units in place: one for units that cast from a fixed slot,
 * the other for props that only react to lost health and to death. The fixture sets both up on a
 * fresh level, and each test takes its units in through AddEntity, changes health or steps the
 * engine, then reads models, animator journals, registers and the world grid. Props are killed by
 * writing zero health, so a death depends on the controller listening to that attribute and not on
 * an attacker.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/loop/DeathManager.h"
#include "core/util/CVRandom.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/FakeSkill.h"
#include "support/NpcLevel.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/StationarySkilllessUnit.h"
#include "units/npc/controllers/BasicUnitController.h"
#include "units/npc/controllers/StationaryController.h"
#include "units/npc/controllers/StationarySkillesController.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Movement::MovementBehaviour;
using TestSupport::MakeNpcMeleeUnit;

class StationaryControllersTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the global random draws repeat from run to run.
        Wrappers::CVRandom::GlobalRandom().SetSeed(9);
        level = std::make_unique<TestSupport::NpcLevel>();
        StationaryController::Setup();
        StationarySkillesController::Setup();
    }
    void TearDown() override {
        // The engine is reset while both controllers and the level still exist, so objects going
        // away can still reach them. The controllers are then released in the reverse order of
        // their Setup.
        Platform::Engine::Reset();
        StationarySkillesController::Release();
        StationaryController::Release();
        level.reset();
        EngineFixture::TearDown();
    }

    struct Prop {
        StationarySkilllessUnit* Unit;
        Platform::GameObject* Intact;
        Platform::GameObject* Broken;
    };
    // The root stays inactive until the flags, models, health and animation name are filled in, so
    // the unit becomes active fully configured. Both models are children of the root and start
    // active themselves; hiding one is left to the controller and the death action.
    static Prop MakeProp(StationarySkillessUnitDeathAction action) {
        auto* go = Platform::GameObject::Create("Barrel");
        go->SetActive(false);
        auto* intact = Platform::GameObject::Create("Intact");
        intact->GetTransform().SetParent(&go->GetTransform());
        auto* broken = Platform::GameObject::Create("Broken");
        broken->GetTransform().SetParent(&go->GetTransform());
        // The journal has to be recording before anything plays, because the tests look up "Die"
        // and "Shake" in it afterwards.
        go->AddComponent<Platform::Animator>()->RecordJournal = true;
        auto* unit = go->AddComponent<StationarySkilllessUnit>();
        unit->SetFlags(EntityContraint::CanTakeDamage | EntityContraint::CanDie);
        unit->DeathAction = action;
        unit->DefaultModel = Platform::ObjectRef<Platform::GameObject>(intact);
        unit->OtherModel = Platform::ObjectRef<Platform::GameObject>(broken);
        unit->BasicComponents.Alive.Health = {20, 20};
        unit->BasicComponents.Alive.DeathAnimationName = "Die";
        unit->BasicComponents.Unit.Team = Teams::HeroesTeam;
        go->SetActive(true);
        return {unit, intact, broken};
    }
    // Writes the attribute directly, with no hit or attacker involved. The prop dies only while
    // its controller is listening, which the last test of this group relies on.
    static void Kill(StationarySkilllessUnit& unit) {
        AttributeUtil::SetAttributeCurrentValue(unit.BasicComponents.Attributes, AttributeType::Health, 0.0f);
    }

    // TearDown resets this by hand, because as a member it would otherwise outlive
    // EngineFixture::TearDown.
    std::unique_ptr<TestSupport::NpcLevel> level;
};

TEST_F(StationaryControllersTest, ARiderCastsOnItsSlotButIsNotOnTheGridUntilHandedOver) {
    MeleeBasicUnit* rider = MakeNpcMeleeUnit({.Name = "Rider"});
    // A chance above zero is needed here: only then does the zero read after AddEntity show that
    // the take-in cleared it.
    rider->BasicComponents.Unit.LootChance = 0.7f;
    StationaryController::Instance()->AddEntity(*rider);
    EXPECT_EQ(rider->BasicComponents.Unit.LootChance, 0.0f) << "a unit added here loses its loot chance";
    EXPECT_EQ(rider->BasicComponents.Movement.CurrentBehaviour, MovementBehaviour::Stationary);
    EXPECT_FALSE(World::WorldManager::AllEntities()->Contains(rider->BasicComponents.World.Id));

    // No controller takes the enemy in, so the test puts it on the grid itself. The rider stays
    // off the grid and must still find and hurt it from 2 units away.
    MeleeBasicUnit* enemy = MakeNpcMeleeUnit({.Name = "Enemy", .Team = Teams::PlayerTeam, .Position = {2, 0, 0}});
    World::WorldManager::AddEntity(enemy->BasicComponents.World);
    Step(60);
    EXPECT_LT(enemy->BasicComponents.Alive.Health.CurrentValue, 100.0f) << "it casts where it stands";

    EntityUtil::ChangeEntityController(*rider, EntityControllerType::BasicUnitController);
    EXPECT_EQ(StationaryController::Count(), 0);
    EXPECT_TRUE(World::WorldManager::AllEntities()->Contains(rider->BasicComponents.World.Id)) << "the basic controller puts it on the grid";
    EXPECT_EQ(rider->BasicComponents.Movement.CurrentBehaviour, MovementBehaviour::Stationary) << "the hand-over keeps the behaviour";
}

TEST_F(StationaryControllersTest, RemoveRestoresTheEarlierBehaviourReleaseDoesNot) {
    MeleeBasicUnit* removed = MakeNpcMeleeUnit({.Name = "Removed"});
    MeleeBasicUnit* released = MakeNpcMeleeUnit({.Name = "Released"});
    // Gives this unit a behaviour other than Stationary to return to. RemoveEntity must bring
    // Translate back, while the released unit stays Stationary and its object ends up inactive.
    MovementUtil::ChangeBehaviour(removed->BasicComponents.Movement, MovementBehaviour::Translate);
    StationaryController::Instance()->AddEntity(*removed);
    StationaryController::Instance()->AddEntity(*released);
    StationaryController::Instance()->RemoveEntity(*removed);
    StationaryController::Instance()->ReleaseEntity(*released);
    EXPECT_EQ(removed->BasicComponents.Movement.CurrentBehaviour, MovementBehaviour::Translate);
    EXPECT_EQ(released->BasicComponents.Movement.CurrentBehaviour, MovementBehaviour::Stationary);
    EXPECT_FALSE(released->GetGameObject()->ActiveSelf());
}

TEST_F(StationaryControllersTest, PropDeathActions) {
    // The two model flags and PlaysDeath are expected straight after the kill; Stays is judged
    // only after the long stretch of steps.
    struct Case {
        StationarySkillessUnitDeathAction Action;
        bool IntactShown;
        bool BrokenShown;
        bool Stays;  // kept in place after the corpse time
        bool PlaysDeath;
    };
    // The first three actions swap the intact model for the broken one. The last two leave the
    // models alone, so both still show, as MakeProp left them, and the death animation plays
    // instead.
    const Case cases[] = {
        {StationarySkillessUnitDeathAction::DisableModelAndEnableAnother, false, true, false, false},
        {StationarySkillessUnitDeathAction::DisableModelAndEnableAnotherAndKeepObject, false, true, true, false},
        {StationarySkillessUnitDeathAction::Disable, false, true, false, false},
        {StationarySkillessUnitDeathAction::PlayAnimationAndKeepModel, true, true, true, true},
        {StationarySkillessUnitDeathAction::NormalDeath, true, true, false, true},
    };
    for (const Case& c : cases) {
        Prop prop = MakeProp(c.Action);
        StationarySkillesController::Instance()->AddEntity(*prop.Unit);
        // Registered by hand, so that the later check that death takes the unit off the register
        // has an entry to lose.
        UnitRegister::RegisterEntity(prop.Unit->BasicComponents.Unit);
        const auto name = static_cast<int>(c.Action);
        if (c.Action == StationarySkillessUnitDeathAction::DisableModelAndEnableAnother) {
            EXPECT_FALSE(prop.Broken->ActiveSelf()) << "the take-in hides the other model";
        }
        // No step runs between this write and the journal check, so death, unregistering, the
        // model swap and the animation must all happen within the write itself.
        Kill(*prop.Unit);
        EXPECT_TRUE(AliveUtil::IsDead(*prop.Unit)) << name;
        EXPECT_FALSE(UnitRegister::Entities().Contains(prop.Unit->Id())) << name;
        EXPECT_FALSE(World::WorldManager::AllEntities()->Contains(prop.Unit->BasicComponents.World.Id)) << name;
        EXPECT_EQ(prop.Intact->ActiveSelf(), c.IntactShown) << name;
        EXPECT_EQ(prop.Broken->ActiveSelf(), c.BrokenShown) << name;
        const auto* animator = prop.Unit->GetGameObject()->GetComponent<Platform::Animator>();
        // Other animations may be in the journal too, so it is searched for the name MakeProp gave
        // as the death animation.
        bool playedDeath = false;
        for (const auto& call : animator->Journal()) playedDeath = playedDeath || call.Name == "Die";
        EXPECT_EQ(playedDeath, c.PlaysDeath) << name;
        // These 420 steps outlast the corpse time. A prop that stays is still active and still has
        // its wrapper; one that goes loses both.
        Step(7 * 60);
        EXPECT_EQ(prop.Unit->GetGameObject()->ActiveSelf(), c.Stays) << name;
        EXPECT_EQ(StationarySkillesController::FindWrapper(*prop.Unit) != nullptr, c.Stays) << name;
    }
}

// Health goes from 20 to 10 and then up to 15. The handler does not look at the direction of the
// change, so the loss and the gain each play "Shake", which makes two.
TEST_F(StationaryControllersTest, APropThatPlaysOnHitPlaysOnEveryHealthChangeAHealIncluded) {
    Prop prop = MakeProp(StationarySkillessUnitDeathAction::NormalDeath);
    prop.Unit->TakeDamageAction = StationarySkillessUnitTakeDamageAction::PlayAnimation;
    prop.Unit->AnimationToPlayOnTakeDamage = "Shake";
    StationarySkillesController::Instance()->AddEntity(*prop.Unit);
    AttributeUtil::SetAttributeCurrentValue(prop.Unit->BasicComponents.Attributes, AttributeType::Health, 10.0f);
    AttributeUtil::SetAttributeCurrentValue(prop.Unit->BasicComponents.Attributes, AttributeType::Health, 15.0f);
    int shakes = 0;
    for (const auto& call : prop.Unit->GetGameObject()->GetComponent<Platform::Animator>()->Journal()) shakes += call.Name == "Shake" ? 1 : 0;
    EXPECT_EQ(shakes, 2);
}

TEST_F(StationaryControllersTest, APropHandedBackOrReleasedIsNotReachedByItsHandlers) {
    Prop prop = MakeProp(StationarySkillessUnitDeathAction::NormalDeath);
    StationarySkillesController::Instance()->AddEntity(*prop.Unit);
    // Adding the same prop again must not create a second wrapper, hence the count of 1. The
    // single StopControlling below is then enough to detach it.
    StationarySkillesController::Instance()->AddEntity(*prop.Unit);
    EXPECT_EQ(StationarySkillesController::Count(), 1);
    StationarySkillesController::Instance()->StopControlling(*prop.Unit);
    // Health does reach zero, but with no handler left nothing turns that into a death, and no
    // corpse is queued.
    Kill(*prop.Unit);
    EXPECT_FALSE(AliveUtil::IsDead(*prop.Unit));
    EXPECT_EQ(Tasks::DeathManager::CorpseCount(), 0u);
}

}  // namespace
