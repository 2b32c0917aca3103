/*
 * Queues three stages on a road: switch tab, buy, compare. Add only builds them; their lambdas do
 * the work later, looking the shop panels up afresh through their Instance calls. The buy stage
 * registers a shared GoldPurchase with the gold panel, and the last stage reads the same record to
 * check the player's balance. The order matters, since buying needs the packs that the first stage
 * waits for, and the comparison needs both figures from the second.
 */
#include "GoldShopRoad.h"

#include <memory>
#include <string>

#include "RoadScripts.h"
#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopItemGold.h"
#include "meta/shop/ShopPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"

namespace {

using Corvane::Shop::ShopGoldPanel;
using Corvane::Shop::ShopPanel;

int GoldShopPlayerGold() {
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    // Reads -1 when there is no handler or no player, so a missing player differs from one with 0
    // gold.
    return handler != nullptr && handler->Player ? handler->Player->SoftCurrency() : -1;
}

// What the purchase stage saw: the gold before it, and the gold the shop says it sold.
struct GoldPurchase {
    int GoldBefore = 0;
    // -1 means no sale has been reported yet; the buy stage waits until this is no longer
    // negative.
    int Sold = -1;
    void operator()(int gold) { Sold = gold; }
};

// The shop's tab that holds the gold shop; -1 when none.
int GoldTab(const ShopPanel& shop) {
    // Bounded by both lists because the caller uses the returned index on SubPanelTypes as well as
    // SubPanels.
    for (std::size_t i = 0; i < shop.SubPanels.size() && i < shop.SubPanelTypes.size(); ++i) {
        const Corvane::UI::BasePanel* tab = shop.SubPanels[i].Get();
        if (tab != nullptr && tab->GetGameObject()->GetComponent<ShopGoldPanel>() != nullptr) return static_cast<int>(i);
    }
    return -1;
}

bool ShopSettled() {
    const ShopPanel* shop = ShopPanel::Instance();
    return shop != nullptr && shop->GetGameObject()->ActiveInHierarchy() && !shop->IsAnimating();
}

}  // namespace

void GoldShopRoad::Add(Road& road) {
    RoadStage tab;
    tab.Name = "switch to the gold tab";
    tab.FrameBudget = 300;
    tab.Begin = [] {
        ShopPanel* shop = ShopPanel::Instance();
        if (shop == nullptr) return std::string("no shop is open");
        const int index = GoldTab(*shop);
        if (index < 0) return std::string("the shop has no gold tab");
        shop->OpenSubPanel(shop->SubPanelTypes[static_cast<std::size_t>(index)]);
        return std::string();
    };
    tab.Done = [logging = &road](std::string& waiting) {
        waiting = "the gold tab to open with its packs";
        const ShopPanel* shop = ShopPanel::Instance();
        const ShopGoldPanel* gold = ShopGoldPanel::Instance();
        if (shop == nullptr || gold == nullptr || !ShopSettled() || shop->CurrentSubPanel() != GoldTab(*shop)) return false;
        if (!gold->GetGameObject()->ActiveInHierarchy() || gold->Items().empty()) return false;
        logging->Log().Line("shop", "the gold tab lists " + std::to_string(gold->Items().size()) + " packs");
        return true;
    };
    road.Add(std::move(tab));

    // Shared ownership keeps the record alive after Add returns, and at one address, which the
    // event registration relies on.
    auto purchase = std::make_shared<GoldPurchase>();
    RoadStage buy;
    buy.Name = "buy a gold pack";
    buy.FrameBudget = 900;
    buy.ExpectedPopups = {"BuyGoldConfirmationTitle", "Buy gold?"};
    buy.Begin = [purchase] {
        ShopGoldPanel* gold = ShopGoldPanel::Instance();
        Corvane::GUI::Panels::ShopItemGold* pack = gold != nullptr && !gold->Items().empty() ? gold->Items().front().Get() : nullptr;
        if (pack == nullptr) return std::string("the gold tab shows no pack");
        purchase->GoldBefore = GoldShopPlayerGold();
        // Cleared before the tap so that only a sale reported from here on can end the stage.
        purchase->Sold = -1;
        // Unregistering first keeps the record from being registered twice if the stage begins
        // again.
        gold->OnGoldBought.Unregister(purchase.get());
        gold->OnGoldBought.Register(purchase.get());
        // The pack's own button, as a finger presses it; a template without one is pressed through
        // the widget's buy button.
        if (!Platform::UI::TouchDriver::Tap(pack->GetGameObject()).Reached) pack->BuyButton();
        return std::string();
    };
    buy.Done = [purchase](std::string& waiting) {
        waiting = "\"buy_soft_currency\" to be answered and the flying gold to land";
        ShopGoldPanel* gold = ShopGoldPanel::Instance();
        if (purchase->Sold < 0) return false;
        if (gold != nullptr) gold->OnGoldBought.Unregister(purchase.get());
        return true;
    };
    road.Add(std::move(buy));

    RoadStage grown;
    grown.Name = "see the gold grow";
    grown.FrameBudget = 60;
    grown.Done = [purchase, logging = &road](std::string& waiting) {
        waiting = "the player's gold to have grown by the pack's gold";
        // The match is exact: with 1200 gold before and a pack of 500, only 1700 passes.
        if (GoldShopPlayerGold() != purchase->GoldBefore + purchase->Sold) return false;
        logging->Log().Line("shop", "the gold grew from " + std::to_string(purchase->GoldBefore) + " to " +
                                        std::to_string(GoldShopPlayerGold()) + " with a pack of " + std::to_string(purchase->Sold));
        return true;
    };
    road.Add(std::move(grown));
}
