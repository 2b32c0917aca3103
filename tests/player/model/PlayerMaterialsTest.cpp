// The player's fragments, completed sets, minerals and small queries.

#include <gtest/gtest.h>

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "platform/log/LogSink.h"
#include "player/helpers/ItemUtil.h"
#include "player/model/Player.h"

using Corvane::Players::Player;
using Corvane::Units::UnitClassNew;
using Corvane::Units::UnitRace;
using Corvane::Units::Items::EquipmentTier;

namespace {

// The second call must find the entry the first one made: the quantity becomes 2 + 3 = 5 while the
// id list stays at one entry, so an id is not listed twice.
TEST(PlayerMaterialsTest, ADonatedFragmentCreatesItsEntryOrAddsToIt) {
    Player player;
    player.IncrementFragmentQuantityById(7, 2);
    EXPECT_EQ(player.FragmentQuantityById(7), 2);
    player.IncrementFragmentQuantityById(7, 3);
    EXPECT_EQ(player.FragmentQuantityById(7), 5);
    EXPECT_EQ(player.FragmentsEquipmentIds.size(), 1u);
}

// A set is eight completed recipes that share class, tier and set index. Race does not split a set
// unless the query asks for one race: the nine mage pieces are five Dragon and four Squid, neither
// enough alone, yet they count as one set.
TEST(PlayerMaterialsTest, EightCompletedRecipesOfOneClassTierAndSetMakeOneSet) {
    auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
    // Sets just the fields the count groups or filters by, plus the id that links a piece to a
    // completed recipe. The rest of the configuration keeps its defaults.
    const auto add = [&](int id, UnitClassNew c, UnitRace r, EquipmentTier t, int set) {
        Corvane::Units::Items::EquipmentConfig e;
        e.Id = id;
        e.Type.Class = c;
        e.Type.Race = r;
        e.Tier = t;
        e.SetIndex = set;
        items->EquipmentList.push_back(e);
    };
    // Nine mage pieces of tier Two, set 1, over two races; four warrior pieces.
    for (int i = 0; i < 9; ++i) add(100 + i, UnitClassNew::Mage, i < 5 ? UnitRace::Dragon : UnitRace::Squid, EquipmentTier::Two, 1);
    for (int i = 0; i < 4; ++i) add(200 + i, UnitClassNew::Warrior, UnitRace::Dragon, EquipmentTier::Two, 1);
    // The query takes no catalogue argument, so the list is registered here before the first count
    // is asked for.
    Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
    Player player;
    // A full catalogue counts for nothing until recipes are completed, so the player starts at 0
    // sets.
    EXPECT_EQ(player.GetCompletedSetQuantity(EquipmentTier::AnyTier, UnitClassNew::AnyClass, UnitRace::AnyPlayableRace, -1), 0);
    for (int i = 0; i < 9; ++i) player.CompleteRecipes.push_back(100 + i);
    for (int i = 0; i < 4; ++i) player.CompleteRecipes.push_back(200 + i);
    // The rows share one player with thirteen completed recipes, so just the filter changes
    // between them. For mages 9 pieces give one set and leave one over; the four warrior pieces
    // fall short of eight, and no piece is of tier Three.
    struct Row {
        EquipmentTier Tier;
        UnitClassNew Class;
        UnitRace Race;
        int Max, Sets;
    } rows[] = {
        {EquipmentTier::AnyTier, UnitClassNew::AnyClass, UnitRace::AnyPlayableRace, -1, 1},
        {EquipmentTier::Two, UnitClassNew::Mage, UnitRace::AnyPlayableRace, -1, 1},
        {EquipmentTier::AnyTier, UnitClassNew::AnyClass, UnitRace::AnyPlayableRace, 1, 1},
        {EquipmentTier::Three, UnitClassNew::AnyClass, UnitRace::AnyPlayableRace, -1, 0},
        {EquipmentTier::AnyTier, UnitClassNew::Warrior, UnitRace::AnyPlayableRace, -1, 0},
        // Only five of the mage pieces are Dragon.
        {EquipmentTier::AnyTier, UnitClassNew::Mage, UnitRace::Dragon, -1, 0},
    };
    // Streaming the tier, class and race as numbers tells the rows apart, because a failure in any
    // of them reports the same source line.
    for (const Row& row : rows) {
        EXPECT_EQ(player.GetCompletedSetQuantity(row.Tier, row.Class, row.Race, row.Max), row.Sets)
            << static_cast<int>(row.Tier) << "/" << static_cast<int>(row.Class) << "/" << static_cast<int>(row.Race);
    }
    // The registry outlives the test, so the catalogue is dropped here. The checks above are
    // EXPECT rather than ASSERT, so a failed one still reaches this line.
    Corvane::Util::Alias::Release();
}

TEST(PlayerMaterialsTest, AConsumedMineralGoesAtZeroAndOneNotHeldIsReported) {
    Corvane::Minerals::MineralAsset rune;
    rune.Id = 40;
    Corvane::Minerals::MineralAsset other;
    other.Id = 41;
    Player player;
    // Three runes less one leave 2, so the entry stays; the single piece of the other mineral
    // reaches zero and its entry is removed.
    player.AddMineral(&rune, 3);
    player.ConsumeMineral(&rune);
    EXPECT_EQ(player.MineralQuantity(40), 2);
    player.AddMineral(&other, 1);
    player.ConsumeMineral(&other);
    // The size is checked, not just the quantity, because an entry left behind at zero would also
    // read as none held.
    EXPECT_EQ(player.Minerals.size(), 1u);
    // Emptied first so that the message found below can come only from the next call.
    Platform::LogSink::Clear();
    player.ConsumeMineral(&other);
    EXPECT_TRUE(Platform::LogSink::Contains("CONSUMING A MINERAL THAT IS NOT ON PLAYER'S MINERAL LIST"));
    // The reported call must not touch what is held: the rune still counts 2.
    EXPECT_EQ(player.MineralQuantity(40), 2);

    Corvane::Minerals::MineralFragmentAsset shard;
    shard.Id = 9;
    player.SetMineralFragment(&shard, 9);
    // Setting replaces the quantity instead of adding to it, so 9 followed by 5 reads 5 and not
    // 14. The lookup's 9 is the shard's id, not its first quantity.
    player.SetMineralFragment(&shard, 5);
    EXPECT_EQ(player.MineralFragmentQuantity(9), 5);
    player.ConsumeMineralFragment(&shard);
    EXPECT_EQ(player.MineralFragmentQuantity(9), 4);
}

TEST(PlayerMaterialsTest, FriendsAndBossRanksAreLookedUp) {
    Player player;
    // Without bosses the highest rank is 0 rather than an error.
    EXPECT_EQ(player.GetMaxBossRank(), 0);
    auto a = std::make_shared<Player::Boss>();
    a->Rank = 2;
    auto b = std::make_shared<Player::Boss>();
    b->Rank = 5;
    // The empty entry between the two bosses must be skipped while searching, so ranks 2 and 5
    // still give 5.
    player.Bosses = {a, nullptr, b};
    EXPECT_EQ(player.GetMaxBossRank(), 5);
    auto f = std::make_shared<Corvane::Players::Friend>();
    f->Id = "p-9";
    player.Friends = {f};
    EXPECT_EQ(player.GetFriendIndexByPlayerId("p-9"), 0);
    // An unknown id gives -1, which cannot be mistaken for the valid index 0 above.
    EXPECT_EQ(player.GetFriendIndexByPlayerId("p-8"), -1);
}

TEST(PlayerMaterialsTest, TheNextBossSlotCostsTheBasePriceAndAStepPerBoughtSlotAndSkinsStartAt300000) {
    Player player;
    // Asked before any configuration is registered: the price is then 0, so callers cannot take 0
    // as proof of a free slot.
    EXPECT_EQ(player.NextSlotPrice(), 0) << "no configuration";
    auto config = std::make_shared<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
    config->UnlockBossSlotBasePrice = 100;
    config->UnlockBossSlotPriceIncrementPerSlot = 50;
    Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(config);
    // The price is the base plus one step for each slot already bought: 100 + 0 * 50 = 100, and
    // 100 + 2 * 50 = 200.
    for (const auto& [bought, price] : {std::pair{0, 100}, std::pair{2, 200}}) {
        player.UnlockedBossSlots = bought;
        EXPECT_EQ(player.NextSlotPrice(), price) << bought << " bought";
    }
    // Clears the shared registration so that later tests in this process do not inherit these
    // prices.
    Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(nullptr);

    // The two ids lie on either side of the boundary, which itself belongs to the skins.
    EXPECT_FALSE(Corvane::Players::ItemUtil::IsItemSkin(299999));
    EXPECT_TRUE(Corvane::Players::ItemUtil::IsItemSkin(300000));
}

}  // namespace
