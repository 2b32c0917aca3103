// The monthly login reward catalogue: the bundle of a date, its end, a day's reward and the shared
// day list.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "player/handler/DailyLoginRewardCollection.h"

using Corvane::LoginRewards::DailyLoginReward;
using Corvane::LoginRewards::DailyLoginRewardBundle;
using Corvane::LoginRewards::DailyLoginRewardCollection;
using Platform::DateTime;

namespace {

// A bundle's number counts calendar months, with September 2019 as 39: January 2020 is (2020 -
// 2019) x 12 + 1 - 9 + 39 = 43. The name depends on the month alone, so September 2019 and
// September 2020 share a name but have the numbers 39 and 51.
TEST(DailyLoginRewardCollectionTest, EveryMonthHasItsNumberTitleAndEnd) {
    struct Row {
        DateTime Date;
        int Id;
        const char* Name;
        // Midnight on the first of the next month, the first moment outside the bundle.
        DateTime End;
    } rows[] = {
        {DateTime(2019, 9, 1), 39, "GenericMonth09", DateTime(2019, 10, 1)},
        {DateTime(2019, 9, 30, 23, 59, 59), 39, "GenericMonth09", DateTime(2019, 10, 1)},
        {DateTime(2019, 10, 15), 40, "GenericMonth10", DateTime(2019, 11, 1)},
        {DateTime(2020, 1, 31, 12, 0, 0), 43, "GenericMonth01", DateTime(2020, 2, 1)},
        {DateTime(2020, 2, 1), 44, "GenericMonth02", DateTime(2020, 3, 1)},
        {DateTime(2020, 9, 10), 51, "GenericMonth09", DateTime(2020, 10, 1)},
        {DateTime(2019, 8, 31), 38, "GenericMonth08", DateTime(2019, 9, 1)},
    };
    DailyLoginRewardCollection collection;
    for (const Row& row : rows) {
        const DailyLoginRewardBundle bundle = collection.DailyLoginRewardBundleByDate(row.Date);
        EXPECT_EQ(bundle.Id, row.Id) << row.Name;
        EXPECT_EQ(bundle.BundleName, row.Name) << row.Id;
        EXPECT_EQ(DailyLoginRewardCollection::GetEndDate(bundle), row.End) << row.Id;
        // Holds even for the last second of a month: 30 September 23:59:59 is still before 1
        // October.
        EXPECT_GT(DailyLoginRewardCollection::GetEndDate(bundle), row.Date) << row.Id;
    }
    // The later date comes first and days are ignored: (2021 - 2020) x 12 + 3 - 11 = 4, although
    // the days are 31 and 1.
    EXPECT_EQ(DailyLoginRewardCollection::MonthDifference(DateTime(2021, 3, 31), DateTime(2020, 11, 1)), 4);
}

TEST(DailyLoginRewardCollectionTest, BundlesOfTwoDatesShareOneDayList) {
    DailyLoginRewardCollection collection;
    // Resized through the pointer, so the list the bundles will share already has two days.
    collection.Rewards.LoginRewards->resize(2);
    auto september = collection.DailyLoginRewardBundleByDate(DateTime(2019, 9, 3));
    auto october = collection.DailyLoginRewardBundleByDate(DateTime(2019, 10, 3));
    (*september.LoginRewards)[1].SetHardCurrency(7);
    // The write through September's bundle shows in October's and in the collection, because a
    // bundle holds a pointer to the list and not a copy. Changing a day in one bundle therefore
    // changes it for all months.
    EXPECT_EQ((*october.LoginRewards)[1].HardCurrencyWithoutBonus(), 7);
    EXPECT_EQ((*collection.Rewards.LoginRewards)[1].HardCurrencyWithoutBonus(), 7);
    EXPECT_EQ(october.Count(), 2);
}

TEST(DailyLoginRewardTest, ARewardCarriesTheCurrenciesAndOnlyAnItemItsIndexNames) {
    DailyLoginReward day;
    day.SetSoftCurrency(300);
    day.SetHardCurrency(5);
    day.ItemIds = {1201, 1305};
    day.Alloys = {{40, 41}, {42}};
    // Below the range, exactly the size of the list, and far beyond it: the currencies are still
    // paid, and Items stays unset rather than becoming an empty list.
    for (int index : {-1, 2, 9}) {
        const auto reward = day.GetReward(index);
        EXPECT_EQ(reward->HardCurrency, 5) << index;
        EXPECT_FALSE(reward->Items.has_value()) << index;
    }
    const auto reward = day.GetReward(1);
    EXPECT_EQ(reward->HardCurrency, day.HardCurrencyWithoutBonus());
    ASSERT_TRUE(reward->Items.has_value());
    ASSERT_EQ(reward->Items->size(), 1u);
    const auto& item = *reward->Items->front();
    // Index 1 picks the second entry of both lists: item 1305 with the minerals {42}.
    EXPECT_EQ(item.Id, 1305);
    EXPECT_EQ(item.Upgrade, 0);
    EXPECT_EQ(item.Minerals, (std::vector<int>{42}));
}

// Fields may be absent: the first day has no potions and the second no currencies. Even an empty
// object reads as a catalogue of no days, but an array at the top or a bare number as a day
// throws.
TEST(DailyLoginRewardCollectionTest, TheAssetReadsItsTemplateAndRejectsAWrongShape) {
    const auto j = nlohmann::json::parse(R"({"Rewards": {"LoginRewards": [
        {"SoftCurrency": 100, "HardCurrency": 2, "ItemIds": [7], "Alloys": [[40]]},
        {"Potions": [3], "PotionQuantities": [2], "Boosters": [11, 12], "BoostersQuantities": [1, 1]}]}})");
    const auto collection = j.get<DailyLoginRewardCollection>();
    ASSERT_EQ(collection.Rewards.Count(), 2);
    const auto& days = *collection.Rewards.LoginRewards;
    EXPECT_EQ(days[0].SoftCurrencyWithoutBonus(), 100);
    EXPECT_EQ(days[0].HardCurrencyWithoutBonus(), 2);
    EXPECT_EQ(days[0].ItemIds, std::vector<int>{7});
    EXPECT_EQ(days[1].Potions, std::vector<int>{3});
    EXPECT_EQ(days[1].Boosters, (std::vector<int>{11, 12}));
    EXPECT_EQ(nlohmann::json::parse("{}").get<DailyLoginRewardCollection>().Rewards.Count(), 0);
    EXPECT_THROW(nlohmann::json::parse("[]").get<DailyLoginRewardCollection>(), nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"Rewards": {"LoginRewards": [3]}})").get<DailyLoginRewardCollection>(),
                 nlohmann::json::exception);
}

}  // namespace
