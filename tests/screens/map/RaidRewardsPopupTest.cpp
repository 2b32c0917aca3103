// The raid rewards popup: its two phases around the chest opening, the collect road, the double-loot
// suggestion, the double loot itself with its one request and its charge, and a popup gone before
// its answers.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "screens/map/results/IChestOpeningPopups.h"
#include "screens/map/results/IDoubleRewardPopups.h"
#include "support/MapScreenFixture.h"
#include "support/RecordingResultServices.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::GUI::Panels::RaidRewardsPopup;
using Corvane::GUI::Rewards::IconsToCreate;
using Corvane::GUI::Rewards::RewardIconCreator;
using Corvane::Level::LevelManager;
using Corvane::Units::Items::ItemRarity;

std::shared_ptr<POCO::RewardInfo> WithBoosters(std::vector<int> ids) {
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = 40;
    reward->BoosterReward.emplace();
    for (int id : ids) {
        auto booster = std::make_shared<POCO::BoosterReward>();
        booster->BoosterId = id;
        reward->BoosterReward->push_back(booster);
    }
    return reward;
}

class RaidRewardsPopupTest : public TestSupport::MapScreenFixture {
protected:
    // The base fixture has to be set up first, because the texts, handler, VIP settings and boss
    // used below come from it. The numbers chosen here are shared by the tests: 25 rubies against
    // a price of 20 allow one double loot and leave 5.
    void SetUp() override {
        MapScreenFixture::SetUp();
        for (const char* key : {"RaidRewardPopupCollectFinishRaid", "RaidRewardPopupCollectOpenChests",
                                "RaidRewardPopupCollectRewardsButton", "DoubleLootRubyWarning", "ConfirmDoubleRaidRewardTitle"}) {
            texts->Data[key] = std::string("<") + key + ">";
        }
        texts->Data["ConfirmDoubleRaidRewardMessage"] = "double for {0}?";
        // At half a point per ruby, the price of 20 must show as 10 VIP points.
        vip->HardCurrencyToVipPointsRate = 0.5f;
        level.Id = 31;
        level.DoubleLootPrice = 20;
        LevelManager::CurrentLevel = &level;
        handler->Player->SetCurrentBoss(boss);
        handler->Player->FinishedInventoryTutorial = true;
        handler->Player->SetHardCurrency(25);
        // The raided level has the id of the current level, and one raid keeps the double-loot
        // price at a single 20. The suggestion test raises the quantity to 5, which makes it 100.
        handler->LastRaidedLevelId = 31;
        handler->LastRaidedQuantity = 1;
        // Id 2 is epic and id 1 is common; other ids have no look at all. Ids such as 1000 and
        // 1500 therefore cannot count as worthy through their rarity, which leaves the id itself
        // as the reason.
        RewardIconCreator::BoosterLookup = [](int id) -> std::optional<RewardIconCreator::BoosterLook> {
            if (id == 2) return RewardIconCreator::BoosterLook{"b2", ItemRarity::Epic};
            if (id == 1) return RewardIconCreator::BoosterLook{"b1", ItemRarity::Common};
            return std::nullopt;
        };
        chestsSlot.emplace(Corvane::GUI::Panels::IChestOpeningPopups::Current, &chests);
        doubleRewardsSlot.emplace(Corvane::GUI::Panels::IDoubleRewardPopups::Current, &doubleRewards);
        auto* popups = Platform::GameObject::Create("Popups")->AddComponent<Corvane::UI::PopupHandler>();
        Platform::GameObject* simple = Platform::GameObject::Create("SimplePopup");
        // The template stays inactive, so it is not itself a popup on screen.
        simple->SetActive(false);
        simple->AddComponent<Corvane::UI::GenericConfirmationPopup>();
        popups->SimplePopupTemplate = simple;
        popupHandler = popups;
    }
    // The lookup and the current level are static and would outlive the test. The level pointer in
    // particular aims at a member of this fixture, so it has to be cleared before the fixture is
    // destroyed.
    void TearDown() override {
        chestsSlot.reset();
        doubleRewardsSlot.reset();
        RewardIconCreator::BoosterLookup = nullptr;
        LevelManager::CurrentLevel = nullptr;
        MapScreenFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    // Wires the labels and the double-loot block before StartOpeningPanel and Setup, since the
    // popup writes its texts into them. They are separate objects rather than children of the
    // popup. The callback stores what the popup reports, and the two steps let the opening settle
    // before a test presses anything.
    RaidRewardsPopup* Open(const std::shared_ptr<POCO::RewardInfo>& reward, bool showDouble) {
        auto* object = Platform::GameObject::Create("RaidRewards");
        auto* popup = object->AddComponent<RaidRewardsPopup>();
        popup->CollectButtonLabel = Platform::GameObject::Create("Collect")->AddComponent<Platform::UI::Label>();
        popup->RaidResultsTitle = Platform::GameObject::Create("Title")->AddComponent<Platform::UI::Label>();
        popup->DoubleLootBlock = Platform::GameObject::Create("DoubleBlock");
        popup->DoubleLootCostLabel = Platform::GameObject::Create("Cost")->AddComponent<Platform::UI::Label>();
        popup->VipPointsLabel = Platform::GameObject::Create("Vip")->AddComponent<Platform::UI::Label>();
        popup->Callback = [this](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { reports.push_back(confirmed); };
        popup->StartOpeningPanel();
        popup->Setup(reward, showDouble, IconsToCreate::Currency | IconsToCreate::Booster);
        Step(2);
        return popup;
    }
    // The chest popup reports and the second phase runs.
    // The double-loot button pressed and its price confirmed in the confirmation popup.
    void TakeDoubleLoot(RaidRewardsPopup* popup) {
        popup->DoubleLootButton();
        Step(2);
        Corvane::UI::GenericConfirmationPopup* confirm = popupHandler->CurrentPopup();
        ASSERT_NE(confirm, nullptr);
        confirm->Confirm();
        Step(3);
    }
    // The index picks which recorded opening reports back. It matters when one test opens several
    // popups, because the openings pile up in the same recorder.
    void ChestsDone(std::size_t index = 0) {
        chests.Close(index);
        Step(2);
    }
    // Looks for the action anywhere in the URL of each request sent so far, answered or not. The
    // comparison adds 1 for a match and 0 otherwise, so other traffic does not disturb the count.
    std::size_t CountOf(const std::string& action) const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            count += transport->SentAt(i).Data().Url.find(action) != std::string::npos;
        }
        return count;
    }
    const std::string& Collect(RaidRewardsPopup* p) const { return p->CollectButtonLabel->Text(); }

    Corvane::Level::Level level;
    // Each recorder is declared before the slot that refers to it. Members are destroyed in
    // reverse order, so a slot left filled still goes before its recorder.
    TestSupport::RecordingChestOpening chests;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Panels::IChestOpeningPopups*>> chestsSlot;
    TestSupport::RecordingDoubleRewardPopups doubleRewards;
    std::optional<Corvane::Util::ScopedSlot<Corvane::GUI::Panels::IDoubleRewardPopups*>> doubleRewardsSlot;
    Corvane::UI::PopupHandler* popupHandler = nullptr;
    std::vector<bool> reports;
};

// Without boosters there is no chest phase: the first press reports at once, even though the
// double loot was allowed when the popup was opened.
TEST_F(RaidRewardsPopupTest, RewardsWithoutChestsFinishTheRaidOnOnePress) {
    auto reward = std::make_shared<POCO::RewardInfo>();
    reward->SoftCurrency = 40;
    RaidRewardsPopup* popup = Open(reward, true);
    EXPECT_EQ(Collect(popup), "<RaidRewardPopupCollectFinishRaid>");
    popup->CollectButton();
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(chests.Opened.empty());
}

TEST_F(RaidRewardsPopupTest, BoostersOpenTheChestsFirstThenShowEverythingAndCollectOnTheSecondPress) {
    RaidRewardsPopup* popup = Open(WithBoosters({1}), false);
    EXPECT_EQ(Collect(popup), "<RaidRewardPopupCollectOpenChests>");
    EXPECT_FALSE(popup->DoubleLootBlock->ActiveSelf());
    // The panel's bottom anchor is 100 while the double-loot block is hidden and 250 while it
    // shows. The tests use this pair to check that the layout follows the block.
    EXPECT_EQ(popup->RewardPanelBottomAnchor(), 100);
    int started = 0, finished = 0;
    auto onStart = [&started] { ++started; };
    auto onFinish = [&finished] { ++finished; };
    // The events are given the addresses of two local lambdas, which is why both are unregistered
    // before the test returns: the popup lives on until the teardown.
    popup->OnStartOpeningChests.Register(&onStart);
    popup->OnFinishOpeningChests.Register(&onFinish);
    popup->CollectButton();
    // Pressed again while the chest popup is still up: ignored.
    popup->CollectButton();
    ASSERT_EQ(chests.Opened.size(), 1u);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(reports.empty());
    ChestsDone();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(popup->ChestsOpened());
    EXPECT_EQ(Collect(popup), "<RaidRewardPopupCollectRewardsButton>");
    popup->CollectButton();
    EXPECT_EQ(reports, std::vector<bool>{true});
    popup->OnStartOpeningChests.Unregister(&onStart);
    popup->OnFinishOpeningChests.Unregister(&onFinish);
}

// The raided quantity decides how many worthy boosters are needed. An epic rarity or an id from
// 1000 on makes a booster worthy. After a raid of five, boosters 2 and 1 hold one worthy id and
// bring no suggestion, while 2 and 1500 hold two and bring one.
TEST_F(RaidRewardsPopupTest, TheDoubleLootIsSuggestedOnlyForAWorthyBooster) {
    struct Case {
        const char* name;
        std::vector<int> boosters;
        int quantity;
        std::size_t suggestions;
    };
    const Case cases[] = {
        {"one epic booster after a raid of one", {2}, 1, 1},
        {"an id from 1000 on", {1000}, 1, 1},
        {"common boosters only", {1, 1}, 1, 0},
        {"a raid of five needs two worthy boosters", {2, 1}, 5, 0},
        {"a raid of five with two worthy boosters", {2, 1500}, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all the cases, so prices left from the previous one would be
        // counted again.
        doubleRewards.Prices.clear();
        handler->LastRaidedQuantity = c.quantity;
        RaidRewardsPopup* popup = Open(WithBoosters(c.boosters), true);
        popup->CollectButton();
        // Closers grow by one with each case, so the last entry belongs to the popup just opened;
        // index 0 would close the first case's chests again.
        ChestsDone(chests.Closers.size() - 1);
        EXPECT_EQ(doubleRewards.Prices.size(), c.suggestions);
        if (c.suggestions > 0) {
            // The suggested price covers the whole raid: 20 for a quantity of one, 100 for a
            // quantity of five.
            EXPECT_EQ(doubleRewards.Prices.front(), 20 * c.quantity);
        }
        // The block is shown in every case, including those without a suggestion. Worthiness
        // governs the suggestion, not the offer itself.
        EXPECT_TRUE(popup->DoubleLootBlock->ActiveSelf());
        EXPECT_EQ(popup->RewardPanelBottomAnchor(), 250);
        Platform::Object::DestroyImmediate(popup->GetGameObject());
    }
}

TEST_F(RaidRewardsPopupTest, TooFewRubiesSendNothing) {
    // 15 rubies lie below the price of 20. The press must leave the balance alone, send no request
    // and keep the offer in place for a later try.
    handler->Player->SetHardCurrency(15);
    RaidRewardsPopup* popup = Open(WithBoosters({1}), true);
    popup->CollectButton();
    ChestsDone();
    popup->DoubleLootButton();
    Step(2);
    EXPECT_EQ(CountOf("double_loot_raid"), 0u);
    EXPECT_EQ(handler->Player->HardCurrency(), 15);
    EXPECT_TRUE(popup->ShowDoubleLoot);
}

TEST_F(RaidRewardsPopupTest, AConfirmedDoubleLootSendsOneRequestChargesItAndRemovesTheOffer) {
    RaidRewardsPopup* popup = Open(WithBoosters({1}), true);
    popup->CollectButton();
    ChestsDone();
    EXPECT_EQ(popup->DoubleLootCostLabel->Text(), "20");
    EXPECT_EQ(popup->VipPointsLabel->Text(), "10");
    ASSERT_NO_FATAL_FAILURE(TakeDoubleLoot(popup));
    // The first request is still unanswered here. A second press may or may not bring up another
    // confirmation, so one is confirmed if it exists, and in both cases the count of requests must
    // stay at one.
    popup->DoubleLootButton();
    Step(3);
    if (Corvane::UI::GenericConfirmationPopup* again = popupHandler->CurrentPopup()) again->Confirm();
    Step(3);
    ASSERT_EQ(CountOf("double_loot_raid"), 1u);
    auto answer = std::make_shared<POCO::RewardInfo>();
    answer->SoftCurrency = 40;
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(*answer)));
    Step(4);
    // The charge is 25 - 20 = 5. The answer's 40 gold is added to the 40 already shown, giving 80,
    // and with the offer gone the panel returns to its lower anchor.
    EXPECT_EQ(handler->Player->HardCurrency(), 5);
    EXPECT_FALSE(popup->ShowDoubleLoot);
    EXPECT_EQ(popup->Rewards()->SoftCurrency, 80);
    EXPECT_FALSE(popup->DoubleLootBlock->ActiveSelf());
    EXPECT_EQ(popup->RewardPanelBottomAnchor(), 100);
}

TEST_F(RaidRewardsPopupTest, ABusinessErrorOfTheRaidsDoubleLootGoesToThePipelinesErrorPopupAndChargesNothing) {
    RaidRewardsPopup* popup = Open(WithBoosters({1}), true);
    popup->CollectButton();
    ChestsDone();
    ASSERT_NO_FATAL_FAILURE(TakeDoubleLoot(popup));
    ASSERT_EQ(CountOf("double_loot_raid"), 1u);
    const int rubies = handler->Player->HardCurrency();
    POCO::RewardInfo refused;
    // The refusal travels inside a successful HTTP answer, as an error code in the reward itself.
    // It must therefore be recognised from the body; a check of the HTTP status alone would take
    // it for a granted reward.
    refused.Error = std::string("152");
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(refused)));
    Step(4);
    EXPECT_EQ(env.Services.BusinessErrorPopups,
              std::vector<Corvane::Network::Service::BusinessErrors>{Corvane::Network::Service::BusinessErrors::ServerOnMaintenance});
    EXPECT_EQ(handler->Player->HardCurrency(), rubies);
    EXPECT_TRUE(popup->ShowDoubleLoot);
}

TEST_F(RaidRewardsPopupTest, APopupGoneBeforeItsAnswersIsNotReached) {
    RaidRewardsPopup* popup = Open(WithBoosters({1}), true);
    popup->CollectButton();
    ChestsDone();
    popup->DoubleLootButton();
    Step(2);
    popupHandler->CurrentPopup()->Confirm();
    Step(3);
    ASSERT_EQ(CountOf("double_loot_raid"), 1u);
    // DestroyImmediate removes the popup before the answer is delivered. The request is still open
    // at that point, so its continuation runs without a popup, and the balance must stay at 25.
    Platform::Object::DestroyImmediate(popup->GetGameObject());
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::RewardInfo{})));
    Step(4);
    EXPECT_EQ(handler->Player->HardCurrency(), 25);
}

// The same rule for the chest phase: the chest popup may report after its opener has been
// destroyed, and the callback must then stay silent.
TEST_F(RaidRewardsPopupTest, AChestPopupReportingAfterThePopupIsGoneIsNotReached) {
    RaidRewardsPopup* popup = Open(WithBoosters({1}), false);
    popup->CollectButton();
    Platform::Object::DestroyImmediate(popup->GetGameObject());
    ChestsDone();
    EXPECT_TRUE(reports.empty());
}

}  // namespace
