/*
 * Covers the level data as read from JSON and the LevelManager that holds the choice and the
 * counters of a level. The data tests parse small documents and check stored values, defaults and
 * rejected types. The manager is static, so its tests run in a fixture that clears the choices,
 * the power-ups and the listeners afterwards. Its order of use is Setup, which zeroes the
 * counters, then the counting, then Outcome, which has to be taken before Release zeroes them
 * again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "level/LevelContext.h"
#include "level/flow/Level.h"
#include "level/flow/LevelByIdDictionary.h"
#include "level/flow/PlaythroughIndex.h"
#include "level/flow/loot/LootTableByRaceDictionary.h"
#include "level/flow/loot/LootTableMineralItem.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/ILuckyCharmSource.h"
#include "level/flow/scene/LevelManager.h"
#include "units/core/entities/UnitRegister.h"

namespace {

using Corvane::Level::ILuckyCharmSource;
using Corvane::Level::LevelManager;
using Corvane::Level::LevelPowerUpType;
using Corvane::Level::LocationAsset;

// An empty optional means that no number of charms is known, which Setup must treat like having
// too few.
struct Charms final : ILuckyCharmSource {
    std::optional<int> held;
    std::optional<int> CurrentBossLuckyCharms() const override { return held; }
};

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept in an optional because a scoped slot acts when it is made and when it is destroyed;
        // this way SetUp and TearDown decide both moments.
        charmsSlot.emplace(ILuckyCharmSource::Current, &charms);
        // A manager made by a test installs itself here; what the slot held before comes back after.
        managerSlot.emplace(Corvane::Gameplay::Level::ILevelManager::Current, Corvane::Gameplay::Level::ILevelManager::Current);
    }
    void TearDown() override {
        charmsSlot.reset();
        LevelManager::NextLocation = nullptr;
        LevelManager::NextLevel = nullptr;
        // The tests point these at their own local levels and locations, which are gone by now.
        LevelManager::CurrentLocation = nullptr;
        LevelManager::CurrentLevel = nullptr;
        LevelManager::CurrentLevelPowerUps.Get().clear();
        // Listeners are registered by address and may be locals of the test that just ended.
        LevelManager::OnLevelChange.Clear();
        managerSlot.reset();
    }
    Charms charms;
    std::optional<Corvane::Util::ScopedSlot<ILuckyCharmSource*>> charmsSlot;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Gameplay::Level::ILevelManager*>> managerSlot;
};

// Both ends of the range are tried with their neighbours outside it: 10000 and 19999 count, 9999
// and 20000 do not.
TEST(LevelDataTest, GuildRaidLevelsAreTheIdsFrom10000To19999) {
    struct Case {
        int id;
        bool raid;
    } cases[] = {{9999, false}, {10000, true}, {19999, true}, {20000, false}, {-1, false}};
    for (const auto& c : cases) {
        Corvane::Level::Level level;
        level.Id = c.id;
        EXPECT_EQ(level.GetIsGuildRaidLevel(), c.raid) << "id " << c.id;
    }
}

// Keys absent from the JSON must leave the member's default in place, here true for the three
// flags. A value of the wrong type is refused with an exception and not read as zero.
TEST(LevelDataTest, AuthoredLevelKeepsItsDefaultsAndNamesItself) {
    const auto level = nlohmann::json::parse(R"({"Id": 7, "Name": "Swamp", "MaxBoosterDrops": 4,
        "OverrideNames": [{"SpawnPointName": "Gate", "OverrideNameKey": "Hero_Gate"}]})").get<Corvane::Level::Level>();
    EXPECT_TRUE(level.IsActive);
    EXPECT_TRUE(level.CanBossForHired);
    EXPECT_TRUE(level.CanRaid);
    EXPECT_EQ(level.MaxBoosterDrops, 4);
    ASSERT_EQ(level.OverrideNames.size(), 1u);
    EXPECT_EQ(level.OverrideNames[0].OverrideNameKey, "Hero_Gate");
    EXPECT_EQ(level.ToString(), "Id: 7, Name: Swamp");
    EXPECT_THROW((void)nlohmann::json::parse(R"({"Id": "seven"})").get<Corvane::Level::Level>(),
                 nlohmann::json::exception);
}

// The authored fields nothing reads and the raid's settings come through as stored; a level without
// them (every shipped one) reads zeros.
TEST(LevelDataTest, TheRaidAndTheUnreadAuthoredFieldsReadAsStored) {
    // The numbers differ from one another, so two fields read from each other's key would show.
    // The keys keep their spelling as stored, RaidAchivementsByPosition included, because the
    // reading goes by the exact name.
    const auto level = nlohmann::json::parse(R"({"Id": 12, "DropAllItemsOnTier": true, "LootTier": 4, "hasFather": true,
        "RaidBaseCost": 30, "RaidIncrementValue": 5, "NumberOfUnitsOnRaid": 12, "ChanceToDropBoosterOnRaid": 0.25,
        "ChanceToDropShopBoosterOnRaid": 0.125, "RaidBossHP": 9000, "RaidAchivementsByPosition": [3, 2, 1]})")
                           .get<Corvane::Level::Level>();
    EXPECT_TRUE(level.DropAllItemsOnTier);
    EXPECT_EQ(level.LootTier, 4);
    EXPECT_TRUE(level.hasFather);
    EXPECT_EQ(level.RaidBaseCost, 30);
    EXPECT_EQ(level.RaidIncrementValue, 5);
    EXPECT_EQ(level.NumberOfUnitsOnRaid, 12);
    EXPECT_FLOAT_EQ(level.ChanceToDropBoosterOnRaid, 0.25f);
    EXPECT_FLOAT_EQ(level.ChanceToDropShopBoosterOnRaid, 0.125f);
    EXPECT_EQ(level.RaidBossHP, 9000);
    EXPECT_EQ(level.RaidAchivementsByPosition, (std::vector<int>{3, 2, 1}));
    const auto plain = nlohmann::json::parse(R"({"Id": 13})").get<Corvane::Level::Level>();
    EXPECT_FALSE(plain.DropAllItemsOnTier);
    EXPECT_FALSE(plain.hasFather);
    EXPECT_EQ(plain.RaidBossHP, 0);
    EXPECT_TRUE(plain.RaidAchivementsByPosition.empty());
}

TEST(LevelDataTest, ThePlaythroughsAreNumberedFromNormalToBerserk) {
    using Corvane::Level::PlaythroughIndex;
    // Levels carry their playthrough as a plain number, so a name moved to another place in this
    // order would change what stored levels mean.
    const int numbered[] = {PlaythroughIndex::Normal, PlaythroughIndex::Elite, PlaythroughIndex::GuildRaid,
                            PlaythroughIndex::FreedomBringer, PlaythroughIndex::Gladiator, PlaythroughIndex::Stadium,
                            PlaythroughIndex::CrawlingDragon, PlaythroughIndex::Heroic, PlaythroughIndex::Berserk};
    // The bound is the length of the array above and has to change along with it.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(numbered[i], i);
}

// The levels by id and the authored loot tables by race and class, each read from its keys and values.
TEST(LevelDataTest, TheLevelsByIdAndTheLootTablesByRaceAndClassReadTheirEntries) {
    // Keys and values are two parallel lists matched by position: 1102 is second, so it leads to
    // the second value, "Swamp 2".
    const auto levels = nlohmann::json::parse(R"({"keys": [1101, 1102], "values": [{"Id": 1101, "Name": "Swamp 1"},
        {"Id": 1102, "Name": "Swamp 2"}]})").get<Corvane::Level::LevelByIdDictionary>();
    Corvane::Level::Level second;
    ASSERT_TRUE(levels.TryGetValue(1102, second));
    EXPECT_EQ(second.Name, "Swamp 2");
    EXPECT_FALSE(levels.ContainsKey(1103));

    // Two such dictionaries nested: race 3 leads to a dictionary by class, and class 2 in that
    // leads to the table with two items.
    const auto byRace = nlohmann::json::parse(R"({"keys": [3], "values": [{"keys": [2], "values": [{"Items": [
        {"Chance": 40, "Quantity": 1, "EquipmentId": 100003}, {"Chance": 60, "Quantity": 2, "EquipmentId": 100007}]}]}]})")
                            .get<Corvane::Level::LootTableByRaceDictionary>();
    Corvane::Level::LootTableByClassDictionary dragon;
    ASSERT_TRUE(byRace.TryGetValue(3, dragon));
    Corvane::Level::LootTable warrior;
    ASSERT_TRUE(dragon.TryGetValue(2, warrior));
    // Fatal, because the second item is indexed next.
    ASSERT_EQ(warrior.Items.size(), 2u);
    EXPECT_EQ(warrior.Items[1].Chance, 60);
    EXPECT_EQ(warrior.Items[1].Quantity, 2);
    EXPECT_EQ(warrior.Items[1].EquipmentId, 100007);
    const auto mineral = nlohmann::json::parse(R"({"Chance": 5, "Quantity": 3, "MineralId": 42})").get<Corvane::Level::LootTableMineralItem>();
    EXPECT_EQ(mineral.Chance, 5);
    EXPECT_EQ(mineral.Quantity, 3);
    EXPECT_EQ(mineral.MineralId, 42);
    EXPECT_THROW((void)nlohmann::json::parse(R"({"Chance": "most"})").get<Corvane::Level::LootTableItem>(), nlohmann::json::exception);
}

// Three filters apply together: the playthrough, the active flag and the caller's test for open
// levels. Of the four, 2 is inactive, 3 has a dependency and 4 belongs to playthrough 1, which
// leaves 1.
TEST(LevelDataTest, AvailableLevelsDropInactiveAndClosedOnesInLocationOrder) {
    LocationAsset location;
    location.Levels.resize(4);
    location.Levels[0].Id = 1;
    location.Levels[1].Id = 2;
    location.Levels[1].IsActive = false;  // dropped even though it is open
    location.Levels[2].Id = 3;
    location.Levels[2].Dependencies = {99};
    location.Levels[3].Id = 4;
    location.Levels[3].PlayThroughIndex = 1;
    // Stands in for the player's progress: a level counts as open when it depends on nothing.
    auto open = [](const Corvane::Level::Level& l) { return l.Dependencies.empty(); };

    const auto available = location.GetAvailableLevelByPlaythroughIndex(0, open);
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0]->Id, 1);
    // The plain list by playthrough keeps inactive and closed levels, hence 1, 2 and 3.
    EXPECT_EQ(location.GetLevelsByPlaythoughIndex(0).size(), 3u);
    EXPECT_TRUE(location.GetAvailableLevelByPlaythroughIndex(5, open).empty()) << "a playthrough without levels";
}

// Charms are taken in full or not at all. At a rate of 3, holding 5 or 3 selects 3, while holding
// 2 or an unknown number selects 0.
TEST_F(LevelManagerTest, SetupZeroesTheCountersKeepsTheBonusAndPicksLuckyCharms) {
    Corvane::Level::Level level;
    level.LuckyCharmRate = 3;
    // Given values other than zero first, so that the zeros found after Setup are its own work.
    LevelManager::CollectedBoosters() = 5;
    LevelManager::CollectedXP() = 5;
    LevelManager::Score() = 9;
    LevelManager::Vouchers() = 2;
    LevelManager::SpecialBonuses = 1.5f;
    LevelManager::HasLevelReward() = true;
    int changes = 0;
    auto onChange = [&changes] { ++changes; };
    // Registered by address, so the lambda has to stay in a named variable for as long as it is
    // listened to.
    LevelManager::OnLevelChange.Register(&onChange);

    struct Case {
        std::optional<int> held;
        int selected;
    } cases[] = {{5, 3}, {3, 3}, {2, 0}, {std::nullopt, 0}};
    for (const auto& c : cases) {
        charms.held = c.held;
        LevelManager::Setup(&level);
        EXPECT_EQ(LevelManager::LuckyCharmAmmountSelected, c.selected) << "held " << c.held.value_or(-1);
    }
    EXPECT_EQ(LevelManager::CurrentLevel, &level);
    EXPECT_EQ(LevelManager::CollectedBoosters() + LevelManager::CollectedXP() + LevelManager::Score() + LevelManager::Vouchers(), 0);
    EXPECT_FLOAT_EQ(LevelManager::SpecialBonuses, 1.5f);
    EXPECT_FALSE(LevelManager::HasLevelReward());
    // One notice for each of the four set-ups, even though the level was the same each time.
    EXPECT_EQ(changes, 4);
}

// The framework's view of the counters is the running level's: a level chosen with none running (a
// map's choice) does not install it, and the level's context empties it at its end, even when the
// level's own release never ran.
TEST_F(LevelManagerTest, TheFrameworksViewIsInstalledForTheRunningLevelAndGoesWithItsContext) {
    using Corvane::Gameplay::Level::ILevelManager;
    using Corvane::Level::LevelContext;
    // Starts from an empty slot, whatever was installed before, so the null check after the first
    // Setup proves something.
    Corvane::Util::ScopedSlot<ILevelManager*> none(ILevelManager::Current, nullptr);
    Corvane::Level::Level level;
    LevelManager::Setup(&level);
    EXPECT_EQ(ILevelManager::Current, nullptr) << "chosen, not running";

    ASSERT_NE(LevelContext::Begin({}), nullptr);
    LevelManager::Setup(&level);
    // Setting up twice in a running level must leave the view installed.
    LevelManager::Setup(&level);  // the scene's start component sets the level up again
    EXPECT_NE(ILevelManager::Current, nullptr);
    // Guarded, since the expectation above does not stop the test and a missing view would be
    // followed through null.
    if (ILevelManager::Current != nullptr) ILevelManager::Current->SetCollectedBoosters(2);
    EXPECT_EQ(LevelManager::CollectedBoosters(), 2) << "the framework's view is the manager's counter";
    // Ends the context without calling LevelManager::Release, so emptying the slot has to be the
    // context's doing.
    EXPECT_TRUE(LevelContext::End());
    EXPECT_EQ(ILevelManager::Current, nullptr) << "ended without its release";
}

// Once taken, the next level and location are cleared, so another loading scene does not switch
// again.
TEST_F(LevelManagerTest, LoadingSceneSwitchesOnlyToASetNextLevel) {
    Corvane::Level::Level current, next;
    LocationAsset there;
    LevelManager::Setup(&current);
    LevelManager::OnLoadingSceneLoaded();
    EXPECT_EQ(LevelManager::CurrentLevel, &current) << "no next location: nothing changes";

    LevelManager::NextLocation = &there;
    LevelManager::NextLevel = &next;
    LevelManager::OnLoadingSceneLoaded();
    EXPECT_EQ(LevelManager::CurrentLevel, &next);
    EXPECT_EQ(LevelManager::CurrentLocation, &there);
    EXPECT_EQ(LevelManager::NextLocation, nullptr);
    EXPECT_EQ(LevelManager::NextLevel, nullptr);
}

TEST_F(LevelManagerTest, LootPowerUpIsFoundAmongTheTakenOnes) {
    EXPECT_FALSE(LevelManager::LevelHasLootPowerUp());
    LevelManager::SetPowerUps({LevelPowerUpType::Health, LevelPowerUpType::Loot});
    EXPECT_TRUE(LevelManager::LevelHasLootPowerUp());
    // A new set of power-ups replaces the earlier one; if it were added to it, Loot would still be
    // found.
    LevelManager::SetPowerUps({LevelPowerUpType::Xp});
    EXPECT_FALSE(LevelManager::LevelHasLootPowerUp());
}

}  // namespace

namespace {

TEST_F(LevelManagerTest, TheOutcomeIsTheLevelsCountersAndTheReleaseClearsThemButNotTheChoice) {
    LocationAsset location;
    Corvane::Level::Level level;
    level.Id = 12;
    LevelManager::CurrentLocation = &location;
    // Comes before the values below, because Setup zeroes the counters and picks the charms anew.
    LevelManager::Setup(&level);
    LevelManager::CollectedBoosters() = 2;
    LevelManager::CollectedXP() = 40;
    LevelManager::CollectedGold() = 300;
    LevelManager::CollectedRuby() = 5;
    LevelManager::SpecialBonuses = 0.25f;
    LevelManager::Score() = 77;
    LevelManager::Vouchers() = 3;
    LevelManager::LuckyCharmAmmountSelected = 1;
    LevelManager::SetPowerUps({LevelPowerUpType::Loot});
    // The kills are counted in UnitRegister and not in the manager, so this shows that the outcome
    // gathers from both.
    Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 9;

    // Taken ahead of the release. Each value differs from the others, so a field filled from the
    // wrong counter would be noticed.
    const Corvane::Level::LevelOutcome outcome = LevelManager::Outcome();
    EXPECT_EQ(outcome.PlayedLevel, &level);
    EXPECT_EQ(outcome.PlayedLocation, &location);
    EXPECT_EQ(outcome.CollectedBoosters, 2);
    EXPECT_EQ(outcome.CollectedXP, 40);
    EXPECT_EQ(outcome.CollectedGold, 300);
    EXPECT_EQ(outcome.CollectedRuby, 5);
    EXPECT_FLOAT_EQ(outcome.SpecialBonuses, 0.25f);
    EXPECT_EQ(outcome.Score, 77);
    EXPECT_EQ(outcome.Vouchers, 3);
    EXPECT_EQ(outcome.EnemiesKilledByPlayer, 9);
    EXPECT_EQ(outcome.LuckyCharmAmmountSelected, 1);

    // Put back by hand, since the fixture's TearDown does not reset the register.
    Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 0;
    LevelManager::Release();
    EXPECT_EQ(LevelManager::CollectedBoosters(), 0);
    EXPECT_EQ(LevelManager::CollectedXP(), 0);
    EXPECT_EQ(LevelManager::CollectedGold(), 0);
    EXPECT_EQ(LevelManager::CollectedRuby(), 0);
    EXPECT_EQ(LevelManager::Score(), 0);
    EXPECT_EQ(LevelManager::Vouchers(), 0);
    EXPECT_EQ(Corvane::Gameplay::Level::ILevelManager::Current, nullptr);
    // What is chosen before a level is not the level's to take.
    EXPECT_EQ(LevelManager::CurrentLevel, &level);
    EXPECT_EQ(LevelManager::CurrentLocation, &location);
    EXPECT_TRUE(LevelManager::LevelHasLootPowerUp());
    EXPECT_FLOAT_EQ(LevelManager::SpecialBonuses, 0.25f);
    // TearDown leaves this bonus alone, so the test clears what it set.
    LevelManager::SpecialBonuses = 0.0f;
}

}  // namespace
