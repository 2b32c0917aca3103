// The gold tab: packs listed in store order with the friend and VIP bonuses, the gold event sold but
// not listed, one purchase at a time from the ruby check to OnGoldBought after the effect, and the
// ends of a purchase that fails (refusal, unknown pack, a panel gone).

#include <gtest/gtest.h>

#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopItemGold.h"
#include "net/records/shop/BuySoftCurrencyTO.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "ShopFixture.h"

namespace {

using Corvane::Shop::ShopGoldPackAsset;
using Corvane::Shop::ShopGoldPanel;
using Corvane::GUI::Panels::ShopItemGold;
using Corvane::Units::Items::TimedEventKind;
using Corvane::Units::Items::VipPercent;
using ShopTests::Child;
using Platform::GameObject;

// A pack paid in rubies: rubies is the price, gold the amount before any bonus, and position its
// place in the list, independent of the id.
ShopGoldPackAsset Pack(int id, int gold, int position, int rubies) {
    ShopGoldPackAsset pack;
    pack.Infos.Id = id;
    pack.Infos.CurrencyType = POCO::CurrencyType::Hard;
    pack.Infos.PriceHard = rubies;
    pack.GoldAmmount = gold;
    pack.StorePosition = position;
    return pack;
}

// Adds a three-pack catalogue, a widget prefab and one living panel to the shop fixture. Tests
// that need other conditions while the panel is being built destroy it and call MakePanel() again.
class ShopGoldPanelTest : public ShopTests::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The packs are stored out of order on purpose. Sorted by position, Item(0) is pack 10
        // (100 gold for 10 rubies), Item(1) is pack 11 (500 for 30) and Item(2) is pack 12 (1000
        // for 50).
        holder->Set<Corvane::Shop::Slots::ShopGoldPack>(std::make_shared<std::vector<ShopGoldPackAsset>>(
            std::vector<ShopGoldPackAsset>{Pack(12, 1000, 3, 50), Pack(10, 100, 1, 10), Pack(11, 500, 2, 30)}));
        // Acts as the prefab for the rows of each panel a test makes, so it stays inactive itself.
        widget = GameObject::Create("GoldWidget");
        widget->SetActive(false);
        auto* item = widget->AddComponent<ShopItemGold>();
        item->GoldAmmountText = Child(widget, "Gold")->AddComponent<Platform::UI::Label>();
        item->GoldSource = &Child(widget, "Source")->GetTransform();
        item->BuyGoldGfx = Child(widget, "Gfx");
        panel = MakePanel();
        // MakePanel() has already registered the address of OnGold while it was still empty.
        // Filling the same object here is enough, but it has to happen before the first purchase
        // ends.
        OnGold = [this](int gold) { bought.push_back(gold); };
        // A static hook through which the widgets reach the current panel; TearDown clears it so
        // it does not leak into other tests.
        ShopItemGold::GoldPackBuyer = &ShopGoldPanel::BuyFromInstance;
    }
    void TearDown() override {
        ShopItemGold::GoldPackBuyer = nullptr;
        ShopFixture::TearDown();
    }

    // The panel is activated only once prefab, grid and target are set, since it builds its rows
    // from them. Every panel made here reports to the same OnGold, so bought collects the
    // purchases of them all.
    ShopGoldPanel* MakePanel() {
        GameObject* root = GameObject::Create("GoldShop");
        root->SetActive(false);
        auto* made = root->AddComponent<ShopGoldPanel>();
        made->GoldShopPrefab = widget;
        made->ListingGrid = Child(root, "Grid")->AddComponent<Platform::UI::Grid>();
        made->GoldGFXTarget = Child(root, "Target");
        root->SetActive(true);
        made->OnGoldBought.Register(&OnGold);
        return made;
    }

    ShopItemGold* Item(std::size_t i) { return panel->Items().at(i).Get(); }
    const Platform::HttpRequestData& Sent(std::size_t i) { return transport->SentAt(i).Data(); }

    GameObject* widget = nullptr;
    ShopGoldPanel* panel = nullptr;
    std::vector<int> bought;
    std::function<void(int)> OnGold;
};

TEST_F(ShopGoldPanelTest, PacksAreListedInStoreOrderWithTheFriendAndVipBonusesButNotTheGoldEvent) {
    // Rebuilt with a 10 % VIP gold bonus and a running gold event that doubles gold.
    Platform::Object::DestroyImmediate(panel->GetGameObject());
    items.Vip[static_cast<int>(VipPercent::SoftCurrencyPack)] = 10.0f;
    items.Event = Corvane::Units::Items::CurrentTimedEvent{TimedEventKind::SoftCurrency, 1.0f};
    panel = MakePanel();
    ASSERT_EQ(panel->Items().size(), 3u);
    const int ids[] = {10, 11, 12};
    // The VIP bonus alone: 100 gold plus 10 % is 110. The running event would double that, but it
    // must not show in the list.
    const int listed[] = {110, 550, 1100};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i)->Infos.Id, ids[i]) << "row " << i;
        EXPECT_EQ(Item(i)->GoldAmmount(), listed[i]) << "row " << i;
        EXPECT_EQ(Item(i)->GoldAmmountText->Text(), std::to_string(listed[i])) << "row " << i;
        EXPECT_FALSE(Item(i)->BuyGoldGfx->ActiveSelf()) << "row " << i;
    }
    // The sold amount does include the event, and the bonuses multiply: 100 * 1.1 * 2 = 220.
    // Adding the percentages would give 210.
    EXPECT_EQ(ShopGoldPanel::SoldAmount(100), 220);
}

TEST_F(ShopGoldPanelTest, APurchaseConfirmsTheEventPriceSendsThePackAndRaisesTheGoldAfterTheEffect) {
    // Set after the panel was built, so the doubled amount in the popup shows that the event is
    // looked up at the time of purchase.
    items.Event = Corvane::Units::Items::CurrentTimedEvent{TimedEventKind::SoftCurrency, 1.0f};
    Player().SetHardCurrency(10);
    Item(0)->BuyButton();
    Step();
    EXPECT_EQ(PopupTitle(), "Buy gold?");
    EXPECT_EQ(PopupText(), "Buy 200 gold?");
    // Every tap while a purchase is under way is ignored.
    Item(1)->BuyHard();
    panel->BuyPack(10);
    Step();
    EXPECT_EQ(popups->OpenCount(), 1u);
    // Queued before confirming, because the request goes out during the steps inside Answer().
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    Answer(true);
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(Sent(0).Url, "http://game.test/api/player/buy_soft_currency");
    const auto sent = Wire::MessagePackSerializer::Deserialize<TO::Currencies::BuySoftCurrencyTO>(Sent(0).Body);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent->PlayerId, "p-1");
    EXPECT_EQ(sent->SoftCurrencyPackId, 10);
    // Pack 10 gives 100 gold, doubled by the event, and its price of 10 uses up the whole ruby
    // balance.
    EXPECT_EQ(Player().SoftCurrency(), 200);
    EXPECT_EQ(Player().HardCurrency(), 0);
    EXPECT_EQ(loader->Shows(), 0);
    EXPECT_TRUE(Item(0)->BuyGoldGfx->ActiveSelf());
    // The player is credited as soon as the reply is in, while the listeners wait for the effect.
    // The panel counts as buying until then.
    EXPECT_TRUE(bought.empty());
    EXPECT_TRUE(panel->IsBuying());
    // A tap during the effect is dropped as well: the sent count below stays at 1.
    panel->BuyPack(11);
    Step(60);
    ASSERT_EQ(bought, std::vector<int>{200});
    EXPECT_FALSE(panel->IsBuying());
    EXPECT_EQ(transport->SentCount(), 1u);
}

TEST_F(ShopGoldPanelTest, ExactlyThePriceGetsTheConfirmationAndOneRubyLessTheRubiesPopupWithNothingSent) {
    // One ruby short of the 30 that pack 11 costs.
    Player().SetHardCurrency(29);
    panel->BuyPack(11);
    Step();
    EXPECT_EQ(PopupText(), "You need more rubies");
    // The buying state is already over while the rubies popup is still open, so the popup does not
    // block a new attempt.
    EXPECT_FALSE(panel->IsBuying());
    Answer(false);
    Player().SetHardCurrency(30);
    panel->BuyPack(11);
    Step();
    EXPECT_EQ(PopupText(), "Buy 500 gold?");
    Answer(false);
    EXPECT_FALSE(panel->IsBuying());
    EXPECT_EQ(transport->SentCount(), 0u);
}

TEST_F(ShopGoldPanelTest, ARefusedPurchaseEndsItsOverlayAndBuyingStateAndIsStillShown) {
    Player().SetHardCurrency(100);
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Refused("162")));
    panel->BuyPack(10);
    Step();
    Answer(true);
    EXPECT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(loader->Shows(), 0);
    EXPECT_FALSE(panel->IsBuying());
    EXPECT_EQ(env.Services.BusinessErrorPopups.size(), 1u);
    // Nothing is booked before the server agrees, so both balances are as they were.
    EXPECT_EQ(Player().HardCurrency(), 100);
    EXPECT_EQ(Player().SoftCurrency(), 0);
    EXPECT_TRUE(bought.empty());
}

TEST_F(ShopGoldPanelTest, AnUnknownPackOrAnotherCurrencyIsRefusedWithoutBlockingTheNextPurchase) {
    Player().SetHardCurrency(100);
    panel->BuyPack(99);
    Corvane::Shop::ShopItemInfo gold;
    // A pack that exists, so that only the currency can be the reason for the refusal.
    gold.Id = 10;
    panel->OnItemBought(gold, Corvane::Players::CurrencyType::Soft);
    Step();
    EXPECT_EQ(popups->OpenCount(), 0u);
    EXPECT_FALSE(panel->IsBuying());
    EXPECT_TRUE(Platform::LogSink::Contains("You can't buy gold with this currency."));
    panel->BuyPack(10);
    Step();
    EXPECT_EQ(PopupText(), "Buy 100 gold?");
}

TEST_F(ShopGoldPanelTest, TheInstanceIsAlwaysALivingPanel) {
    EXPECT_EQ(ShopGoldPanel::Instance(), panel);
    ShopGoldPanel* second = MakePanel();
    EXPECT_EQ(ShopGoldPanel::Instance(), second);
    // Destruction takes effect with the next step. The instance then falls back to the older panel
    // that is still alive, and to null once none is left.
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(ShopGoldPanel::Instance(), panel);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_EQ(ShopGoldPanel::Instance(), nullptr);
    // A widget kept past its panel asks no panel at all.
    GameObject* kept = GameObject::Create("KeptWidget");
    auto* orphan = kept->AddComponent<ShopItemGold>();
    orphan->Setup(Corvane::Shop::ShopItemInfo{});
    orphan->BuyButton();
    Step();
    EXPECT_EQ(popups->OpenCount(), 0u);
    EXPECT_TRUE(Platform::LogSink::Contains("no gold shop to buy pack"));
}

TEST_F(ShopGoldPanelTest, APanelGoneWhileItsConfirmationOrRequestIsOpenIsNotReached) {
    Player().SetHardCurrency(100);
    panel->BuyPack(10);
    Step();
    // The popup belongs to the popup handler and outlives the panel, so it can still be confirmed;
    // the confirmation must then send nothing.
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    Answer(true);
    EXPECT_EQ(transport->SentCount(), 0u);

    // The request is answered by hand once the panel has gone.
    panel = MakePanel();
    panel->BuyPack(10);
    Step();
    Answer(true);
    ASSERT_EQ(transport->SentCount(), 1u);
    // No reply was queued, so the request hangs and the overlay stays up. The panel's destruction
    // has to give that overlay back.
    EXPECT_EQ(loader->Shows(), 1);
    Platform::Object::Destroy(panel->GetGameObject());
    Step();
    EXPECT_EQ(loader->Shows(), 0);
    transport->Answer(0, Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    Step(120);
    // The late reply is a success, yet it neither credits the gold nor reaches the listeners.
    EXPECT_EQ(Player().SoftCurrency(), 0);
    EXPECT_TRUE(bought.empty());
}

TEST_F(ShopGoldPanelTest, APanelHiddenDuringTheEffectFinishesThePurchaseAtOnce) {
    Player().SetHardCurrency(10);
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    panel->BuyPack(10);
    Step();
    Answer(true);
    ASSERT_TRUE(panel->IsBuying());
    // No step follows before the checks: hiding the panel must finish the purchase within this
    // very call, with the plain 100 gold as no event runs.
    panel->GetGameObject()->SetActive(false);
    EXPECT_EQ(bought, std::vector<int>{100});
    EXPECT_FALSE(panel->IsBuying());
}

}  // namespace
