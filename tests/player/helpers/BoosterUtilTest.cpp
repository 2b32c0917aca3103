// The kind of a booster from its id: the borders of every range, and an id without a kind.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/RaceModelDictionary.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "platform/log/LogSink.h"
#include "player/helpers/BoosterEquipmentSetsByUnitType.h"
#include "player/helpers/BoosterFragmentLimitByTierBySetIndex.h"
#include "player/helpers/BoosterUtil.h"

namespace {

using Corvane::Players::BoosterUtil;
using POCO::BoosterType;

// Most ranges are given by their first and last id, so a border moved by one fails: 199 is still
// LevelStatic and 200 is already LiveOpsStatic. The last kind has only its lower border, 40000. It
// is static again although the ranges before it are dynamic, so being static cannot be read off a
// single limit.
TEST(BoosterUtilTest, TheIdRangesGiveTheKinds) {
    const struct {
        int id;
        BoosterType type;
        bool isStatic;
    } cases[] = {{1, BoosterType::LevelStatic, true},          {199, BoosterType::LevelStatic, true},
                 {200, BoosterType::LiveOpsStatic, true},       {999, BoosterType::LiveOpsStatic, true},
                 {1000, BoosterType::ShopDynamic, false},       {1999, BoosterType::ShopDynamic, false},
                 {2000, BoosterType::LiveOpsDynamic, false},    {9999, BoosterType::LiveOpsDynamic, false},
                 {10000, BoosterType::GuildRaidDynamic, false}, {19999, BoosterType::GuildRaidDynamic, false},
                 {20000, BoosterType::GuildRaidTreasureDynamic, false},
                 {29999, BoosterType::GuildRaidTreasureDynamic, false},
                 {30000, BoosterType::FreeChestDynamic, false}, {39999, BoosterType::FreeChestDynamic, false},
                 {40000, BoosterType::ShopStatic, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(BoosterUtil::GetTypeById(c.id), c.type) << c.id;
        EXPECT_EQ(BoosterUtil::IsStatic(c.id), c.isStatic) << c.id;
    }
    // The table compares enumerators by name and would still pass if they were renumbered, so the
    // numeric values of two of them are fixed here.
    EXPECT_EQ(static_cast<int>(BoosterType::ShopStatic), 2);
    EXPECT_EQ(static_cast<int>(BoosterType::FreeChestDynamic), 104);
}

TEST(BoosterUtilTest, AnIdOfZeroOrBelowHasNoKind) {
    // Zero is the id directly below the first range, and -5 stands for the negative ones.
    for (int id : {0, -5}) {
        // The log is cleared on every pass, so the message found below was written for this id and
        // not left over from the one before.
        Platform::LogSink::Clear();
        EXPECT_FALSE(BoosterUtil::GetTypeById(id)) << id;
        // False here does not mean dynamic: an id without a kind also answers false, so a caller
        // has to ask for the type to tell the two apart.
        EXPECT_FALSE(BoosterUtil::IsStatic(id)) << id;
        EXPECT_TRUE(Platform::LogSink::Contains("Invalid booster type")) << id;
    }
}

// The sets the shop's preview shows for a booster, read from a small catalogue: a warrior boss of the
// first rank, two available classes (warrior, mage).
class BoosterEquipmentSetsTest : public ::testing::Test {
protected:
    using EquipmentConfig = Corvane::Units::Items::EquipmentConfig;
    using EquipmentSlot = Corvane::Units::Items::EquipmentSlot;
    using EquipmentTier = Corvane::Units::Items::EquipmentTier;
    using UnitClassNew = Corvane::Units::UnitClassNew;

    // Beside the pieces that should appear, the catalogue holds near misses that fail on a
    // condition such as set, tier or class. A filter that stopped working would show up as an
    // extra id in the expected lists.
    void SetUp() override {
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        //    id  class                 slot                  tier               set
        Add(*items, 10, UnitClassNew::Warrior, EquipmentSlot::Head, EquipmentTier::Two, 3);
        Add(*items, 11, UnitClassNew::Warrior, EquipmentSlot::Chest, EquipmentTier::Two, 3);
        Add(*items, 12, UnitClassNew::Mage, EquipmentSlot::Legs, EquipmentTier::Two, 3);
        Add(*items, 13, UnitClassNew::Warrior, EquipmentSlot::Legs, EquipmentTier::Two, 2);      // another set
        Add(*items, 14, UnitClassNew::Warrior, EquipmentSlot::Hands, EquipmentTier::One, 3);     // another tier
        Add(*items, 100005, UnitClassNew::Warrior, EquipmentSlot::Ring01, EquipmentTier::Two, 3);  // a trinket
        // Two matching weapons are needed because there are two armour sets: 20 follows the
        // warrior's and 21 the mage's.
        Add(*items, 20, UnitClassNew::Warrior, EquipmentSlot::Weapon, EquipmentTier::Two, 3);
        Add(*items, 21, UnitClassNew::Warrior, EquipmentSlot::Weapon, EquipmentTier::Two, 3);
        Add(*items, 22, UnitClassNew::Mage, EquipmentSlot::Weapon, EquipmentTier::Two, 3);      // not the boss's class
        Add(*items, 23, UnitClassNew::Warrior, EquipmentSlot::Weapon, EquipmentTier::One, 3);
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
        auto config = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
        // The tests use rank 1 as below the cap and rank 5 as at it. At the cap the tier One set
        // here replaces the booster's tier Two.
        config->RankCap = 5;
        config->MaxBossSetTierForLastRank = EquipmentTier::One;
        config->AvailableClasses = {UnitClassNew::Warrior, UnitClassNew::Mage};
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(config);
        boss.Controller = Corvane::Units::UnitController::Player;
        boss.Race = Corvane::Units::UnitRace::Dragon;
        boss.Class = UnitClassNew::Warrior;
        boss.Spec = Corvane::Units::UnitSpec::Spec1;
    }
    void TearDown() override {
        // The slots are process-wide and this fixture has no engine teardown behind it, so both
        // are emptied by hand.
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(nullptr);
    }
    static void Add(Corvane::Units::Items::ItemCollectionAsset& items, int id, UnitClassNew unitClass, EquipmentSlot slot,
                    EquipmentTier tier, int setIndex) {
        EquipmentConfig e;
        e.Id = id;
        // Rank, race and specialisation are left open, so every piece fits the boss in these
        // respects, and only class, slot, tier and set decide whether it is shown.
        e.Rank = -1;
        e.Slot = slot;
        e.Tier = tier;
        e.SetIndex = setIndex;
        e.Source = Corvane::Units::Items::EquipmentSource::Campaign;
        e.Type.Controller = Corvane::Units::UnitController::Player;
        e.Type.Race = Corvane::Units::UnitRace::AnyPlayableRace;
        e.Type.Class = unitClass;
        e.Type.Spec = Corvane::Units::UnitSpec::AnySpec;
        items.EquipmentList.push_back(e);
    }
    // Reduces the sets to their ids for comparison. An empty set stays as an empty inner list, so
    // a set without pieces differs from a set that is absent.
    static std::vector<std::vector<int>> Ids(const Corvane::Players::BoosterEquipmentSets& sets) {
        std::vector<std::vector<int>> ids;
        for (const auto& set : sets.Sets) {
            ids.emplace_back();
            for (const auto& e : set.List) ids.back().push_back(e.Id);
        }
        return ids;
    }
    Corvane::Units::UnitType boss;
};

TEST_F(BoosterEquipmentSetsTest, ADynamicBoosterAlternatesEachClasssSetThreeArmourWithOneWeaponOfTheBosssClass) {
    // Below the cap, the warrior's armour 10 and 11 is followed by weapon 20, then the mage's
    // armour 12 by weapon 21. The second weapon is again a warrior's, since weapons follow the
    // boss's class and not that of the armour. At the cap only 14 and 23 are of tier One, so the
    // mage's armour set is empty and no weapon is left to follow it.
    const struct {
        const char* name;
        int rank;
        EquipmentTier boosterTier;
        std::vector<std::vector<int>> expected;
    } cases[] = {
        {"below the rank cap, the booster's tier", 1, EquipmentTier::Two, {{10, 11}, {20}, {12}, {21}}},
        {"at the rank cap, the last rank's tier", 5, EquipmentTier::Two, {{14}, {23}, {}}},
        {"at the rank cap, a tier below the last rank's stays", 5, EquipmentTier::One, {{14}, {23}, {}}},
    };
    for (const auto& c : cases) {
        // Id 1001 lies in the range of the dynamic shop boosters, so the list of fixed pieces is
        // empty and the sets are drawn from the catalogue.
        EXPECT_EQ(Ids(BoosterUtil::GetEquipmentListByUnitType(1001, c.boosterTier, {}, boss, c.rank)), c.expected) << c.name;
    }
}

TEST_F(BoosterEquipmentSetsTest, AShopStaticBoosterGivesOneSetOfItsPiecesTypedForTheBossWhateverItsRank) {
    // Both ranks must give the same set: the cap that lowers a dynamic booster's tier leaves the
    // fixed pieces alone.
    for (int rank : {1, 5}) {
        // Pieces 12 and 22 belong to the mage, yet the warrior boss gets both, armour and weapon
        // together in one set. Id 99 is not in the catalogue and is left out without ending the
        // set.
        const auto sets = BoosterUtil::GetEquipmentListByUnitType(40001, EquipmentTier::Two, {12, 22, 99}, boss, rank);
        ASSERT_EQ(Ids(sets), (std::vector<std::vector<int>>{{12, 22}})) << "rank " << rank << ": its pieces in order, an unknown id skipped";
        // The pieces come back carrying the boss's own unit type in place of the mage's.
        for (const auto& e : sets.Sets[0].List) EXPECT_EQ(e.Type, boss) << e.Id;
    }
    // The catalogue is read again because the new type must be given to copies; writing it to the
    // stored piece would change that piece for every later lookup.
    const auto* stored = Corvane::Util::Alias::Get<Corvane::Units::Items::ItemCollectionAsset>()->EquipmentById(12);
    EXPECT_EQ(stored->Type.Class, UnitClassNew::Mage) << "the catalogue keeps its own piece";
}

// The booster and model tables are read as the configuration stores them, by exact unit type or by
// tier and set index; a value of the wrong kind refuses the document.
TEST(BoosterUtilTest, TheBoosterAndModelTablesReadTheirParallelListsByTheirKeys) {
    using Corvane::Units::UnitType;
    // The same text serves as the key inside the tables and as the value looked up, so a hit shows
    // that keys match by content.
    const char* const unitType = R"({"Controller": 1, "Race": 4, "Class": 2, "Spec": 2, "Special": 0})";
    // The key at a position belongs to the value at the same position. The second piece names no
    // slot, and a missing field is accepted.
    const auto sets = nlohmann::json::parse(std::string(R"({"keys": [)") + unitType + R"(], "values": [
        {"Sets": [{"List": [{"Id": 41, "Slot": 11}, {"Id": 42}]}, {"List": []}]}]})")
                          .get<Corvane::Players::BoosterEquipmentSetsByUnitType>();
    const auto warrior = nlohmann::json::parse(unitType).get<UnitType>();
    ASSERT_TRUE(sets.ContainsKey(warrior));
    const auto& shown = sets.Item(warrior).Sets;
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(shown[0].List.size(), 2u);
    EXPECT_EQ(shown[0].List[0].Id, 41);
    EXPECT_EQ(shown[0].List[0].Slot, Corvane::Units::Items::EquipmentSlot::Weapon);
    EXPECT_EQ(shown[0].List[1].Id, 42);
    EXPECT_TRUE(shown[1].List.empty());

    // The tables are nested, tier first and then set index. Under tier 1 the index 3 stands
    // second, beside 8, so Item(3) has to search by key and not by position. Tier 2 keeps its
    // entry although its inner table is empty.
    const auto limits = nlohmann::json::parse(R"({"keys": [1, 2], "values": [
        {"keys": [0, 3], "values": [5, 8]}, {"keys": [], "values": []}]})")
                            .get<Corvane::Players::BoosterFragmentLimitByTierBySetIndex>();
    EXPECT_EQ(limits.Item(1).Item(3), 8);
    EXPECT_EQ(limits.Item(1).Item(0), 5);
    EXPECT_FALSE(limits.Item(2).ContainsKey(0));

    const auto models = nlohmann::json::parse(std::string(R"({"keys": [)") + unitType + R"(], "values": ["SkeletonWarrior"]})")
                            .get<Corvane::Units::Items::RaceModelDictionary>();
    EXPECT_EQ(models.Item(warrior), "SkeletonWarrior");

    // One document has an object where the list of sets belongs, the other a number where the list
    // of pieces belongs. Both must throw and not read as empty.
    for (const char* bad : {R"({"Sets": {"List": []}})", R"({"Sets": [{"List": 3}]})"}) {
        EXPECT_ANY_THROW((void)nlohmann::json::parse(bad).get<Corvane::Players::BoosterEquipmentSets>()) << bad;
    }
}

}  // namespace
