/*
 * Checks the register of AI components and the healer behaviour that relies on it. Components are
 * looked up by team and role in the order they were added, and leave the register when they are
 * destroyed. The register is global state, so the fixture renews it before and after a test. The
 * walking tests attach roles to spawned units, register them, call UpdateAI and watch the unit's
 * movement for a path.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/MovementLevel.h"
#include "support/PathGrid.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/AIComponent.h"
#include "units/core/skills/AIUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Skills::AIComponent;
using Skills::AIUtil;
using Skills::Behaviour;
using Platform::Vector3;
using TestSupport::Cell;
using TestSupport::WalkingUnit;

// Makes a role that belongs to no unit yet. The caller owns it and must keep it alive while it is
// to be found, since the register refers to this very object. To walk, it must also be attached to
// a unit with AddEntityComponent.
std::unique_ptr<AIComponent> Role(Behaviour behaviour, Teams team) {
    auto component = std::make_unique<AIComponent>();
    component->Bahviour = behaviour;
    component->Team = team;
    return component;
}

class AIUtilTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(5);
        AIUtil::Setup();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        // The level goes after the engine reset, so spawned units are dealt with while their grid
        // still exists. It is null in tests that did not call Walkable.
        level.reset();
        // Leaves an empty register behind for whatever test comes next.
        AIUtil::Setup();
        EngineFixture::TearDown();
    }
    // An open grid without walls, made on request so that the tests of the register alone run
    // without a level.
    void Walkable() {
        level = std::make_unique<TestSupport::MovementLevel>(std::initializer_list<std::string_view>{
            "..........",
            "..........",
            "..........",
            "..........",
        });
    }
    std::unique_ptr<TestSupport::MovementLevel> level;
};

TEST_F(AIUtilTest, TeamsKeepTheirOrderAndTheFirstOfARoleIsFound) {
    auto heroTank = Role(Behaviour::Tank, Teams::HeroesTeam);
    auto playerHealer = Role(Behaviour::Healer, Teams::PlayerTeam);
    auto heroHealer = Role(Behaviour::Healer, Teams::HeroesTeam);
    auto secondHeroTank = Role(Behaviour::Tank, Teams::HeroesTeam);
    // The player healer is added between hero components, so the team lookup has to skip it and
    // still give the heroes in the order first, third, fourth.
    for (auto* c : {heroTank.get(), playerHealer.get(), heroHealer.get(), secondHeroTank.get()}) AIUtil::AddAIComponent(*c);
    ASSERT_NE(AIUtil::Context(), nullptr);
    EXPECT_EQ(AIUtil::Context()->AllComponents.size(), 4u);

    const auto heroes = AIUtil::GetTeam(Teams::HeroesTeam);
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_EQ(heroes[0], heroTank.get());
    EXPECT_EQ(heroes[1], heroHealer.get());
    EXPECT_EQ(heroes[2], secondHeroTank.get());
    // No component was given this team, so the answer is an empty list.
    EXPECT_TRUE(AIUtil::GetTeam(Teams::None).empty());

    EXPECT_EQ(AIUtil::GetComponentBasedOnBehaviour(heroes, Behaviour::Tank), heroTank.get()) << "the first, not the last";
    EXPECT_EQ(AIUtil::GetComponentBasedOnBehaviour(heroes, Behaviour::Healer), heroHealer.get());
    // A role that nobody in the list has gives null, and so does an empty list.
    EXPECT_EQ(AIUtil::GetComponentBasedOnBehaviour(heroes, Behaviour::RangedSupport), nullptr);
    EXPECT_EQ(AIUtil::GetComponentBasedOnBehaviour({}, Behaviour::Tank), nullptr);
}

TEST_F(AIUtilTest, SetupStartsAnEmptyRegisterAndAGoneComponentLeavesIt) {
    auto tank = Role(Behaviour::Tank, Teams::HeroesTeam);
    AIUtil::AddAIComponent(*tank);
    {
        // Destroyed at the end of this block with no call to take it out, so its own destruction
        // must remove it from the register.
        auto healer = Role(Behaviour::Healer, Teams::HeroesTeam);
        AIUtil::AddAIComponent(*healer);
        EXPECT_EQ(AIUtil::GetTeam(Teams::HeroesTeam).size(), 2u);
    }
    // The destroyed healer is no longer handed out.
    const auto team = AIUtil::GetTeam(Teams::HeroesTeam);
    ASSERT_EQ(team.size(), 1u);
    EXPECT_EQ(team[0], tank.get());

    // The tank is still alive here, yet the new register does not take it over.
    AIUtil::Setup();
    EXPECT_TRUE(AIUtil::Context()->AllComponents.empty());
    EXPECT_TRUE(AIUtil::GetTeam(Teams::HeroesTeam).empty());
    // Going after its register was replaced is harmless.
    tank.reset();
    EXPECT_TRUE(AIUtil::Context()->AllComponents.empty());
}

TEST_F(AIUtilTest, AHealerWalksToItsTeamsFirstTank) {
    Walkable();
    // The enemy tank stands 2 cells from the healer and is registered first; the healer's own tank
    // is 6 cells away and registered last. Choosing the nearest tank, or the first of any team,
    // would therefore send the healer to the wrong place.
    WalkingUnit* healerUnit = WalkingUnit::Spawn(Cell(1, 1));
    WalkingUnit* tankUnit = WalkingUnit::Spawn(Cell(7, 1));
    WalkingUnit* otherTankUnit = WalkingUnit::Spawn(Cell(1, 3));
    auto enemyTank = Role(Behaviour::Tank, Teams::PlayerTeam);
    auto healer = Role(Behaviour::Healer, Teams::HeroesTeam);
    auto tank = Role(Behaviour::Tank, Teams::HeroesTeam);
    // This gives the role its unit, and through it a position and a movement.
    otherTankUnit->AddEntityComponent(*enemyTank);
    healerUnit->AddEntityComponent(*healer);
    tankUnit->AddEntityComponent(*tank);
    AIUtil::AddAIComponent(*enemyTank);
    AIUtil::AddAIComponent(*healer);
    AIUtil::AddAIComponent(*tank);

    // A tank has nothing to do.
    AIUtil::UpdateAI(*tank);
    EXPECT_FALSE(MovementUtil::IsMoving(tankUnit->Movement));
    EXPECT_EQ(tankUnit->Movement.CalculatingPath, nullptr);

    // One update is enough: it asks for the path, and the steps after it carry out the walk.
    AIUtil::UpdateAI(*healer);
    EXPECT_NE(healerUnit->Movement.CalculatingPath, nullptr) << "a walk was asked for";
    for (int i = 0; i < 600; ++i) Step();
    const Vector3 at = healerUnit->GetGameObject()->GetTransform().Position();
    // The height is set to 0 so that only the distance on the ground counts.
    EXPECT_LT(Vector3::Distance(Vector3(at.x, 0, at.z), Cell(7, 1)), 1.0f) << "it walked to its own team's tank, not the other one";
}

TEST_F(AIUtilTest, AHealerWithoutATankInItsTeamStaysPut) {
    Walkable();
    WalkingUnit* healerUnit = WalkingUnit::Spawn(Cell(1, 1));
    WalkingUnit* enemyTankUnit = WalkingUnit::Spawn(Cell(7, 1));
    auto healer = Role(Behaviour::Healer, Teams::HeroesTeam);
    auto enemyTank = Role(Behaviour::Tank, Teams::PlayerTeam);
    healerUnit->AddEntityComponent(*healer);
    enemyTankUnit->AddEntityComponent(*enemyTank);
    AIUtil::AddAIComponent(*healer);
    // The enemy tank is in the register, so only the team filter keeps the healer from walking to
    // it.
    AIUtil::AddAIComponent(*enemyTank);

    AIUtil::UpdateAI(*healer);
    EXPECT_EQ(healerUnit->Movement.CalculatingPath, nullptr);
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FALSE(MovementUtil::IsMoving(healerUnit->Movement));

    // A tank without an owner (no unit to walk to) changes nothing either.
    auto ownerless = Role(Behaviour::Tank, Teams::HeroesTeam);
    // This tank is on the right team, so the lookup does find it, and UpdateAI has to cope with a
    // target that has no unit.
    AIUtil::AddAIComponent(*ownerless);
    AIUtil::UpdateAI(*healer);
    EXPECT_EQ(healerUnit->Movement.CalculatingPath, nullptr);
}

}  // namespace
