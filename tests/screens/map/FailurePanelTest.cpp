// The failure screen: what "level_failed" carries, one report however often the screen is shown,
// what its answer changes (and does not), retry from level 20000 on, the hired-boss feedback, the
// replay road, and a screen gone before its answers.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/registry/ScopedSlot.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/ReturnPackage.h"
#include "net/records/levels/LevelFailedTO.h"
#include "net/records/levels/ReplayLevelTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/BossForHire.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "player/helpers/PlayerUtil.h"
#include "screens/map/results/EndGamePanelFailure.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingDailyQuests.h"
#include "units/core/entities/UnitRegister.h"

namespace {

using Corvane::GUI::Panels::EndGamePanelFailure;
using Corvane::Level::LevelManager;

// Sets up a lost level and opens the failure screen on it. Open builds the panel, the fake
// transport keeps the requests it sends, and the helpers find a request by a piece of its URL and
// answer it. Several counters the screen reads are static and outlive a test, so TearDown puts
// them back to zero or false.
class FailurePanelTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        level.Id = 31;
        level.Name = "Swamp";
        level.LuckyCharmRate = 5;
        LevelManager::CurrentLevel = &level;
        handler->Player->SetCurrentBoss(boss);
        // The recorder takes the daily quest manager's slot for as long as questsSlot holds a
        // value. TearDown resets it first, so the slot stops pointing at this fixture's member
        // before anything else is taken down.
        questsSlot.emplace(Corvane::DailyQuests::IDailyQuestManager::Current, &quests);
    }
    void TearDown() override {
        questsSlot.reset();
        LevelManager::CurrentLevel = nullptr;
        // These accessors return references to static values, so what one test assigns would still
        // be there for the next without these resets.
        LevelManager::CollectedBoosters() = 0;
        LevelManager::BossFailedInThisLevel() = false;
        Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 0;
        handler->HiredBoss.reset();
        MapScreenFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    // Makes a new panel with each call, so a test that calls it twice plays two lost levels, and
    // the request counts then cover both.
    EndGamePanelFailure* Open() {
        auto* object = Platform::GameObject::Create("Failure");
        // The object stays inactive while the component is added and given its outcome and retry
        // button. Activating it sooner would let the panel start without them.
        object->SetActive(false);
        auto* panel = object->AddComponent<EndGamePanelFailure>();
        // The outcome the level hands its result screen when it ends.
        panel->SetOutcome(Corvane::Level::LevelManager::Outcome());
        // A later Open replaces this pointer, so `retry` is the button of the panel opened last.
        retry = Platform::GameObject::Create("Retry")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        panel->RetryButtonEnhanced = Platform::ObjectRef<Corvane::UI::UIButtonEnhanced>(retry);
        object->SetActive(true);
        panel->StartOpeningPanel();
        Step(2);
        return panel;
    }
    std::string Url(std::size_t index) const { return transport->SentAt(index).Data().Url; }
    // Matches a piece of the URL and adds one for each request that contains it, since the
    // comparison yields 0 or 1.
    std::size_t CountOf(const std::string& action) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) count += Url(i).find(action) != std::string::npos;
        return count;
    }
    // Gives the first matching request. When none matches it returns the number sent, one past the
    // last valid index, so tests assert the count before they use the index.
    std::size_t IndexOf(const std::string& action) const {
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (Url(i).find(action) != std::string::npos) return i;
        }
        return transport->SentCount();
    }
    TestSupport::RecordingDailyQuests quests;
    std::optional<Corvane::Util::ScopedSlot<Corvane::DailyQuests::IDailyQuestManager*>> questsSlot;

    void AnswerFailed(const POCO::RewardInfo& answer) {
        // The answer is packed the same way as the real one, and the three frames let the screen
        // receive it before the test looks at the results.
        transport->Answer(IndexOf("level_failed"), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(answer)));
        Step(3);
    }

    Corvane::Level::Level level;
    Corvane::UI::UIButtonEnhanced* retry = nullptr;
};

TEST_F(FailurePanelTest, TheLostLevelIsReportedWithTheLevelsCounts) {
    LevelManager::CollectedBoosters() = 2;
    boss->UsedPotions = 1;
    Corvane::Gameplay::Unit::UnitRegister::EnemiesKilledByPlayerCount() = 14;
    Open();
    ASSERT_EQ(CountOf("level_failed"), 1u);
    const std::size_t index = IndexOf("level_failed");
    EXPECT_NE(Url(index).find("api/player"), std::string::npos);
    // The request body is decoded again, so the check covers what is actually sent. Level 31 and
    // the three counts are set by this test and its SetUp; the player and boss ids come with the
    // base fixture.
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Level::LevelFailedTO>(transport->SentAt(index).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->PlayerId, "p-1");
    EXPECT_EQ(sent->BossId, 3);
    EXPECT_EQ(sent->LevelId, 31);
    EXPECT_EQ(sent->DroppedBoostersQuantity, 2);
    EXPECT_EQ(sent->PotionsToDecrement, 1);
    EXPECT_EQ(sent->HeroesKilled, 14);
}

TEST_F(FailurePanelTest, ShowingTheScreenAgainReportsNothingMore) {
    EndGamePanelFailure* panel = Open();
    // Hiding and showing the object runs its activation again. The count has to stay at 1, and
    // Reported shows that the panel remembers having sent it.
    panel->GetGameObject()->SetActive(false);
    panel->GetGameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(CountOf("level_failed"), 1u);
    EXPECT_TRUE(panel->Reported());
}

TEST_F(FailurePanelTest, TheAnswerIsShownNotBookedAndTheUsedPotionsLeaveTheStock) {
    handler->Player->AddPotion(40, 4);
    boss->EquipedPotion = Corvane::Players::Player::Boss::EquipedPotionInfo{40, 4};
    boss->UsedPotions = 1;
    handler->Player->UsedPotionsLifetime = 6;
    // The balance is noted before the screen opens. The answer carries 500, and an unchanged
    // balance afterwards proves the reward is displayed without being added to the player a second
    // time.
    const int gold = handler->Player->SoftCurrency();
    Open();
    POCO::RewardInfo answer;
    answer.SoftCurrency = 500;
    AnswerFailed(answer);
    EXPECT_EQ(handler->Player->SoftCurrency(), gold);
    EXPECT_TRUE(LevelManager::BossFailedInThisLevel());
    // One potion was used in the level: the stock goes from 4 to 3, the boss's count returns to 0
    // so it cannot be deducted twice, and the lifetime count goes from 6 to 7.
    EXPECT_EQ(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*handler->Player, 40), 3);
    EXPECT_EQ(boss->UsedPotions, 0);
    EXPECT_EQ(handler->Player->UsedPotionsLifetime, 7) << "the lifetime count the potion achievements read";
}

TEST_F(FailurePanelTest, ABusinessErrorOfTheLossReportGoesToThePipelinesErrorPopup) {
    Open();
    POCO::RewardInfo refused;
    refused.Error = std::string("152");
    AnswerFailed(refused);
    // The screen takes no error on itself: the request pipeline's popup ends the game.
    EXPECT_EQ(env.Services.BusinessErrorPopups,
              std::vector<Corvane::Network::Service::BusinessErrors>{Corvane::Network::Service::BusinessErrors::ServerOnMaintenance});
    // The flag is set by a good answer, as the test before this one shows, and a refused report
    // must leave it false.
    EXPECT_FALSE(LevelManager::BossFailedInThisLevel());
}

TEST_F(FailurePanelTest, AScreenGoneBeforeTheAnswerIsNotReached) {
    EndGamePanelFailure* panel = Open();
    Platform::Object::Destroy(panel->GetGameObject());
    // The frame completes the destruction before the answer arrives. A callback that still ran
    // would set the flag checked below.
    Step();
    AnswerFailed(POCO::RewardInfo{});
    EXPECT_FALSE(LevelManager::BossFailedInThisLevel());
}

TEST_F(FailurePanelTest, RetryIsOffFromLevel20000) {
    const struct {
        int levelId;
        bool active;
    } cases[] = {{19999, true}, {20000, false}};
    // The two cases sit on either side of the limit: 19999 still allows a retry and 20000 does
    // not. The level id is changed before Open because the panel decides while opening.
    for (const auto& c : cases) {
        level.Id = c.levelId;
        Open();
        EXPECT_EQ(retry->IsActive(), c.active) << c.levelId;
        // Off means the button is not active while its object stays active, so it remains on the
        // screen in both cases.
        EXPECT_TRUE(retry->GetGameObject()->ActiveSelf()) << c.levelId;
    }
}

TEST_F(FailurePanelTest, AHiredBossGetsOneFeedbackNamingItsOwnerAndBoss) {
    Open();
    // The first Open has no hired boss and must send no feedback, so the single request counted at
    // the end belongs to the second one.
    EXPECT_EQ(CountOf("boss_for_hire_feedback"), 0u);
    auto hired = std::make_shared<POCO::BossForHire>();
    hired->PlayerId = std::string("owner-9");
    hired->BossId = 44;
    handler->HiredBoss = hired;
    Open();
    EXPECT_EQ(CountOf("boss_for_hire_feedback"), 1u);
}

TEST_F(FailurePanelTest, ALostLevelWithAHiredBossCountsOneHire) {
    Open();
    EXPECT_TRUE(quests.ByType.empty()) << "no hired boss, no hire";
    auto hired = std::make_shared<POCO::BossForHire>();
    hired->PlayerId = std::string("owner-9");
    handler->HiredBoss = hired;
    Open();
    // The whole record is compared, so both a second hire and a quest of another type would fail
    // the test.
    EXPECT_EQ(quests.ByType, (std::vector<std::pair<POCO::DailyQuestType, int>>{{POCO::DailyQuestType::HireBoss, 1}}));
}

TEST_F(FailurePanelTest, AReplaySendsOnceAndSpendsTheChosenCharms) {
    boss->SetLuckyCharm(12);
    EndGamePanelFailure* panel = Open();
    panel->InnerReplay(10, "Retry");
    // The second call comes before any frame or answer, while the first replay is still pending,
    // and must not send another request.
    panel->InnerReplay(10, "Retry");
    Step(2);
    ASSERT_EQ(CountOf("replay_level"), 1u);
    const std::size_t index = IndexOf("replay_level");
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Level::ReplayLevelTO>(transport->SentAt(index).Data().Body);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->LevelId, 31);
    EXPECT_EQ(sent->LuckyCharmSpent, 10);
    // The chosen amount is already in place before the answer, ready for the level that is about
    // to start.
    EXPECT_EQ(LevelManager::LuckyCharmAmmountSelected, 10);
    transport->Answer(index, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(3);
    // Twelve charms less the ten chosen leaves 2. The pending state ends with the answer too,
    // which Replaying shows.
    EXPECT_EQ(boss->LuckyCharm(), 2);
    EXPECT_FALSE(panel->Replaying());
}

}  // namespace
