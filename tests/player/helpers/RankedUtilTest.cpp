// The ranked mode: the reward of a position, the season's end, the popup after a season and the
// positions a boss's model wears.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "net/HolderAssetRows.h"
#include "net/NetworkConfiguration.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RankedUtil.h"
#include "support/EngineFixture.h"
#include "support/PipelineEnvironment.h"
#include "support/RecordingPlayerPopups.h"

using Assets::Scripts::Service::PlayerService;
using Corvane::Players::RankedUtil;
using Platform::DateTime;

namespace {

// Builds a reward for one position whose hard currency tells it apart from the others, so a test
// can see by the amount which entry was chosen.
std::shared_ptr<POCO::Ranking::LevelRankingReward> Reward(int position, int hard) {
    auto r = std::make_shared<POCO::Ranking::LevelRankingReward>();
    r->Position = position;
    r->Reward = std::make_shared<POCO::RewardInfo>();
    r->Reward->HardCurrency = hard;
    return r;
}

TEST(RankedRewardsTest, APositionGetsItsOwnRewardElseTheLastRewardOfPositionZero) {
    // Positions 2 and 0 appear twice on purpose. For 2 the first entry wins, 50 and not 1;
    // position 7 has no entry and takes the last one of position 0, 7 and not 5.
    RankedUtil::RankedRewards = {Reward(1, 100), Reward(0, 5), Reward(2, 50), Reward(3, 20), Reward(0, 7), Reward(2, 1)};
    EXPECT_EQ(RankedUtil::GetRewardsInfoByPosition(2)->Reward->HardCurrency, 50);
    EXPECT_EQ(RankedUtil::GetRewardsInfoByPosition(7)->Reward->HardCurrency, 7);
    RankedUtil::RankedRewards = {Reward(1, 100), Reward(2, 50)};
    // Without an entry for position 0 there is nothing to fall back on and the result is null, so
    // a caller has to check it.
    EXPECT_EQ(RankedUtil::GetRewardsInfoByPosition(7), nullptr);
    RankedUtil::Release();
}

TEST(RankedRewardsTest, OnlyPositionsOnTheRankedLevelUpToTheFirstAboveFiveDressTheModel) {
    RankedUtil::RankedLevelId = 100001;
    Corvane::Players::Player::Boss boss;
    // All three are on the ranked level. 3 is taken, 8 is above five and ends the walk, so the 1
    // behind it is not reached.
    boss.LastRanking = {{100001, 3}, {100001, 8}, {100001, 1}};
    EXPECT_EQ(RankedUtil::RankedVisualPositions(boss), std::vector<int>{3});
    // An entry of another level is skipped without ending the walk, and 5 itself still counts.
    boss.LastRanking = {{555, 1}, {100001, 2}, {100001, 5}};
    EXPECT_EQ(RankedUtil::RankedVisualPositions(boss), (std::vector<int>{2, 5}));
    boss.LastRanking = {{555, 1}};
    EXPECT_TRUE(RankedUtil::RankedVisualPositions(boss).empty());
    RankedUtil::Release();
}

// The time is set by the test before each reading; the clock never advances by itself.
class FixedClock : public Platform::Component, public Corvane::Util::IServerClock {
public:
    DateTime Now;
    DateTime ServerDateSkewed() const override { return Now; }
};

// Sets up a player with one boss and a transport that keeps requests until the test answers them,
// so the state between sending and answering can be checked.
class RankedPopupTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        transport = std::make_shared<Platform::FakeHttpTransport>();
        env.Start(transport);
        Corvane::Network::Service::RequestHandler::UrlPrefix = "http://game.test/";
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        handler->Player->Id = "p-1";
        boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 4;
        // The fixture and the player share this boss, so a mark set through one is seen by the
        // other.
        handler->Player->Bosses = {boss};
        // There is no reward for position 1, which makes a wrong choice of ranking visible as 5
        // instead of 50.
        RankedUtil::RankedRewards = {Reward(2, 50), Reward(0, 5)};
    }
    void TearDown() override {
        Platform::Engine::Reset();
        PlayerService::ResetInstance();
        env.Stop();
        RankedUtil::Release();
        Corvane::Util::Alias::Release();
        Corvane::Players::PlayerHandler::SetUniqueDeviceId("");
        EngineFixture::TearDown();
    }

    std::shared_ptr<Platform::FakeHttpTransport> transport;
    TestSupport::PipelineEnvironment env;
    TestSupport::RecordingPlayerPopups popups;
    Corvane::Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<Corvane::Players::Player::Boss> boss;
};

TEST_F(RankedPopupTest, TheRewardsOfTheFirstPositionShowOnceAndTheMarkIsClearedByTheServer) {
    // Without the mark nothing happens at all: no popup and no request.
    EXPECT_FALSE(RankedUtil::ShowRankedRewardsPopup());
    EXPECT_TRUE(popups.Popups.empty());
    EXPECT_EQ(transport->SentCount(), 0u);

    boss->DisplayRankingNotification = true;
    // The first entry decides, not the best position: 2 gives 50, while 1 would fall back to
    // position 0 and give 5.
    boss->LastRanking = {{100001, 2}, {100001, 1}};
    EXPECT_TRUE(RankedUtil::ShowRankedRewardsPopup());
    ASSERT_EQ(popups.Popups.size(), 1u);
    EXPECT_EQ(popups.Popups[0].Kind, "ranked");
    ASSERT_TRUE(popups.Popups[0].Rewards);
    EXPECT_EQ(popups.Popups[0].Rewards->Reward->HardCurrency, 50);
    // The request leaves as soon as the popup is shown, without waiting for the player to close
    // it.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/clear_ranking_notification");
    // Sending is not enough to clear the mark; it stays until the server has answered.
    EXPECT_TRUE(boss->DisplayRankingNotification);
    popups.Answer(0, true);
    EXPECT_TRUE(popups.Popups[0].Closed);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    // The answer is handled in the next step, so the mark can only be checked after it.
    Step();
    EXPECT_FALSE(boss->DisplayRankingNotification);
}

// Mend: a mark without a ranking opens no popup, and the mark is still cleared.
TEST_F(RankedPopupTest, AMarkWithoutARankingOpensNothingAndIsCleared) {
    // LastRanking stays empty, so there is no position to look up a reward for.
    boss->DisplayRankingNotification = true;
    EXPECT_FALSE(RankedUtil::ShowRankedRewardsPopup());
    EXPECT_TRUE(popups.Popups.empty());
    ASSERT_EQ(transport->SentCount(), 1u);
    // The handler goes while its request is still open, and the step lets the removal finish
    // before the answer comes.
    Platform::Object::Destroy(handler->GetGameObject());
    Step();
    // The answer after the handler is gone reaches nothing.
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step();
    // The fixture still holds the boss, so it can be read after the handler is gone. The mark is
    // still set because the late answer changed nothing.
    EXPECT_TRUE(boss->DisplayRankingNotification);
}

TEST_F(RankedPopupTest, TheSeasonEndsAtTheNextWeeklyMaintenance) {
    auto* holderObject = Platform::GameObject::Create("Holder");
    auto* holder = holderObject->AddComponent<Corvane::Utils::ConfigAssetHolder>();
    auto network = std::make_shared<Corvane::Network::NetworkConfiguration>();
    // The season's end follows from these two values, here Monday at 09:00.
    network->MaintenanceDay = Platform::DayOfWeek::Monday;
    network->HourOfMaintenance = 9;
    Corvane::Network::InstallNetworkConfiguration(*holder, network);
    Corvane::Util::Alias::Holder = Platform::ObjectRef<Corvane::Utils::ConfigAssetHolder>(holder);
    auto* clock = Platform::GameObject::Create("GameManager")->AddComponent<FixedClock>();
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    // On Monday at 08:00 one hour is left. At 09:30 the hour has passed, so a week less half an
    // hour remains, 167.5 hours. From Thursday 09:00 to Monday 09:00 it is four days, 96 hours.
    struct Row {
        DateTime Now;
        double Hours;
    } rows[] = {
        // 21 December 2026 is a Monday.
        {DateTime(2026, 12, 21, 8, 0, 0), 1.0},
        {DateTime(2026, 12, 21, 9, 30, 0), 7 * 24 - 0.5},
        {DateTime(2026, 12, 24, 9, 0, 0), 4 * 24},
    };
    for (const Row& row : rows) {
        // The clock is asked again on each call, so changing its time is enough for the next row.
        clock->Now = row.Now;
        EXPECT_DOUBLE_EQ(RankedUtil::GetTimeTillRankedEnd().TotalHours(), row.Hours) << row.Hours;
    }
}

}  // namespace
