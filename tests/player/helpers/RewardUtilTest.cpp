// Loot draw lists and draws, the sum of two rewards, booster contents and reward aggregates, and
// the currency texts.

#include <gtest/gtest.h>

#include <map>

#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "items/ItemCollectionAsset.h"
#include "net/service/RequestServices.h"
#include "player/helpers/RewardUtil.h"
#include "support/RequestServicesRecorder.h"

using Corvane::Players::CurrencyType;
using Corvane::Players::RewardUtil;
using Corvane::Units::Items::ItemCollectionAsset;

namespace {

// Calls RewardUtil's static functions on small hand-made records and compares the results. The
// fixture publishes a catalogue with the pieces 501 and 502 and installs a recorder for the
// request services, where the currency test puts its texts by key. Both places are global, so
// TearDown empties them before the next test. The entry structs are the element types the loot
// table templates read, and the tests fill them in braces in field order: chance, quantity, id.
struct EquipmentEntry {
    int Chance = 0;
    int Quantity = 0;
    int EquipmentId = 0;
};
// The same shape as the equipment entry, but its id goes into the draw list as a plain number and
// is not looked up in the catalogue.
struct MineralEntry {
    int Chance = 0;
    int Quantity = 0;
    int MineralId = 0;
};

// Returns a shared pointer because the reward lists hold their elements that way, which also lets
// a test check that a sum carries on the very same element.
template <class T>
std::shared_ptr<T> WithId(int id, int quantity = 1) {
    auto r = std::make_shared<T>();
    r->Id = id;
    r->Quantity = quantity;
    return r;
}

class RewardUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        items = std::make_shared<ItemCollectionAsset>();
        // The list gets its full size before a test takes addresses of its elements. Resizing it
        // later could move them and leave those pointers dangling.
        items->EquipmentList.resize(2);
        items->EquipmentList[0].Id = 501;
        items->EquipmentList[1].Id = 502;
        Corvane::Util::Alias::Set<ItemCollectionAsset>(items);
        services.Install();
    }
    void TearDown() override {
        Corvane::Util::Alias::Set<ItemCollectionAsset>(nullptr);
        Corvane::Network::Service::RequestServices::Release();
    }
    std::shared_ptr<ItemCollectionAsset> items;
    TestSupport::RequestServicesRecorder services;
};

TEST_F(RewardUtilTest, LootTablesRepeatEachEntryByItsChance) {
    const std::vector<EquipmentEntry> fragments = {{2, 1, 501}, {1, 1, 502}};
    // Chances 2 and 1 give 2 + 1 = 3 places in entry order: 501, 501, 502. The null second table
    // adds nothing.
    const auto list = RewardUtil::CacheLootTable<EquipmentEntry>(&fragments, nullptr);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Id, 501);
    EXPECT_EQ(list[1]->Id, 501);
    EXPECT_EQ(list[2]->Id, 502);

    // This local table hides the fixture's catalogue of the same name. Id 999 is not in the
    // catalogue, yet its chance of 1 still takes a place, which holds null. Chances of 0 and -3
    // take none, so the list has 3 + 1 = 4 places. Whoever draws from it must expect null.
    const std::vector<EquipmentEntry> items = {{1, 1, 999}, {0, 1, 501}, {-3, 1, 502}};
    const auto withMissing = RewardUtil::CacheLootTable<EquipmentEntry>(&fragments, &items);
    ASSERT_EQ(withMissing.size(), 4u);
    EXPECT_EQ(withMissing[3], nullptr);

    const std::vector<MineralEntry> minerals = {{0, 1, 7}};
    EXPECT_TRUE(RewardUtil::CacheMineralLootTable<MineralEntry>(&minerals).empty());
    const std::vector<MineralEntry> two = {{1, 1, 7}, {2, 1, 8}};
    EXPECT_EQ(RewardUtil::CacheMineralLootTable<MineralEntry>(&two), (std::vector<int>{7, 8, 8}));
}

// Mend: an empty mineral draw list gives -1 instead of reading the position -1.
TEST_F(RewardUtilTest, DrawsFromEmptyAndSingleLists) {
    EXPECT_EQ(RewardUtil::GetRandomLoot({}), nullptr);
    const std::vector<const RewardUtil::EquipmentConfig*> one = {&items->EquipmentList[1]};
    // The draw is random, so it is repeated. The comparison is by address: the draw returns the
    // catalogue's own element and not a copy.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RewardUtil::GetRandomLoot(one), &items->EquipmentList[1]);
    EXPECT_EQ(RewardUtil::GetRandomMineralLoot(nullptr), -1);
    const std::vector<int> empty;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RewardUtil::GetRandomMineralLoot(&empty), -1);
}

// The draw through RangeI(0, count - 1) picks the end positions half as often as inner ones.
TEST_F(RewardUtilTest, TheEndsOfADrawListComeUpHalfAsOften) {
    // A fixed seed on the shared generator makes the counts the same on every run.
    Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(1234);
    const std::vector<int> list = {1, 2, 3};
    std::map<int, int> counts;
    // Weights of 1 : 2 : 1 over 40000 draws predict about 10000, 20000 and 10000. An even draw
    // would give each value a share of about 0.33, well outside the tolerance of 0.02 around 0.25
    // and 0.50.
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[RewardUtil::GetRandomMineralLoot(&list)];
    EXPECT_NEAR(counts[1] / static_cast<double>(draws), 0.25, 0.02);
    EXPECT_NEAR(counts[2] / static_cast<double>(draws), 0.50, 0.02);
    EXPECT_NEAR(counts[3] / static_cast<double>(draws), 0.25, 0.02);
}

// VIP points, vouchers, guild skill points and upgrade boxes are not carried over.
TEST_F(RewardUtilTest, TheSumOfTwoRewardsAddsTheCurrenciesAndListsAndLeavesTheRestNew) {
    POCO::RewardInfo a, b;
    a.SoftCurrency = 100;
    b.SoftCurrency = 50;
    a.HardCurrency = 3;
    a.Experience = 10;
    b.Experience = 5;
    a.Energy = 1;
    b.Evilness = 2;
    a.GuildRaidPoints = 4;
    b.DonationTicket = 6;
    // One flag is true and the other false, and the sum must come out false: room for the first
    // reward does not mean room for both.
    a.HasEnoughSpaceForItems = true;
    b.HasEnoughSpaceForItems = false;
    a.VipPoints = 7;
    b.VipPoints = 8;
    b.Vouchers = 9;
    a.GuildSkillPoints = 2;
    b.UpgradeBoxes.emplace(1, std::make_shared<POCO::Multiplayer::UpgradeBox>());
    a.Fragments.emplace(std::vector{WithId<POCO::Fragment>(1)});
    b.Fragments.emplace(std::vector{WithId<POCO::Fragment>(2)});
    const auto sum = RewardUtil::SumRewardInfo(a, b);
    EXPECT_EQ(sum->SoftCurrency, 150);
    EXPECT_EQ(sum->HardCurrency, 3);
    EXPECT_EQ(sum->Experience, 15);
    EXPECT_EQ(sum->Energy, 1);
    EXPECT_EQ(sum->Evilness, 2);
    EXPECT_EQ(sum->GuildRaidPoints, 4);
    EXPECT_EQ(sum->DonationTicket, 6);
    EXPECT_FALSE(sum->HasEnoughSpaceForItems);
    EXPECT_EQ(sum->VipPoints, 0);
    EXPECT_EQ(sum->Vouchers, 0);
    EXPECT_EQ(sum->GuildSkillPoints, 0);
    EXPECT_FALSE(sum->UpgradeBoxes) << "null, as in a new record";
    ASSERT_TRUE(sum->Fragments);
    ASSERT_EQ(sum->Fragments->size(), 2u);
    EXPECT_EQ((*sum->Fragments)[0]->Id, 1);
    // Compares pointers: the sum shares the element with the first reward, so a change made
    // through one is seen in the other.
    EXPECT_EQ((*sum->Fragments)[0], (*a.Fragments)[0]);
    // Neither reward set these lists, yet the sum has them, so a reader can walk them without a
    // null check. The upgrade boxes above are the exception.
    EXPECT_TRUE(sum->Items && sum->Minerals && sum->Potions && sum->Messages && sum->MineralsFragments);
    EXPECT_TRUE(sum->BoosterReward && sum->BoosterReward->empty());
    EXPECT_TRUE(sum->MultiplayerChests && sum->MultiplayerChests->empty());
}

TEST_F(RewardUtilTest, AggregatesListTheRewardsOwnElementsBeforeEachBoosters) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 20;
    reward.HardCurrency = 2;
    reward.Experience = 30;
    // The ids 1 to 5 run through the reward and then its booster in the expected order, so the
    // loop below can check that order by counting.
    reward.Fragments.emplace(std::vector{WithId<POCO::Fragment>(1), WithId<POCO::Fragment>(2)});
    auto booster = std::make_shared<POCO::BoosterReward>();
    booster->Fragments.emplace(
        std::vector{WithId<POCO::Fragment>(3), WithId<POCO::Fragment>(4), WithId<POCO::Fragment>(5)});
    booster->Minerals.emplace(std::vector{WithId<POCO::Mineral>(9)});
    // The second booster is null and has to be skipped without ending the walk.
    reward.BoosterReward.emplace(std::vector{booster, std::shared_ptr<POCO::BoosterReward>()});
    // A chest without minion or formation lists still brings its coins.
    auto bare = std::make_shared<POCO::Multiplayer::ChestContent>();
    bare->Coins = 5;
    auto full = std::make_shared<POCO::Multiplayer::ChestContent>();
    full->Coins = 7;
    full->Minions.emplace(1, std::make_shared<POCO::Multiplayer::Minion>());
    reward.MultiplayerChests.emplace(std::vector{bare, full});

    const auto aggregate = RewardUtil::GetRewardAggregator(reward);
    ASSERT_EQ(aggregate.AllFragments.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(aggregate.AllFragments[static_cast<std::size_t>(i)]->Id, i + 1);
    EXPECT_EQ(aggregate.AllMinerals.size(), 1u);
    // 5 from the bare chest and 7 from the full one.
    EXPECT_EQ(aggregate.Coins, 12);
    EXPECT_EQ(aggregate.AllMinions.size(), 1u);
    EXPECT_EQ(aggregate.SoftCurrency, 20);
    EXPECT_EQ(aggregate.HardCurrency, 2);
    EXPECT_EQ(aggregate.Experience, 30);
    EXPECT_EQ(aggregate.ReferenceId, 0);
    EXPECT_EQ(RewardUtil::GetRewardAggregatorWithoutBoosters(reward).AllFragments.size(), 2u);

    // The overload for a lone booster gathers the booster's three fragments and leaves the
    // currencies at 0.
    const auto fromBooster = RewardUtil::GetRewardAggregator(*booster);
    EXPECT_EQ(fromBooster.AllFragments.size(), 3u);
    EXPECT_EQ(fromBooster.SoftCurrency, 0);
    const auto boosterReward = RewardUtil::GetRewardInfoFromBoosterReward(*booster);
    // The booster has no items or potions, and the reward made from it has empty lists in their
    // place, not null ones.
    EXPECT_TRUE(boosterReward->Items && boosterReward->Items->empty());
    EXPECT_TRUE(boosterReward->Potions && boosterReward->Potions->empty());
    EXPECT_FALSE(boosterReward->HasEnoughSpaceForItems);
}

TEST_F(RewardUtilTest, CurrencyTextsByKind) {
    services.Texts = {{"GenericGoldCaps", "GOLD"},          {"RewardGoldQuantity", "{0} gold"},
                      {"GenericRubyCaps", "RUBIES"},        {"RewardRubyQuantity", "{0} rubies"},
                      {"GenericExperienceCaps", "XP"},      {"RewardExperienceQuantity", "{0} xp"}};
    struct Row {
        CurrencyType Type;
        const char* Title;
        const char* Stats;
    };
    // The title is the caps text between a colour tag and its closing [-], and the stats put the
    // amount in place of {0}: "{0} gold" with 1500 becomes "1500 gold". The last two kinds have no
    // texts above: None gives a fixed word and Evilness gives nothing.
    const Row rows[] = {
        {CurrencyType::Soft, "[ffea00]GOLD[-]", "1500 gold"},
        {CurrencyType::Hard, "[ff4141]RUBIES[-]", "1500 rubies"},
        {CurrencyType::Experience, "[d673ff]XP[-]", "1500 xp"},
        {CurrencyType::None, "None", ""},
        {CurrencyType::Evilness, "", ""},
    };
    for (const Row& row : rows) {
        const auto p = RewardUtil::FillCurrencyProperties(row.Type, 1500);
        EXPECT_EQ(p.title, row.Title) << static_cast<int>(row.Type);
        EXPECT_EQ(p.stats, row.Stats) << static_cast<int>(row.Type);
        EXPECT_EQ(p.type, p.title);
    }
}

}  // namespace
