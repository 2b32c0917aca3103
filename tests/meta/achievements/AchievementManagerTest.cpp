// The achievement rules worked out on the device: progress from the player's counters and lists, the
// collectable test, the local unlock with its badge, event and chain, and the badges at load.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/AchievementFixture.h"

namespace {

using Corvane::Units::UnitClassNew;
using Corvane::Units::UnitRace;
using POCO::Misc::AchievementType;

// Supplies bosses on top of the shared achievement fixture. The tests read three records from that
// fixture: `unlocked` holds the ids of raised unlock events in order, `badges.Added` the badges
// put up, and `badges.Up` the badges now showing.
class AchievementManagerTest : public TestSupport::AchievementFixture {
protected:
    // Sets just the values the boss-level rule depends on. The id is one of them: a boss with id 0
    // is passed over as soon as the entry names a class or a race.
    Corvane::Players::Player::BossPtr Boss(int id, UnitClassNew unitClass, UnitRace race, int level) {
        auto boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = id;
        boss->UnitType.Class = unitClass;
        boss->UnitType.Race = race;
        boss->SetExperienceLevel(level);
        return boss;
    }
};

// Two ways of counting meet in this table. Counter types divide one counter by the single required
// value, so 500 of 1000 gives 0.5 and 5000 of 1000 is capped at 1. The two list types,
// CompleteKillAchievements and SpecificOptionalObjectives, count matches and divide by the number
// of required values, and they need at least two of those to count at all.
TEST_F(AchievementManagerTest, ProgressIsTheCountedValueOverTheTargetAndNeverAboveOne) {
    using Setup = std::function<void(Corvane::Players::Player&)>;
    const struct Row {
        const char* name;
        AchievementType type;
        // One value is a target to reach; several values are ids to find in a player's list. A
        // counter type given several values yields 0, however high its counter stands.
        std::vector<int> required;
        Setup setup;
        // For the list types each equal pair counts. Required {5, 6} against collected {5, 5}
        // makes two matches over two values, so 1.0 even though 6 is absent; required {7, 7, 8, 9}
        // against {7} makes two over four, so 0.5.
        float expected;
    } rows[] = {
        {"gold halfway", AchievementType::SoftCurrency, {1000}, [](auto& p) { p.SetSoftCurrencyLifetime(500); }, 0.5f},
        {"gold above the target", AchievementType::SoftCurrency, {1000}, [](auto& p) { p.SetSoftCurrencyLifetime(5000); }, 1.0f},
        {"rubies", AchievementType::HardCurrency, {40}, [](auto& p) { p.SetHardCurrencyLifetime(10); }, 0.25f},
        {"optional objectives count entries", AchievementType::OptionalObjectives, {4}, [](auto& p) { p.OptionalConditionsCompleted = {7, 7, 9}; }, 0.75f},
        {"sold items", AchievementType::SellItems, {10}, [](auto& p) { p.SoldItemsLifetime = 3; }, 0.3f},
        {"crafted items", AchievementType::CraftItems, {10}, [](auto& p) { p.CraftedItemsLifetime = 2; }, 0.2f},
        {"boss slots", AchievementType::BossSlots, {4}, [](auto& p) { p.UnlockedBossSlots = 2; }, 0.5f},
        {"potions", AchievementType::ConsumePotions, {8}, [](auto& p) { p.UsedPotionsLifetime = 2; }, 0.25f},
        {"inventory expansions", AchievementType::ExpandInventory, {5}, [](auto& p) { p.DatabaseInventoryUpgrades = 1; }, 0.2f},
        {"raids", AchievementType::RaidLevel, {4}, [](auto& p) { p.TimesRaidedLifetime = 3; }, 0.75f},
        {"guilds", AchievementType::JoinGuild, {2}, [](auto& p) { p.SetGuildsLifeTime(1); }, 0.5f},
        {"guild raids", AchievementType::GuildRaid, {5}, [](auto& p) { p.GuildRaidLifeTime = 1; }, 0.2f},
        {"kill matches with one value count nothing", AchievementType::CompleteKillAchievements, {5}, [](auto& p) { p.CollectedAchievements = {5}; }, 0.0f},
        {"specific objectives with one value count nothing", AchievementType::SpecificOptionalObjectives, {7}, [](auto& p) { p.OptionalConditionsCompleted = {7}; }, 0.0f},
        {"kill matches over the values", AchievementType::CompleteKillAchievements, {5, 6}, [](auto& p) { p.CollectedAchievements = {5}; }, 0.5f},
        {"a value twice in the player's list counts twice", AchievementType::CompleteKillAchievements, {5, 6}, [](auto& p) { p.CollectedAchievements = {5, 5}; }, 1.0f},
        {"a value twice in the required list counts twice", AchievementType::SpecificOptionalObjectives, {7, 7, 8, 9}, [](auto& p) { p.OptionalConditionsCompleted = {7}; }, 0.5f},
        {"another type with two values", AchievementType::SoftCurrency, {10, 20}, [](auto& p) { p.SetSoftCurrencyLifetime(100); }, 0.0f},
        {"a type past the table", static_cast<AchievementType>(16), {10}, [](auto&) {}, 0.0f},
        {"no target at all", AchievementType::SoftCurrency, {}, [](auto& p) { p.SetSoftCurrencyLifetime(100); }, 0.0f},
        {"a target of 0 with nothing counted", AchievementType::SellItems, {0}, [](auto&) {}, 0.0f},
    };
    // Ids begin above 100 to stay clear of the 5 and 6 placed in CollectedAchievements. An entry
    // whose own id is in that list reports 1.0 whatever its counters say, which would hide the
    // value under test.
    int id = 100;
    for (const Row& row : rows) {
        // A new player for each row keeps one row's counters and lists out of the next.
        handler->Player = std::make_unique<Corvane::Players::Player>();
        row.setup(Player());
        auto& entry = Add(++id, row.type, row.required);
        const float progress = manager.GetAchievementProgression(entry);
        // With a target of 0 and nothing counted, a plain float division would be 0 / 0, which is
        // NaN. The manager has to answer 0 there, since NaN compares false with everything and
        // would upset later tests of progress.
        EXPECT_FALSE(std::isnan(progress)) << row.name;
        EXPECT_FLOAT_EQ(progress, row.expected) << row.name;
    }
}

// At least one side of the filter has to be a wildcard. With both open, the race counters are
// summed (1 + 2 + 4 = 7) and the class counters stay out; with one side named, that counter alone
// is used; with both named, the result is 0, even for Mage and Squid, which boss 2 matches on
// both.
TEST_F(AchievementManagerTest, HeroesAndBossLevelsFollowTheClassAndRaceFilter) {
    // Powers of two make every sum unique, so a wrong result shows which counters went into it.
    // Adding the class counters to the race ones, for example, would give 63 instead of 7.
    Player().DefeatedHeroesDragon = 1;
    Player().DefeatedHeroesSkeleton = 2;
    Player().DefeatedHeroesSquid = 4;
    Player().DefeatedHeroesWarrior = 8;
    Player().DefeatedHeroesRanged = 16;
    Player().DefeatedHeroesMage = 32;
    // The best boss has no id: it counts only for the double wildcard.
    Player().Bosses = {Boss(1, UnitClassNew::Warrior, UnitRace::Dragon, 3), nullptr, Boss(2, UnitClassNew::Mage, UnitRace::Squid, 5),
                       Boss(0, UnitClassNew::Archer, UnitRace::Skeleton, 9)};
    const struct Row {
        AchievementType type;
        UnitClassNew unitClass;
        UnitRace race;
        // The raw count before the division. For boss levels it is the highest level among the
        // matching bosses, not their sum: the double wildcard gives 9, not 3 + 5 + 9. The null
        // boss in the list has to be skipped.
        int counted;
    } rows[] = {
        {AchievementType::KillHeroes, UnitClassNew::AnyClass, UnitRace::AnyPlayableRace, 7},
        {AchievementType::KillHeroes, UnitClassNew::AnyClass, UnitRace::Squid, 4},
        {AchievementType::KillHeroes, UnitClassNew::AnyClass, UnitRace::Skeleton, 2},
        {AchievementType::KillHeroes, UnitClassNew::AnyClass, UnitRace::Dragon, 1},
        {AchievementType::KillHeroes, UnitClassNew::Mage, UnitRace::AnyPlayableRace, 32},
        {AchievementType::KillHeroes, UnitClassNew::Archer, UnitRace::AnyPlayableRace, 16},
        {AchievementType::KillHeroes, UnitClassNew::Warrior, UnitRace::AnyPlayableRace, 8},
        {AchievementType::KillHeroes, UnitClassNew::Warrior, UnitRace::Dragon, 0},
        {AchievementType::BossLevel, UnitClassNew::AnyClass, UnitRace::AnyPlayableRace, 9},
        {AchievementType::BossLevel, UnitClassNew::AnyClass, UnitRace::Squid, 5},
        {AchievementType::BossLevel, UnitClassNew::AnyClass, UnitRace::Skeleton, 0},
        {AchievementType::BossLevel, UnitClassNew::Warrior, UnitRace::AnyPlayableRace, 3},
        {AchievementType::BossLevel, UnitClassNew::Archer, UnitRace::AnyPlayableRace, 0},
        {AchievementType::BossLevel, UnitClassNew::Mage, UnitRace::Squid, 0},
    };
    int id = 0;
    for (const Row& row : rows) {
        // A target of 64 lies above the largest possible sum of 63, so the cap at 1 cannot mask a
        // wrong count, and dividing by a power of two is exact in floats.
        auto& entry = Add(++id, row.type, {64});
        entry.BossClass = row.unitClass;
        entry.BossRace = row.race;
        EXPECT_FLOAT_EQ(manager.GetAchievementProgression(entry), static_cast<float>(row.counted) / 64.0f)
            << "row " << id << " (type " << static_cast<int>(row.type) << ")";
    }
}

TEST_F(AchievementManagerTest, ACollectedAchievementIsCompleteForGoodAndNoLongerCollectable) {
    auto& entry = Add(1, AchievementType::SoftCurrency, {1000});
    // Only 10 of 1000 gold, or 0.01, so the full progress expected below can come only from the
    // collected list.
    Player().SetSoftCurrencyLifetime(10);
    Player().CollectedAchievements = {1};
    // Both lists go in with stale content to show that the call replaces them even when it takes
    // the early way out for a collected entry.
    std::vector<int> bossIds{4};
    std::vector<float> bossProgression{0.5f};
    EXPECT_FLOAT_EQ(manager.GetAchievementProgression(entry, bossIds, bossProgression), 1.0f);
    EXPECT_TRUE(bossIds.empty() && bossProgression.empty()) << "the per-boss lists come back new and empty";
    EXPECT_TRUE(manager.IsAchievementCollected(1));
    // Full progress alone is not enough: a collected entry reports 1.0 and must still be refused,
    // or its reward could be claimed again.
    EXPECT_FALSE(manager.IsAchievementCollectable(1));
}

TEST_F(AchievementManagerTest, CollectableNeedsFullProgressEveryEarlierTierAndAnEntryOfTheCatalogue) {
    Add(1, AchievementType::SoftCurrency, {100});
    // The last two arguments are the entry's tier and the ids that must be collected before it.
    Add(2, AchievementType::SoftCurrency, {200}, 2, {1});
    Add(3, AchievementType::SoftCurrency, {}, 1);
    // 500 gold completes both targets, 100 and 200, so the only thing that can hold entry 2 back
    // is its earlier tier.
    Player().SetSoftCurrencyLifetime(500);
    // Setting the gold re-checked the gold achievements; start from no unlock.
    Player().UnlockedAchievements.clear();
    // The events recorded by that re-check go too, so the empty lists checked further down speak
    // for the unknown id alone.
    unlocked.clear();
    EXPECT_TRUE(manager.IsAchievementCollectable(1));
    EXPECT_FALSE(manager.IsAchievementCollectable(2)) << "tier 1 is not collected";
    EXPECT_FALSE(manager.IsPreviousAchievementsCollected(Entry(2)));
    Player().CollectedAchievements = {1};
    EXPECT_TRUE(manager.IsAchievementCollectable(2));
    EXPECT_FALSE(manager.IsAchievementCollectable(3)) << "an entry without a target never completes";
    EXPECT_FALSE(manager.IsAchievementCollectable(999)) << "an id the catalogue does not hold";
    EXPECT_FLOAT_EQ(manager.Progression(999), 0.0f);
    // An id outside the catalogue must leave neither a record on the player nor an event.
    manager.UnlockAchievement(999);
    EXPECT_TRUE(Player().UnlockedAchievements.empty());
    EXPECT_TRUE(unlocked.empty());

    // Between sessions there may be no player at all. Every query then has to answer 0 or false,
    // and an unlock has to do nothing, instead of reaching through the empty pointer.
    handler->Player.reset();
    EXPECT_FLOAT_EQ(manager.GetAchievementProgression(Entry(1)), 0.0f) << "no loaded player";
    EXPECT_FALSE(manager.IsAchievementCollected(1));
    EXPECT_FALSE(manager.IsAchievementCollectable(1));
    manager.UnlockAchievement(1);
    EXPECT_TRUE(unlocked.empty());
}

TEST_F(AchievementManagerTest, AnUnlockIsRecordedOnceWithOneBadgeAndOneEvent) {
    Add(1, AchievementType::SoftCurrency, {100});
    Add(2, AchievementType::SoftCurrency, {1000}, 2, {1});
    // 150 gold passes entry 1's target of 100. Entry 2 stays locked for two reasons: 150 of 1000
    // is too little, and entry 1 is unlocked but not collected.
    Player().SetSoftCurrencyLifetime(150);
    EXPECT_EQ(unlocked, std::vector<int>{1}) << "setting the lifetime gold re-checks the gold achievements";
    EXPECT_EQ(Player().UnlockedAchievements, std::vector<int>{1});
    EXPECT_EQ(badges.Added, std::vector<int>{1});

    // This setter runs the gold re-check again and the next line asks for the same id directly.
    // Entry 1 is still collectable both times, so only its presence in UnlockedAchievements
    // prevents a second event and badge.
    Player().SetSoftCurrencyLifetime(200);
    manager.UnlockAchievement(1);
    EXPECT_EQ(unlocked, std::vector<int>{1}) << "an id already unlocked raises nothing";
    EXPECT_EQ(badges.Added, std::vector<int>{1});

    // The server's list of a later load already holds an achievement: no event, but the load's
    // badge set-up still shows it, and takes down a badge that is no longer collectable.
    handler->Player->UnlockedAchievements = {1};
    unlocked.clear();
    // A leftover badge for entry 2, which is not collectable, gives the set-up something to take
    // down.
    badges.Up = {2};
    manager.UnlockAchievements({1, 2});
    EXPECT_TRUE(unlocked.empty());
    // Initialize goes by what is collectable now and not by what was newly unlocked; that is why
    // entry 1 gets its badge back without an event.
    manager.Initialize();
    EXPECT_EQ(badges.Up, (std::set<int>{1}));
}

TEST_F(AchievementManagerTest, ATypeReCheckWalksItsListInOrderWhateverTheQuantity) {
    // Added in the order 3, 1, 2 so that the expected {3, 1} proves catalogue order rather than
    // order by id. Entry 2 needs 50 sales and has 10.
    Add(3, AchievementType::SellItems, {5});
    Add(1, AchievementType::SellItems, {2});
    Add(2, AchievementType::SellItems, {50});
    // The final false keeps this entry out of the per-type list. Its target is met, 10 crafted of
    // 1, so the type re-check misses it purely for want of a list.
    Add(4, AchievementType::CraftItems, {1}, 1, {}, false);
    Player().SoldItemsLifetime = 10;
    Player().CraftedItemsLifetime = 10;
    manager.UnlockAchievement(AchievementType::SellItems, 100);
    EXPECT_EQ(unlocked, (std::vector<int>{3, 1}));
    manager.UnlockAchievement(AchievementType::SellItems, 1);
    EXPECT_EQ(unlocked, (std::vector<int>{3, 1})) << "a quantity of 1 or 100 re-checks alike";
    manager.UnlockAchievement(AchievementType::CraftItems, 1);
    EXPECT_EQ(unlocked, (std::vector<int>{3, 1})) << "a type without a list is never re-checked";
    manager.UnlockAchievement(4);
    EXPECT_EQ(unlocked, (std::vector<int>{3, 1, 4})) << "a pass over the entries still reaches it";
}

TEST_F(AchievementManagerTest, AnUnlockFollowsOnlyTheFirstKillAchievementsEntry) {
    Add(1, AchievementType::RaidLevel, {1});
    Add(2, AchievementType::RaidLevel, {1});
    Add(10, AchievementType::CompleteKillAchievements, {1, 2});
    // Identical to entry 10 except for its id and place, so position alone decides which of the
    // two the chain picks.
    Add(11, AchievementType::CompleteKillAchievements, {1, 2});
    Player().TimesRaidedLifetime = 1;
    Player().CollectedAchievements = {1, 2};
    // 1 and 2 collected: the kill entries are complete. Unlocking a third achievement chains to 10 only.
    Add(3, AchievementType::RaidLevel, {1});
    // Entry 3 is unlocked first, then the chain tests entry 10: collected {1, 2} against required
    // {1, 2} is 2 of 2. The order of the events matters as well as their content.
    manager.UnlockAchievement(3);
    EXPECT_EQ(unlocked, (std::vector<int>{3, 10}));
    manager.UnlockAchievement(AchievementType::CompleteKillAchievements, 1);
    EXPECT_EQ(unlocked, (std::vector<int>{3, 10, 11})) << "the second entry waits for a pass over its type";
}

TEST_F(AchievementManagerTest, TheChainStopsAtAKillEntryThatIsNotReady) {
    Add(1, AchievementType::RaidLevel, {1});
    // Its progress is full at 2 of 2, but earlier achievement 5 is not collected. The chain must
    // apply the whole collectable test, not just the progress.
    Add(10, AchievementType::CompleteKillAchievements, {1, 2}, 1, {5});
    Player().TimesRaidedLifetime = 1;
    Player().CollectedAchievements = {1, 2};
    Add(3, AchievementType::RaidLevel, {1});
    manager.UnlockAchievement(3);
    EXPECT_EQ(unlocked, (std::vector<int>{3})) << "achievement 5 comes before 10";
}

TEST_F(AchievementManagerTest, TheKillHeroesListReachesThePlayerModelsCheckOfARaceOrAClass) {
    auto& dragons = Add(1, AchievementType::KillHeroes, {3});
    dragons.BossRace = UnitRace::Dragon;
    dragons.BossClass = UnitClassNew::AnyClass;
    auto& mages = Add(2, AchievementType::KillHeroes, {3});
    mages.BossRace = UnitRace::AnyPlayableRace;
    mages.BossClass = UnitClassNew::Mage;
    // The list keeps catalogue order and carries each entry's own race and class, which the checks
    // further down need for choosing what to re-check.
    const auto kills = manager.KillHeroesAchievements();
    ASSERT_EQ(kills.size(), 2u);
    EXPECT_EQ(kills[0].Id, 1);
    EXPECT_EQ(kills[0].BossRace, UnitRace::Dragon);
    EXPECT_EQ(kills[1].BossClass, UnitClassNew::Mage);
    // Both counters reach 3 before either check runs. Entry 2 is therefore already complete during
    // the dragon check, and only the filter can keep it locked there.
    Player().DefeatedHeroesDragon = 3;
    Player().DefeatedHeroesMage = 3;
    // Static and given no player, so it works on whichever player and manager are current. The
    // wildcard in the second place marks this as a check by race.
    Corvane::Players::Player::ValidateAchievementsKills(UnitRace::Dragon, UnitClassNew::AnyClass);
    EXPECT_EQ(unlocked, std::vector<int>{1}) << "the race's check leaves the class entry";
    Corvane::Players::Player::ValidateAchievementsKills(UnitRace::AnyPlayableRace, UnitClassNew::Mage);
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2}));
}

}  // namespace
