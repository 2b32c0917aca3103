#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "app/localization/LocalizationUtil.h"
#include "game/LevelPlayReport.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/inventory/MineralFragment.h"
#include "net/records/inventory/Potion.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterReward.h"
#include "net/records/social/BossForHire.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "platform/ui/WidgetTween.h"
#include "platform/tween/Tweens.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/results/EndGamePanelFailure.h"
#include "screens/map/results/DoubleRewardConfirmationPopup.h"
#include "screens/map/results/EndGamePanelSuccess.h"
#include "screens/map/results/HiredBossFeedbackFrame.h"
#include "screens/map/rewards/PotionRewardGui.h"
#include "screens/map/rewards/RewardItemGuiBooster.h"
#include "screens/map/rewards/RewardMineralGui.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "net/records/base/MessagePackSerializer.h"
#include "platform/net/FakeHttpTransport.h"
#include "support/AnsweredLevelPlayFixture.h"
#include "support/ContentBundles.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/vip/VipConfigSO.h"
#include "player/model/Player.h"
#include "screens/map/entry/LevelLaunch.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"
#include "player/helpers/RewardItemGui.h"
#include "platform/ui/Sprite.h"
#include "net/records/shop/BoosterReward.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using namespace Corvane;
using GUI::Rewards::PotionRewardGui;
using GUI::Rewards::RewardItemGuiBooster;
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
        Players::Player::VipProgramme = nullptr;
        AnsweredLevelPlayFixture::TearDown();
    }

    using IdsAndQuantities = std::initializer_list<std::pair<int, int>>;
    // A reward of gold with the given potions and minerals, each an id and a quantity.
    static POCO::RewardInfo RewardOf(int gold, IdsAndQuantities potions, IdsAndQuantities minerals = {}) {
        POCO::RewardInfo reward;
        reward.SoftCurrency = gold;
        Fill(reward.Potions, potions);
        Fill(reward.Minerals, minerals);
        return reward;
    }
    template <class Item>
    static void Fill(Wire::List<std::shared_ptr<Item>>& list, IdsAndQuantities items) {
        if (items.size() == 0) return;
        list.emplace();
        for (const auto& [id, quantity] : items) {
            auto item = std::make_shared<Item>();
            item->Id = id;
            item->Quantity = quantity;
            list->push_back(item);
        }
    }

    // A boss hired from another player fights the first level, won and answered with some gold; the
    // success panel then. The test drops the hire (`handler->HiredBoss.reset()`) as it leaves.
    GUI::Panels::EndGamePanelSuccess* WinWithAHiredBoss() {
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
        return WinWith(reward);
    }
    // Plays the first level to its win and answers it with that reward; the success panel then.
    GUI::Panels::EndGamePanelSuccess* WinWith(const POCO::RewardInfo& reward) {
        PlayTheShippedFirstLevel();
        if (HasFatalFailure() || !Game::LevelPlayReport::Current().Victory) return nullptr;
        AnswerTheCompletion(reward);
        if (HasFatalFailure()) return nullptr;
        return dynamic_cast<GUI::Panels::EndGamePanelSuccess*>(UI::CVUIState::CurrentState()->Panel.Get());
    }
    // The success panel once it has laid out the reward, within 3 s; none before.
    GUI::Panels::EndGamePanelSuccess* PanelWithItsReward() {
        for (int i = 0; i < Platform::Mathf::FloatToInt(3.0f / RunnerDt); ++i) {
            Step(1, RunnerDt);
            for (auto* found : Platform::Object::FindObjectsOfType<GUI::Panels::EndGamePanelSuccess>()) {
                if (!found->IconCreator.RewardObjects.empty()) return found;
            }
        }
        return nullptr;
    }
    // The loot doubles once a panel: its one request is answered with that much gold, which then joins
    // the player, who held `goldBefore`.
    void AnswerTheOneDoubleLootWithGold(int extraGold, int goldBefore) {
        const std::vector<std::size_t> doubled = SentTo("api/player/double_loot");
        ASSERT_EQ(doubled.size(), 1u) << "the loot doubles once a panel";
        POCO::RewardInfo extra;
        extra.SoftCurrency = extraGold;
        transport->Answer(doubled.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(extra)));
        const int budget = Platform::Mathf::FloatToInt(2.0f / RunnerDt);
        for (int i = 0; i < budget && handler->Player->SoftCurrency() == goldBefore; ++i) Step(1, RunnerDt);
    }
    // The completion answered with a reward that holds chests: the chest-opening popup comes first, and
    // the player taps its next button, each time it rests, until it closes and the success screen shows.
    void AnswerTheCompletionAndOpenItsChests(const POCO::RewardInfo& reward) {
        const std::vector<std::size_t> completes = SentTo("api/player/level_complete");
        ASSERT_EQ(completes.size(), 1u);
        transport->Answer(completes.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
        bool chestsShown = false;
        const int budget = Platform::Mathf::FloatToInt(30.0f / RunnerDt);
        for (int frame = 0; frame < budget && CurrentState() != UI::CVUIPanelType::GameplaySuccessState; ++frame) {
            Step(1, RunnerDt);
            auto* chests = dynamic_cast<GUI::Panels::OpenChestPopup*>(UI::PopupHandler::Instance()->CurrentPopup());
            if (chests == nullptr) continue;
            chestsShown = true;
            if (frame % 15 != 0 || UI::PopupHandler::Instance()->IsAnimating() || chests->IsAnimating()) continue;
            if (chests->NextButtonBehaviour.Get() != nullptr) Platform::UI::TouchDriver::Tap(chests->NextButtonBehaviour->GetGameObject());
        }
        EXPECT_TRUE(chestsShown) << "the chests are opened before the success screen";
        ASSERT_EQ(CurrentState(), UI::CVUIPanelType::GameplaySuccessState);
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

    // A small potion is id 1, a ruby mineral id 1.
    AnswerTheCompletion(RewardOf(50, {{1, 2}}, {{1, 1}}));
    if (HasFatalFailure()) return;

    GUI::Panels::EndGamePanelSuccess* panel = PanelWithItsReward();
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

// A won level's reward laid out by the success panel's grid as the player sees it: one widget per
// kind and id, two records of one recipe merged into one widget showing their sum, each widget named
// by its kind's prefix and its inverted id (2147483647 less the id) before its template's name, and
// the list in the order those names give (a mineral fragment first, then the amounts from VIP points
// to gold, the recipes by higher id first, the minerals and the potions). The vouchers' widget takes
// the event's atlas from its bundle and shows the dragon's sprite.
TEST_F(LevelResultPanelsInTheGameTest, AWonLevelsRewardLaysOutOneWidgetPerKindAndIdInTheOrderOfTheirNames) {
    PlayTheShippedFirstLevel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Game::LevelPlayReport::Current().Victory);

    // The helm recipe 1000 twice and the chestplate recipe 1002; the ruby mineral 1, the fire rune's
    // fragment 500 and the small potion 1.
    POCO::RewardInfo reward = RewardOf(100, {{1, 2}}, {{1, 3}});
    reward.HardCurrency = 5;
    reward.VipPoints = 3;
    reward.Experience = 1;
    reward.Vouchers = 6;
    Fill(reward.Fragments, {{1000, 1}, {1002, 4}, {1000, 2}});
    Fill(reward.MineralsFragments, {{500, 2}});
    AnswerTheCompletion(reward);
    if (HasFatalFailure()) return;

    GUI::Panels::EndGamePanelSuccess* panel = PanelWithItsReward();
    ASSERT_NE(panel, nullptr) << "the success panel laid out the reward";
    // The vouchers' event atlas comes from its bundle a few frames later.
    Step(Platform::Mathf::FloatToInt(1.0f / RunnerDt), RunnerDt);

    const struct {
        const char* name;
        const char* quantity;
    } expected[] = {
        {"12147483147Mineral", "2"},
        {"AAAAAAVipPoints", "3"},
        {"AAAAARubies", "5"},
        {"AAAAExperience", "1"},
        {"AAAGold", "100"},
        {"F2147482645Fragment", "4"},
        {"F2147482647Fragment", "3"},
        {"Item", "6"},
        {"M2147483646Mineral", "3"},
        {"P2147483646Potion", "2"},
    };
    const auto& shown = panel->IconCreator.RewardObjects;
    ASSERT_EQ(shown.size(), std::size(expected));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        ASSERT_NE(shown[i].Get(), nullptr) << expected[i].name;
        EXPECT_EQ(shown[i]->Name(), expected[i].name) << "place " << i;
        const auto* widget = shown[i]->GetComponent<Players::RewardItemGui>();
        ASSERT_NE(widget, nullptr) << expected[i].name;
        EXPECT_EQ(widget->QuantityLabel->Text(), expected[i].quantity) << expected[i].name;
    }
    const auto* vouchers = shown[7]->GetComponent<Players::RewardItemGui>();
    EXPECT_EQ(vouchers->IconSprite->AtlasName, "GUI-Crawling-Dragon-02");
    EXPECT_EQ(vouchers->IconSprite->SpriteName, "Emerald-Dragon-CD");
    // Each widget stands in the panel's grid.
    for (const auto& object : shown) {
        EXPECT_EQ(object->GetTransform().Parent(), &panel->IconCreator.RewardsParent->GetTransform()) << object->Name();
    }
}

// The shipped success panel carries the hired boss's frame: after a level won with a hired boss it
// shows the boss's name as its owner typed it and closes with the panel.
TEST_F(LevelResultPanelsInTheGameTest, TheSuccessPanelsHiredBossFrameShowsTheBossThatFought) {
    GUI::Panels::EndGamePanelSuccess* panel = WinWithAHiredBoss();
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

// The frame slides in from beyond the screen's left edge to its authored place on the interface
// toolkit's own position tween (not the tween library's), once the success panel shows the hired boss.
TEST_F(LevelResultPanelsInTheGameTest, TheSuccessPanelsHiredBossFrameSlidesInFromTheLeftOnTheToolkitsOwnTween) {
    GUI::Panels::EndGamePanelSuccess* panel = WinWithAHiredBoss();
    ASSERT_NE(panel, nullptr);
    GUI::Panels::HiredBossFeedbackFrame* frame = panel->HiredBossFeedbackFrame.Get();
    ASSERT_NE(frame, nullptr);
    Platform::Transform& place = frame->GetGameObject()->GetTransform();
    Step(Platform::Mathf::FloatToInt(1.0f / RunnerDt), RunnerDt);
    const auto* slide = frame->GetGameObject()->GetComponent<Platform::UI::WidgetTween>();
    ASSERT_NE(slide, nullptr) << "the toolkit's tween moved the frame";
    EXPECT_EQ(slide->What, Platform::UI::WidgetTween::Property::Position);
    EXPECT_EQ(slide->Style, Platform::UI::WidgetTween::Method::EaseInOut);
    EXPECT_FLOAT_EQ(slide->FromPosition.x, -1400.0f) << "it set out from beyond the left edge";
    EXPECT_FLOAT_EQ(slide->ToPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(place.LocalPosition().x, 0.0f) << "it rests at its authored place";
    EXPECT_FLOAT_EQ(place.LocalPosition().y, 0.0f);
    for (const auto& started : Platform::Tweening::Tweens::Started()) {
        EXPECT_NE(started.Target, static_cast<const void*>(&place)) << "the tween library moved it too: " << started.Kind;
    }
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

    // Beside the gold and the potion, a shipped booster holding two of the shipped mineral 1: a loss
    // shows the package, never what is inside it.
    POCO::RewardInfo granted = RewardOf(30, {{1, 1}});
    auto booster = std::make_shared<POCO::BoosterReward>();
    booster->BoosterId = 1001;
    Fill(booster->Minerals, {{1, 2}});
    granted.BoosterReward.emplace(std::vector{booster});
    transport->Answer(failed.front(), Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(granted)));
    GUI::Panels::EndGamePanelFailure* panel = nullptr;
    for (int i = 0; i < Platform::Mathf::FloatToInt(3.0f / RunnerDt); ++i) {
        Step(1, RunnerDt);
        panel = dynamic_cast<GUI::Panels::EndGamePanelFailure*>(UI::CVUIState::CurrentState()->Panel.Get());
        if (panel != nullptr && !panel->IconCreator.RewardObjects.empty()) break;
    }
    ASSERT_NE(panel, nullptr) << "the failure substate shows the content's panel";
    EXPECT_NE(panel->RetryButtonEnhanced.Get(), nullptr);
    EXPECT_NE(panel->ContinueButtonEnhanced.Get(), nullptr);
    bool gold = false;
    PotionRewardGui* potionWidget = nullptr;
    int boosters = 0;
    int minerals = 0;
    for (const auto& object : panel->IconCreator.RewardObjects) {
        if (object.Get() == nullptr) continue;
        gold = gold || object->Name() == "AAAGold";
        if (auto* found = object->GetComponent<PotionRewardGui>()) potionWidget = found;
        boosters += object->GetComponent<RewardItemGuiBooster>() != nullptr ? 1 : 0;
        minerals += object->GetComponent<RewardMineralGui>() != nullptr ? 1 : 0;
    }
    EXPECT_TRUE(gold) << "the gold the server granted";
    EXPECT_EQ(boosters, 1) << "the booster as its package";
    EXPECT_EQ(minerals, 0) << "the booster's contents stay inside it";
    ASSERT_NE(potionWidget, nullptr) << "the potion in the potion's widget";
    EXPECT_EQ(potionWidget->QuantityLabel->Text(), "1");
}

// The success panel's double-loot block, as a returning player who finished the inventory tutorial
// meets it after a level that asks 8 rubies for it (the swamp's later levels' price): the block shows
// the price and the VIP points it earns and the video button's caption; its button sends one request
// however often it or the video button is pressed; the answer takes the rubies, adds the doubled
// gold, plays the block's effect, and once the effect's time is over the block slides 500 below.
TEST_F(LevelResultPanelsInTheGameTest, TheDoubleLootBlockDoublesTheLootOnceForItsPriceAndSlidesAwayAfterItsEffect) {
    handler->Player->FinishedInventoryTutorial = true;
    handler->Player->SetHardCurrency(20);
    PlayTheShippedFirstLevel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Game::LevelPlayReport::Current().Victory);
    // The programme the start-up sets once the player is loaded, from the shipped configuration.
    Util::Alias::Cache<VIP::VipConfigSO>();
    const auto vip = Util::Alias::Get<VIP::VipConfigSO>();
    ASSERT_TRUE(vip) << "the VIP configuration ships";
    Players::Player::VipProgramme = vip->Config;
    firstLevel.DoubleLootPrice = 8;
    POCO::RewardInfo reward;
    reward.SoftCurrency = 50;
    AnswerTheCompletion(reward);
    if (HasFatalFailure()) return;
    auto* panel = dynamic_cast<GUI::Panels::EndGamePanelSuccess*>(UI::CVUIState::CurrentState()->Panel.Get());
    ASSERT_NE(panel, nullptr);
    Step(Platform::Mathf::FloatToInt(1.0f / RunnerDt), RunnerDt);

    Platform::GameObject* block = panel->DoubleLootContainer.Get();
    ASSERT_NE(block, nullptr) << "the shipped panel names its double-loot block";
    ASSERT_NE(panel->DoubleLootButtonEnhanced.Get(), nullptr);
    ASSERT_NE(panel->VideoDoubleRewardsButton.Get(), nullptr);
    EXPECT_TRUE(panel->DoubleLootButtonEnhanced->GetTransform()->IsChildOf(&block->GetTransform()));
    EXPECT_TRUE(panel->VideoDoubleRewardsButton->GetTransform()->IsChildOf(&block->GetTransform()));
    ASSERT_NE(panel->DoubleLootPriceLabel.Get(), nullptr);
    ASSERT_NE(panel->VipPointsLabel.Get(), nullptr);
    ASSERT_NE(panel->VideoDoubleRewardsLabel.Get(), nullptr);
    EXPECT_EQ(panel->DoubleLootPriceLabel->Text(), "8");
    // The VIP points of a price are its rubies times the programme's rate, rounded up: the shipped
    // programme gives one a ruby.
    EXPECT_EQ(panel->VipPointsLabel->Text(), "8");
    EXPECT_EQ(panel->VideoDoubleRewardsLabel->Text(),
              Localization::LocalizationUtil::GetLocalizedText("RaidRewardPopupDoubleButton"));
    EXPECT_NE(panel->VideoDoubleRewardsLabel->Text(), "RaidRewardPopupDoubleButton") << "the caption is the shipped text";
    EXPECT_TRUE(panel->VideoDoubleRewardsButton->IsActive());
    Platform::GameObject* gfx = panel->DoubleLootGfx.Get();
    ASSERT_NE(gfx, nullptr) << "the shipped panel names its double-loot effect";
    EXPECT_FALSE(gfx->ActiveSelf()) << "hidden at every opening";
    const Platform::Vector3 shown = block->GetTransform().Position();

    const int gold = handler->Player->SoftCurrency();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(panel->DoubleLootButtonEnhanced->GetGameObject()).Reached);
    Step(2, RunnerDt);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(panel->DoubleLootButtonEnhanced->GetGameObject()).Reached);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(panel->VideoDoubleRewardsButton->GetGameObject()).Reached);
    Step(2, RunnerDt);
    AnswerTheOneDoubleLootWithGold(50, gold);
    if (HasFatalFailure()) return;
    EXPECT_EQ(handler->Player->SoftCurrency(), gold + 50) << "the doubled gold joins the player";
    EXPECT_EQ(handler->Player->HardCurrency(), 12) << "the price leaves the player";
    EXPECT_TRUE(gfx->ActiveSelf()) << "the block's effect plays";
    EXPECT_FLOAT_EQ(block->GetTransform().Position().y, shown.y) << "the block stays while its effect plays";

    Step(Platform::Mathf::FloatToInt((panel->GfxTime + 0.5f) / RunnerDt), RunnerDt);
    EXPECT_FLOAT_EQ(block->GetTransform().Position().y, shown.y - 500.0f) << "the block slides below once the effect is over";
    EXPECT_EQ(SentTo("api/player/double_loot").size(), 1u);
}

// A win that brings a shop booster opens its chest, then offers to double the loot in the shipped
// double reward popup: the offered rewards lie in the popup's own grid as widgets made from its own
// templates, the booster shown by what it holds (the popup asks for every kind, so the contents win
// over the package); its confirm plays the popup's burst and only a second later asks the panel to
// double the loot, which the server then does once.
TEST_F(LevelResultPanelsInTheGameTest, AShopBoostersWinOffersTheDoubleRewardPopupWithItsOwnWidgetsAndItsConfirmDoublesTheLoot) {
    handler->Player->FinishedInventoryTutorial = true;
    handler->Player->SetHardCurrency(20);
    Util::Alias::Cache<VIP::VipConfigSO>();
    Players::Player::VipProgramme = Util::Alias::Get<VIP::VipConfigSO>()->Config;
    PlayTheShippedFirstLevel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Game::LevelPlayReport::Current().Victory);
    firstLevel.DoubleLootPrice = 8;
    POCO::RewardInfo reward;
    reward.SoftCurrency = 50;
    reward.BoosterReward.emplace();
    auto booster = std::make_shared<POCO::BoosterReward>();
    booster->BoosterId = 1001;  // the shop's rare booster
    auto rubies = std::make_shared<POCO::Mineral>();
    rubies->Id = 1;  // a ruby mineral
    rubies->Quantity = 2;
    booster->Minerals->push_back(rubies);
    reward.BoosterReward->push_back(booster);
    AnswerTheCompletionAndOpenItsChests(reward);
    if (HasFatalFailure()) return;
    Step(Platform::Mathf::FloatToInt(1.0f / RunnerDt), RunnerDt);
    auto* popup = dynamic_cast<GUI::Panels::DoubleRewardConfirmationPopup*>(UI::PopupHandler::Instance()->CurrentPopup());
    ASSERT_NE(popup, nullptr) << "the rare booster's win offers the double reward";
    EXPECT_EQ(popup->Price(), 8);
    ASSERT_NE(popup->LabelPrice.Get(), nullptr);
    EXPECT_EQ(popup->LabelPrice->Text(), "8");

    Platform::GameObject* grid = popup->IconCreator.RewardsParent.Get();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->GetTransform().IsChildOf(popup->GetTransform())) << "the popup's own grid";
    bool gold = false;
    bool ruby = false;
    for (const auto& ref : popup->IconCreator.RewardObjects) {
        Platform::GameObject* widget = ref.Get();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->GetTransform().Parent(), &grid->GetTransform()) << widget->Name();
        EXPECT_TRUE(widget->ActiveSelf()) << widget->Name();
        const auto* gui = widget->GetComponent<Players::RewardItemGui>();
        ASSERT_NE(gui, nullptr) << widget->Name();
        const Platform::UI::Sprite* icon = gui->IconSprite.Get();
        ASSERT_NE(icon, nullptr) << widget->Name();
        EXPECT_TRUE(icon->GetTransform()->IsChildOf(&widget->GetTransform())) << "the widget's own icon: " << widget->Name();
        EXPECT_EQ(gui->Booster, 0) << "no package: " << widget->Name();
        ASSERT_NE(gui->QuantityLabel.Get(), nullptr) << widget->Name();
        EXPECT_TRUE(gui->QuantityLabel->GetTransform()->IsChildOf(&widget->GetTransform())) << widget->Name();
        const auto* mineral = widget->GetComponent<RewardMineralGui>();
        if (mineral != nullptr && mineral->Mineral != nullptr && mineral->Mineral->Id == 1) {
            ruby = gui->QuantityLabel->Text() == "2";
        }
        if (widget->Name() == "AAAGold") gold = gui->QuantityLabel->Text() == "50";
    }
    EXPECT_TRUE(ruby) << "the booster's two rubies are offered again in the popup's mineral widget";
    EXPECT_TRUE(gold) << "the gold is offered again";

    Platform::GameObject* burst = popup->DoubleLootGFX.Get() != nullptr ? popup->DoubleLootGFX->GetGameObject() : nullptr;
    ASSERT_NE(burst, nullptr) << "the shipped popup names its burst";
    EXPECT_TRUE(burst->GetTransform().IsChildOf(popup->GetTransform()));
    EXPECT_FALSE(burst->ActiveSelf());
    ASSERT_NE(popup->ConfirmButtonBehaviour.Get(), nullptr);
    const int gold0 = handler->Player->SoftCurrency();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(popup->ConfirmButtonBehaviour->GetGameObject()).Reached);
    Step(Platform::Mathf::FloatToInt(0.5f / RunnerDt), RunnerDt);
    EXPECT_TRUE(burst->ActiveSelf()) << "the burst plays first";
    EXPECT_TRUE(SentTo("api/player/double_loot").empty()) << "the loot is asked for only after the burst's second";
    Step(Platform::Mathf::FloatToInt(1.0f / RunnerDt), RunnerDt);
    AnswerTheOneDoubleLootWithGold(50, gold0);
    if (HasFatalFailure()) return;
    EXPECT_EQ(handler->Player->SoftCurrency(), gold0 + 50) << "the doubled gold joins the player";
    EXPECT_EQ(handler->Player->HardCurrency(), 12) << "the price leaves the player";
}

// A player still in the inventory tutorial meets no double loot: the block slides away as the panel
// opens, and the retry button is shut.
TEST_F(LevelResultPanelsInTheGameTest, ThePanelHidesTheDoubleLootAndShutsRetryWhileTheInventoryTutorialIsUnfinished) {
    handler->Player->FinishedInventoryTutorial = false;
    POCO::RewardInfo reward;
    reward.SoftCurrency = 20;
    GUI::Panels::EndGamePanelSuccess* panel = WinWith(reward);
    ASSERT_NE(panel, nullptr);
    Platform::GameObject* block = panel->DoubleLootContainer.Get();
    ASSERT_NE(block, nullptr);
    const float placed = block->GetTransform().Position().y;
    Step(Platform::Mathf::FloatToInt(1.0f / RunnerDt), RunnerDt);
    EXPECT_LT(block->GetTransform().Position().y, placed - 1.0f) << "the block slid away";
    ASSERT_NE(panel->RetryButtonEnhanced.Get(), nullptr) << "the shipped panel names its retry button";
    EXPECT_FALSE(panel->RetryButtonEnhanced->IsActive());
}

// The Next button goes on to the level the won one names as its next: after the swamp's first level
// it is open, and a press starts the swamp's second (straight away for a player who has not yet
// reached the hired bosses; through the power-up popup for one who has).
TEST_F(LevelResultPanelsInTheGameTest, TheNextButtonTakesThePlayerFromTheSwampsFirstLevelToItsSecond) {
    POCO::RewardInfo reward;
    reward.SoftCurrency = 20;
    GUI::Panels::EndGamePanelSuccess* panel = WinWith(reward);
    ASSERT_NE(panel, nullptr);
    UI::UIButtonEnhanced* next = panel->NextButton.Get();
    ASSERT_NE(next, nullptr) << "the shipped panel names its Next button";
    Step(Platform::Mathf::FloatToInt(1.5f / RunnerDt), RunnerDt);
    ASSERT_TRUE(next->IsActive()) << next->DeactivatedMessage();
    ASSERT_FALSE(GUI::Entry::LevelLaunch::BossForHireUnlocked(*handler->Player)) << "a player before the hired bosses";

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(next->GetGameObject()).Reached);
    const Level::Level* chosen = Level::LevelManager::NextLevel;
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Id, 1102);
    bool started = false;
    for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / RunnerDt) && !started; ++i) {
        Step(1, RunnerDt);
        const Level::Level* current = Level::LevelManager::CurrentLevel;
        started = current != nullptr && current->Id == 1102;
    }
    EXPECT_TRUE(started) << "the swamp's second level is the current level";
}

}  // namespace

