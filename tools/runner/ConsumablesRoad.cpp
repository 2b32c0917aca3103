/*
 * Queues four stages on a road whose shop is already open: switch to the consumables tab, open the
 * first potion in the checkout, raise the count and buy, then buy the first boost straight from
 * its entry. Each purchase stage wraps the Begin and Done it got from the script helpers: Begin
 * notes the player's holdings before the tap, and Done compares against those notes and logs the
 * result. The notes live in shared structures because the two closures run at different times.
 * Panels and player are looked up again at each use.
 */
#include "ConsumablesRoad.h"

#include <memory>
#include <string>

#include "RoadScripts.h"
#include "items/ItemsConfig.h"
#include "meta/HolderAssetRows.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/shop/ShopCheckoutPanel.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"

using Corvane::Shop::ShopConsumablesPanel;

namespace {

// A hidden panel is treated like a missing one, so the helpers built on this find nothing while
// another tab is showing.
ShopConsumablesPanel* ConsumablesTab() {
    ShopConsumablesPanel* panel = ShopConsumablesPanel::Instance();
    return panel != nullptr && panel->GetGameObject()->ActiveInHierarchy() ? panel : nullptr;
}

// Goes through the tab, so the checkout counts as open only while the consumables tab itself is
// active.
Corvane::Shop::ShopCheckoutPanel* OpenCheckout() {
    ShopConsumablesPanel* panel = ConsumablesTab();
    auto* checkout = panel != nullptr ? panel->ShopCheckoutPanel.Get() : nullptr;
    return checkout != nullptr && checkout->GetGameObject()->ActiveInHierarchy() ? checkout : nullptr;
}

Corvane::Players::Player* ConsumablesPlayer() {
    auto* handler = Corvane::Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

// The ruby button of the tab's entry at that position (potions first, then boosts).
Platform::GameObject* RubyButtonOf(std::size_t position) {
    ShopConsumablesPanel* panel = ConsumablesTab();
    // Covers a list that is still empty as well as a position past its end; the caller then gets
    // no button rather than a bad index.
    if (panel == nullptr || position >= panel->ShopItems().size()) return nullptr;
    auto* entry = panel->ShopItems()[position].Get();
    Platform::Transform* button = entry != nullptr ? entry->GetGameObject()->GetTransform().Find("ConsumableBuyHard") : nullptr;
    return button != nullptr ? button->GetGameObject() : nullptr;
}

// The tab lists the catalogue's potions first; its boosts start after them.
std::size_t PotionEntries(const ShopConsumablesPanel&) {
    // The count is also the index of the first boost: with 5 potions at positions 0 to 4, the
    // first boost is at 5. It comes from the catalogue rather than from the panel, and is 0 while
    // the catalogue has no potions loaded.
    const Corvane::Utils::ConfigAssetHolder* holder = Corvane::Units::Items::ItemsConfig::Holder();
    const auto potions = holder != nullptr ? holder->Get<Corvane::Potions::Slots::Potions>() : nullptr;
    return potions != nullptr ? potions->size() : 0;
}

// Without an open checkout the text is empty, which matches neither \"1\" nor \"2\", so the stages
// that compare it go on waiting.
std::string CountShown() {
    auto* checkout = OpenCheckout();
    const Platform::UI::Label* count = checkout != nullptr ? checkout->ItemCount.Get() : nullptr;
    return count != nullptr ? count->Text() : std::string();
}

// What a purchase saw before it: the rubies and the first potion's quantity.
struct ConsumablesBefore {
    // Filled in when the buy stage begins and read by its checks, so the values belong to the
    // moment before the tap.
    int Rubies = 0;
    int Potions = 0;
    int PotionId = 0;
};

}  // namespace

void ConsumablesRoad::Add(Road& road) {
    // The shop's animation must be over and the list filled before the stage ends, because the
    // next stage looks for a button inside the first entry.
    RoadStage tab = RoadScripts::Tap("switch to the consumables tab", "ShopConsumablesTab", 300,
                                     [] {
                                         const auto* shop = Corvane::Shop::ShopPanel::Instance();
                                         const ShopConsumablesPanel* panel = ConsumablesTab();
                                         return shop != nullptr && !shop->IsAnimating() && panel != nullptr && !panel->ShopItems().empty();
                                     },
                                     "the consumables tab to list its potions and boosts");
    // Copied before Done is replaced, so that the new closure can run the original check first and
    // add its log line only once that has passed.
    const auto tabDone = tab.Done;
    tab.Done = [tabDone, logging = &road](std::string& waiting) {
        if (!tabDone(waiting)) return false;
        logging->Log().Line("shop", "the consumables tab lists " + std::to_string(ConsumablesTab()->ShopItems().size()) +
                                        " potions and boosts");
        return true;
    };
    road.Add(std::move(tab));

    auto before = std::make_shared<ConsumablesBefore>();
    // Requires the count to read 1 as well as the checkout to be open, which gives the following
    // tap on the increase button a known start.
    road.Add(RoadScripts::TapFound("open the first potion in the checkout", "the first entry's ruby button", [] { return RubyButtonOf(0); }, 300,
                                   [] { return OpenCheckout() != nullptr && CountShown() == "1"; }, "the checkout to open at 1"));
    road.Add(RoadScripts::Tap("raise the checkout to 2", "CheckoutIncrease", 120, [] { return CountShown() == "2"; },
                              "the checkout's count to show 2"));
    // The quantity must grow by exactly 2: a player who held 3 of the potion must hold 5. The
    // rubies are logged afterwards but are not part of this condition.
    RoadStage buy = RoadScripts::Tap("buy 2 potions with rubies", "CheckoutBothBuyHard", 600,
                                     [before] {
                                         const auto* player = ConsumablesPlayer();
                                         return player != nullptr && Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*player, before->PotionId) == before->Potions + 2;
                                     },
                                     "\"buy_potion\" to be answered and the potions to be added");
    const auto tapBuy = buy.Begin;
    // Everything is noted before tapBuy runs; read after the tap, the quantity could already
    // contain the purchase and the check for 2 more would never hold.
    buy.Begin = [tapBuy, before, logging = &road] {
        const auto* player = ConsumablesPlayer();
        ShopConsumablesPanel* panel = ConsumablesTab();
        auto* entry = panel != nullptr && !panel->ShopItems().empty() ? panel->ShopItems().front().Get() : nullptr;
        // A text returned from Begin says why the stage could not start; the closures that have
        // nothing to report return an empty one.
        if (player == nullptr || entry == nullptr) return std::string("no player or no potion entry");
        // The front entry is the one whose button was found at position 0, so the id noted here is
        // that of the potion in the checkout.
        before->PotionId = entry->Infos.Id;
        before->Potions = Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*player, before->PotionId);
        before->Rubies = player->HardCurrency();
        const auto* checkout = OpenCheckout();
        // The price is read for the log only, and a missing label shows as a question mark without
        // stopping the purchase.
        const Platform::UI::Label* price = checkout != nullptr ? checkout->PriceHardBothLabel.Get() : nullptr;
        logging->Log().Line("shop", "the checkout asks " + (price != nullptr ? price->Text() : std::string("?")) + " rubies for 2 of potion " +
                                        std::to_string(before->PotionId) + ", holding " + std::to_string(before->Potions));
        return tapBuy();
    };
    const auto buyDone = buy.Done;
    buy.Done = [buyDone, before, logging = &road](std::string& waiting) {
        if (!buyDone(waiting)) return false;
        const auto* player = ConsumablesPlayer();
        logging->Log().Line("shop", "the potions grew to " + std::to_string(Corvane::Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*player, before->PotionId)) + " and the rubies fell from " +
                                        std::to_string(before->Rubies) + " to " + std::to_string(player->HardCurrency()));
        return true;
    };
    road.Add(std::move(buy));

    // A boost is bought at once with its entry's ruby button, no checkout between: the rubies fall
    // by the price the entry shows and the current boss's boost runs for the boost's hours.
    struct Boost {
        int Rubies = 0;
        int Price = 0;
        Platform::DateTime XpEnd;
    };
    auto boost = std::make_shared<Boost>();
    RoadStage buyBoost = RoadScripts::TapFound(
        "buy the first boost with rubies", "the first boost's ruby button",
        [] {
            // The position is worked out at each look, since the panel or the catalogue may not be
            // there yet when the stage is built.
            ShopConsumablesPanel* panel = ConsumablesTab();
            return panel != nullptr ? RubyButtonOf(PotionEntries(*panel)) : nullptr;
        },
        600,
        [boost] {
            auto* player = ConsumablesPlayer();
            const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
            // Compares with the end noted before the tap rather than with the present time, so a
            // boost that was already running does not pass for the new one. The rubies must match
            // too: holding 120 at a price of 50, the player must be left with 70.
            return boss != nullptr && boss->LastXpBoostDate > boost->XpEnd && player->HardCurrency() == boost->Rubies - boost->Price;
        },
        "\"buy_boost\" to be answered and the boss's boost to run");
    const auto tapBoost = buyBoost.Begin;
    buyBoost.Begin = [tapBoost, boost, logging = &road] {
        auto* player = ConsumablesPlayer();
        const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        ShopConsumablesPanel* panel = ConsumablesTab();
        const std::size_t position = panel != nullptr ? PotionEntries(*panel) : 0;
        // Uses the same position as the button that will be tapped, so that the price noted is the
        // price of the boost bought. The bounds check also covers a tab that lists potions but no
        // boosts.
        auto* entry = panel != nullptr && position < panel->ShopItems().size() ? panel->ShopItems()[position].Get() : nullptr;
        const Platform::UI::Label* price = entry != nullptr ? entry->HardLabel.Get() : nullptr;
        // A boss implies a player and a price implies an entry, so these two checks cover the four
        // pointers used below.
        if (boss == nullptr || price == nullptr) return std::string("no boss or no boost entry with a ruby price");
        boost->Rubies = player->HardCurrency();
        // The leading zero keeps stoi from throwing on a label that does not start with a digit:
        // an empty text gives 0, and \"50\" becomes \"050\", which is still 50 because stoi reads
        // base ten by default.
        boost->Price = std::stoi("0" + price->Text());
        // Must be noted before tapBoost, as Done looks for a date later than this one.
        boost->XpEnd = boss->LastXpBoostDate;
        logging->Log().Line("shop", "boost " + std::to_string(entry->Infos.Id) + " (" + entry->Infos.Name + ") shows " + price->Text() +
                                        " rubies, holding " + std::to_string(boost->Rubies));
        return tapBoost();
    };
    const auto boostDone = buyBoost.Done;
    buyBoost.Done = [boostDone, boost, logging = &road](std::string& waiting) {
        if (!boostDone(waiting)) return false;
        logging->Log().Line("shop", "the boss's experience boost runs and the rubies fell from " + std::to_string(boost->Rubies) + " to " +
                                        std::to_string(ConsumablesPlayer()->HardCurrency()));
        return true;
    };
    road.Add(std::move(buyBoost));
}
