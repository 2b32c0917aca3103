// The offer rules: windows, the order of the verdicts, the playthrough gate, the business errors and
// the content of an offer as a reward, with the worked cases the game's designers gave.

#include <gtest/gtest.h>

#include <memory>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/HolderAssetRows.h"
#include "items/ItemCollectionAsset.h"
#include "meta/HolderAssetRows.h"
#include "meta/offers/OfferCollectionAsset.h"
#include "meta/offers/OfferUtil.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/rewards/RewardInfo.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Offer::OfferUtil;
using Corvane::Offer::OfferValidationResult;
using Corvane::Network::Service::BusinessErrors;
using Platform::DateTime;
using POCO::Offer::OfferAvailabilityType;
using POCO::Offer::OfferConfig;
using POCO::Offer::OfferData;

// A moment in May 2026, so the rows below can name just the day and the time.
DateTime At(int day, int hour, int minute = 0, int second = 0) { return DateTime(2026, 5, day, hour, minute, second); }

std::shared_ptr<POCO::SerializedDateTime> Bound(DateTime value) {
    return std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(value));
}

// Sets no window, so a dated offer needs its AbsoluteTimeSpan from the test. The default
// playthrough 0 is the open one.
OfferConfig Offer(int id, OfferAvailabilityType type, int hours, int playthrough = 0) {
    OfferConfig offer;
    offer.Id = id;
    offer.AvailabilityType = type;
    offer.RelativeDurationInHours = hours;
    offer.PlaythroughIndex = playthrough;
    return offer;
}

// A player whose offer data may hold bought offers and tutorial triggers, and the playthroughs:
// 0 always open, 2 limited to a window long past.
class OfferRulesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        info->PlaythroughConfigs.emplace();
        auto open = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
        open->Index = 0;
        auto closed = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
        closed->Index = 2;
        // The dates belong to a limited playthrough. This one ended in February 2020, long before
        // the May 2026 times the tests ask about.
        closed->IsLimited = true;
        closed->Start = Bound(DateTime(2020, 1, 1));
        closed->End = Bound(DateTime(2020, 2, 1));
        info->PlaythroughConfigs->push_back(open);
        info->PlaythroughConfigs->push_back(closed);
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = info;
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        data.Triggers = std::make_shared<POCO::Offer::OfferTriggersData>();
        // The shop tutorial ended on 10 May at 10:00. A 24-hour shop offer therefore runs until 11
        // May at 10:00.
        data.Triggers->ShopTutorialCompletionTime = At(10, 10);
    }
    void TearDown() override {
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = nullptr;
        Corvane::Util::Alias::Release();
        EngineFixture::TearDown();
    }
    Corvane::Players::PlayerHandler* handler = nullptr;
    // Handed to the rules as an argument. The finished-tutorial flags are not in it; the rules
    // take those from the player handler set above.
    OfferData data;
};

// An offer is in time from its start up to, but not including, its end, and expired strictly after
// the end. At the end itself it is neither, so the two answers are not opposites. An offer without
// a window does not expire.
TEST_F(OfferRulesTest, WindowsInTimeAndExpired) {
    OfferConfig fixed = Offer(1, OfferAvailabilityType::AbsoluteTimeSpan, 5);
    fixed.AbsoluteTimeSpan = std::make_shared<POCO::Offer::OfferTimeSpan>();
    fixed.AbsoluteTimeSpan->Start = Bound(At(3, 8));
    fixed.AbsoluteTimeSpan->End = Bound(At(4, 8));
    // The copy shares the window object with the first offer and differs in its hours alone, so
    // the 0 hours are what changes the answers.
    OfferConfig fixedZero = fixed;
    fixedZero.RelativeDurationInHours = 0;
    // The 12 hours have no effect on a permanent offer; it stays in time and does not expire.
    const OfferConfig permanent = Offer(2, OfferAvailabilityType::Permanent, 12);
    const OfferConfig shop24 = Offer(3, OfferAvailabilityType::FinishedShopTutorial, 24);
    // Offer data without triggers. A timed tutorial offer then has no start to count from, just as
    // when there is no offer data at all.
    const OfferData noTriggers;
    const struct {
        const char* name;
        const OfferConfig* offer;
        const OfferData* data;
        DateTime now;
        bool inTime;
        bool expired;
    } rows[] = {
        {"permanent, any time", &permanent, &data, At(1, 0), true, false},
        {"fixed window at its start", &fixed, &data, At(3, 8), true, false},
        // The hours of a fixed window do not move it: 5 hours would end it at 13:00.
        {"fixed window past its hours", &fixed, &data, At(3, 20), true, false},
        {"fixed window at its end", &fixed, &data, At(4, 8), false, false},
        {"fixed window after its end", &fixed, &data, At(4, 8, 0, 1), false, true},
        {"fixed window with 0 hours", &fixedZero, &data, At(3, 12), false, false},
        {"fixed window with 0 hours, long after", &fixedZero, &data, At(9, 12), false, false},
        {"shop, 24 h, a second before the completion", &shop24, &data, At(10, 9, 59, 59), false, false},
        {"shop, 24 h, at the completion", &shop24, &data, At(10, 10), true, false},
        {"shop, 24 h, a second before its end", &shop24, &data, At(11, 9, 59, 59), true, false},
        {"shop, 24 h, at its end", &shop24, &data, At(11, 10), false, false},
        {"shop, 24 h, later", &shop24, &data, At(12, 10), false, true},
        {"shop, 24 h, without triggers", &shop24, &noTriggers, At(10, 12), false, false},
        {"shop, 24 h, without offer data", &shop24, nullptr, At(10, 12), false, false},
    };
    for (const auto& row : rows) {
        // For the window from 3 May 8:00 to 4 May 8:00, the time 4 May 8:00:00 gives false for
        // both questions, and one second later expired turns true.
        EXPECT_EQ(OfferUtil::IsOfferInTime(*row.offer, row.data, row.now), row.inTime) << row.name;
        EXPECT_EQ(OfferUtil::IsOfferExpired(*row.offer, row.data, row.now), row.expired) << row.name;
    }
    std::shared_ptr<POCO::Offer::OfferTimeSpan> window;
    // Without a window the answer is false and the output stays null, so a caller must look at the
    // answer before using the window.
    EXPECT_FALSE(OfferUtil::TryGetOfferAbsoluteTimeSpan(permanent, &data, window));
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(OfferUtil::TryGetOfferAbsoluteTimeSpan(fixed, &data, window));
    // A dated offer hands out its own window object and not a copy, so changing the result would
    // change the offer.
    EXPECT_EQ(window, fixed.AbsoluteTimeSpan);
    // Here 0 hours make a dated offer count as permanent, although the rows above show it is not
    // in time. Permanent in this sense does not mean available.
    EXPECT_TRUE(OfferUtil::IsOfferPermanent(fixedZero));
}

TEST_F(OfferRulesTest, AWindowThatNamesNoDateIsNoWindow) {
    // The server's records are outside data: a month 13, or hours past the calendar, must end in
    // "not available", never in an exception out of the rules.
    OfferConfig fixed = Offer(13, OfferAvailabilityType::AbsoluteTimeSpan, 5);
    fixed.AbsoluteTimeSpan = std::make_shared<POCO::Offer::OfferTimeSpan>();
    fixed.AbsoluteTimeSpan->Start = Bound(At(3, 8));
    fixed.AbsoluteTimeSpan->End = Bound(At(4, 8));
    // Written straight into the record, because a valid date could not produce a month 13.
    fixed.AbsoluteTimeSpan->End->Month = 13;
    // The largest 32-bit number of hours, more than 200,000 years.
    const OfferConfig endless = Offer(14, OfferAvailabilityType::FinishedShopTutorial, 2147483647);
    // Close to the last day the calendar can hold, so adding the hours of the offer must run past
    // it.
    data.Triggers->ShopTutorialCompletionTime = DateTime(9999, 12, 1);
    // The cast gives both pointers the same type, which the braced list needs: one offer is const
    // and the other is not.
    for (const OfferConfig* offer : {static_cast<const OfferConfig*>(&fixed), &endless}) {
        EXPECT_FALSE(OfferUtil::IsOfferInTime(*offer, &data, At(3, 12))) << offer->Id;
        // 5 May lies after the 4 May end the first offer had before its month was changed. An
        // answer of false shows that the broken window was dropped and not partly used.
        EXPECT_FALSE(OfferUtil::IsOfferExpired(*offer, &data, At(5, 12))) << offer->Id;
        EXPECT_EQ(OfferUtil::GetOfferStatus(offer, &data, At(3, 12)), OfferValidationResult::OfferNotAvailable) << offer->Id;
    }
}

// The completion at 10:00:30.7 gives a window from 10:00:30 to 12:00:30. The end is counted from
// the shortened start, so the offer still lasts exactly two hours.
TEST_F(OfferRulesTest, ARelativeWindowKeepsWholeSeconds) {
    data.Triggers->ItemSkinsTutorialCompletionTime = At(10, 10, 0, 30).AddMilliseconds(700);
    const OfferConfig skins = Offer(4, OfferAvailabilityType::FinishedItemSkinsTutorial, 2);
    std::shared_ptr<POCO::Offer::OfferTimeSpan> window;
    // Must hold before the next lines, which dereference the window.
    ASSERT_TRUE(OfferUtil::TryGetOfferAbsoluteTimeSpan(skins, &data, window));
    EXPECT_EQ(window->Start->ToDateTime(), At(10, 10, 0, 30));
    EXPECT_EQ(window->End->ToDateTime(), At(10, 12, 0, 30));
    // The fraction is dropped, so the window opens at the whole second before the completion.
    EXPECT_TRUE(OfferUtil::IsOfferInTime(skins, &data, At(10, 10, 0, 30)));
}

// With 0 hours a tutorial offer has no window and follows the player's flag alone.
TEST_F(OfferRulesTest, AZeroHourTutorialOfferFollowsThePlayersTutorial) {
    const OfferConfig shop = Offer(5, OfferAvailabilityType::FinishedShopTutorial, 0);
    const OfferConfig skins = Offer(6, OfferAvailabilityType::FinishedItemSkinsTutorial, 0);
    // The offer data already holds a completion time two hours back, yet the offer is closed: for
    // 0 hours the trigger time is not enough.
    EXPECT_FALSE(OfferUtil::IsOfferInTime(shop, &data, At(10, 12)));
    handler->Player->FinishedShopTutorial = true;
    EXPECT_TRUE(OfferUtil::IsOfferInTime(shop, &data, At(10, 12)));
    // Finishing the shop tutorial does not open the item skins offer, since each kind looks at its
    // own flag.
    EXPECT_FALSE(OfferUtil::IsOfferInTime(skins, &data, At(10, 12)));
    handler->Player->FinishedItemSkinsTutorial = true;
    EXPECT_TRUE(OfferUtil::IsOfferInTime(skins, &data, At(10, 12)));
    // Without a window there is no end to pass, so the offer is not expired even weeks later.
    EXPECT_FALSE(OfferUtil::IsOfferExpired(shop, &data, At(30, 12)));
    // Before a player is loaded no tutorial is finished.
    Corvane::Players::PlayerHandler::SetInstance(nullptr);
    EXPECT_FALSE(OfferUtil::IsOfferInTime(shop, &data, At(10, 12)));
}

// A missing offer is reported first, then one already bought, and the time and playthrough come
// last. The order shows when two reasons apply: offer 9 is both bought and over, and the verdict
// is that it was bought.
TEST_F(OfferRulesTest, TheVerdictsComeInTheirOrder) {
    const OfferConfig permanent = Offer(7, OfferAvailabilityType::Permanent, 3);
    // Its time is fine, so the closed playthrough 2 is the one reason for the verdict.
    const OfferConfig permanentOnClosedPlaythrough = Offer(8, OfferAvailabilityType::Permanent, 3, 2);
    // Ran for one hour, from 10:00 to 11:00 on 10 May. The rows ask on 20 May.
    const OfferConfig shopOver = Offer(9, OfferAvailabilityType::FinishedShopTutorial, 1);
    OfferData bought = data;
    // The ids are out of order on purpose of the check: 7 stands behind 9 and must still be found,
    // so the search cannot rely on sorting.
    bought.OffersBought = std::vector<int>{9, 7};
    const struct {
        const char* name;
        const OfferConfig* offer;
        const OfferData* data;
        OfferValidationResult status;
    } rows[] = {
        {"no offer", nullptr, &data, OfferValidationResult::OfferDontExist},
        {"permanent, open playthrough", &permanent, &data, OfferValidationResult::EverythingOk},
        {"permanent, bought", &permanent, &bought, OfferValidationResult::OfferAlreadyBought},
        {"in time, playthrough not available", &permanentOnClosedPlaythrough, &data, OfferValidationResult::OfferNotAvailable},
        {"out of time", &shopOver, &data, OfferValidationResult::OfferNotAvailable},
        {"bought and out of time", &shopOver, &bought, OfferValidationResult::OfferAlreadyBought},
        {"no offer data", &permanent, nullptr, OfferValidationResult::EverythingOk},
    };
    for (const auto& row : rows) {
        // Without offer data nothing counts as bought, so the permanent offer in the last row is
        // still fine.
        EXPECT_EQ(OfferUtil::GetOfferStatus(row.offer, row.data, At(20, 12)), row.status) << row.name;
    }
}

// Two verdicts have an error of their own and the rest share 141, including EverythingOk and the
// value 9, which names no verdict. The mapping therefore cannot tell success from failure; the
// verdict has to be checked before it is turned into an error.
TEST_F(OfferRulesTest, BusinessErrorsOfTheVerdicts) {
    const struct {
        OfferValidationResult result;
        BusinessErrors error;
    } rows[] = {
        {OfferValidationResult::OfferAlreadyBought, static_cast<BusinessErrors>(142)},
        {OfferValidationResult::OfferNotAvailable, static_cast<BusinessErrors>(195)},
        {OfferValidationResult::OfferDontExist, static_cast<BusinessErrors>(141)},
        {OfferValidationResult::EverythingOk, static_cast<BusinessErrors>(141)},
        {static_cast<OfferValidationResult>(9), static_cast<BusinessErrors>(141)},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(OfferUtil::GetBusinessErrorByOfferValidation(row.result), row.error) << static_cast<int>(row.result);
    }
}

TEST_F(OfferRulesTest, LookupsCallBackAtOnce) {
    auto catalogue = std::make_shared<Corvane::Offer::OfferCollectionAsset>();
    catalogue->Offers.push_back(std::make_shared<OfferConfig>(Offer(11, OfferAvailabilityType::Permanent, 1)));
    catalogue->Offers.push_back(std::make_shared<OfferConfig>(Offer(12, OfferAvailabilityType::Permanent, 1, 2)));
    // A second offer with Id 11, told apart by its 2 hours. A loaded catalogue would be refused
    // for this, but one built by hand does not pass through the loader.
    catalogue->Offers.push_back(std::make_shared<OfferConfig>(Offer(11, OfferAvailabilityType::Permanent, 2)));
    Corvane::Util::Alias::Set<Corvane::Offer::OfferCollectionAsset>(catalogue);

    EXPECT_EQ(OfferUtil::TryGetOfferConfigById(11), catalogue->Offers[0]) << "the first offer of the id";
    EXPECT_EQ(OfferUtil::TryGetOfferConfigById(99), nullptr);
    struct Answer {
        // Tells a callback that did not run from one that answered false with no offer, which
        // would otherwise look the same.
        int calls = 0;
        bool found = false;
        std::shared_ptr<OfferConfig> offer;
    };
    // Builds a callback that records into the given answer. It keeps a reference, so the answer
    // has to outlive the call; the locals below do.
    const auto ask = [](Answer& answer) {
        return [&answer](bool found, const std::shared_ptr<OfferConfig>& offer) {
            ++answer.calls;
            answer.found = found;
            answer.offer = offer;
        };
    };
    Answer missing, present, closed, absent;
    OfferUtil::TryGetOfferById(99, ask(missing));
    OfferUtil::TryGetOfferById(11, ask(present));
    // Offer 12 is permanent and not bought, so its closed playthrough 2 is what makes it
    // unavailable.
    OfferUtil::TryGetOfferByIdIfAvailable(12, &data, At(20, 12), ask(closed));
    OfferUtil::TryGetOfferByIdIfAvailable(99, &data, At(20, 12), ask(absent));
    EXPECT_EQ(missing.calls, 1);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.offer, nullptr);
    EXPECT_TRUE(present.found);
    EXPECT_EQ(present.offer, catalogue->Offers[0]);
    // With this lookup a non-null offer does not mean it may be bought. Callers have to go by the
    // found flag; the offer comes along so that they can still name it.
    EXPECT_EQ(closed.calls, 1);
    EXPECT_FALSE(closed.found) << "an offer of a closed playthrough is not available";
    EXPECT_EQ(closed.offer, catalogue->Offers[1]) << "but it is handed over";
    EXPECT_FALSE(absent.found);
    // An unknown id also answers false, but without an offer, which tells it apart from an offer
    // that exists and is closed.
    EXPECT_EQ(absent.offer, nullptr);
}

// The catalogues an offer's content names: potion 3, mineral 20, mineral fragment 30 of mineral 20,
// and the equipment 40 whose recipe takes 6 fragments.
class OfferRewardsTest : public OfferRulesTest {
protected:
    // The base set-up comes first because it readies the engine and the player that the holder is
    // added beside.
    void SetUp() override {
        OfferRulesTest::SetUp();
        holder = Platform::GameObject::Create("Holder")->AddComponent<Corvane::Utils::ConfigAssetHolder>();
        // The rules find the potion and mineral catalogues through this holder, while the
        // equipment is registered as an alias of its own further down.
        Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
        auto potions = std::make_shared<std::vector<Corvane::Potions::PotionAsset>>(1);
        (*potions)[0].Infos.Id = 3;
        holder->Set<Corvane::Potions::Slots::Potions>(potions);
        auto minerals = std::make_shared<std::vector<Corvane::Minerals::MineralAsset>>(1);
        (*minerals)[0].Id = 20;
        holder->Set<Corvane::Minerals::Slots::Minerals>(minerals);
        auto fragments = std::make_shared<std::vector<Corvane::Minerals::MineralFragmentAsset>>(1);
        (*fragments)[0].Id = 30;
        (*fragments)[0].MineralId = 20;
        holder->Set<Corvane::Minerals::Slots::MineralFragments>(fragments);
        auto items = std::make_shared<Corvane::Units::Items::ItemCollectionAsset>();
        items->EquipmentList.resize(1);
        items->EquipmentList[0].Id = 40;
        // The number of fragments one recipe takes. An offer's fragment entry carries no quantity,
        // so the reward gets its count from here.
        items->EquipmentList[0].FragmendsNeeded = 6;
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(items);
    }
    void TearDown() override {
        // The reference is dropped before the base tears the engine down, so it does not outlast
        // the object it points to.
        Corvane::Util::Alias::Holder = {};
        OfferRulesTest::TearDown();
    }
    // Potions, trinkets, minerals, mineral fragments and boosters share this pair of id and
    // quantity.
    static std::shared_ptr<POCO::Offer::OfferRewardQuantityConfig> Entry(int id, int quantity) {
        auto entry = std::make_shared<POCO::Offer::OfferRewardQuantityConfig>();
        entry->Id = id;
        entry->Quantity = quantity;
        return entry;
    }
    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
    // A fixed seed, so that whatever is drawn while a reward is built comes out the same in each
    // run.
    Platform::Random random{7};
};

TEST_F(OfferRewardsTest, TheContentBecomesAReward) {
    POCO::Offer::OfferRewardConfig rewards;
    rewards.Currencies = std::make_shared<POCO::Offer::OfferCurrencyRewardConfig>();
    rewards.Currencies->HardCurrency = 50;
    rewards.Currencies->SoftCurrency = 900;
    rewards.Currencies->Experience = 30;
    rewards.Currencies->VipPoints = 5;
    // Potion 4 and mineral 21 and fragment 31 and equipment 41 are missing from the catalogues.
    rewards.Potions = std::vector{Entry(3, 2), Entry(4, 1)};
    rewards.Loot = std::make_shared<POCO::Offer::OfferLootRewardConfig>();
    auto& loot = *rewards.Loot;
    auto item = std::make_shared<POCO::Offer::OfferItemRewardConfig>();
    item->ItemId = 40;
    // The same mineral twice is allowed, and both entries must reach the reward.
    item->Minerals = std::vector<int>{20, 20};
    loot.Items = std::vector{item};
    // The quantity 9 of trinket 40 does not become nine items: the reward below holds the plain
    // item and one trinket. Trinket 41 is unknown and dropped.
    loot.Trinkets = std::vector{Entry(40, 9), Entry(41, 1)};
    loot.Minerals = std::vector{Entry(20, 4), Entry(21, 1)};
    // Fragment 30 belongs to mineral 20, which the reward carries as its MineralRecipeId beside
    // the 5 pieces.
    loot.MineralsFragments = std::vector{Entry(30, 5), Entry(31, 1)};
    auto fragment = std::make_shared<POCO::Offer::OfferFragmentRewardConfig>();
    fragment->ItemId = 40;
    auto unknownFragment = std::make_shared<POCO::Offer::OfferFragmentRewardConfig>();
    unknownFragment->ItemId = 41;
    loot.Fragments = std::vector{fragment, unknownFragment};
    // For boosters the quantity becomes separate entries: 3 of booster 100 give three, and 0 of
    // booster 101 give none.
    loot.DynamicBoosters = std::vector{Entry(100, 3), Entry(101, 0)};
    loot.StaticShopBoosters = std::vector{Entry(200, 1)};

    const auto reward = OfferUtil::GetRewardInfoFromOfferRewards(rewards, random);
    EXPECT_EQ(reward->HardCurrency, 50);
    EXPECT_EQ(reward->SoftCurrency, 900);
    EXPECT_EQ(reward->Experience, 30);
    EXPECT_EQ(reward->VipPoints, 5);
    ASSERT_TRUE(reward->Potions);
    // The unknown potion 4 is left out without failing the rest of the reward; the unknown mineral
    // and fragments below are treated the same way.
    ASSERT_EQ(reward->Potions->size(), 1u);
    EXPECT_EQ((*reward->Potions)[0]->Id, 3);
    EXPECT_EQ((*reward->Potions)[0]->Quantity, 2);
    ASSERT_TRUE(reward->Items);
    ASSERT_EQ(reward->Items->size(), 2u) << "the item, then the one trinket the catalogue knows";
    EXPECT_EQ((*reward->Items)[0]->Id, 40);
    EXPECT_EQ((*reward->Items)[0]->Minerals, (std::vector<int>{20, 20}));
    EXPECT_EQ((*reward->Items)[1]->Id, 40);
    ASSERT_TRUE(reward->Minerals);
    ASSERT_EQ(reward->Minerals->size(), 1u);
    EXPECT_EQ((*reward->Minerals)[0]->Id, 20);
    EXPECT_EQ((*reward->Minerals)[0]->Quantity, 4);
    ASSERT_TRUE(reward->MineralsFragments);
    ASSERT_EQ(reward->MineralsFragments->size(), 1u);
    EXPECT_EQ((*reward->MineralsFragments)[0]->Id, 30);
    EXPECT_EQ((*reward->MineralsFragments)[0]->MineralRecipeId, 20);
    EXPECT_EQ((*reward->MineralsFragments)[0]->Quantity, 5);
    ASSERT_TRUE(reward->Fragments);
    ASSERT_EQ(reward->Fragments->size(), 1u);
    EXPECT_EQ((*reward->Fragments)[0]->Id, 40);
    EXPECT_EQ((*reward->Fragments)[0]->Quantity, 6) << "one complete recipe";
    ASSERT_TRUE(reward->BoosterReward);
    std::vector<int> boosters;
    for (const auto& booster : *reward->BoosterReward) {
        boosters.push_back(booster->BoosterId);
        // Both lists are present and empty, not null: the reward names the boosters but does not
        // yet say what is in them.
        EXPECT_TRUE(booster->Items && booster->Items->empty());
        EXPECT_TRUE(booster->MineralsFragments && booster->MineralsFragments->empty());
    }
    // The dynamic boosters come before the static ones, each in the order of its list, so 3, 0 and
    // 1 make four entries.
    EXPECT_EQ(boosters, (std::vector<int>{100, 100, 100, 200})) << "3 of one, none of quantity 0, then the static one";
}

TEST_F(OfferRewardsTest, AbsentSourcesStayAbsent) {
    POCO::Offer::OfferRewardConfig rewards;
    // The loot exists but most of its lists do not, so the lists inside it are tested for absence
    // one by one.
    rewards.Loot = std::make_shared<POCO::Offer::OfferLootRewardConfig>();
    rewards.Loot->Trinkets = std::vector{Entry(40, 1)};
    rewards.Loot->StaticShopBoosters = std::vector{Entry(200, 2)};
    const auto reward = OfferUtil::GetRewardInfoFromOfferRewards(rewards, random);
    // Numbers have no absent state, so missing currencies read as 0.
    EXPECT_EQ(reward->SoftCurrency, 0);
    // A source that is absent gives no list at all, and not an empty one. Whoever reads the reward
    // has to check that a list is there before going through it.
    EXPECT_FALSE(reward->Potions);
    EXPECT_FALSE(reward->Minerals);
    EXPECT_FALSE(reward->MineralsFragments);
    EXPECT_FALSE(reward->Fragments);
    ASSERT_TRUE(reward->Items) << "trinkets alone still make the item list";
    EXPECT_EQ(reward->Items->size(), 1u);
    ASSERT_TRUE(reward->BoosterReward);
    // Quantity 2 of one static booster gives two entries, the same unfolding as for dynamic ones.
    EXPECT_EQ(reward->BoosterReward->size(), 2u);
    // With neither currencies, potions nor loot the call still returns a reward, and its item list
    // stays absent.
    EXPECT_FALSE(OfferUtil::GetRewardInfoFromOfferRewards(POCO::Offer::OfferRewardConfig{}, random)->Items);
}

}  // namespace
