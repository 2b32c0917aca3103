// The consumables tab: potions through the checkout with the VIP price on the ruby total and on the
// gold unit price, boosts bought at once for the current boss (only when the player holds the
// rubies), one subscription per widget however often the tab opens, and the consumable popup that
// confirms itself when a potion has been bought.

#include <gtest/gtest.h>

#include "core/util/TimeUtil.h"
#include "meta/shop/ConsumableConfirmationPopup.h"
#include "meta/shop/ShopCheckoutPanel.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopUtil.h"
#include "meta/shop/DynamicShopSettingsAsset.h"
#include "core/registry/Alias.h"
#include "net/records/inventory/BuyPotionTO.h"
#include "net/records/inventory/BuyTemporaryBoostTO.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "ShopFixture.h"
#include "player/helpers/PlayerUtil.h"

namespace {

using Corvane::Players::CurrencyType;
using Corvane::Shop::ShopConsumablesPanel;
using Corvane::GUI::Panels::ShopItemConsumable;
using Corvane::Units::Items::VipPercent;
using Platform::GameObject;
using ShopTests::Child;

// Puts one potion and one boost in the catalogue and wires a panel to a real checkout. After an
// ordinary opening Item(0) is the potion and Item(1) the boost, and the tests rely on that order.
class ShopConsumablesPanelTest : public ShopTests::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Corvane::Potions::PotionAsset potion;
        potion.Infos.Id = 3;
        potion.Infos.Name = "PotionRed";
        potion.Infos.CurrencyType = POCO::CurrencyType::Both;
        potion.Infos.PriceHard = 10;
        potion.Infos.PriceSoft = 100;
        // The catalogue only has to be in place before a test opens the panel, since the widgets
        // are made at the opening.
        holder->Set<Corvane::Potions::Slots::Potions>(
            std::make_shared<std::vector<Corvane::Potions::PotionAsset>>(std::vector<Corvane::Potions::PotionAsset>{potion}));
        Corvane::Shop::BoostAsset boost;
        boost.Infos.Id = 21;
        boost.Infos.CurrencyType = POCO::CurrencyType::Hard;
        boost.Infos.PriceHard = 10;
        boost.Type = POCO::Boss::BoostType::LOOT;
        // In hours: the boost test expects an end two hours after the purchase.
        boost.Duration = 2;
        holder->Set<Corvane::Shop::Slots::Boosts>(
            std::make_shared<std::vector<Corvane::Shop::BoostAsset>>(std::vector<Corvane::Shop::BoostAsset>{boost}));
        // In percent, so prices are multiplied by 0.85. The boost's price takes this modifier as
        // well as the potion's.
        items.Vip[static_cast<int>(VipPercent::PotionPrice)] = -15.0f;

        widget = GameObject::Create("ConsumableWidget");
        // The widget is a template for the grid's entries, so it stays inactive itself.
        widget->SetActive(false);
        widget->AddComponent<ShopItemConsumable>();
        GameObject* checkoutObject = GameObject::Create("Checkout");
        checkout = checkoutObject->AddComponent<Corvane::Shop::ShopCheckoutPanel>();
        // Only the panel is bound. The checkout has to work here without labels, buttons or an
        // icon, as these tests look at its open state and at what gets sent.
        checkout->Panel = Child(checkoutObject, "Panel")->AddComponent<Platform::UI::Panel>();
        panel = MakePanel(GameObject::Create("Consumables"));
    }

    // Separate from SetUp because the popup test needs a second panel, under its own root but with
    // the same checkout and widget template.
    ShopConsumablesPanel* MakePanel(GameObject* root) {
        auto* made = root->AddComponent<ShopConsumablesPanel>();
        made->ShopCheckoutPanel = checkout;
        made->Grid = Child(root, "Grid")->AddComponent<Platform::UI::Grid>();
        made->ShopItemPrefab = widget;
        return made;
    }

    // Looked up anew at each call, since tests reopen the panel or replace it; at() throws if the
    // widget is not there.
    ShopItemConsumable* Item(std::size_t i) { return panel->ShopItems().at(i).Get(); }
    // Requests are numbered in the order they were sent, from 0.
    const Platform::HttpRequestData& Sent(std::size_t i) { return transport->SentAt(i).Data(); }

    GameObject* widget = nullptr;
    Corvane::Shop::ShopCheckoutPanel* checkout = nullptr;
    ShopConsumablesPanel* panel = nullptr;
};

TEST_F(ShopConsumablesPanelTest, PotionsTakeTheVipPriceOnTheRubyTotalAndOnTheGoldUnitPrice) {
    struct Row {
        CurrencyType currency;
        int rubiesTaken, goldTaken, vipPoints;
    };
    // Three potions of 10 rubies or 100 gold at a potion price 15 % lower: ceil(30 x 0.85) = 26
    // rubies (the checkout asked for 3 x 9 = 27) with the points of 30 rubies, or 3 x 85 = 255 gold.
    const Row rows[] = {{CurrencyType::Hard, 26, 0, 3}, {CurrencyType::Soft, 0, 255, 0}};
    // Opened once for both rows, so the second purchase runs through the same widgets and
    // subscriptions as the first.
    panel->StartOpeningPanel();
    ASSERT_EQ(panel->ShopItems().size(), 2u);
    std::size_t sent = 0;
    for (const Row& row : rows) {
        // Both purses are refilled for each row, so the amounts taken belong to this purchase
        // alone.
        Player().SetHardCurrency(100);
        Player().SetSoftCurrency(1000);
        // The first row leaves three potions behind, so the quantity is compared as a difference.
        const int before = Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(Player(), 3);
        // Queued before the purchase, so the answer is ready when the request goes out.
        transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
        // For a potion the widget's button only opens the checkout; the request is sent by the
        // checkout's own buy button below.
        row.currency == CurrencyType::Hard ? Item(0)->BuyHard() : Item(0)->BuySoft();
        ASSERT_TRUE(checkout->IsOpen());
        checkout->Increment();
        checkout->Increment();
        row.currency == CurrencyType::Hard ? checkout->BuyHard() : checkout->BuySoft();
        ASSERT_EQ(transport->SentCount(), sent + 1);
        const auto request = Wire::MessagePackSerializer::Deserialize<TO::Potions::BuyPotionTO>(Sent(sent).Body);
        EXPECT_EQ(Sent(sent).Url, "http://game.test/api/player/buy_potion");
        EXPECT_EQ(request->PotionId, 3);
        EXPECT_EQ(request->PotionQuantityToIncrement, 3);
        ++sent;
        // The purse and the potions are read only after the answer has had a few frames to arrive.
        Step(3);
        EXPECT_EQ(100 - Player().HardCurrency(), row.rubiesTaken);
        EXPECT_EQ(1000 - Player().SoftCurrency(), row.goldTaken);
        // Belongs to the latest purchase and is no running sum: it reads 3 after the ruby row and
        // 0 after the gold row.
        EXPECT_EQ(panel->VipPoints(), row.vipPoints);
        EXPECT_EQ(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(Player(), 3) - before, 3);
        // Leaves the checkout time to finish closing before the next row opens it again.
        Step(30);
    }
}

TEST_F(ShopConsumablesPanelTest, TheCheckoutAsksForTheCountTimesTheDiscountedUnitPrice) {
    // 26 rubies pay three potions (ceil(30 x 0.85)), but the checkout compares 3 x 9 = 27 and refuses.
    panel->StartOpeningPanel();
    Player().SetHardCurrency(26);
    Item(0)->BuyHard();
    checkout->Increment();
    checkout->Increment();
    checkout->BuyHard();
    EXPECT_EQ(transport->SentCount(), 0u);
    // The refused checkout is still open at three potions, so one more ruby lets the same button
    // go through. No answer is queued, as only the sending matters here.
    Player().SetHardCurrency(27);
    checkout->BuyHard();
    EXPECT_EQ(transport->SentCount(), 1u);
}

TEST_F(ShopConsumablesPanelTest, ABoostIsSentAtOnceForTheCurrentBossWithThePointsOfTheCataloguePrice) {
    panel->StartOpeningPanel();
    Player().SetHardCurrency(100);
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    // Taken before the purchase as the lower bound of the boost's end; the upper bound is read
    // after the answer. The pair allows for a running clock without fixing an exact time.
    const Platform::DateTime bought = Corvane::Utils::TimeUtil::ServerNow();
    Item(1)->BuyHard();
    // No confirmation stands between the press and the request, unlike the potion's way through
    // the checkout.
    EXPECT_EQ(popups->OpenCount(), 0u);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(Sent(0).Url, "http://game.test/api/player/buy_boost");
    const auto request = Wire::MessagePackSerializer::Deserialize<TO::Potions::BuyTemporaryBoostTO>(Sent(0).Body);
    EXPECT_EQ(request->BossId, 7);
    EXPECT_EQ(request->BoostId, 21);
    EXPECT_EQ(request->BoostType, POCO::Boss::BoostType::LOOT);
    Step(3);
    // A boss of level 1 and rank 0 pays ceil(10 x 0.7) = 7, 15 % less: ceil(5.95) = 6; the points are
    // those of the catalogue's 10 rubies.
    EXPECT_EQ(Player().HardCurrency(), 94);
    EXPECT_EQ(panel->VipPoints(), 1);
    // The catalogue's two hours from the purchase (the answer came a few frames after it).
    EXPECT_GE(boss->LastLootBoostDate, bought.AddHours(2.0));
    EXPECT_LE(boss->LastLootBoostDate, Corvane::Utils::TimeUtil::ServerNow().AddHours(2.0));
    EXPECT_TRUE(Platform::LogSink::Contains("BOOST COST: 6"));
}

TEST_F(ShopConsumablesPanelTest, ABoostIsNotSentWithoutItsRubiesOrACurrentBoss) {
    panel->StartOpeningPanel();
    // One ruby below the boost's price of 6, so the purse is the reason for the refusal.
    Player().SetHardCurrency(5);
    Item(1)->BuyHard();
    Step();
    EXPECT_EQ(PopupText(), "You need more rubies");
    // Declines the offer, which clears the popup before the second case counts open popups.
    Answer(false);
    Player().SetHardCurrency(100);
    // Both sources of a boss are emptied, the player's list and the current one, while the purse
    // is now full. A missing boss is then the only reason left, and it has to be refused silently
    // and without a charge.
    Player().Bosses.clear();
    items.Boss = nullptr;
    Item(1)->BuyHard();
    Step();
    EXPECT_EQ(popups->OpenCount(), 0u);
    EXPECT_EQ(transport->SentCount(), 0u);
    EXPECT_EQ(Player().HardCurrency(), 100);
}

TEST_F(ShopConsumablesPanelTest, EveryOpeningSubscribesEachWidgetOnceAndACancelledCheckoutSendsNothing) {
    panel->StartOpeningPanel();
    panel->StartClosingPanel();
    panel->StartOpeningPanel();
    // Opened again without a closing in between, which must not add widgets or subscriptions
    // either.
    panel->StartOpeningPanel();
    ASSERT_EQ(panel->ShopItems().size(), 2u);
    Player().SetHardCurrency(100);
    Item(0)->BuyHard();
    // Closing completes the checkout without a purchase, and the panel must not take that for an
    // order.
    checkout->Close();
    EXPECT_FALSE(checkout->IsOpen());
    EXPECT_EQ(transport->SentCount(), 0u);
    // The completion of another owner's checkout reaches this panel no more.
    checkout->Open(Corvane::Shop::ShopItemInfo{});
    checkout->BuyHard();
    EXPECT_EQ(transport->SentCount(), 0u);
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    // Three openings came before this single press. A subscription left over from an earlier one
    // would send a second request.
    Item(1)->BuyHard();
    EXPECT_EQ(transport->SentCount(), 1u);
}

TEST_F(ShopConsumablesPanelTest, ThePopupConfirmsWhenAPotionHasBeenBoughtInIt) {
    GameObject* root = GameObject::Create("ConsumablePopup");
    auto* popup = root->AddComponent<Corvane::Shop::ConsumableConfirmationPopup>();
    // The fixture's own panel is removed at once, so the popup's panel is the only one using the
    // shared checkout.
    Platform::Object::DestroyImmediate(panel->GetGameObject());
    panel = MakePanel(Child(root, "Panel"));
    popup->ConsumablePanel = panel;
    std::vector<bool> results;
    // Collects every call, so a second confirmation would show up as well as a missing one.
    popup->Callback = [&results](bool confirmed, Corvane::UI::GenericConfirmationPopup*) { results.push_back(confirmed); };
    // Opens the panel inside it too: Item(0) exists below without a separate call to the panel.
    popup->StartOpeningPanel();
    Player().SetHardCurrency(100);
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    Item(0)->BuyHard();
    checkout->BuyHard();
    // The request is out but unanswered. Confirming now would report a potion that the server
    // might still refuse.
    EXPECT_TRUE(results.empty());
    Step(3);
    EXPECT_EQ(results, std::vector<bool>{true});
    // Closing the popup must leave no checkout open behind it.
    popup->StartClosingPanel();
    EXPECT_FALSE(checkout->IsOpen());
}

TEST_F(ShopConsumablesPanelTest, APanelGoneBeforeItsAnswerIsNotReached) {
    panel->StartOpeningPanel();
    Player().SetHardCurrency(100);
    // No answers are queued in this test, so both requests stay pending until the test answers
    // them by index.
    Item(0)->BuyHard();
    checkout->BuyHard();
    Item(1)->BuyHard();
    ASSERT_EQ(transport->SentCount(), 2u);
    Platform::Object::Destroy(panel->GetGameObject());
    // A frame passes so that the panel is gone before the answers come.
    Step();
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    transport->Answer(1, Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    Step(3);
    // The charge and the potion are applied by the panel when it handles an accepted answer, so
    // with the panel gone the local player stays as it was.
    EXPECT_EQ(Player().HardCurrency(), 100);
    EXPECT_EQ(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(Player(), 3), 0);
}

// During a dynamic shop event the tab lays out the event's consumables when its references arrive:
// an opening answered after the tab closed, or after it was destroyed, lays out nothing.
TEST_F(ShopConsumablesPanelTest, DuringADynamicShopEventTheEventsConsumablesAreLaidOutOnlyForTheOpeningTheyAnswer) {
    using Corvane::Shop::ShopUtil;
    using Corvane::Util::SerializedDateTime;
    auto settings = std::make_shared<Corvane::Shop::DynamicShopSettingsAsset>();
    settings->Events = {{"WinterReferences", "dynamicshop/winter", SerializedDateTime::FromDateTime(Platform::DateTime(2027, 3, 10, 0, 0, 0)),
                         SerializedDateTime::FromDateTime(Platform::DateTime(2027, 3, 12, 0, 0, 0))}};
    Corvane::Util::Alias::Set<Corvane::Shop::DynamicShopSettingsAsset>(settings);
    auto* clock = GameObject::Create("Clock")->AddComponent<TestSupport::FixedServerClock>();
    // One day into the event's two-day window, so the event is running.
    clock->Now = Platform::DateTime(2027, 3, 11, 0, 0, 0);
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    handler->Player->FinishedShopTutorial = true;
    auto references = std::make_shared<Corvane::Shop::Dynamic::DynamicShopReferences>();
    // The ids differ from the catalogue potion's 3, so they show which source a widget was made
    // from.
    references->ConsumableItems.resize(2);
    references->ConsumableItems[0].Infos.Id = 7;
    references->ConsumableItems[1].Infos.Id = 8;
    std::vector<std::function<void(std::shared_ptr<Corvane::Shop::Dynamic::DynamicShopReferences>)>> pending;
    // Holds each load instead of answering it, so the test decides when the references arrive and
    // for which opening.
    ShopUtil::LoadReferences = [&pending](const auto&, auto loaded) { pending.push_back(std::move(loaded)); };

    panel->StartOpeningPanel();
    EXPECT_TRUE(panel->ShopItems().empty()) << "nothing before the references";
    // Closes while the first load is still pending; the reopening must ask again and not wait for
    // the old request.
    panel->StartClosingPanel();
    panel->StartOpeningPanel();
    ASSERT_EQ(pending.size(), 2u);
    // The panel is open at this moment, so being open is not enough: the answer has to be matched
    // to the opening that asked for it.
    pending[0](references);
    EXPECT_TRUE(panel->ShopItems().empty()) << "the closed opening's answer lays out nothing";
    pending[1](references);
    // The event's items take the place of the catalogue's potion, while the boost still comes from
    // the catalogue and stays last.
    ASSERT_EQ(panel->ShopItems().size(), 3u) << "the event's two consumables, then the boost";
    EXPECT_EQ(Item(0)->Infos.Id, 7);
    EXPECT_EQ(Item(1)->Infos.Id, 8);

    panel->StartClosingPanel();
    panel->StartOpeningPanel();
    // Each opening makes its own request, even though the references have been delivered before.
    ASSERT_EQ(pending.size(), 3u);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    pending[2](references);  // reaches no panel
    // The hook captures the local list by reference, so it is taken out before that list goes out
    // of scope.
    ShopUtil::LoadReferences = nullptr;
}

}  // namespace
