// The gold tab's road stages on a shop built in the test: the shop switches to the tab that holds the
// gold shop, the first pack is bought once its price is confirmed, and the road sees the gold grow by
// the pack's gold.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "GoldShopRoad.h"
#include "Road.h"
#include "RoadLog.h"
#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopItemGold.h"
#include "meta/shop/ShopPanel.h"
#include "meta/shop/ShopFixture.h"
#include "platform/ui/Grid.h"

namespace {

using Corvane::Shop::ShopGoldPackAsset;
using Corvane::UI::CVUIPanelType;
using Platform::GameObject;
using ShopTests::Child;

// The road under test drives the shop panel that SetUp wires by hand. Whatever a test needs beyond
// it (player, answers, popups, frame stepping) comes from ShopFixture.
class GoldShopRoadTest : public ShopTests::ShopFixture {
protected:
    void SetUp() override {
        // The base runs first because holder and Player(), used below, belong to it.
        ShopFixture::SetUp();
        sink = std::fopen("/dev/null", "w");
        log = std::make_unique<RoadLog>(sink);
        ShopGoldPackAsset pack;
        pack.Infos.Id = 1;
        pack.Infos.PriceHard = 10;
        pack.GoldAmmount = 1000;
        holder->Set<Corvane::Shop::Slots::ShopGoldPack>(
            std::make_shared<std::vector<ShopGoldPackAsset>>(std::vector<ShopGoldPackAsset>{pack}));
        // Exactly the pack's price, so one purchase is affordable and uses up all the hard
        // currency.
        Player().SetHardCurrency(10);
        Player().SetSoftCurrency(500);

        GameObject* widget = GameObject::Create("GoldWidget");
        widget->SetActive(false);
        widget->AddComponent<Corvane::GUI::Panels::ShopItemGold>();
        GameObject* root = GameObject::Create("Shop");
        // The root stays inactive until its tabs, prefab, grid and both lists are filled in, and
        // is switched on just before OpenPanel.
        root->SetActive(false);
        shop = root->AddComponent<Corvane::Shop::ShopPanel>();
        GameObject* other = Child(root, "OtherTab");
        other->SetActive(false);
        GameObject* goldTab = Child(root, "GoldTab");
        goldTab->SetActive(false);
        auto* gold = goldTab->AddComponent<Corvane::Shop::ShopGoldPanel>();
        gold->GoldShopPrefab = widget;
        gold->ListingGrid = Child(goldTab, "Grid")->AddComponent<Platform::UI::Grid>();
        // The two lists run in parallel: index 0 is the plain tab and index 1 the gold one, so the
        // gold tab goes by ShopPotions here. The initial type names index 0, which leaves the road
        // a switch to make.
        shop->SubPanels = {other->AddComponent<Corvane::UI::BasePanel>(), gold};
        shop->SubPanelTypes = {CVUIPanelType::ShopRubies, CVUIPanelType::ShopPotions};
        Corvane::Shop::ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
        root->SetActive(true);
        shop->OpenPanel();
        Step(5);
        Corvane::GUI::Panels::ShopItemGold::GoldPackBuyer = &Corvane::Shop::ShopGoldPanel::BuyFromInstance;
    }
    void TearDown() override {
        // The buyer is a static hook, so it would otherwise stay set for tests that run after this
        // one.
        Corvane::GUI::Panels::ShopItemGold::GoldPackBuyer = nullptr;
        ShopFixture::TearDown();
        std::fclose(sink);
    }

    std::FILE* sink = nullptr;
    std::unique_ptr<RoadLog> log;
    Corvane::Shop::ShopPanel* shop = nullptr;
};

TEST_F(GoldShopRoadTest, TheStagesSwitchToTheGoldTabBuyAPackAndSeeTheGoldGrow) {
    Road road("shop-gold", *log);
    GoldShopRoad::Add(road);
    road.EndsWith("bought");
    transport->Enqueue(Platform::FakeHttpAnswer::Ok(ShopTests::Accepted()));
    int frame = 0;
    // The cap of 600 frames, ten simulated seconds, ends the loop even if the road never finishes.
    // The assertions then show the failure.
    for (; frame < 600; ++frame) {
        log->SetFrame(frame, frame / 60.0);
        if (!road.Step()) break;
        // The player confirms the price, as the runner's autopilot does.
        if (auto* popup = popups->CurrentPopup(); popup != nullptr && !popups->IsAnimating() && !popup->HasReported()) {
            popup->Confirm();
        }
        // This is the fixture's step, which moves the engine on, whereas road.Step() above moves
        // the road.
        Step();
    }
    EXPECT_TRUE(road.Reached()) << road.Failure();
    // 500 at the start plus the pack's 1000.
    EXPECT_EQ(Player().SoftCurrency(), 1500);
    EXPECT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(shop->CurrentSubPanel(), 1);
}

}  // namespace
