// The relative difficulty of a shipped level: Shrine Traps (1202) sets the level of every hero it sends
// once, as it starts, from the experience and item levels of the player's boss and of its hired boss,
// scaled by the level's tier table (six entries of 0.05). The target is (item level + 6 x experience
// level) x the tier's entry, the tier being a tenth of the higher experience level but at least 1; a
// tier past the table's end extends it along a straight line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemCollectionAsset.h"
#include "items/equipment/InventoryItem.h"
#include "level/flow/SpawnPoint.h"
#include "platform/assets/AssetBundle.h"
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

    // Enters Shrine Traps as the boss now stands and expects its first hero at `expected`, then leaves it.
    void ExpectTheFirstTrapHeroAt(int expected) {
        ASSERT_EQ(Swamp.Levels[11].Id, 1202);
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
        EXPECT_EQ(unit->GetLevel(), expected) << "the hero's level";
        EXPECT_EQ(Gameplay::Level::UnitLevelController::TargetLevelToSpawn(), expected);
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
        EXPECT_EQ(Gameplay::Level::UnitLevelController::TargetLevelToSpawn(), -1) << "the level's release ends its difficulty";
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
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        CurrentBoss().SetExperienceLevel(row.BossLevel);
        CurrentBoss().HiredBoss.reset();
        if (row.HiredLevel > 0) {
            Hire();
            CurrentBoss().HiredBoss->SetExperienceLevel(row.HiredLevel);
        }
        ASSERT_EQ(CurrentBoss().TotalItemLevel(), 0);
        ExpectTheFirstTrapHeroAt(row.Expected);
    }
}

// The worn pieces' item levels add to the target: a boss of experience level 35 wearing a total item level
// of 120 (three of the catalogue's pieces of 40), on the traps' tiers: tier 3, 0.05; 330 x 0.05 = 16.5, to the even
// 16. The two maxima are taken apart, so they may come from different bosses.
TEST_F(LevelRelativeDifficultyInTheGameTest, TheWornPiecesItemLevelsAddToTheTargetWhicheverBossWearsThem) {
    auto essential = Platform::AssetBundle::Open("scriptableobjects/essential");
    ASSERT_NE(essential, nullptr);
    auto catalogue = essential->LoadAsset<Units::Items::ItemCollectionAsset>("ItemCollection");
    ASSERT_TRUE(catalogue) << catalogue.Error;
    std::vector<Units::Items::InventoryItem> pieces;
    for (const int id : {1110, 1111, 1112}) {
        Units::Items::InventoryItem piece;
        piece.InstanceId = id;
        piece.Equipment = catalogue.Asset->EquipmentById(id);
        ASSERT_NE(piece.Equipment, nullptr) << id;
        pieces.push_back(piece);
    }
    struct Row {
        const char* Name;
        bool BossWears;
        int HiredLevel;  // 0: no hired boss
        bool HiredWears;
        int Expected;
    };
    const Row rows[] = {
        {"the boss wearing the pieces", true, 0, false, 16},
        {"the experience level the boss's, the item level its hired boss's", false, 8, true, 16},
        // 210 x 0.05 = 10.5, to the even 10.
        {"no piece worn", false, 0, false, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        CurrentBoss().SetExperienceLevel(35);
        CurrentBoss().Equipments.SetEquipments(row.BossWears ? &pieces : nullptr, 35, CurrentBoss().Id, true);
        CurrentBoss().HiredBoss.reset();
        if (row.HiredLevel > 0) {
            Hire();
            CurrentBoss().HiredBoss->SetExperienceLevel(row.HiredLevel);
            CurrentBoss().HiredBoss->Equipments.SetEquipments(row.HiredWears ? &pieces : nullptr, row.HiredLevel, CurrentBoss().HiredBoss->Id, false);
        }
        ASSERT_EQ(CurrentBoss().TotalItemLevel(), row.BossWears ? 120 : 0);
        ExpectTheFirstTrapHeroAt(row.Expected);
    }
}

}  // namespace
