// What a daily quest pays at a level (gold, experience, the ticket line) and the free chest's
// cooldown rules, with the worked figures of the quest and free-chest descriptions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "meta/quests/DailyQuestRewards.h"
#include "meta/quests/VideoRewardCooldown.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "net/records/config/PlaythroughInfo.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"

namespace {

using Corvane::DailyQuests::DailyQuestAsset;
using Corvane::DailyQuests::DailyQuestRewards;
using Corvane::DailyQuests::VideoRewardCooldown;
using Platform::DateTime;

// Gold is linear in the level and isn't held at level 1: level 0 gives ((0 - 1) x 6 + 15) x 1 = 9,
// less than the 15 of level 1. Experience is a share of the need for the next level, cut to a
// whole number, so 79.4 becomes 79. Its multiplier scales that share: 250 x 0.5 = 125.
TEST(DailyQuestRewardsTest, GoldAndExperienceFollowTheLevel) {
    struct Case {
        const char* name;
        float level, experienceToNext, softMultiplier, xpMultiplier;
        int gold, experience;
    } cases[] = {
        // ((10 - 1) x 6 + 15) x 1 = 69; 10 / 100^1.05 = 0.0794 of 1000.
        {"level 10", 10.0f, 1000.0f, 1.0f, 1.0f, 69, 79},
        // At level 1 the gold base is 15 x the multiplier and the experience the whole need.
        {"level 1, gold x2", 1.0f, 250.0f, 2.0f, 1.0f, 30, 250},
        {"level 1, experience x0.5", 1.0f, 250.0f, 1.0f, 0.5f, 15, 125},
        // A player record without a level pays the first level's experience, not 0 / 0.
        {"level 0", 0.0f, 250.0f, 1.0f, 1.0f, 9, 250},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyQuestRewards::BaseSoftCurrency(c.level, c.softMultiplier), c.gold) << c.name;
        EXPECT_EQ(DailyQuestRewards::BaseExperience(c.level, c.experienceToNext, c.xpMultiplier), c.experience) << c.name;
    }
}

// Rubies, VIP points and tickets pass through Compute unscaled, while gold takes the level
// formula, so level 10 with a multiplier of 1 gives the same 69 as the table above. The experience
// multiplier is left at its default, which is what the last expectation relies on.
TEST(DailyQuestRewardsTest, RubiesVipPointsAndTicketsAreGivenAsAuthored) {
    DailyQuestAsset quest;
    quest.HardCurrencyReward = 5;
    quest.VipPointsReward = 7;
    quest.TicketReward = 3;
    quest.SoftCurrencyMultiplier = 1.0f;
    const DailyQuestRewards rewards = DailyQuestRewards::Compute(quest, 10.0f, 1000.0f);
    EXPECT_EQ(rewards.HardCurrency, 5);
    EXPECT_EQ(rewards.VipPoints, 7);
    EXPECT_EQ(rewards.Tickets, 3);
    EXPECT_EQ(rewards.SoftCurrency, 69) << "no event runs and no friend helps";
    EXPECT_EQ(rewards.Experience, 0) << "an experience multiplier of 0 pays nothing";
}

// Start and End are held by shared pointer, so a playthrough without a window simply leaves them
// unset, as the open one in SetUp does.
std::shared_ptr<POCO::SerializedDateTime> Bound(DateTime value) {
    return std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(value));
}

// Playthrough 0 always open, 2 closed long ago; the player has played the playthrough tutorial.
class TicketLineTest : public TestSupport::EngineFixture {
protected:
    // The base fixture comes first because the engine objects are created on top of it. The
    // playthrough info, the handler instance and the clock slot are static state that outlives a
    // test, so whatever is set here has to be cleared in TearDown.
    void SetUp() override {
        EngineFixture::SetUp();
        auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        // The config list is optional and starts out empty; it must be given a vector before the
        // push_back calls below may reach through it.
        info->PlaythroughConfigs.emplace();
        auto open = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
        open->Index = 0;
        auto closed = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
        closed->Index = 2;
        // The window spans only January 2020, so index 2 counts as closed for a clock standing
        // anywhere after 1 February 2020.
        closed->IsLimited = true;
        closed->Start = Bound(DateTime(2020, 1, 1));
        closed->End = Bound(DateTime(2020, 2, 1));
        info->PlaythroughConfigs->push_back(open);
        info->PlaythroughConfigs->push_back(closed);
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = info;
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->FinishedPlaythroughTutorial = true;
        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    }
    // The static slots are emptied before the base fixture ends, so that none still points to an
    // engine component once the engine state goes.
    void TearDown() override {
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = nullptr;
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        EngineFixture::TearDown();
    }
    // Makes one group per index and keeps their order, which the rows with the open group first
    // and last depend on. An empty list yields a shop without groups, which is a different input
    // from a null shop.
    static Corvane::ShopEvent::ShopEventConfigAsset Shop(std::vector<int> playthroughs) {
        Corvane::ShopEvent::ShopEventConfigAsset shop;
        for (int index : playthroughs) {
            Corvane::ShopEvent::ShopEventItem group;
            group.PlaythroughIndex = index;
            shop.ShopEventItems.push_back(group);
        }
        return shop;
    }
    Corvane::Players::PlayerHandler* handler = nullptr;
    TestSupport::FixedServerClock* clock = nullptr;
};

// The answer has three states: true shows the line, false hides it, and nullopt means there is
// nothing to decide by, so the caller leaves the line alone. One open group is enough for true,
// wherever it stands; zero tickets give false even though the group's playthrough 0 is open.
TEST_F(TicketLineTest, TheLineShowsWhenAnyGroupsPlaythroughIsOpen) {
    struct Case {
        const char* name;
        std::vector<int> groups;
        int tickets;
        std::optional<bool> shown;
    } cases[] = {
        {"no group keeps the line as it was", {}, 3, std::nullopt},
        {"the open group last", {2, 0}, 3, true},
        // The last group used to decide alone and hid the line here.
        {"the open group first", {0, 2}, 3, true},
        {"no open group", {2}, 3, false},
        {"no tickets", {0}, 0, false},
    };
    for (const Case& c : cases) {
        const auto shop = Shop(c.groups);
        EXPECT_EQ(DailyQuestRewards::TicketLineShown(c.tickets, &shop), c.shown) << c.name;
    }
    EXPECT_EQ(DailyQuestRewards::TicketLineShown(3, nullptr), std::nullopt) << "no event shop loaded";
}

// Cooldown 1440 minutes, 120 minutes per video, at most 3 reductions a day.
class VideoRewardCooldownTest : public ::testing::Test {
protected:
    VideoRewardCooldown rules{1440, 120, 3};
    Corvane::Players::Player player;
    // The time is handed to each rule as an argument, so these tests need neither a server clock
    // nor the engine fixture.
    DateTime now{2026, 12, 24, 10, 0, 0};
};

// Remaining minutes are 1440 less the elapsed minutes less 120 per reduction: 1440 - 600 - 2 x 120
// = 600. The label counts whole hours between 1 and the 2 that one video takes off: 840 gives 2,
// 90 is cut to 1, and 45 and even 0 are raised to 1.
TEST_F(VideoRewardCooldownTest, TheWorkedCooldownsGiveTheirLabelsAndWaits) {
    struct Case {
        const char* name;
        int minutesSinceCollection, reductions;
        bool ready;
        double remaining;
        int hours;
    } cases[] = {
        // 600 minutes in: 840 to go, a countdown of 50400 s, one video takes 2 hours off.
        {"600 minutes since", 600, 0, false, 840.0, 2},
        {"45 minutes left", 1395, 0, false, 45.0, 1},
        {"90 minutes left", 1350, 0, false, 90.0, 1},
        {"two videos", 600, 2, false, 600.0, 2},
        // Ready as soon as the reductions and the elapsed minutes reach the cooldown.
        {"exactly due", 1200, 2, true, 0.0, 1},
    };
    // One player serves all rows, so each row overwrites both fields that the wait is worked out
    // from.
    for (const Case& c : cases) {
        player.LastTimeCollectVideoReward = now.AddMinutes(-c.minutesSinceCollection);
        player.VideoRewardReducedCount = c.reductions;
        EXPECT_EQ(rules.Ready(player, now), c.ready) << c.name;
        EXPECT_DOUBLE_EQ(rules.RemainingMinutes(player, now), c.remaining) << c.name;
        EXPECT_EQ(rules.LabelHours(static_cast<int>(c.remaining)), c.hours) << c.name;
    }
    player.LastTimeCollectVideoReward = now.AddMinutes(-600);
    player.VideoRewardReducedCount = 0;
    EXPECT_FLOAT_EQ(static_cast<float>(rules.RemainingMinutes(player, now) * 60.0), 50400.0f);
}

TEST_F(VideoRewardCooldownTest, TheDaysLimitLocksAfterMoreReductionsThanItAndStartsAgainNextDay) {
    player.LastTimeCollectVideoReward = now.AddHours(-2);
    // The last reduction is put on the day before, so the first pass of the loop opens a new day
    // and counts from 1.
    player.LastTimeReducedVideoRewardCooldown = now.AddDays(-1);
    for (int reduction = 1; reduction <= 4; ++reduction) {
        // The limit is passed only by a count above 3. Before the fourth reduction the count is 3,
        // which still leaves it open; ApplyReduction itself doesn't check the limit, so callers
        // must ask first.
        EXPECT_FALSE(rules.LimitReached(player, now)) << "before reduction " << reduction;
        VideoRewardCooldown::ApplyReduction(player, now);
        EXPECT_EQ(player.VideoRewardReducedCountToday, reduction);
    }
    EXPECT_TRUE(rules.LimitReached(player, now)) << "4 reductions are more than the limit of 3";
    EXPECT_EQ(player.VideoRewardReducedCount, 4);

    // Nothing on the player changes here; passing a later day is enough to make the stored count
    // of 4 stale, and the next reduction then writes 1, not 5.
    const DateTime tomorrow = now.AddDays(1);
    EXPECT_FALSE(rules.LimitReached(player, tomorrow)) << "the count belongs to yesterday";
    VideoRewardCooldown::ApplyReduction(player, tomorrow);
    EXPECT_EQ(player.VideoRewardReducedCountToday, 1);

    // Two counters with different lifetimes: the one that shortens the current wait ends with a
    // collection, the one behind the day's limit ends with the day. Clearing both would let a
    // collection hand out fresh reductions.
    VideoRewardCooldown::ApplyCollection(player, tomorrow);
    EXPECT_EQ(player.VideoRewardReducedCount, 0) << "a collection forgets the reductions since the last one";
    EXPECT_EQ(player.VideoRewardReducedCountToday, 1) << "but not the day's count";
    EXPECT_EQ(player.LastTimeCollectVideoReward, tomorrow);
}

}  // namespace
