/*
 * Checks which unit codes belong to which group, and that a running fight stops when all units are
 * paused and goes on when they are unpaused. The pause test puts each unit into both the fight
 * controller and UnitRegister, then compares health over a paused stretch and an unpaused one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/FightController.h"
#include "support/MeleeUnitSettings.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevel.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/UnitUtil.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using TestSupport::MakeMeleeUnit;
using TestSupport::TestMeleeUnit;

TEST(UnitUtilTest, UnitGroupsHoldTheirSpecificCodes) {
    struct Row {
        int specific;
        bool basic, healer;
    };
    // In these rows the healers 40, 80 and 90 are basic heroes too, while 50 and 0 are in neither
    // group. Even code 0 counts as one of AllUnits, and None holds no code.
    const Row rows[] = {{10, true, false}, {20, true, false}, {30, true, false}, {40, true, true}, {50, false, false},
                        {60, true, false}, {70, true, false}, {80, true, true},  {90, true, true},  {0, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.specific);
        EXPECT_EQ(UnitUtil::IsUnitOnGroup(r.specific, UnitGroup::BasicHeroes), r.basic);
        EXPECT_EQ(UnitUtil::IsUnitOnGroup(r.specific, UnitGroup::Healers), r.healer);
        EXPECT_TRUE(UnitUtil::IsUnitOnGroup(r.specific, UnitGroup::AllUnits));
        EXPECT_FALSE(UnitUtil::IsUnitOnGroup(r.specific, UnitGroup::None));
    }
}

class UnitUtilPauseTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::UnitLevel>();
        controller = std::make_unique<TestSupport::FightController>();
    }
    void TearDown() override {
        // Engine first, then the controller, then the level: the reverse of SetUp, so units go
        // while what they were built on still stands.
        Platform::Engine::Reset();
        controller.reset();
        level.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<TestSupport::UnitLevel> level;
    std::unique_ptr<TestSupport::FightController> controller;
};

TEST_F(UnitUtilPauseTest, StoppedAndPausedUnitsFightAgainOnceUnpaused) {
    TestMeleeUnit* hero = MakeMeleeUnit({.Name = "Hero", .Team = Teams::HeroesTeam, .Position = {0, 0, 0}, .Health = 100, .Damage = 5});
    TestMeleeUnit* minion = MakeMeleeUnit({.Name = "Minion", .Team = Teams::PlayerTeam, .Position = {2, 0, 0}, .Health = 100, .Damage = 5});
    for (TestMeleeUnit* u : {hero, minion}) {
        controller->AddEntity(*u);
        UnitRegister::RegisterEntity(u->Components.Unit);
    }
    // Lets the fight get going before it is stopped.
    Step(30);
    UnitUtil::StopAndPauseAllUnits(StopOption::All);
    for (TestMeleeUnit* u : {hero, minion}) {
        EXPECT_TRUE(StatusUtil::HasStatus(u->Components.Status, EntityStatus::Paused));
        EXPECT_FALSE(u->Components.SkillCaster.Casting) << "its cast was stopped";
    }
    // Read after the pause, so damage from the first 30 frames does not count against it.
    const float heroHealth = hero->Components.Alive.Health.CurrentValue;
    const float minionHealth = minion->Components.Alive.Health.CurrentValue;
    Step(120);
    EXPECT_FLOAT_EQ(hero->Components.Alive.Health.CurrentValue, heroHealth) << "paused units do not fight";
    EXPECT_FLOAT_EQ(minion->Components.Alive.Health.CurrentValue, minionHealth);

    UnitUtil::UnpauseAllUnits();
    EXPECT_FALSE(StatusUtil::HasStatus(hero->Components.Status, EntityStatus::Paused));
    Step(180);
    // The sum is compared because either unit may land the first hit: one hit of 5 on either side
    // is enough to lower it.
    EXPECT_LT(hero->Components.Alive.Health.CurrentValue + minion->Components.Alive.Health.CurrentValue, heroHealth + minionHealth)
        << "they act again";
}

}  // namespace
