// The shop's catalogue helper: the current dynamic shop event by the server clock, and the boosters
// the current boss may buy, filtered by tier and rank and priced for the rank.

#include <gtest/gtest.h>

#include "meta/shop/DynamicShopBaloon.h"
#include "platform/engine/Object.h"
#include "platform/ui/Widget.h"
#include "screens/lair/BossHomePanel.h"

#include <nlohmann/json.hpp>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/shop/DynamicShopSettingsAsset.h"
#include "meta/shop/ShopUtil.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::Shop::ShopUtil;
using Platform::DateTime;

// Puts a small booster catalogue into the global holder and sets the boss to level 5, where the
// rows of Tier 2 match. Tests vary the boss's rank and level and the player's tutorial flags, then
// read what ShopUtil returns.
class ShopUtilTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        // The ids sit on the edges of the rank filter: 1000 and 1999 just outside it, 1001 and
        // 1023 around its lower band, 1024 and 1998 around its upper one. Id 1500 cannot be
        // bought, 1600 belongs to another tier, and the static booster has a tier no other row
        // uses.
        catalogue = std::make_shared<Corvane::Booster::BoosterCollectionAsset>(nlohmann::json::parse(R"({
            "ShopBoosters": [
                {"Infos": {"Id": 1000, "CurrencyType": 2}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 100, "InitialOriginalPrice": 100},
                {"Infos": {"Id": 1001, "CurrencyType": 2}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 100, "InitialOriginalPrice": 100},
                {"Infos": {"Id": 1023, "CurrencyType": 1}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 100, "InitialOriginalPrice": 100},
                {"Infos": {"Id": 1024, "CurrencyType": 2}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 110, "InitialOriginalPrice": 100},
                {"Infos": {"Id": 1998, "CurrencyType": 1}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 110, "InitialOriginalPrice": 100},
                {"Infos": {"Id": 1999, "CurrencyType": 4, "PriceHard": 7}, "Tier": 2, "CanBeBought": true, "OriginalPrice": 100, "InitialOriginalPrice": 100},
                {"Infos": {"Id": 1500, "CurrencyType": 2}, "Tier": 2, "CanBeBought": false},
                {"Infos": {"Id": 1600, "CurrencyType": 2}, "Tier": 3, "CanBeBought": true, "OriginalPrice": 100, "InitialOriginalPrice": 100}
            ],
            "StaticShopBoosters": [{"Infos": {"Id": 45000, "PriceHard": 33}, "Tier": 7}]
        })").get<Corvane::Booster::BoosterCollectionAsset>());
        // The holder shares this object with the fixture, so a test can look through catalogue at
        // the very records ShopUtil prices.
        holder->Set<Corvane::Booster::BoosterCollectionAsset>(catalogue);
        boss->SetExperienceLevel(5);
    }
    void TearDown() override {
        // The alias is global and refers to an object of this test's scene, so it is emptied
        // before the base fixture tears down.
        Corvane::Util::Alias::Holder = {};
        MapScreenFixture::TearDown();
    }
    // The listed ids with their ruby and gold prices.
    std::vector<std::tuple<int, int, int>> Listed() const {
        std::vector<std::tuple<int, int, int>> listed;
        for (const auto& booster : ShopUtil::GetBoosters()) {
            // The order is id, rubies, gold: {1023, 0, 160} is a booster sold for 160 gold.
            listed.emplace_back(booster->Infos.Id, booster->Infos.PriceHard, booster->Infos.PriceSoft);
        }
        return listed;
    }

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    std::shared_ptr<Corvane::Booster::BoosterCollectionAsset> catalogue;
};

// Ids 1001 to 1023 are hidden at rank 1 only and 1024 to 1998 at rank 0 only, so the two bands
// take turns over the first two ranks and appear together from rank 2 on. Ids outside 1001 to 1998
// pass at each rank tried.
TEST(ShopUtilRulesTest, TheRankFilterCoversOnlyIds1001To1998) {
    const struct {
        int id;
        bool rank0, rank1, rank2;
    } rows[] = {{1000, true, true, true},  {1001, true, false, true}, {1023, true, false, true}, {1024, false, true, true},
                {1998, false, true, true}, {1999, true, true, true},  {500, true, true, true}};
    for (const auto& row : rows) {
        EXPECT_EQ(ShopUtil::IsListedForRank(row.id, 0), row.rank0) << row.id;
        EXPECT_EQ(ShopUtil::IsListedForRank(row.id, 1), row.rank1) << row.id;
        EXPECT_EQ(ShopUtil::IsListedForRank(row.id, 2), row.rank2) << row.id;
        // Rank 7 is held to the rank 2 column: going higher changes nothing more.
        EXPECT_EQ(ShopUtil::IsListedForRank(row.id, 7), row.rank2) << row.id;
    }
}

// The rows fit a price that grows by 0.7 of the initial price per rank, with the difference
// between original and initial added unscaled, then 0.2 rubies or 1.6 gold per unit. For 110/100
// at rank 1 that is 170 + 10 = 180, so 288 gold; scaling the whole 110 would give 187 and about
// 299.
TEST(ShopUtilRulesTest, BoosterPricesForARankInSinglePrecision) {
    const struct {
        int original, initial, rank;
        POCO::CurrencyType currency;
        int hard, soft;
    } rows[] = {
        {100, 100, 0, POCO::CurrencyType::Hard, 20, 0},  {100, 100, 1, POCO::CurrencyType::Hard, 34, 0},
        {100, 100, 2, POCO::CurrencyType::Hard, 48, 0},  {100, 100, 0, POCO::CurrencyType::Soft, 0, 160},
        {110, 100, 0, POCO::CurrencyType::Hard, 22, 0},  {110, 100, 0, POCO::CurrencyType::Soft, 0, 176},
        {110, 100, 1, POCO::CurrencyType::Soft, 0, 288},
        // Rounded to the nearest: 12 x 0.2 = 2.4 gives 2, 13 x 0.2 = 2.6 gives 3; a truncated a:
        // 1.7 x 15 = 25.5 gives a = 25, so s = 25 and 5 rubies at rank 1.
        {12, 12, 0, POCO::CurrencyType::Hard, 2, 0},     {13, 13, 0, POCO::CurrencyType::Hard, 3, 0},
        {15, 15, 1, POCO::CurrencyType::Hard, 5, 0},
    };
    for (const auto& row : rows) {
        // A new booster for each row, so that the price of the currency not in use is checked
        // against its untouched default and not against the row before.
        Corvane::Booster::ShopBooster booster;
        booster.OriginalPrice = row.original;
        booster.InitialOriginalPrice = row.initial;
        booster.Infos.CurrencyType = row.currency;
        ShopUtil::PriceForRank(booster, row.rank);
        EXPECT_EQ(booster.Infos.PriceHard, row.hard) << row.original << "/" << row.initial << " rank " << row.rank;
        EXPECT_EQ(booster.Infos.PriceSoft, row.soft) << row.original << "/" << row.initial << " rank " << row.rank;
    }
    // A price of another currency stays as authored.
    Corvane::Booster::ShopBooster money;
    money.OriginalPrice = money.InitialOriginalPrice = 100;
    money.Infos.CurrencyType = POCO::CurrencyType::Money;
    money.Infos.PriceHard = 7;
    // Rank 3 would raise a ruby or gold price well above its rank 0 value, so an unchanged 7 shows
    // that the rank was not applied.
    ShopUtil::PriceForRank(money, 3);
    EXPECT_EQ(money.Infos.PriceHard, 7);
}

TEST_F(ShopUtilTest, TheBoostersOfTheBossesTierAndRankArePricedCopiesAfterTheStaticOnes) {
    boss->Rank = 0;
    using Row = std::tuple<int, int, int>;
    // Rank 0 hides 1024 and 1998, CanBeBought drops 1500 and the tier drops 1600. Id 1999 keeps
    // its authored 7 because its currency is not one that gets priced.
    EXPECT_EQ(Listed(), (std::vector<Row>{{1000, 20, 0}, {1001, 20, 0}, {1023, 0, 160}, {1999, 7, 0}}));
    boss->Rank = 1;
    // At rank 1 the bands swap: 1001 and 1023 go, 1024 and 1998 come. Id 1024 costs (170 + 10) x
    // 0.2 = 36 rubies, and 1998 the same 180 x 1.6 = 288 gold.
    EXPECT_EQ(Listed(), (std::vector<Row>{{1000, 34, 0}, {1024, 36, 0}, {1998, 0, 288}, {1999, 7, 0}}));
    // The price is written into the catalogue's record; the list holds copies.
    EXPECT_EQ(catalogue->ShopBoosterById(1024)->Infos.PriceHard, 36);
    auto listed = ShopUtil::GetBoosters();
    // Entry 1 is id 1024 in the rank 1 list. Were it the catalogue's record and not a copy, the
    // next line would read 1.
    listed[1]->Infos.PriceHard = 1;
    EXPECT_EQ(catalogue->ShopBoosterById(1024)->Infos.PriceHard, 36);
    // Each call writes prices into the catalogue again, so a price worked out from the last one
    // instead of from OriginalPrice would climb from call to call.
    EXPECT_EQ(Listed(), Listed()) << "repeated calls agree";

    // The static boosters depend on this flag: the lists above, taken without it, do not contain
    // 45000.
    handler->Player->FinishedItemSkinsTutorial = true;
    boss->Rank = 2;
    boss->SetExperienceLevel(71);  // clamped to 11: tier Two
    // Id 1600 is the one row of the new tier. At rank 2 its 100 becomes 240, and 240 x 0.2 = 48
    // rubies.
    EXPECT_EQ(Listed(), (std::vector<Row>{{45000, 33, 0}, {1600, 48, 0}})) << "static boosters first, whatever the tier";
    auto withStatic = ShopUtil::GetBoosters();
    // Unlike the priced boosters, a static one is handed out without copying, so a caller that
    // changes it changes the catalogue.
    EXPECT_EQ(withStatic.front().get(), &catalogue->StaticShopBoosters.front()) << "the catalogue's own record";
}

TEST_F(ShopUtilTest, WithoutACurrentBossNothingIsListed) {
    handler->Player->Bosses.clear();
    // With this flag set the static boosters would be listed for a boss, so an empty list shows
    // that a missing boss stops them as well.
    handler->Player->FinishedItemSkinsTutorial = true;
    int calls = 0;
    ShopUtil::GetBoosters([&calls](const ShopUtil::BoosterList& list) {
        ++calls;
        EXPECT_TRUE(list.empty());
    });
    EXPECT_EQ(calls, 1) << "called back at once, with an empty list";
}

TEST_F(ShopUtilTest, TheCurrentShopEventStartsInclusiveAndEndsExclusiveTheFirstWinning) {
    using Corvane::Shop::Dynamic::DynamicShopEvent;
    using Corvane::Util::SerializedDateTime;
    const auto at = [](int day, int hour) { return SerializedDateTime::FromDateTime(DateTime(2027, 3, day, hour, 0, 0)); };
    // The two events overlap from the start of 11 March to the start of 12 March. Noon on the 11th
    // lies in both and gives A, the first in the list; midnight on the 12th is A's excluded end
    // and gives B.
    std::vector<DynamicShopEvent> events{{"A", "dynamicshop/a", at(10, 0), at(12, 0)}, {"B", "dynamicshop/b", at(11, 0), at(14, 0)}};
    const struct {
        DateTime now;
        const char* current;
    } rows[] = {{DateTime(2027, 3, 10, 0, 0, 0), "A"},
                {DateTime(2027, 3, 9, 23, 59, 59), ""},
                {DateTime(2027, 3, 11, 12, 0, 0), "A"},
                {DateTime(2027, 3, 12, 0, 0, 0), "B"},
                {DateTime(2027, 3, 14, 0, 0, 0), ""}};
    for (const auto& row : rows) {
        const auto event = ShopUtil::GetCurrentShopEvent(events, row.now);
        EXPECT_EQ(event ? event->ShopReferencesAssetName : std::string(), row.current) << row.now.Ticks();
    }

    auto settings = std::make_shared<Corvane::Shop::DynamicShopSettingsAsset>();
    settings->Events = events;
    // From here on the overload without arguments is tested, which takes its events from this
    // settings asset and its time from the clock registered below.
    Corvane::Util::Alias::Set<Corvane::Shop::DynamicShopSettingsAsset>(settings);
    TestSupport::FixedServerClock* clock = Platform::GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
    clock->Now = DateTime(2027, 3, 11, 0, 0, 0);
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    EXPECT_TRUE(ShopUtil::GetCurrentShopEvent().has_value());
    // GetCurrentShopEvent looks at the dates alone, while HasDynamicShopEvent also wants the shop
    // tutorial finished. The same moment therefore gives an event to the first and false to the
    // second.
    EXPECT_FALSE(ShopUtil::HasDynamicShopEvent()) << "never before the shop tutorial";
    handler->Player->FinishedShopTutorial = true;
    EXPECT_TRUE(ShopUtil::HasDynamicShopEvent());
    EXPECT_EQ(ShopUtil::EventLocalizationAssetName("English"), "Shop-English");
}

}  // namespace

namespace {

TEST_F(ShopUtilTest, PacksAreSortedInPlaceByStorePositionAndFoundByIdAfterTheSort) {
    // Without packs the answer is a null list and not an empty one, so callers must test the
    // pointer before they loop.
    EXPECT_EQ(ShopUtil::GetOrderedGoldPacks(), nullptr) << "no packs in the holder";
    EXPECT_EQ(ShopUtil::GetGoldPackById(1), nullptr);
    auto& gold = holder->Edit<Corvane::Shop::Slots::ShopGoldPack>();
    // Ids 2 and 4 share position 1 to create a tie, and the amount of id x 100 makes each pack
    // recognisable after the sort has moved it.
    for (const auto& [id, position] : std::vector<std::pair<int, int>>{{1, 3}, {2, 1}, {3, 2}, {4, 1}}) {
        Corvane::Shop::ShopGoldPackAsset pack;
        pack.Infos.Id = id;
        pack.StorePosition = position;
        pack.GoldAmmount = id * 100;
        gold.push_back(pack);
    }
    auto* sorted = ShopUtil::GetOrderedGoldPacks();
    // The sort reorders the holder's list itself, so indices or iterators a caller kept from
    // before the call no longer mean the same packs.
    ASSERT_EQ(sorted, &gold) << "the holder's own list";
    std::vector<int> positions;
    for (const auto& pack : *sorted) positions.push_back(pack.StorePosition);
    EXPECT_EQ(positions, (std::vector<int>{1, 1, 2, 3}));
    // Id 1 is checked because position 3 is unique. The order of the tied ids 2 and 4 is left open
    // here, and the two passes below require only that it stays the same.
    EXPECT_EQ(gold.back().Infos.Id, 1);
    std::vector<int> first;
    for (const auto& pack : *ShopUtil::GetOrderedGoldPacks()) first.push_back(pack.Infos.Id);
    std::vector<int> second;
    for (const auto& pack : *ShopUtil::GetOrderedGoldPacks()) second.push_back(pack.Infos.Id);
    EXPECT_EQ(first, second) << "twice in a row, the same order";
    ASSERT_NE(ShopUtil::GetGoldPackById(3), nullptr);
    // The pack is found by its id and not by its place: after the sort id 3 stands at index 2,
    // since its position is 2.
    EXPECT_EQ(ShopUtil::GetGoldPackById(3)->GoldAmmount, 300);
    int calls = 0;
    ShopUtil::GetGoldPackById(9, [&calls](Corvane::Shop::ShopGoldPackAsset* pack) {
        ++calls;
        EXPECT_EQ(pack, nullptr);
    });
    EXPECT_EQ(calls, 1) << "an id no pack carries calls back with none";
}

// During a dynamic shop event the consumables and the balloon come from the event's references once
// they arrive, the balloon's end being the event's; outside one the holder's potions come at once.
class ShopUtilEventTest : public ShopUtilTest {
protected:
    void SetUp() override {
        ShopUtilTest::SetUp();
        using Corvane::Util::SerializedDateTime;
        auto settings = std::make_shared<Corvane::Shop::DynamicShopSettingsAsset>();
        settings->Events = {{"WinterReferences", "dynamicshop/winter", SerializedDateTime::FromDateTime(DateTime(2027, 3, 10, 0, 0, 0)),
                             SerializedDateTime::FromDateTime(DateTime(2027, 3, 12, 18, 0, 0))}};
        Corvane::Util::Alias::Set<Corvane::Shop::DynamicShopSettingsAsset>(settings);
        clock = Platform::GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
        // The clock stands between the event's start and end, and the finished tutorial set below
        // is the other condition, so each test begins with the event running.
        clock->Now = DateTime(2027, 3, 11, 0, 0, 0);
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        handler->Player->FinishedShopTutorial = true;
        auto potion = std::make_shared<std::vector<Corvane::Potions::PotionAsset>>(1);
        // The holder's potion has id 1 and the event's have 7 and 8, so the ids in an answer tell
        // which source it came from.
        potion->front().Infos.Id = 1;
        holder->Set<Corvane::Potions::Slots::Potions>(potion);
        references = std::make_shared<Corvane::Shop::Dynamic::DynamicShopReferences>(nlohmann::json::parse(R"({
            "ShopPanelPrefab": "WinterShopPanel",
            "ConsumableItems": [{"Infos": {"Id": 7}}, {"Infos": {"Id": 8}}],
            "BaloonData": {"CountdownTextKey": "WinterShopEndsIn"}
        })").get<Corvane::Shop::Dynamic::DynamicShopReferences>());
        // Replaces the load with one that only notes the name and keeps the callback, so a test
        // decides through Arrive when the references come. One callback is kept at a time: a
        // second request before Arrive overwrites the first.
        ShopUtil::LoadReferences = [this](const auto& event, auto loaded) {
            asked.push_back(event.ShopReferencesAssetName);
            pending = std::move(loaded);
        };
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture's address, so it must be cleared
        // before the fixture goes.
        ShopUtil::LoadReferences = nullptr;
        ShopUtilTest::TearDown();
    }
    // Finishes the load that is pending; false hands over null, as when the references cannot be
    // had.
    void Arrive(bool withReferences = true) {
        // The callback is taken out and the slot cleared before it runs, so a new request made
        // from inside it is kept and not wiped afterwards.
        auto loaded = std::move(pending);
        pending = nullptr;
        // A fatal assertion leaves only Arrive, so the calling test goes on to its own checks
        // after this failure.
        ASSERT_TRUE(loaded) << "a load was asked for";
        loaded(withReferences ? references : nullptr);
    }
    static std::vector<int> Ids(const std::vector<Corvane::Potions::PotionAsset>& potions) {
        std::vector<int> ids;
        for (const auto& potion : potions) ids.push_back(potion.Infos.Id);
        return ids;
    }

    TestSupport::FixedServerClock* clock = nullptr;
    std::shared_ptr<Corvane::Shop::Dynamic::DynamicShopReferences> references;
    std::vector<std::string> asked;
    std::function<void(std::shared_ptr<Corvane::Shop::Dynamic::DynamicShopReferences>)> pending;
};

TEST_F(ShopUtilEventTest, TheConsumablesAreTheEventsOnceItsReferencesArriveAndTheHoldersOutsideAnEvent) {
    std::vector<std::vector<int>> answers;
    const auto hear = [&answers](std::vector<Corvane::Potions::PotionAsset> potions) { answers.push_back(Ids(potions)); };
    ShopUtil::GetConsumablePacks(hear);
    EXPECT_TRUE(answers.empty()) << "later, with the references";
    EXPECT_EQ(asked, std::vector<std::string>{"WinterReferences"});
    Arrive();
    EXPECT_EQ(answers, (std::vector<std::vector<int>>{{7, 8}}));
    ShopUtil::GetConsumablePacks(hear);
    // During an event, failed references give an empty list. The holder's potion 1 is not used in
    // their place.
    Arrive(false);
    EXPECT_EQ(answers.back(), std::vector<int>{}) << "references that do not arrive sell nothing of the event's";
    handler->Player->FinishedShopTutorial = false;  // no event before the shop tutorial
    ShopUtil::GetConsumablePacks(hear);
    EXPECT_EQ(answers.back(), std::vector<int>{1}) << "at once, the holder's";
    // Still the two requests made during the event: the third call went to the holder and loaded
    // nothing.
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(ShopUtilEventTest, TheBalloonCountsDownWithTheReferencesKeyToTheEventsEnd) {
    std::vector<std::optional<Corvane::Shop::DynamicShopBaloonData>> answers;
    const auto hear = [&answers](std::optional<Corvane::Shop::DynamicShopBaloonData> baloon) { answers.push_back(std::move(baloon)); };
    ShopUtil::GetCurrentBaloonData(hear);
    EXPECT_TRUE(answers.empty());
    Arrive();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].has_value());
    EXPECT_EQ(answers[0]->CountdownTextKey, "WinterShopEndsIn");
    // The references carry only the text key, so the end date has to be taken from the event in
    // the settings.
    EXPECT_EQ(answers[0]->EndDate, DateTime(2027, 3, 12, 18, 0, 0));
    // The event ends while its references load: no balloon.
    ShopUtil::GetCurrentBaloonData(hear);
    // The end is exclusive, so at this exact moment the event is over. It is looked at again when
    // the references arrive, and the caller still gets its answer, an empty one.
    clock->Now = DateTime(2027, 3, 12, 18, 0, 0);
    Arrive();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].has_value());
}

TEST_F(ShopUtilEventTest, TheEventsShopTableOfALanguageIsReadFromItsBundleAndNoneOutsideAnEvent) {
    std::vector<std::pair<std::string, std::string>> reads;
    // This load answers inside the call, unlike the fixture's LoadReferences, so the answers can
    // be checked without Arrive.
    ShopUtil::LoadEventTexts = [&reads](const std::string& bundle, const std::string& asset, auto loaded) {
        reads.emplace_back(bundle, asset);
        loaded(std::string("table of ") + asset);
    };
    std::vector<std::optional<std::string>> answers;
    const auto hear = [&answers](std::optional<std::string> text) { answers.push_back(std::move(text)); };
    ShopUtil::GetCurrentEventLocalizationData("English", hear);
    ShopUtil::GetCurrentEventLocalizationData("French", hear);
    // The bundle comes from the event and the asset name from the language, so both languages read
    // the same bundle.
    EXPECT_EQ(reads, (std::vector<std::pair<std::string, std::string>>{{"dynamicshop/winter", "Shop-English"},
                                                                       {"dynamicshop/winter", "Shop-French"}}));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], std::optional<std::string>("table of Shop-English"));
    clock->Now = DateTime(2027, 3, 12, 18, 0, 0);  // the event's end: none runs
    ShopUtil::GetCurrentEventLocalizationData("English", hear);
    ASSERT_EQ(answers.size(), 3u) << "at once";
    EXPECT_FALSE(answers[2].has_value());
    EXPECT_EQ(reads.size(), 2u) << "no bundle is read outside an event";
    // The lambda refers to the local list of reads and the fixture's TearDown clears only
    // LoadReferences, so the hook has to be released here.
    ShopUtil::LoadEventTexts = nullptr;
}

// The lair's home screen shows the running event's balloon once its data arrives while the screen is
// open, releases it as it closes, and shows none that arrives after its screen closed or went away.
TEST_F(ShopUtilEventTest, TheHomeScreenShowsTheEventsBalloonOnlyWhileOpen) {
    // Builds a home screen with a hidden balloon beneath it. It is a function because the last
    // part needs a second screen after the first has been destroyed.
    auto makeHome = [] {
        auto* home = Platform::GameObject::Create("LairHub")->AddComponent<Corvane::Lair::BossHomePanel>();
        Platform::GameObject* shown = Platform::GameObject::Create("DynamicShopBaloon");
        shown->SetActive(false);
        shown->GetTransform().SetParent(home->GetTransform(), false);
        auto* baloon = shown->AddComponent<Corvane::Shop::DynamicShopBaloon>();
        baloon->FadeWidget = shown->AddComponent<Platform::UI::Widget>();
        // No fade time, so the few steps run after a close are enough for the balloon to be
        // hidden.
        baloon->FadeDuration = 0.0f;
        home->DynamicShopBaloon = baloon;
        return home;
    };
    Corvane::Lair::BossHomePanel* home = makeHome();
    // Kept as a pointer of its own, so that the balloon's state can be read directly after each
    // opening and closing.
    Platform::GameObject* shown = home->DynamicShopBaloon->GetGameObject();
    home->StartOpeningPanel();
    EXPECT_EQ(asked, std::vector<std::string>{"WinterReferences"});
    EXPECT_FALSE(shown->ActiveSelf()) << "not before the data arrives";
    Arrive();
    EXPECT_TRUE(shown->ActiveSelf());
    home->StartClosingPanel();
    Step(5);
    EXPECT_FALSE(shown->ActiveSelf()) << "released as the screen closed";

    // Opened and closed again before the data arrives: nothing shows.
    home->StartOpeningPanel();
    home->StartClosingPanel();
    Step(5);
    // The callback of the second opening arrives late. The screen still exists but is closed, so
    // the balloon must stay hidden.
    Arrive();
    EXPECT_FALSE(shown->ActiveSelf());

    // Gone while the data loads: the answer reaches nothing.
    home->StartOpeningPanel();
    // Destroyed at once and not at a later step, so the screen is already gone when the callback
    // runs on the next line.
    Platform::Object::DestroyImmediate(home->GetGameObject());
    Arrive();

    // No event for the player (the shop tutorial not played): nothing is asked.
    handler->Player->FinishedShopTutorial = false;
    makeHome()->StartOpeningPanel();
    // The three openings of the first screen each asked once; the new screen's opening adds no
    // fourth request.
    EXPECT_EQ(asked.size(), 3u);
}

}  // namespace
