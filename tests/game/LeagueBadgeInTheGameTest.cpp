// A championship win past the league's threshold on what the game installs: the player is promoted
// by one league and the notification manager's league-reward badge lights, once.

#include <gtest/gtest.h>

#include <memory>

#include "core/registry/Alias.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/LeagueUtil.h"
#include "social/notifications/Menu.h"
#include "social/notifications/NotificationManager.h"
#include "support/ArenaTeams.h"
#include "support/GameFixture.h"

namespace {

using Corvane::Multiplayer::LeagueUtil;
using Corvane::Notifications::Menu;
using Corvane::Notifications::NotificationManager;

// Sets up a player just short of promotion, then drives LeagueUtil::IncrementExperience and reads
// the outcome from the player's data and the notification manager. The handler instance and the
// configuration alias are shared state, so SetUp fills them before a win is counted and TearDown
// clears them before the base fixture goes.
class LeagueBadgeInTheGameTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->MultiplayerData = TestSupport::ArenaTeam({{1, 101}}, {0}, 1);
        handler->Player->MultiplayerData->League = 1;
        handler->Player->MultiplayerData->Experience = 90;
        Platform::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
        auto config = std::make_shared<Corvane::Multiplayer::MultiplayerConfiguration>();
        // The entry for a league sits at its number minus one: league 1 needs 100 experience,
        // league 2 needs 150.
        config->XpToNextLeague = {100, 150};
        config->WinXpIncrement = 25;
        // Both promotions, to 2 and then 3, stay well below this top league.
        config->MaxLeague = 15;
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(config);
    }
    void TearDown() override {
        Corvane::Util::Alias::Set<Corvane::Multiplayer::MultiplayerConfiguration>(nullptr);
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        GameFixture::TearDown();
    }
    Corvane::Players::PlayerHandler* handler = nullptr;
};

TEST_F(LeagueBadgeInTheGameTest, AWinPastTheThresholdPromotesOnceAndLightsTheLeagueRewardBadge) {
    ASSERT_NE(NotificationManager::Instance(), nullptr);
    // Without this check, a badge lit beforehand would let the later one pass.
    EXPECT_FALSE(NotificationManager::Instance()->HasNotification(Menu::MultiplayerLeagueReward));
    LeagueUtil::IncrementExperience();
    EXPECT_EQ(handler->Player->MultiplayerData->League, 2);
    // 90 + 25 = 115 reaches the threshold of 100, and the surplus of 15 carries into league 2.
    EXPECT_EQ(handler->Player->MultiplayerData->Experience, 15);
    EXPECT_TRUE(LeagueUtil::ChangedLeague);
    EXPECT_TRUE(NotificationManager::Instance()->HasNotification(Menu::MultiplayerLeagueReward));
    // The total is kept because HasNotification cannot tell one badge from two.
    const auto badges = NotificationManager::Instance()->Notifications.size();
    // A second promotion while the badge still shows adds none.
    handler->Player->MultiplayerData->Experience = 149;
    // 149 + 25 = 174 passes 150. League 3 below proves the promotion happened, so an unchanged
    // total means no duplicate was added.
    LeagueUtil::IncrementExperience();
    EXPECT_EQ(handler->Player->MultiplayerData->League, 3);
    EXPECT_EQ(NotificationManager::Instance()->Notifications.size(), badges);
}

}  // namespace
