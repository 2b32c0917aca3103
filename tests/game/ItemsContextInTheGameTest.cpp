// The item rules' view of the player and the level, as the game installs it: a bought power-up
// reaches the boss that fights the level and the experience it earns, a level-up raises the skill
// badge, a refused equip shows its warning and the selection scene sees the player's slots. The VIP
// programme's level-up refill follows the boss chosen and fills the charm bar of a boss that a won
// level levels up.

#include <gtest/gtest.h>

#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/LevelPlayReport.h"
#include "items/IItemsPlayerContext.h"
#include "items/formulas/ValuesUtil.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/rewards/RewardInfo.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/math/Mathf.h"
#include "player/helpers/BossUtil.h"
#include "player/helpers/PlayerUtil.h"
#include "support/AnsweredLevelPlayFixture.h"
#include "support/ContentBundles.h"
#include "support/LevelPlayFixture.h"

namespace {

using namespace Corvane;
using Units::Items::IItemsPlayerContext;

class ItemsContextInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* holderObject = Platform::GameObject::Create("Holder");
        Platform::Object::DontDestroyOnLoad(holderObject);
        Util::Alias::Holder = Platform::ObjectRef<Utils::ConfigAssetHolder>(holderObject->AddComponent<Utils::ConfigAssetHolder>());
        ASSERT_TRUE(TestSupport::LoadShippedContent(Util::Alias::Holder.Get()));
    }
    void TearDown() override {
        Level::LevelManager::CurrentLevelPowerUpIds = std::vector<int>{};
        Level::LevelManager::BossExperienceLeveledUp = false;
        LevelPlayFixture::TearDown();
    }
};

TEST_F(ItemsContextInTheGameTest, AHealthPowerUpBoughtForTheLevelRaisesTheHealthOfTheBossThatFightsIt) {
    // The shipped health power-up (id 1) adds 25 %.
    CurrentBoss().SetAllAttributeValues();
    const float plain = CurrentBoss().AttributeTotal(Units::Attributes::AttributeIndex::Health);
    ASSERT_GT(plain, 0.0f);
    Level::LevelManager::CurrentLevelPowerUpIds = std::vector<int>{1};
    auto* boss = EnterUntilTheFirstHero(swamp.Levels[0]);
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.DefaultValue, plain * 1.25f);
    EXPECT_FLOAT_EQ(boss->AliveComponent.Health.CurrentValue, plain * 1.25f);
}

TEST_F(ItemsContextInTheGameTest, TheExperiencePowerUpAddsItsShareAndNoPowerUpAddsNothing) {
    struct Case {
        std::vector<int> PowerUpIds;
        int Experience;
    };
    // The shipped experience power-up (id 4) adds 50 %; the loot one (id 3) none to experience.
    for (const Case& c : {Case{{}, 100}, Case{{4}, 150}, Case{{3}, 100}}) {
        SCOPED_TRACE(c.Experience);
        Level::LevelManager::CurrentLevelPowerUpIds = c.PowerUpIds;
        EXPECT_EQ(Units::Items::ValuesUtil::GetExperienceWithBonus(100, true), c.Experience);
    }
}

TEST_F(ItemsContextInTheGameTest, TheSelectionSceneSeesThePlayersSlotsAndBossesAndALevelUpIsMarked) {
    IItemsPlayerContext* context = IItemsPlayerContext::Current;
    ASSERT_NE(context, nullptr);
    Handler->Player->UnlockedBossSlots = 2;
    EXPECT_EQ(context->UnlockedBossSlots(), 2);
    ASSERT_EQ(context->PlayerBosses().size(), 1u);
    EXPECT_EQ(context->PlayerBosses().front(), &CurrentBoss());
    Level::LevelManager::BossExperienceLeveledUp = false;
    CurrentBoss().SetExperienceLevel(11);
    EXPECT_TRUE(Level::LevelManager::BossExperienceLeveledUp.Get());
    context->ClearPlayerBoss(0);
    EXPECT_EQ(context->PlayerBosses().front(), nullptr);
    context->ClearPlayerBoss(5);  // no such slot: nothing happens
    EXPECT_EQ(context->PlayerBosses().size(), 1u);
}

TEST_F(ItemsContextInTheGameTest, ABossSelectedTakesTheVipLevelUpRefillOfItsCharmsWithIt) {
    auto second = std::make_shared<Units::Items::BossInformation>();
    second->Id = 8;
    second->UnitType = CurrentBoss().UnitType;
    second->InitializeBoss();
    second->SetExperienceLevel(10);
    Handler->Player->Bosses.push_back(second);
    Units::Items::BossInformation& first = CurrentBoss();
    // As the selection screen selects: the first boss, then the second.
    Players::PlayerUtil::SelectBoss(*Handler->Player, 0);
    Players::PlayerUtil::SelectBoss(*Handler->Player, 1);
    ASSERT_EQ(Handler->Player->CurrentBoss(), second.get());
    first.SetLuckyCharm(1);
    second->SetLuckyCharm(1);
    first.SetExperienceLevel(11);
    EXPECT_EQ(first.LuckyCharm(), 1) << "the boss left keeps no refill";
    second->SetExperienceLevel(11);
    EXPECT_EQ(second->LuckyCharm(), Players::BossUtil::CalculateMaxLuckyCharm(11, nullptr)) << "a level-up fills the charm bar";
    VIP::VIPClientUtil::UnregisterBossLevelUpCallback();
}

class VipLevelUpRefillInTheGameTest : public TestSupport::AnsweredLevelPlayFixture {
protected:
    void TearDown() override {
        VIP::VIPClientUtil::UnregisterBossLevelUpCallback();
        AnsweredLevelPlayFixture::TearDown();
    }
};

TEST_F(VipLevelUpRefillInTheGameTest, ABossLevelledUpByAWonLevelComesBackWithItsCharmsRefilled) {
    // The boss the selection screen chooses (the selection's own step), its charms spent.
    Players::PlayerUtil::SelectBoss(*handler->Player, 0);
    Players::Player::Boss* boss = handler->Player->CurrentBoss();
    ASSERT_NE(boss, nullptr);
    boss->SetLuckyCharm(0);
    const int levelBefore = boss->ExperienceLevel();

    PlayTheShippedFirstLevel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Game::LevelPlayReport::Current().Victory);
    EXPECT_EQ(boss->LuckyCharm(), 0) << "no refill before the level-up";

    POCO::RewardInfo reward;
    reward.SoftCurrency = 100;
    reward.Experience = 2000;
    AnswerTheCompletion(reward);
    if (HasFatalFailure()) return;
    // The result screen applies the reward once it has shown.
    for (int i = 0; i < Platform::Mathf::FloatToInt(5.0f / RunnerDt) && boss->ExperienceLevel() == levelBefore; ++i) Step(1, RunnerDt);
    ASSERT_EQ(handler->Player->CurrentBoss(), boss);
    ASSERT_GT(boss->ExperienceLevel(), levelBefore) << "the level's experience levelled the boss up";
    const int cap = Players::BossUtil::CalculateMaxLuckyCharm(boss->ExperienceLevel(), VIP::VIPClientUtil::GetPlayerVipTierConfig());
    ASSERT_GT(cap, 0);
    EXPECT_EQ(boss->LuckyCharm(), cap) << "the level-up filled the charm bar to its new level's cap";
}

}  // namespace
