// The lucky-charm popups: the amount chooser's steps and the refill popup's offers.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "screens/map/entry/LuckyCharmAmmountPopup.h"
#include "screens/map/entry/LuckyCharmRefillPopup.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::GUI::Panels::LuckyCharmAmmountPopup;
using Corvane::GUI::Panels::LuckyCharmRefillPopup;

// Gives the player the boss whose charms the amount tests set, and the text that the refill test
// reads back from a deactivated button.
class LuckyCharmPopupsTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        handler->Player->SetCurrentBoss(boss);
        texts->Data["NotEnoughHardCurrency"] = "<NotEnoughHardCurrency>";
    }
    // Setup runs before FinishOpeningPanel, so the popup opens with its start amount, step and
    // raid flag in place. The tests then call the button handlers directly.
    LuckyCharmAmmountPopup* Amount(int start, int rate, bool raiding) {
        auto* popup = Platform::GameObject::Create("Amount")->AddComponent<LuckyCharmAmmountPopup>();
        popup->Setup(start, rate, raiding);
        popup->FinishOpeningPanel();
        return popup;
    }
};

TEST_F(LuckyCharmPopupsTest, StepsStopAtTheBossesCharmsTheMaximumAndTheMinimum) {
    boss->SetLuckyCharm(35);
    auto* popup = Amount(10, 10, false);
    EXPECT_EQ(popup->LuckyCharmWidget.MaximumLuckyCharm, 50);
    std::vector<int> seen;
    // With 35 charms and steps of 10 the amount goes 10, 20, 30. A step to 40 would pass 35, so
    // the last two presses change nothing, and no partial step to 35 is taken.
    for (int i = 0; i < 4; ++i) {
        popup->OnIncreaseLuckyCharm();
        seen.push_back(popup->LuckyCharmWidget.CurrentSelectedLuckyCharm);
    }
    EXPECT_EQ(seen, (std::vector<int>{20, 30, 30, 30}));

    auto* free = Amount(0, 10, false);
    free->OnDecreaseLuckyCharm();
    EXPECT_EQ(free->LuckyCharmWidget.CurrentSelectedLuckyCharm, 0);
    free->OnIncreaseLuckyCharm();
    EXPECT_EQ(free->LuckyCharmWidget.CurrentSelectedLuckyCharm, 10);

    auto* raid = Amount(10, 10, true);
    raid->OnDecreaseLuckyCharm();
    EXPECT_EQ(raid->LuckyCharmWidget.CurrentSelectedLuckyCharm, 10) << "a raid keeps one step";
}

TEST_F(LuckyCharmPopupsTest, HoldingDownFromThirtyStepsToZeroAndStops) {
    boss->SetLuckyCharm(35);
    auto* popup = Amount(30, 10, false);
    popup->OnDecreaseLuckyCharmStart();
    // No release of the button is sent: the 120 frames cover 30, 20, 10, 0, and the hold counter
    // has to end by itself at the minimum.
    Step(120);
    EXPECT_EQ(popup->LuckyCharmWidget.CurrentSelectedLuckyCharm, 0);
    EXPECT_FALSE(popup->HoldCounterRunning());
}

TEST_F(LuckyCharmPopupsTest, TheRubyRefillNeedsThePrice) {
    vip->HardCurrencyToVipPointsRate = 0.5f;
    // 39 and 40 lie on either side of the price, so exactly 40 rubies must be enough. The labels
    // don't depend on what the player owns: 40 rubies at a rate of 0.5 give 20 points in both
    // rounds.
    for (const int rubies : {39, 40}) {
        handler->Player->SetHardCurrency(rubies);
        auto* popup = Platform::GameObject::Create("Refill")->AddComponent<LuckyCharmRefillPopup>();
        popup->RubyRefillButton = Platform::GameObject::Create("Ruby")->AddComponent<Corvane::UI::UIButtonEnhanced>();
        popup->RubyRefillPriceLabel = Platform::GameObject::Create("Price")->AddComponent<Platform::UI::Label>();
        popup->VipPointAmmountLabel = Platform::GameObject::Create("Vip")->AddComponent<Platform::UI::Label>();
        popup->Setup(10, 17, 40);
        EXPECT_EQ(popup->RubyRefillButton->IsActive(), rubies >= 40) << rubies;
        if (rubies < 40) {
            EXPECT_EQ(popup->RubyRefillButton->DeactivatedMessage(), "<NotEnoughHardCurrency>");
        }
        EXPECT_EQ(popup->RubyRefillPriceLabel->Text(), "40");
        EXPECT_EQ(popup->VipPointAmmountLabel->Text(), "20");
    }
    // This popup gets no Setup, buttons or labels, so choosing the ad has to work without them.
    auto* popup = Platform::GameObject::Create("Refill")->AddComponent<LuckyCharmRefillPopup>();
    bool confirmed = false;
    popup->Callback = [&confirmed](bool isConfirmed, Corvane::UI::GenericConfirmationPopup*) { confirmed = isConfirmed; };
    popup->OnVideoRefillClicked();
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(popup->ChosenMode, POCO::VIP::LuckyCharmRefillMode::Ad);
}

}  // namespace
