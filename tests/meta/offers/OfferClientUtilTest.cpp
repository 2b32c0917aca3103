// The offers the player sees: which are listed, their order by end, their time left, the tutorial
// triggers, and the watcher that announces a changed set once.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/collections/Action.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferFixture.h"
#include "meta/shop/ShopPanel.h"
#include "support/AllocationCounter.h"
#include "support/UiStateTree.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Offer::OfferClientUtil;
using Platform::DateTime;
using OfferList = OfferClientUtil::OfferList;

// The ids keep the order of the list, so one comparison checks both which offers are listed and
// how they are sorted.
std::vector<int> OfferIds(const OfferList& offers) {
    std::vector<int> ids;
    for (const auto& offer : offers) ids.push_back(offer->Id);
    return ids;
}

class OfferClientUtilTest : public TestSupport::OfferFixture {
protected:
    // The util hands its list to a callback. The callback writes to locals of this method by
    // reference, which works because it runs before the call returns; a later call would write to
    // variables that are gone. The count also tells an empty list from a callback that did not
    // run.
    OfferList Available() {
        OfferList got;
        int calls = 0;
        OfferClientUtil::GetAllAvailableOffers(POCO::Offer::OfferType::SinglePlayer, [&](OfferList offers) {
            ++calls;
            got = std::move(offers);
        });
        EXPECT_EQ(calls, 1) << "called back before the call returns";
        return got;
    }
    // Nothing counts the callback here, so a callback that did not run would look like an empty
    // list.
    OfferList Ordered() {
        OfferList got;
        OfferClientUtil::GetAllAvailableOffersOrdered([&](OfferList offers) { got = std::move(offers); });
        return got;
    }
    // Static, so that it can be registered as a plain function without a test object. The counter
    // is therefore static too and keeps its value from one test to the next.
    static void Changed() { ++changes; }
    static inline int changes = 0;
};

TEST_F(OfferClientUtilTest, TheAvailableOffersInCatalogueOrderAndByEnd) {
    const DateTime now = clock->Now;
    Add(1, Type::Permanent, 0);
    Timed(2, now.AddHours(5));
    Timed(3, now.AddHours(1));
    Timed(4, now.AddSeconds(-1));                                   // ended
    Add(5, Type::AbsoluteTimeSpan, 0, now.AddHours(-1), now.AddHours(1));  // 0 hours: no window, never in time
    // The list is asked for by offer type, so 6 is left out of the single-player lists and is the
    // sole entry of the multiplayer one below.
    Add(6, Type::Permanent, 0)->OfferType = POCO::Offer::OfferType::Multiplayer;
    Timed(7, now.AddHours(3));
    Add(8, Type::Permanent, 0)->PlaythroughIndex = 4;                // its playthrough is not open
    // Offer 7 still has three hours to run, so being bought is what takes it off the list.
    handler->Player->OfferData->OffersBought = std::vector<std::int32_t>{7};

    EXPECT_EQ(OfferIds(Available()), (std::vector<int>{1, 2, 3})) << "catalogue order";
    // Offer 3 ends in one hour and 2 in five; 1 has no end and comes after both.
    EXPECT_EQ(OfferIds(Ordered()), (std::vector<int>{3, 2, 1})) << "the one ending first first, the permanent one last";
    OfferList multiplayer;
    OfferClientUtil::GetAllAvailableOffers(POCO::Offer::OfferType::Multiplayer, [&](OfferList offers) { multiplayer = std::move(offers); });
    EXPECT_EQ(OfferIds(multiplayer), (std::vector<int>{6}));
}

// The start belongs to the window and the end does not. From 12:00:00 for two hours, the offer is
// listed at 12:00:00 and at 13:59:59, but not at 11:59:59 or at 14:00:00.
TEST_F(OfferClientUtilTest, AnOfferIsListedAtItsStartAndNoLongerAtItsEnd) {
    const DateTime start(2026, 5, 10, 12, 0, 0);
    Add(1, Type::AbsoluteTimeSpan, 2, start, start.AddHours(2));
    clock->Now = start.AddSeconds(-1);
    EXPECT_TRUE(Available().empty());
    clock->Now = start;
    EXPECT_EQ(Available().size(), 1u);
    clock->Now = start.AddHours(2).AddSeconds(-1);
    EXPECT_EQ(Available().size(), 1u);
    clock->Now = start.AddHours(2);
    EXPECT_TRUE(Available().empty());
}

// Ends compared exactly: one second apart is an order both ways round, equal ends are equal, and a
// window sorts before none.
TEST_F(OfferClientUtilTest, EndsCompareExactlyBothWaysRound) {
    const DateTime end(2026, 5, 11, 0, 0, 0);
    auto first = Timed(1, end);
    auto later = Timed(2, end.AddSeconds(1));
    auto same = Timed(3, end);
    auto permanent = Add(4, Type::Permanent, 0);
    auto alsoPermanent = Add(5, Type::Permanent, 0);
    // An end this far off must still compare as plain 1 or -1, not as the size of the difference.
    auto muchLater = Timed(6, end.AddDays(400));
    const struct {
        const char* name;
        const POCO::Offer::OfferConfig* left;
        const POCO::Offer::OfferConfig* right;
        int expected;
    } rows[] = {
        {"1 s sooner", first.get(), later.get(), -1},
        {"1 s later", later.get(), first.get(), 1},
        {"the same end", first.get(), same.get(), 0},
        {"400 days sooner", first.get(), muchLater.get(), -1},
        {"400 days later", muchLater.get(), first.get(), 1},
        {"a window before none", first.get(), permanent.get(), -1},
        {"none after a window", permanent.get(), first.get(), 1},
        {"neither has a window", permanent.get(), alsoPermanent.get(), 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(OfferClientUtil::CompareOffersEndDateAscending(row.left, row.right), row.expected) << row.name;
        // Swapping the arguments must give the same number, as descending is the mirror of
        // ascending. Comparing later with first descending gives -1, and an offer without a window
        // then sorts before one with a window.
        EXPECT_EQ(OfferClientUtil::CompareOffersEndDateDescending(row.right, row.left), row.expected) << row.name;
    }
    // Offers ending together keep their catalogue order.
    OfferList offers{permanent, same, muchLater, later, alsoPermanent, first};
    OfferClientUtil::OrderOffersByEndDate(offers);
    // 3 and 1 end at midnight and stay in the order they were given, 2 ends a second later and 6
    // after 400 days. 4 and 5 have no end and also keep their order.
    EXPECT_EQ(OfferIds(offers), (std::vector<int>{3, 1, 2, 6, 4, 5}));
}

// Rounding goes towards the later number on both sides of the end: 90.2 becomes 91, 0.5 becomes 1
// and -10.5 becomes -10. So the display does not reach 0 while part of a second is left. Offers
// without a window give -1.
TEST_F(OfferClientUtilTest, SecondsLeftAreRoundedUpAndNoneWithoutAWindow) {
    // A copy, because the loop below moves the clock while the ends of the rows must stay where
    // they were set.
    const DateTime base = clock->Now;
    const struct {
        const char* name;
        std::shared_ptr<POCO::Offer::OfferConfig> offer;
        DateTime now;
        int seconds;
    } rows[] = {
        {"90.2 s left", Timed(1, base.AddSeconds(91)), base.AddMilliseconds(800), 91},
        {"exactly 60 s left", Timed(2, base.AddSeconds(60)), base, 60},
        {"0.5 s left", Timed(3, base.AddSeconds(1)), base.AddMilliseconds(500), 1},
        {"at its end", Timed(4, base), base, 0},
        {"10.5 s after its end", Timed(5, base), base.AddMilliseconds(10500), -10},
        {"permanent", Add(6, Type::Permanent, 0), base, -1},
        {"shop tutorial offer without triggers", Add(7, Type::FinishedShopTutorial, 48), base, -1},
    };
    for (const auto& row : rows) {
        // The util takes the time from the server clock and not from an argument, so the clock has
        // to be set before the question.
        clock->Now = row.now;
        EXPECT_EQ(OfferClientUtil::GetSecondsTillOfferEnd(*row.offer), row.seconds) << row.name;
    }
}

TEST_F(OfferClientUtilTest, TheTutorialTriggersStartTheirOffers) {
    // Offer 1 runs for 48 hours from the shop trigger, offer 2 has 0 hours and follows the
    // player's finished flag, and offer 3 waits for the item skins trigger.
    Add(1, Type::FinishedShopTutorial, 48);
    Add(2, Type::FinishedShopTutorial, 0);
    Add(3, Type::FinishedItemSkinsTutorial, 24);
    EXPECT_TRUE(Available().empty()) << "no triggers, no tutorial finished";

    const DateTime finished = clock->Now;
    // Both steps are needed: the flag opens the 0-hour offer, and the trigger time opens the
    // 48-hour one.
    handler->Player->FinishedShopTutorial = true;
    OfferClientUtil::EnableFinishShopTutorialOfferTrigger(finished);
    ASSERT_NE(handler->Player->OfferData->Triggers, nullptr) << "made on first use";
    EXPECT_EQ(handler->Player->OfferData->Triggers->ShopTutorialCompletionTime, finished);
    EXPECT_EQ(OfferIds(Available()), (std::vector<int>{1, 2}));
    // Exactly 48 hours on is the end of the window, which no longer counts as inside it.
    clock->Now = finished.AddHours(48);
    EXPECT_EQ(OfferIds(Available()), (std::vector<int>{2}))
        << "48 hours later the timed one is over, the 0-hour one stays";

    // The player's item skins flag stays unset. Offer 3 has hours of its own, so the trigger time
    // is enough to open it.
    OfferClientUtil::EnableFinishItemSkinsTutorialOfferTrigger(clock->Now);
    EXPECT_EQ(OfferIds(Available()), (std::vector<int>{2, 3}));
    // Index 2 is the offer with Id 3. Its window opened at this very second, so the full 24 hours,
    // 86400 seconds, are left.
    EXPECT_EQ(OfferClientUtil::GetSecondsTillOfferEnd(*catalogue->Offers[2]), 24 * 3600);
}

TEST_F(OfferClientUtilTest, SetsDifferByIdsAloneWhateverTheirOrderOrFields) {
    auto a = Timed(1, clock->Now.AddHours(1));
    auto b = Timed(2, clock->Now.AddHours(2));
    auto c = Timed(3, clock->Now.AddHours(3));
    // A separate object with the same Id, so comparing pointers or whole records would wrongly
    // report a change.
    auto aRetitled = std::make_shared<POCO::Offer::OfferConfig>(*a);
    aRetitled->TitleNameKey = "Another";
    const struct {
        const char* name;
        OfferList left;
        OfferList right;
        bool different;
    } rows[] = {
        {"same offers", {a, b}, {a, b}, false},
        {"another order", {a, b}, {b, a}, false},
        {"other display fields, same id", {a, b}, {aRetitled, b}, false},
        {"one more", {a, b}, {a, b, c}, true},
        {"one less", {a, b, c}, {a, b}, true},
        {"another offer", {a, b}, {a, c}, true},
        {"both empty", {}, {}, false},
    };
    for (const auto& row : rows) EXPECT_EQ(OfferClientUtil::AreOffersDifferent(row.left, row.right), row.different) << row.name;
}

TEST_F(OfferClientUtilTest, TheWatcherIsSilentAtFirstAndAnnouncesAnEndedWindowOnce) {
    // The counter is static and may still hold the count of an earlier run.
    changes = 0;
    // The two seconds run on the fixture's server clock, which moves when the test sets it. The
    // steps below therefore do not end this window by themselves.
    Timed(1, clock->Now.AddSeconds(2));
    Add(2, Type::Permanent, 0);
    // Registered before the start, so that a notice raised by the first pass would be counted.
    OfferClientUtil::OnOffersChanged.Register(&OfferClientUtilTest::Changed);
    OfferClientUtil::StartOffersWatcher();
    ASSERT_TRUE(OfferClientUtil::CurrentOffers().has_value()) << "the first pass runs at once";
    EXPECT_EQ(OfferIds(*OfferClientUtil::CurrentOffers()), (std::vector<int>{1, 2}));
    Step(120);
    EXPECT_EQ(changes, 0) << "the first pass and unchanged passes raise nothing";

    // The first offer's window ends: the next pass, within half a second, announces it once.
    clock->Now = clock->Now.AddSeconds(3);
    // The clock now stands one second past the end of offer 1, so the set shrinks from 1 and 2 to
    // 2 alone.
    Step(31);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(OfferIds(*OfferClientUtil::CurrentOffers()), (std::vector<int>{2}));
    Step(120);
    EXPECT_EQ(changes, 1) << "once";

    // Bought: another change. While paused, nothing is looked at.
    OfferClientUtil::PauseWatchOffers = true;
    handler->Player->OfferData->OffersBought = std::vector<std::int32_t>{2};
    Step(120);
    EXPECT_EQ(changes, 1);
    OfferClientUtil::PauseWatchOffers = false;
    // The pass after the pause compares with the set kept from before it, so a purchase made
    // meanwhile is still announced: the set goes from 2 to empty.
    Step(31);
    EXPECT_EQ(changes, 2);
    // The event is reached without a test object, so a handler left on it could be called during
    // later tests.
    OfferClientUtil::OnOffersChanged.Unregister(&OfferClientUtilTest::Changed);
}

// A pass over offers of every kind makes its one list and nothing else.
TEST_F(OfferClientUtilTest, AWatcherPassAllocatesItsListAlone) {
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitizer builds";
    handler->Player->FinishedShopTutorial = true;
    // Both triggers lie an hour back, so the tutorial offers of 12 hours are inside their windows.
    OfferClientUtil::EnableFinishShopTutorialOfferTrigger(clock->Now.AddHours(-1));
    OfferClientUtil::EnableFinishItemSkinsTutorialOfferTrigger(clock->Now.AddHours(-1));
    handler->Player->OfferData->OffersBought = std::vector<std::int32_t>{3};
    for (int id = 1; id <= 40; ++id) {
        const Type types[] = {Type::AbsoluteTimeSpan, Type::FinishedShopTutorial, Type::Permanent, Type::FinishedItemSkinsTutorial};
        // The kinds take turns by id, and each fifth offer gets 0 hours. Offer 5 is a 0-hour shop
        // offer and is listed because the flag is set; 15 is a 0-hour item skins offer without its
        // flag, and 20 a dated one with 0 hours, so both stay out.
        Add(id, types[id % 4], id % 5 == 0 ? 0 : 12, clock->Now.AddHours(-1), clock->Now.AddHours(1));
    }
    // One pass before counting, so that the counted one already finds a set to compare with, as a
    // running watcher does.
    OfferClientUtil::GetAllAvailableOffers(POCO::Offer::OfferType::SinglePlayer, &OfferClientUtil::OnAllAvailableOffersLoaded);
    std::size_t made = 0;
    {
        TestSupport::AllocationCounter counter;
        OfferClientUtil::GetAllAvailableOffers(POCO::Offer::OfferType::SinglePlayer, &OfferClientUtil::OnAllAvailableOffersLoaded);
        // Read inside the block, before the counter is gone and before the checks below can
        // allocate anything.
        made = counter.Count();
    }
    // A list that grew while it was filled would allocate more than once, so its room has to be
    // reserved up front.
    EXPECT_EQ(made, 1u);
    EXPECT_FALSE(OfferClientUtil::CurrentOffers()->empty());
}

TEST_F(OfferClientUtilTest, StartingTheWatcherClearsThePause) {
    OfferClientUtil::PauseWatchOffers = true;
    OfferClientUtil::StartOffersWatcher();
    EXPECT_FALSE(OfferClientUtil::PauseWatchOffers);
    EXPECT_TRUE(OfferClientUtil::IsWatching());
    OfferClientUtil::Release();
    EXPECT_FALSE(OfferClientUtil::IsWatching());
}

TEST_F(OfferClientUtilTest, TheShopOpensOnItsOffersTabBesideTheCurrentState) {
    using Corvane::UI::CVUIPanelType;
    // The lair is the parent of both the hub and the shop, which makes the shop a sibling of the
    // state that is current when it opens.
    Corvane::UI::CVUIState* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
    TestSupport::UiStateTree::State(CVUIPanelType::LairHub, lair);
    TestSupport::UiStateTree::State(CVUIPanelType::Shop, lair);
    lair->EnterState(nullptr);
    Step(10);
    ASSERT_EQ(Corvane::UI::CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    // Set to another tab first, so that the check below can see the call change it.
    Corvane::Shop::ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
    OfferClientUtil::OpenShopOfferPanel();
    // Checked before any step: the tab is chosen inside the call itself, and the shop state is
    // looked at after the steps.
    EXPECT_EQ(Corvane::Shop::ShopPanel::InitialWindowType, CVUIPanelType::ShopOffers);
    Step(10);
    EXPECT_EQ(Corvane::UI::CVUIState::CurrentState()->Type, CVUIPanelType::Shop);
    // The tab is a static that outlives the test, so it is moved off the offers tab again, and the
    // static UI state is reset after it.
    Corvane::Shop::ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
    Corvane::UI::CVUIState::ResetStatics();
}

}  // namespace
