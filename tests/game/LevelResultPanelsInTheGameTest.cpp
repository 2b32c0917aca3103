#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "game/LevelPlayReport.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/Potion.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/BossForHire.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/results/EndGamePanelFailure.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/HiredBossFeedbackFrame.h"
#include "screens/map/rewards/PotionRewardGui.h"
#include "screens/map/rewards/RewardMineralGui.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/records/base/MessagePackSerializer.h"
#include "platform/net/FakeHttpTransport.h"
#include "support/AnsweredLevelPlayFixture.h"
#include "support/ContentBundles.h"
#include "ui/CVUIState.h"

namespace {

using namespace Corvane;
using GUI::Rewards::PotionRewardGui;
using GUI::Rewards::RewardMineralGui;
using GUI::Rewards::TooltipRewardItemGui;

class LevelResultPanelsInTheGameTest : public TestSupport::AnsweredLevelPlayFixture {
protected:
    void SetUp() override {
        AnsweredLevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        // The player's language, loaded as the boot loads it: the tooltips speak it.
        ASSERT_TRUE(LoadThePlayersLanguage());
    }
    void TearDown() override {
        Localization::LocalizationUtil::Main.reset();
        Platform::UI::TouchDriver::Reset();
        AnsweredLevelPlayFixture::TearDown();
    }

    // Plays the first level to its win and answers it with that reward; the success panel then.
    GUI::Panels::EndGamePanelSuccess* WinWith(const POCO::RewardInfo& reward) {
        PlayTheShippedFirstLevel();
        if (HasFatalFailure() || !Game::LevelPlayReport::Current().Victory) return nullptr;
        AnswerTheCompletion(reward);
        if (HasFatalFailure()) return nullptr;
        return dynamic_cast<GUI::Panels::EndGamePanelSuccess*>(UI::CVUIState::CurrentState()->Panel.Get());
    }
};

// A won level's reward of gold, a small potion and a ruby lays out on the success panel in the
// content's widgets of each kind: the potion's and the mineral's carry their own tooltip and what it
// describes, the gold's is a plain amount. Holding the potion shows its
// shop name, titled by its kind in red; letting go takes the tooltip away.
TEST_F(LevelResultPanelsInTheGameTest, AWonLevelsPotionAndMineralShowInTheirOwnWidgetsAndThePotionsHoldShowsItsTooltip) {
    PlayTheShippedFirstLevel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Game::LevelPlayReport::Current().Victory);

    POCO::RewardInfo reward;
    reward.SoftCurrency = 50;
    auto potion = std::make_shared<POCO::Potion>();
    potion->Id = 1;
    potion->Quantity = 2;
    reward.Potions.emplace();
    reward.Potions->push_back(potion);
    auto ruby = std::make_shared<POCO::Mineral>();
    ruby->Id = 1;
    ruby->Quantity = 1;
    reward.Minerals.emplace();
    reward.Minerals->push_back(ruby);
    AnswerTheCompletion(reward);
    if (HasFatalFailure()) return;

    GUI::Panels::EndGamePanelSuccess* panel = nullptr;
    for (int i = 0; i < static_cast<int>(3.0f / RunnerDt) && panel == nullptr; ++i) {
        Step(1, RunnerDt);
        for (auto* found : Platform::Object::FindObjectsOfType<GUI::Panels::EndGamePanelSuccess>()) {
            if (!found->IconCreator.RewardObjects.empty()) panel = found;
        }
    }
    ASSERT_NE(panel, nullptr) << "the success panel laid out the reward";

    // Each kind's widget by what it carries; the gold's by the name the grid gives amounts of gold.
    Platform::GameObject* potionObject = nullptr;
    Platform::GameObject* mineralObject = nullptr;
    Platform::GameObject* goldObject = nullptr;
    for (const auto& object : panel->IconCreator.RewardObjects) {
        if (object.Get() == nullptr) continue;
        if (object->GetComponent<PotionRewardGui>() != nullptr) potionObject = object.Get();
        if (object->GetComponent<RewardMineralGui>() != nullptr) mineralObject = object.Get();
        if (object->Name() == "AAAGold") goldObject = object.Get();
    }
    ASSERT_NE(potionObject, nullptr);
    ASSERT_NE(mineralObject, nullptr);
    ASSERT_NE(goldObject, nullptr);

    auto* potionWidget = potionObject->GetComponent<PotionRewardGui>();
    ASSERT_NE(potionWidget, nullptr) << "the potion shows in the potion's widget";
    ASSERT_NE(potionWidget->Potion, nullptr) << "the grid hands the widget its potion";
    EXPECT_EQ(potionWidget->Potion->Infos.Id, 1);
    EXPECT_EQ(potionWidget->QuantityLabel->Text(), "2");
    auto* mineralWidget = mineralObject->GetComponent<RewardMineralGui>();
    ASSERT_NE(mineralWidget, nullptr) << "the ruby shows in the mineral's widget";
    ASSERT_NE(mineralWidget->Mineral, nullptr);
    EXPECT_EQ(goldObject->GetComponent<TooltipRewardItemGui>(), nullptr) << "gold is a plain amount";

    ASSERT_TRUE(Platform::UI::TouchDriver::Press(potionObject).Reached);
    Step(2, RunnerDt);
    ASSERT_TRUE(potionWidget->TooltipShown());
    EXPECT_EQ(potionWidget->Tooltip()->TitleText.Get()->Text(), "Small Potion");
    EXPECT_EQ(potionWidget->TooltipType(), "[ff0000]Genetic potion[-]");
    Platform::UI::TouchDriver::Release();
    Step(1, RunnerDt);
    EXPECT_FALSE(potionWidget->TooltipShown()) << "letting go takes the tooltip away";
}

// The shipped success panel carries the hired boss's frame: after a level won with a hired boss it
// shows the boss's name as its owner typed it and closes with the panel.
TEST_F(LevelResultPanelsInTheGameTest, TheSuccessPanelsHiredBossFrameShowsTheBossThatFought) {
    Hire();
    auto record = std::make_shared<POCO::BossForHire>();
    record->PlayerId = std::string("owner-7");
    record->BossId = 4242;
    record->BossName = std::string("Ember");
    POCO::UnitType type;
    type.Race = POCO::UnitRace::Dragon;
    type.Class = POCO::UnitClassNew::Warrior;
    record->UnitType = *POCO::UnitTypeText::Format(type);
    handler->HiredBoss = record;
    POCO::RewardInfo reward;
    reward.SoftCurrency = 20;
    GUI::Panels::EndGamePanelSuccess* panel = WinWith(reward);
    ASSERT_NE(panel, nullptr);
    GUI::Panels::HiredBossFeedbackFrame* frame = panel->HiredBossFeedbackFrame.Get();
    ASSERT_NE(frame, nullptr) << "the shipped panel names its frame";
    Step(2, RunnerDt);
    EXPECT_TRUE(frame->ValidBoss());
    EXPECT_TRUE(frame->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(frame->BossName->Text(), "Ember");
    EXPECT_TRUE(frame->Subscribed()) << "it closes with its panel";
    handler->HiredBoss.reset();
}

// After a level won alone the frame hides itself.
TEST_F(LevelResultPanelsInTheGameTest, TheSuccessPanelsHiredBossFrameHidesWhenNoBossWasHired) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 20;
    GUI::Panels::EndGamePanelSuccess* panel = WinWith(reward);
    ASSERT_NE(panel, nullptr);
    GUI::Panels::HiredBossFeedbackFrame* frame = panel->HiredBossFeedbackFrame.Get();
    ASSERT_NE(frame, nullptr);
    Step(2, RunnerDt);
    EXPECT_FALSE(frame->ValidBoss());
    EXPECT_FALSE(frame->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(frame->Subscribed());
}

// A lost level's panel is the content's too: the server's answer to the loss shows in its reward grid
// (what the server still granted, a potion in the potion's widget), and its buttons are there to
// retry or go back.
TEST_F(LevelResultPanelsInTheGameTest, ALostLevelsPanelShowsWhatTheServerStillGrantedInItsWidgets) {
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
    Util::Alias::InitEssentialsAssetCache();
    transport->Clear();
    const Game::LevelPlaySnapshot lost = PlayToTheEnd(1);
    ASSERT_EQ(lost.LevelId, 1102);
    ASSERT_FALSE(lost.Victory);
    const std::vector<std::size_t> failed = SentTo("api/player/level_failed");
    ASSERT_EQ(failed.size(), 1u) << "the failure panel reports the loss once";

    POCO::RewardInfo reward;
    reward.SoftCurrency = 30;
    auto potion = std::make_shared<POCO::Potion>();
    potion->Id = 1;
    potion->Quantity = 1;
    reward.Potions.emplace();
    reward.Potions->push_back(potion);
    transport->Answer(failed.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
    GUI::Panels::EndGamePanelFailure* panel = nullptr;
    for (int i = 0; i < static_cast<int>(3.0f / RunnerDt); ++i) {
        Step(1, RunnerDt);
        panel = dynamic_cast<GUI::Panels::EndGamePanelFailure*>(UI::CVUIState::CurrentState()->Panel.Get());
        if (panel != nullptr && !panel->IconCreator.RewardObjects.empty()) break;
    }
    ASSERT_NE(panel, nullptr) << "the failure substate shows the content's panel";
    EXPECT_NE(panel->RetryButtonEnhanced.Get(), nullptr);
    EXPECT_NE(panel->ContinueButtonEnhanced.Get(), nullptr);
    bool gold = false;
    PotionRewardGui* potionWidget = nullptr;
    for (const auto& object : panel->IconCreator.RewardObjects) {
        if (object.Get() == nullptr) continue;
        gold = gold || object->Name() == "AAAGold";
        if (auto* found = object->GetComponent<PotionRewardGui>()) potionWidget = found;
    }
    EXPECT_TRUE(gold) << "the gold the server granted";
    ASSERT_NE(potionWidget, nullptr) << "the potion in the potion's widget";
    EXPECT_EQ(potionWidget->QuantityLabel->Text(), "1");
}

}  // namespace
