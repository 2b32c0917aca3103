// The VIP watchers and rewards: the hourly lucky-charm refill, the daily VIP reward with its
// request and popup, and the level-up refill of the current boss, on a server clock the test moves.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/GameManager.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ScopedSlot.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPGUIUtil.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "net/records/vip_offers/VipPermanentRewardBundle.h"
#include "net/records/vip_offers/VipTierConfig.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "player/handler/PlayerItemsContext.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingLuckyCharmPopups.h"

namespace {

using Corvane::VIP::VIPClientUtil;
using Corvane::VIP::VIPGUIUtil;
using Platform::DateTime;

// The fixture adds three things to the map screen's own: a recording popup slot, a game manager
// serving as server clock, and two tiers in vip. VIPClientUtil is used through static calls and
// members, so watchers, listeners and the switch that a test leaves there would still stand when
// the next test starts; TearDown takes them back.
class VipWatchersTest : public TestSupport::MapScreenFixture {
protected:
    // The base runs first because playerAndBoss and vip, filled in below, come from it.
    void SetUp() override {
        MapScreenFixture::SetUp();
        popupsSlot.emplace(Corvane::VIP::ILuckyCharmRefillPopups::Current, &popups);
        clock = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
        // The code under test gets its time through this registry, so the clock has to be in place
        // before a test calls Setup or gives a reward.
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        // Level-1 caps: 20 plus the tier's 4 (tier 0, below 100 points) or 10 (tier 1, from 100
        // points); 20 alone for no tier. Tier 0 has a cap of its own so that losing it shows.
        playerAndBoss->LuckyCharmBase = 20;
        // With tier 0's cap of 24 this ratio makes a tick worth 24 * 0.25 = 6 charms, the step the
        // hourly tests count in.
        playerAndBoss->LuckyCharmTickIncrementRatio = 0.25f;
        vip->Tiers = std::vector<std::shared_ptr<POCO::VIP::VipTierConfig>>{Tier(0, 0, 4, 5, 500), Tier(1, 100, 10, 10, 1000)};
        // The daily reward stays unannounced until a test clears this switch, which keeps it out
        // of the tests of the hourly refill.
        VIPClientUtil::DisableRecurrentReward = true;
    }
    // Release comes first, while the fixture's objects still stand, so that no watcher runs into
    // the teardown. The listeners are cleared because the daily test registers one that points at
    // its own locals, which are gone by now. The slot is emptied before the base is torn down.
    void TearDown() override {
        VIPClientUtil::Release();
        VIPClientUtil::OnRecurrentRewardGiven.Clear();
        VIPClientUtil::DisableRecurrentReward = true;
        popupsSlot.reset();
        MapScreenFixture::TearDown();
    }
    static std::shared_ptr<POCO::VIP::VipTierConfig> Tier(int level, int points, int cap, int rubies, int gold) {
        auto tier = std::make_shared<POCO::VIP::VipTierConfig>();
        tier->VipLevel = level;
        tier->RequiredEvilPoints = points;
        tier->LuckyCharmCap = cap;
        tier->RecurrentRewards = std::make_shared<POCO::VIP::VipRecurrentRewardBundle>();
        tier->RecurrentRewards->HardCurrency = rubies;
        tier->RecurrentRewards->SoftCurrency = gold;
        return tier;
    }
    // Both fields move together, since server time is the raw time plus the real time passed since
    // the second field was taken. Setting the raw time alone would also add the seconds stepped
    // earlier in the test.
    void MoveClockTo(DateTime at) {
        clock->RawServerTime = at;
        clock->TimeSinceStartupAtRawServerTime = Platform::Time::realtimeSinceStartup();
    }
    static DateTime At(int hour, int minute, int second = 0) { return DateTime(2027, 3, 10, hour, minute, second); }
    // Real time in frames of a tenth of a second.
    static void StepSeconds(float seconds) { Step(Platform::Mathf::FloatToInt(seconds * 10.0f), 0.1f); }

    TestSupport::RecordingLuckyCharmPopups popups;
    // Declared after popups, so it is destroyed before the object it points to. The optional lets
    // SetUp fill the slot and TearDown empty it at a chosen moment.
    std::optional<Corvane::Util::ScopedSlot<Corvane::VIP::ILuckyCharmRefillPopups*>> popupsSlot;
    // Not owned here: the component hangs on the engine object created in SetUp.
    Corvane::App::GameManager* clock = nullptr;
};

TEST_F(VipWatchersTest, ARefillGivesAShareOfTheCapButNeverAboveIt) {
    // Traced with a cap of 24: from 0 the share is 24 * 0.25 = 6. From 23 the same 6 would reach
    // 29, so the result stops at 24. At ratio 3.0 the share is cut to one cap, and 2 + 24 stops at
    // 24 too.
    const struct {
        int held;
        float ratio;
        int after;
    } rows[] = {
        {24, 0.25f, 24},  // at the cap: nothing
        {29, 0.25f, 29},  // above it: left as it is
        {23, 0.25f, 24},  // one below: exactly one
        {0, 0.25f, 6},
        {2, 3.0f, 24},  // a ratio above 1 gives at most a full cap
        {10, -1.0f, 10},  // a negative ratio is refused (docs/status.md "Changed behaviours")
    };
    for (const auto& row : rows) {
        boss->SetLuckyCharm(row.held);
        // Cleared for every row, so that the message of a refused ratio cannot be found again by a
        // later row.
        Platform::LogSink::Clear();
        VIPClientUtil::RefillBossLuckyCharm(VIPClientUtil::GetPlayerVipTierConfig(), row.ratio, *boss);
        EXPECT_EQ(boss->LuckyCharm(), row.after) << "held " << row.held << ", ratio " << row.ratio;
        // Checked in both directions: the message has to appear for the negative ratio and has to
        // be absent for the others.
        EXPECT_EQ(Platform::LogSink::Contains("a negative refill ratio"), row.ratio < 0.0f) << "ratio " << row.ratio;
    }
}

TEST_F(VipWatchersTest, TheHourlyRefillRunsOnceForAllMissedHoursAndThenAtTheNextClockHour) {
    auto second = std::make_shared<Corvane::Players::Player::Boss>();
    second->Id = 4;
    handler->Player->Bosses.push_back(second);
    // An empty entry in the boss list: the refill has to pass over it and still serve the bosses
    // before it.
    handler->Player->Bosses.push_back(nullptr);
    // Between 10:20 and 15:05 the clock passes five full hours, 11:00 to 15:00, which count as a
    // single tick of 6.
    handler->Player->LastLuckyCharmRefill = At(10, 20);
    boss->SetLuckyCharm(0);
    second->SetLuckyCharm(10);
    MoveClockTo(At(15, 5));
    VIPClientUtil::Setup();
    Step();
    EXPECT_EQ(boss->LuckyCharm(), 6);
    EXPECT_EQ(second->LuckyCharm(), 16);
    // The mark is the time of the refill itself and not the hour last passed; the next look finds
    // the same clock hour and gives nothing.
    EXPECT_EQ(handler->Player->LastLuckyCharmRefill, At(15, 5));
    StepSeconds(1.0f);
    EXPECT_EQ(boss->LuckyCharm(), 6) << "five hours missed, one refill";
    // As the watcher last counted, at its look every 0.3 s: at 15:05:00.92 the 3299.08 s to 16:00
    // round up.
    EXPECT_EQ(VIPClientUtil::TimeToNextRefill(), 3300);

    // The last refill was at 15:05, so 16:00 comes after less than sixty minutes. Half a second
    // leads to 15:59:59.5 and no refill; one more second leads to 16:00:00.5, and 6 becomes 12.
    MoveClockTo(At(15, 59, 59));
    StepSeconds(0.5f);
    EXPECT_EQ(boss->LuckyCharm(), 6);
    StepSeconds(1.0f);
    EXPECT_EQ(boss->LuckyCharm(), 12) << "the new clock hour refills";
    StepSeconds(2.0f);
    EXPECT_EQ(boss->LuckyCharm(), 12);
}

TEST_F(VipWatchersTest, TheDailyRewardIsDueAtServerMidnightAndAnnouncedOnlyWhileEnabled) {
    // At 23:30 there are 30 minutes to midnight, so 1800 seconds. In the second row only about 23
    // hours have passed, yet the date is new. The third has an equal day number, so a comparison
    // of the day alone would call it already given.
    const struct {
        DateTime last;
        DateTime now;
        int seconds;
    } rows[] = {
        {At(23, 0), At(23, 30), 1800},
        {At(1, 0), DateTime(2027, 3, 11, 0, 0, 1), 0},  // the next date, not 24 hours later
        {DateTime(2027, 2, 10, 12, 0, 0), At(12, 0), 0},  // the same day of another month
    };
    for (const auto& row : rows) {
        POCO::VIP::VipData data;
        data.LastTimeRecurrentRewardsGiven = row.last;
        MoveClockTo(row.now);
        EXPECT_EQ(VIPClientUtil::GetSecondsTillRecurrentReward(&data), row.seconds) << row.now.Day() << " " << row.now.Hour();
    }

    int announced = 0;
    // A named function object, because the action takes its address; it has to live as long as the
    // action may be called.
    std::function<void()> count = [&] { ++announced; };
    Corvane::Gameplay::Callbacks::Action<> onGiven(&count);
    VIPClientUtil::OnRecurrentRewardGiven.Register(onGiven);
    // A reward given earlier on the same date, so nothing is due until the date changes.
    handler->Player->VipData->LastTimeRecurrentRewardsGiven = At(9, 0);
    MoveClockTo(At(23, 59, 50));
    VIPClientUtil::Setup();
    StepSeconds(2.0f);
    EXPECT_EQ(announced, 0) << "disabled from the start";
    // Switched on while the watcher is already running and without a second Setup: the watcher has
    // to read the switch as it goes.
    VIPClientUtil::DisableRecurrentReward = false;
    StepSeconds(1.0f);
    EXPECT_EQ(announced, 0) << "not due before midnight";
    MoveClockTo(DateTime(2027, 3, 11, 0, 0, 1));
    // 0.35 s makes 3.5 frames, cut to 3, so 0.3 s pass. That is one period of the watcher, and a
    // longer step could hold a second look.
    StepSeconds(0.35f);
    EXPECT_EQ(announced, 1) << "one look in these 0.3 s, and the reward is due";
    VIPClientUtil::DisableRecurrentReward = true;
    const int afterDisable = announced;
    StepSeconds(1.0f);
    EXPECT_EQ(announced, afterDisable);
}

// 150 points reach tier 1, whose cap is 20 + 10 = 30 and whose reward is 1000 gold and 10 rubies.
// Charms are set and not added: 3 rises to 30 and 70 falls to 30.
TEST_F(VipWatchersTest, TheDailyRewardAddsTheTiersCurrenciesAndSetsEveryBossToItsCap) {
    handler->Player->VipData->VipPoints = 150;
    auto second = std::make_shared<Corvane::Players::Player::Boss>();
    second->SetLuckyCharm(70);
    handler->Player->Bosses.push_back(second);
    boss->SetLuckyCharm(3);
    MoveClockTo(At(8, 0));
    VIPClientUtil::GiveRecurrentRewards();
    EXPECT_EQ(Now(), (Purse{1000, 10, 150}));
    EXPECT_EQ(boss->LuckyCharm(), 30);
    EXPECT_EQ(second->LuckyCharm(), 30) << "a boss above its cap comes down to it";
    EXPECT_EQ(handler->Player->VipData->LastTimeRecurrentRewardsGiven, At(8, 0));

    // No tier for the points (the programme lost its tiers): no reward, the caps of no tier.
    vip->Tiers.reset();
    // The second call leaves the purse as it was but still sets the boss, now to the bare base of
    // 20.
    VIPClientUtil::GiveRecurrentRewards();
    EXPECT_EQ(Now(), (Purse{1000, 10, 150}));
    EXPECT_EQ(boss->LuckyCharm(), 20);
    EXPECT_EQ(VIPClientUtil::GetTierConfigByLevel(1), nullptr);
    EXPECT_EQ(VIPClientUtil::GetSecondsTillRecurrentReward(nullptr) > 0, true) << "no VIP state is never due";
}

// Level 0 is a tier like the others and must not be taken for having none. 40 points select it,
// below the 100 of tier 1.
TEST_F(VipWatchersTest, APlayerInTier0HasTier0sCapDailyRewardAndBonuses) {
    auto bonuses = std::make_shared<POCO::VIP::VipPermanentRewardBundle>();
    bonuses->PotionPriceMultiplier = 0.05f;
    (*vip->Tiers)[0]->PermanentRewards = bonuses;
    handler->Player->VipData->VipPoints = 40;
    const POCO::VIP::VipTierConfig* tier = VIPClientUtil::GetPlayerVipTierConfig();
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->VipLevel, 0);
    // Compared as pointers: the lookup by level and the lookup by points have to lead to the same
    // object.
    EXPECT_EQ(VIPClientUtil::GetTierConfigByLevel(0), tier);
    EXPECT_EQ(VIPClientUtil::CurrentBossMaxLuckyCharm(), 24);
    Corvane::Players::PlayerItemsContext items;
    EXPECT_FLOAT_EQ(items.VipPercentage(Corvane::Units::Items::VipPercent::PotionPrice), 0.05f);

    boss->SetLuckyCharm(0);
    MoveClockTo(At(8, 0));
    // Taken before the reward, so that the check below measures the 500 gold and 5 rubies added,
    // whatever the purse held.
    const Purse before = Now();
    VIPClientUtil::GiveRecurrentRewards();
    EXPECT_EQ(Now(), (Purse{before.soft + 500, before.hard + 5, 40}));
    EXPECT_EQ(boss->LuckyCharm(), 24);
}

TEST_F(VipWatchersTest, TheDailyRewardRequestCarriesThePlayerAndItsAnswerReachesOnlyALivingCaller) {
    int answers = 0;
    // A null answer is not counted here, so the count of 1 also shows that the body was decoded
    // into a bundle.
    VIPClientUtil::GiveRecurrentRewardServer([&](const std::shared_ptr<POCO::VIP::VipRecurrentRewardBundle>& answer) {
        if (answer) ++answers;
    });
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/vip_recurrent_rewards");
    // The player's id as one MessagePack text.
    EXPECT_EQ(transport->SentAt(0).Data().Body, (std::vector<std::uint8_t>{0xa3, 'p', '-', '1'}));
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::VIP::VipRecurrentRewardBundle{})));
    Step();
    EXPECT_EQ(answers, 1);

    // Unlike the first, this callback counts null answers as well, so a call with nothing in it
    // would also break the final check.
    VIPClientUtil::GiveRecurrentRewardServer([&](const std::shared_ptr<POCO::VIP::VipRecurrentRewardBundle>&) { ++answers; });
    ASSERT_EQ(transport->SentCount(), 2u);
    // The handler goes while its request is still open. The step lets the destruction happen
    // before the answer arrives, and the three frames after the answer leave a late call time to
    // show.
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::VIP::VipRecurrentRewardBundle{})));
    Step(3);
    EXPECT_EQ(answers, 1);
}

// The flag is the whole condition: unset, nothing opens; set, the call opens the popup and clears
// it, so a repeat finds nothing. 100 points are exactly tier 1's threshold, hence the recorded 1.
TEST_F(VipWatchersTest, TheRewardGivenAtLoadingOpensItsPopupOnce) {
    EXPECT_FALSE(VIPClientUtil::ShowVipRecurrentRewardPopupIfNecessary());
    handler->Player->GaveVipRecurrentRewards = true;
    handler->Player->VipData->VipPoints = 100;
    EXPECT_TRUE(VIPClientUtil::ShowVipRecurrentRewardPopupIfNecessary());
    EXPECT_FALSE(handler->Player->GaveVipRecurrentRewards);
    EXPECT_EQ(popups.DailyRewards, std::vector<int>{1});
    EXPECT_FALSE(VIPClientUtil::ShowVipRecurrentRewardPopupIfNecessary());
    EXPECT_EQ(popups.DailyRewards.size(), 1u);
}

TEST_F(VipWatchersTest, TheLevelUpRefillFollowsTheCurrentBossAndNeverReachesABossGone) {
    auto second = std::make_shared<Corvane::Players::Player::Boss>();
    second->Id = 4;
    handler->Player->Bosses.push_back(second);
    boss->SetLuckyCharm(1);
    second->SetLuckyCharm(1);
    VIPClientUtil::RegisterBossLevelUpCallback();
    second->SetExperienceLevel(2);
    EXPECT_EQ(second->LuckyCharm(), 1) << "only the current boss is hooked";
    boss->SetExperienceLevel(1);
    EXPECT_EQ(boss->LuckyCharm(), 24);

    VIPClientUtil::UnregisterBossLevelUpCallback();
    handler->Player->SetCurrentBoss(second);
    // Registering binds to the boss who is current at that moment. The hook is therefore taken off
    // before the change and put on after it.
    VIPClientUtil::RegisterBossLevelUpCallback();
    boss->SetLuckyCharm(1);
    boss->SetExperienceLevel(1);
    EXPECT_EQ(boss->LuckyCharm(), 1);
    second->SetExperienceLevel(1);
    EXPECT_EQ(second->LuckyCharm(), 24);

    // The hooked boss leaves the player and goes: taking the hook off later reaches nothing.
    handler->Player->Bosses = {boss};
    handler->Player->SetCurrentBoss(boss);
    // The list and the current boss were changed first, so this drops the test's own reference
    // while the hook still belongs to that boss.
    second.reset();
    VIPClientUtil::UnregisterBossLevelUpCallback();
    VIPClientUtil::RegisterBossLevelUpCallback();
    // The level was already 1, so the refill follows the setting of a level and does not need a
    // change of its value.
    boss->SetExperienceLevel(1);
    EXPECT_EQ(boss->LuckyCharm(), 24);
}

// A new clock hour begins after the handler has gone, so a watcher that still reached the player
// would raise the boss from 6 to 12. The watchers have to keep running all the same.
TEST_F(VipWatchersTest, WatchersOutliveThePlayerHandlerWithoutReachingIt) {
    handler->Player->LastLuckyCharmRefill = At(9, 0);
    MoveClockTo(At(12, 0));
    VIPClientUtil::DisableRecurrentReward = false;
    VIPClientUtil::Setup();
    Step();
    EXPECT_EQ(boss->LuckyCharm(), 6);
    Platform::Object::Destroy(handler->GetGameObject());
    // Destroying the object and clearing the instance closes both ways to the handler.
    Corvane::Players::PlayerHandler::SetInstance(nullptr);
    MoveClockTo(At(13, 0));
    StepSeconds(2.0f);
    EXPECT_TRUE(VIPClientUtil::WatchersRunning());
    EXPECT_EQ(boss->LuckyCharm(), 6);
}

TEST_F(VipWatchersTest, ARubyRefillAsksTheServerInMode0ForTheCurrentBoss) {
    boss->SetLuckyCharm(5);
    VIPClientUtil::CallServerRefillLuckyCharm(POCO::VIP::LuckyCharmRefillMode::HardCurrency, 10, 15, 30);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/refill_lucky_charm");
    // Read back through the record and not compared as bytes, so the test holds to the mode and
    // the boss id alone.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::VIP::RefillLuckyCharmTO>(transport->SentAt(0).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(static_cast<int>(sent->Mode), 0);
    EXPECT_EQ(sent->BossId, 3);
}

TEST_F(VipWatchersTest, TheLuckyCharmLabelShowsHeldOverCapAndNothingWithoutABoss) {
    boss->SetLuckyCharm(12);
    EXPECT_EQ(VIPGUIUtil::GetLuckyCharmLabelText(), "12/24");
    // The list and the current boss are both emptied, so no boss can be found by either way. The
    // label, the popup and the request then each have to do nothing.
    handler->Player->Bosses.clear();
    handler->Player->SetCurrentBoss(nullptr);
    EXPECT_EQ(VIPGUIUtil::GetLuckyCharmLabelText(), "");
    VIPGUIUtil::ShowLuckyCharmRefillPopup();
    EXPECT_TRUE(popups.Refills.empty());
    VIPClientUtil::CallServerRefillLuckyCharm(POCO::VIP::LuckyCharmRefillMode::HardCurrency, 5, 5, 10);
    EXPECT_EQ(transport->SentCount(), 0u);
}

}  // namespace
