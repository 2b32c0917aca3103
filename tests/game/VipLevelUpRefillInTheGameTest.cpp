// The VIP programme's level-up refill on what the game installs: a boss chosen as the selection
// screen chooses it, its charms spent, levelled up by the experience a won level brings, comes back to
// the result screen with its charm bar full for its new level.

#include <gtest/gtest.h>

#include "game/LevelPlayReport.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/records/rewards/RewardInfo.h"
#include "player/helpers/BossUtil.h"
#include "player/helpers/PlayerUtil.h"
#include "support/AnsweredLevelPlayFixture.h"

namespace {

class VipLevelUpRefillInTheGameTest : public TestSupport::AnsweredLevelPlayFixture {
protected:
    void TearDown() override {
        Corvane::VIP::VIPClientUtil::UnregisterBossLevelUpCallback();
        AnsweredLevelPlayFixture::TearDown();
    }
};

TEST_F(VipLevelUpRefillInTheGameTest, ABossLevelledUpByAWonLevelComesBackWithItsCharmsRefilled) {
    // The boss the selection screen chooses (the selection's own step), its charms spent.
    Corvane::Players::PlayerUtil::SelectBoss(*handler->Player, 0);
    Corvane::Players::Player::Boss* boss = handler->Player->CurrentBoss();
    ASSERT_NE(boss, nullptr);
    boss->SetLuckyCharm(0);
    const int levelBefore = boss->ExperienceLevel();

    PlayTheShippedFirstLevel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Corvane::Game::LevelPlayReport::Current().Victory);
    EXPECT_EQ(boss->LuckyCharm(), 0) << "no refill before the level-up";

    POCO::RewardInfo reward;
    reward.SoftCurrency = 100;
    reward.Experience = 2000;
    AnswerTheCompletion(reward);
    if (HasFatalFailure()) return;
    // The result screen applies the reward once it has shown.
    for (int i = 0; i < static_cast<int>(5.0f / RunnerDt) && boss->ExperienceLevel() == levelBefore; ++i) Step(1, RunnerDt);
    ASSERT_EQ(handler->Player->CurrentBoss(), boss);
    ASSERT_GT(boss->ExperienceLevel(), levelBefore) << "the level's experience levelled the boss up";
    const int cap = Corvane::Players::BossUtil::CalculateMaxLuckyCharm(boss->ExperienceLevel(),
                                                                         Corvane::VIP::VIPClientUtil::GetPlayerVipTierConfig());
    ASSERT_GT(cap, 0);
    EXPECT_EQ(boss->LuckyCharm(), cap) << "the level-up filled the charm bar to its new level's cap";
}

}  // namespace
