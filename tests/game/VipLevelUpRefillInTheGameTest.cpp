// The VIP programme's level-up refill on what the game installs: a boss chosen as the selection
// screen chooses it, its charms spent, levelled up by the experience a won level brings, comes back to
// the result screen with its charm bar full for its new level.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "game/LevelPlayReport.h"
#include "level/flow/HolderAssetRows.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/net/FakeHttpTransport.h"
#include "player/helpers/BossUtil.h"
#include "player/helpers/PlayerUtil.h"
#include "support/AnsweredLevelPlayFixture.h"
#include "support/ContentBundles.h"

namespace {

class VipLevelUpRefillInTheGameTest : public TestSupport::AnsweredLevelPlayFixture {
protected:
    void TearDown() override {
        Corvane::VIP::VIPClientUtil::UnregisterBossLevelUpCallback();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        AnsweredLevelPlayFixture::TearDown();
    }
};

TEST_F(VipLevelUpRefillInTheGameTest, ABossLevelledUpByAWonLevelComesBackWithItsCharmsRefilled) {
    Corvane::Utils::ConfigAssetHolder* holder = Corvane::Util::Alias::Holder.Get();
    ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
    Corvane::Util::Alias::InitEssentialsAssetCache();
    const auto locations = holder->Get<Corvane::Level::Slots::Locations>();
    ASSERT_TRUE(locations && !locations->empty() && !locations->front().Levels.empty());
    Corvane::Level::Level first = locations->front().Levels.front();

    // The boss the selection screen chooses (the selection's own step), its charms spent.
    Corvane::Players::PlayerUtil::SelectBoss(*handler->Player, 0);
    Corvane::Players::Player::Boss* boss = handler->Player->CurrentBoss();
    ASSERT_NE(boss, nullptr);
    boss->SetLuckyCharm(0);
    const int levelBefore = boss->ExperienceLevel();
    transport->Clear();

    Corvane::Level::LevelManager::CurrentLevel = &first;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Corvane::Game::LevelScene::SceneName));
    const int budget = static_cast<int>(MaxLevelSeconds / RunnerDt);
    int frames = 0;
    for (; frames < budget && !Corvane::Game::LevelPlayReport::Current().Ended; ++frames) Step(1, RunnerDt);
    ASSERT_LT(frames, budget) << "the level did not end by itself";
    Step(static_cast<int>(2.0f / RunnerDt), RunnerDt);
    ASSERT_TRUE(Corvane::Game::LevelPlayReport::Current().Victory);
    EXPECT_EQ(boss->LuckyCharm(), 0) << "no refill before the level-up";

    const std::vector<std::size_t> completes = SentTo("api/player/level_complete");
    ASSERT_EQ(completes.size(), 1u);
    POCO::RewardInfo reward;
    reward.SoftCurrency = 100;
    reward.Experience = 2000;
    transport->Answer(completes.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
    for (int i = 0; i < static_cast<int>(10.0f / RunnerDt) && CurrentState() != Corvane::UI::CVUIPanelType::GameplaySuccessState; ++i) {
        Step(1, RunnerDt);
    }
    ASSERT_EQ(CurrentState(), Corvane::UI::CVUIPanelType::GameplaySuccessState);
    Step(30, RunnerDt);
    ASSERT_EQ(handler->Player->CurrentBoss(), boss);
    ASSERT_GT(boss->ExperienceLevel(), levelBefore) << "the level's experience levelled the boss up";
    const int cap = Corvane::Players::BossUtil::CalculateMaxLuckyCharm(boss->ExperienceLevel(),
                                                                         Corvane::VIP::VIPClientUtil::GetPlayerVipTierConfig());
    ASSERT_GT(cap, 0);
    EXPECT_EQ(boss->LuckyCharm(), cap) << "the level-up filled the charm bar to its new level's cap";
}

}  // namespace
