// The cheat manager's kills in a level: they walk a copy of the unit register, since each death
// takes its unit out of the register at once.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "tools/cheats/HackManager.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/UnitRegister.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/controllers/BasicUnitController.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using Corvane::Tools::HackManager;
using Npc::MeleeBasicUnit;

// Places melee units of chosen teams and flags in a small level, calls the static cheats of
// HackManager and reads the units' health afterwards. The cheats find their targets through the
// unit register, so a unit has to be registered before a cheat is called.
class HackManagerKillsTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::NpcLevel>();
    }
    void TearDown() override {
        // Undoes SetUp backwards: the engine is reset while the level still exists, then the level
        // goes, and the base fixture comes last.
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    // By default a unit can be both hurt and killed; a test passes fewer flags to make one that
    // withstands the cheat. The returned pointer does not own the unit.
    MeleeBasicUnit* Unit(const char* name, Teams team, std::uint32_t flags = EntityContraint::CanTakeDamage | EntityContraint::CanDie) {
        auto* unit = TestSupport::MakeNpcMeleeUnit({.Name = name, .Team = team, .Health = 50, .Flags = flags});
        Npc::BasicUnitController::Instance()->AddEntity(*unit);
        UnitRegister::RegisterEntity(unit->BasicComponents.Unit);
        return unit;
    }
    static float Health(MeleeBasicUnit& unit) {
        return AttributeUtil::GetAttributeCurrentValue(unit.BasicComponents.Attributes, Corvane::Units::AttributeType::Health);
    }

    std::unique_ptr<TestSupport::NpcLevel> level;
};

TEST_F(HackManagerKillsTest, EveryHeroThatTakesDamageDiesAndTheRestStand) {
    // Several heroes are needed: with only one, a walk over the live register that skips the
    // neighbour of a removed unit would go unnoticed.
    std::vector<MeleeBasicUnit*> heroes{Unit("Hero1", Teams::HeroesTeam), Unit("Hero2", Teams::HeroesTeam),
                                        Unit("Hero3", Teams::HeroesTeam)};
    // CanDie without CanTakeDamage: being allowed to die is not enough for the kill to work.
    auto* untouchable = Unit("Statue", Teams::HeroesTeam, EntityContraint::CanDie);
    auto* ally = Unit("Minion", Teams::PlayerTeam);
    HackManager::KillAllBossEnemies();
    // The dead heroes are read through their old pointers, so leaving the register must not
    // destroy the unit within the same call.
    for (auto* hero : heroes) EXPECT_TRUE(AliveUtil::IsDead(*hero)) << hero->GetGameObject()->Name();
    EXPECT_FALSE(AliveUtil::IsDead(*untouchable));
    EXPECT_FALSE(AliveUtil::IsDead(*ally));
    // Five were registered and three died, which leaves the statue and the minion.
    EXPECT_EQ(UnitRegister::Entities().Count(), 2);
}

TEST_F(HackManagerKillsTest, AlliesAreKilledAndDamagedByTen) {
    auto* first = Unit("Minion1", Teams::PlayerTeam);
    auto* second = Unit("Minion2", Teams::PlayerTeam);
    auto* hero = Unit("Hero", Teams::HeroesTeam);
    HackManager::DamageBossAllies();
    // 50 - 10 = 40 for each ally, while the hero keeps its 50.
    EXPECT_FLOAT_EQ(Health(*first), 40.0f);
    EXPECT_FLOAT_EQ(Health(*second), 40.0f);
    EXPECT_FLOAT_EQ(Health(*hero), 50.0f);
    // Runs after the damage, so the kill has to work on units that are already hurt.
    HackManager::KillAllBossAliies();
    EXPECT_TRUE(AliveUtil::IsDead(*first));
    EXPECT_TRUE(AliveUtil::IsDead(*second));
    EXPECT_FALSE(AliveUtil::IsDead(*hero));
}

}  // namespace
