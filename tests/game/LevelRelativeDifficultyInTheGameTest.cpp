// The relative difficulty of a shipped level: Shrine Traps (1202) sets the level of every hero it sends
// once, as it starts, from the experience and item levels of the player's boss and of its hired boss,
// scaled by the level's tier table (six entries of 0.05). The target is (item level + 6 x experience
// level) x the tier's entry, the tier being a tenth of the higher experience level but at least 1; a
// tier past the table's end extends it along a straight line.

#include <gtest/gtest.h>

#include <string>

#include "level/flow/SpawnPoint.h"
#include "level/flow/spawn/UnitLevelController.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ShippedFirstLevelFixture.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"

namespace {

using namespace Corvane;

class LevelRelativeDifficultyInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    void SetUp() override {
        ShippedFirstLevelFixture::SetUp();
        if (HasFatalFailure()) return;
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    }
    void TearDown() override {
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        ShippedFirstLevelFixture::TearDown();
    }
};

// Neither boss wears an item here, so the item level is 0 and the experience levels alone decide.
TEST_F(LevelRelativeDifficultyInTheGameTest, TheTrapsHeroesComeAtTheLevelTheBossesStrengthAndTheTierTableGive) {
    struct Row {
        const char* Name;
        int BossLevel;
        int HiredLevel;  // 0: no hired boss
        int Expected;
    };
    const Row rows[] = {
        // Tier 2 (20 / 10), the second entry: 120 x 0.05 (the point authors level 3).
        {"the player's boss alone", 20, 0, 6},
        // The hired boss's level 45 is the higher: tier 4, the fourth entry: 270 x 0.05 = 13.5, to the even 14.
        {"a hired boss stronger than the player's", 10, 45, 14},
        // The player's 45 is the higher, whatever the hired boss's.
        {"a hired boss weaker than the player's", 45, 8, 14},
        // Level 70: tier 7, index 6 past the six entries: 6 x (0.05 / 6) = 0.05; 420 x 0.05.
        {"a tier past the table's end", 70, 0, 21},
        // Level 5: a tier of 0.5 is raised to 1, the first entry: 30 x 0.05 = 1.5, to the even 2.
        {"a tier below 1", 5, 0, 2},
    };
    ASSERT_EQ(Swamp.Levels[11].Id, 1202);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        CurrentBoss().SetExperienceLevel(row.BossLevel);
        CurrentBoss().HiredBoss.reset();
        if (row.HiredLevel > 0) {
            Hire();
            CurrentBoss().HiredBoss->SetExperienceLevel(row.HiredLevel);
        }
        ASSERT_EQ(CurrentBoss().TotalItemLevel(), 0);
        First = Swamp.Levels[11];
        Enter();
        // The level's spawner comes with its scene, a few frames after the entry.
        ASSERT_TRUE(StepUntil(5.0f, [] { return Platform::GameObject::Find("TrapWave1") != nullptr; }));
        auto* point = On<Gameplay::Level::SpawnPoint>("TrapWave1");
        ASSERT_NE(point, nullptr);
        ASSERT_TRUE(StepUntil(10.0f, [&] { return !point->SpawnedEntities.empty(); })) << "the traps' first hero never came";
        auto* unit = Gameplay::Unit::EntityComponentCast::Get<Gameplay::Unit::Components::IUnitComponent>(
            *point->SpawnedEntities.front(), Gameplay::Unit::EntityComponentIds::UnitComponent);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetLevel(), row.Expected) << "the hero's level";
        EXPECT_EQ(Gameplay::Level::UnitLevelController::TargetLevelToSpawn(), row.Expected);
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        EXPECT_EQ(Gameplay::Level::UnitLevelController::TargetLevelToSpawn(), -1) << "the level's release ends its difficulty";
    }
}

}  // namespace
