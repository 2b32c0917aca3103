/*
 * Puts together a long road through the shop: the first level is won, boosters are bought with
 * rubies and their chests opened, and the rubies are checked against the price that was shown.
 * Other roads then add their own stages, and the potions are finally emptied on the server to
 * reach the consumable popup from an empty slot. The helpers read the live panels and the client's
 * player, giving null, -1 or an empty string when these are missing. What one stage must hand to a
 * later one, such as the rubies before the purchase, travels in shared pointers held by their
 * lambdas.
 */
#include "ShopRoad.h"

#include <memory>
#include <string>
#include <vector>

#include "AchievementsRoad.h"
#include "ConsumablesRoad.h"
#include "DailyRoad.h"
#include "EventsRoad.h"
#include "RankedRoad.h"
#include "GoldShopRoad.h"
#include "NameInUseRoad.h"
#include "RoadScripts.h"
#include "ServerRecordEdit.h"
#include "VipRoad.h"
#include "meta/shop/ConsumableConfirmationPopup.h"
#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "meta/shop/ShopItemBooster.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "net/records/player/PlayerModel.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "ui/CVUIPanelType.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

using Corvane::GUI::Panels::ShopBoostersPanel;
using Corvane::UI::CVUIPanelType;

namespace {

ShopBoostersPanel* BoostersTab() {
    Platform::GameObject* tab = Platform::GameObject::Find("ShopBoosters");
    auto* panel = tab != nullptr ? tab->GetComponent<ShopBoostersPanel>() : nullptr;
    // The tab object can exist while it is hidden, so the panel is returned only when it is active
    // together with its parents.
    return panel != nullptr && tab->ActiveInHierarchy() ? panel : nullptr;
}

int ShopRubies() {
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    // With no player loaded this gives -1, which stands apart from a real balance of 0.
    return handler != nullptr && handler->Player ? handler->Player->HardCurrency() : -1;
}

std::string PriceShown() {
    const ShopBoostersPanel* panel = BoostersTab();
    const Platform::UI::Label* label = panel != nullptr ? panel->PriceLabel.Get() : nullptr;
    return label != nullptr ? label->Text() : std::string();
}

// What the purchase saw: the rubies before it and the price the tab showed for the quantity.
struct ShopPurchase {
    int RubiesBefore = 0;
    int Price = 0;
};

// A stage done when `goal` holds, logging `line()` then.
RoadStage ShopWatch(std::string name, int budget, std::function<bool(std::string&)> goal) {
    // No Begin is set, so such a stage taps nothing when it starts. The goal receives the waiting
    // text and has to fill it in, and do its own logging, itself.
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = budget;
    stage.Done = std::move(goal);
    return stage;
}

// The potion kinds the player carries, as the client holds them.
std::string PotionKindsHeld() {
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    // This counts the entries in the client's own list of ids, not potions in total. It gives "-1"
    // when no player is loaded, so the log can tell that from an empty "0".
    return std::to_string(handler != nullptr && handler->Player ? static_cast<int>(handler->Player->PotionsIds.size()) : -1);
}

bool PowerUpPopupShown() {
    const auto* popup = Corvane::GUI::Panels::PowerUpPopup::Instance.Get();
    // The instance can exist while its object is hidden, so it must also be active and done
    // animating before it counts as shown.
    return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() && !popup->IsAnimating();
}

Corvane::Shop::ConsumableConfirmationPopup* ConsumablePopupShown() {
    const auto* popups = Corvane::UI::PopupHandler::Instance();
    auto* popup = popups != nullptr ? dynamic_cast<Corvane::Shop::ConsumableConfirmationPopup*>(popups->CurrentPopup()) : nullptr;
    return popup != nullptr && popup->GetGameObject()->ActiveInHierarchy() && !popup->IsAnimating() ? popup : nullptr;
}

Platform::GameObject* FirstShownLevelButton() {
    // The groups are tried in order and the first one whose button is active wins: with groups 0
    // to 2 hidden or absent, "LevelGroup3Button0" is returned. Null means that none of the 64
    // names gave a visible button.
    for (int group = 0; group < 64; ++group) {
        Platform::GameObject* button = Platform::GameObject::Find("LevelGroup" + std::to_string(group) + "Button0");
        if (button != nullptr && button->ActiveInHierarchy()) return button;
    }
    return nullptr;
}

// The road's player always carries potions: they are drunk elsewhere (the server's record loses
// them), so the power-up popup of the first level shows its potion slot empty, whose tap opens the
// consumables shop as a popup; its close goes back to the power-up popup.
void AddEmptyPotionSlot(Road& road) {
    ServerRecordEdit::Edit edit;
    edit.Name = "the potions are drunk elsewhere";
    edit.Stored = "0";
    edit.Why = "drinking them elsewhere";
    edit.Quantity = "potion kinds";
    edit.Kind = "potions";
    // The whole list is replaced by an empty one, so the result is the same however many potions
    // the record held.
    edit.Change = [](POCO::PlayerModel& record) { record.Potions = std::vector<std::shared_ptr<POCO::Potion>>{}; };
    edit.Shown = &PotionKindsHeld;
    // The next stage taps the world map's button on the hub, so the edit counts as finished only
    // once the reload has settled there.
    edit.Settled = [](Road&) { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); };
    ServerRecordEdit::Add(road, std::move(edit));
    road.Add(RoadScripts::Tap("open the world map for the empty potion slot", "WorldMapButton", 600,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairWorldMap); }, "the world map to open"));
    road.Add(RoadScripts::Tap("tap the first location for the empty potion slot", "Node0Marker", 120,
                              [] {
                                  const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
                                  // The visible level button is part of the goal because the next
                                  // stage taps exactly that button, found by the same function.
                                  return map != nullptr && map->HasSelectedNode() && Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance() != nullptr &&
                                         FirstShownLevelButton() != nullptr;
                              },
                              "the world map to select the location and list its levels"));
    road.Add(RoadScripts::TapFound("choose the first level for the empty potion slot", "the shown group's first level button", &FirstShownLevelButton, 300,
                                   [] { return Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance() != nullptr; }, "the level list"));
    road.Add(RoadScripts::Tap("press Play with no potions", "PlayButton", 600, &PowerUpPopupShown, "the power-up popup to open"));
    road.Add(RoadScripts::Tap("tap the empty potion slot", "PotionSlot", 300,
                              [logging = &road] {
                                  const auto* popup = ConsumablePopupShown();
                                  const auto* panel = popup != nullptr ? popup->ConsumablePanel.Get() : nullptr;
                                  // The popup can be up before its list is filled, so an empty
                                  // list counts as not ready yet.
                                  if (panel == nullptr || panel->ShopItems().empty()) return false;
                                  logging->Log().Line("potions", "the empty potion slot (" + PotionKindsHeld() + " potion kinds held) opened the consumable popup listing " + std::to_string(panel->ShopItems().size()) +
                                                                     " consumables");
                                  return true;
                              },
                              "the consumable popup to open and list the consumables"));
    road.Add(RoadScripts::TapFound("close the consumable popup", "ConsumableClose",
                                   [] {
                                       auto* popup = ConsumablePopupShown();
                                       // The close button is reached through the popup that is on
                                       // top and not by a name search, so the tap goes to this
                                       // popup's own button.
                                       return popup != nullptr ? RoadScripts::ObjectOf(popup->CancelButtonBehaviour) : nullptr;
                                   },
                                   300,
                              [logging = &road] {
                                  // The power-up popup is a popup too: it is on top again.
                                  const auto* popups = Corvane::UI::PopupHandler::Instance();
                                  const auto* top = popups != nullptr ? popups->CurrentPopup() : nullptr;
                                  // Comparing the top popup with the power-up popup's instance
                                  // shows that closing uncovered that same popup, and
                                  // PowerUpPopupShown adds that it is active and still.
                                  if (top == nullptr || top != Corvane::GUI::Panels::PowerUpPopup::Instance.Get() || !PowerUpPopupShown()) return false;
                                  logging->Log().Line("potions", "the consumable popup closed on the power-up popup");
                                  return true;
                              },
                              "the consumable popup to close on the power-up popup"));
}

}  // namespace

RoadStage ShopRoad::OpenTheChests(Road& road) {
    // The state is created with the stage and no Begin resets it, so each use needs a new stage
    // from this function.
    auto taps = std::make_shared<int>(0);
    auto seen = std::make_shared<bool>(false);
    auto frames = std::make_shared<int>(0);
    return ShopWatch("open the bought chests", 3600, [taps, seen, frames, logging = &road](std::string& waiting) {
        const auto* popups = Corvane::UI::PopupHandler::Instance();
        auto* chests = popups != nullptr ? dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(popups->CurrentPopup()) : nullptr;
        if (chests == nullptr) {
            waiting = "the chest popup";
            // No chest popup means two different things: before one has been seen the stage waits
            // for it, and afterwards its absence means the chests are done. Without this flag the
            // stage would finish at once if it started before the popup opened.
            if (!*seen) return false;
            logging->Log().Line("shop", "the chests were opened with " + std::to_string(*taps) + " taps");
            return true;
        }
        *seen = true;
        waiting = "the chest popup to hand out every chest (" + std::to_string(*taps) + " taps so far)";
        Corvane::UI::UIButtonEnhanced* next = chests->NextButtonBehaviour.Get();
        // The counter spaces the taps by at least 15 calls. It goes back to zero only when a tap
        // reached the button, so after a miss, a missing button or an animation the tap is tried
        // again on the next call.
        if (++*frames >= 15 && next != nullptr && !chests->IsAnimating() && Platform::UI::TouchDriver::Tap(next->GetGameObject()).Reached) {
            *frames = 0;
            ++*taps;
        }
        return false;
    });
}

void ShopRoad::Build(Road& road) {
    // The first level is played and won before any shop stage, and the later stages carry on from
    // the lair.
    RoadScripts::AddFirstLevelPlayed(road);
    RoadScripts::AddFirstLevelWon(road);
    NameInUseRoad::Add(road);
    road.Add(RoadScripts::Tap("open the shop from the top bar", "ShopButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::Shop); }, "Shop to be entered"));
    road.Add(RoadScripts::Tap("open the boosters tab", "ShopBoostersTab", 600,
                              [logging = &road] {
                                  const ShopBoostersPanel* panel = BoostersTab();
                                  // The tab must have a selected booster and have finished
                                  // rebuilding, since the log line below reads that booster's id
                                  // and the shown price.
                                  if (panel == nullptr || panel->SelectedBooster() == nullptr || panel->Rebuilding()) return false;
                                  logging->Log().Line("shop", "the boosters tab lists " + std::to_string(panel->BoosterItems().size()) +
                                                                  " boosters, booster " +
                                                                  std::to_string(panel->SelectedBooster()->Booster->Infos.Id) +
                                                                  " selected at " + PriceShown());
                                  return true;
                              },
                              "the boosters tab to list the boosters"));
    // A finger taps the plus a few times a second, as its button takes a tap at a time.
    auto frames = std::make_shared<int>(0);
    road.Add(ShopWatch("raise the quantity to 3", 300, [frames](std::string& waiting) {
        ShopBoostersPanel* panel = BoostersTab();
        waiting = "the quantity 3 (" + std::to_string(panel != nullptr ? panel->Count() : 0) + " now)";
        if (panel == nullptr) return false;
        // A quantity of exactly 3 ends the stage. If it went past, say to 4, no more taps are made
        // and the stage stays unfinished, so a wrong quantity is not bought by the next stage.
        if (panel->Count() >= 3) return panel->Count() == 3;
        Platform::GameObject* plus = Platform::GameObject::Find("BoosterIncrease");
        // The counter is reset only by a tap that reached the button, so a missed one is repeated
        // on the next call and not 15 calls later.
        if (++*frames >= 15 && plus != nullptr && Platform::UI::TouchDriver::Tap(plus).Reached) *frames = 0;
        return false;
    }));
    auto purchase = std::make_shared<ShopPurchase>();
    RoadStage buy = RoadScripts::Tap("buy 3 boosters with rubies", "BoosterBuyButton", 600,
                                     [] {
                                         const auto* popups = Corvane::UI::PopupHandler::Instance();
                                         return popups != nullptr &&
                                                dynamic_cast<Corvane::GUI::Panels::OpenChestPopup*>(popups->CurrentPopup()) != nullptr;
                                     },
                                     "\"buy_booster\" to be answered and the chest popup to open");
    // Tap's own Begin is kept so that the wrapper can run it last: the rubies and the price have
    // to be read before the finger presses the button, as the purchase changes the balance.
    const auto tapBuy = buy.Begin;
    buy.Begin = [tapBuy, purchase, logging = &road] {
        purchase->RubiesBefore = ShopRubies();
        // The leading zero lets an empty price parse as 0 where std::stoi would throw. It does not
        // change a real price, as the parse is in base ten: "90" becomes "090" and still gives 90.
        purchase->Price = std::stoi("0" + PriceShown());
        logging->Log().Line("shop", "buying 3 for " + std::to_string(purchase->Price) + " rubies, holding " +
                                        std::to_string(purchase->RubiesBefore));
        return tapBuy();
    };
    road.Add(std::move(buy));
    // Buying opened the chest popup, so it has to be emptied before any stage that needs the shop
    // beneath it.
    road.Add(OpenTheChests(road));
    road.Add(ShopWatch("the rubies fell by the price shown", 10, [purchase, logging = &road](std::string& waiting) {
        waiting = "the rubies to fall by " + std::to_string(purchase->Price);
        // Checks the client's balance against the numbers kept by the buy stage: holding 500 at a
        // price of 90 it must now be 410. Any other value fails the road at once instead of
        // waiting, so this stage has to follow the answered purchase and come before the next one
        // that spends rubies.
        if (ShopRubies() != purchase->RubiesBefore - purchase->Price) {
            logging->Fail("the rubies are " + std::to_string(ShopRubies()) + ", not " +
                          std::to_string(purchase->RubiesBefore - purchase->Price));
            return false;
        }
        logging->Log().Line("shop", "the rubies fell from " + std::to_string(purchase->RubiesBefore) + " to " + std::to_string(ShopRubies()));
        return true;
    }));
    GoldShopRoad::Add(road);
    ConsumablesRoad::Add(road);
    // The shop stages end here, and the roads added below start from the settled hub.
    road.Add(RoadScripts::Tap("back to the lair", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "LairHub to be entered"));
    DailyRoad::Add(road);
    AchievementsRoad::Add(road);
    VipRoad::Add(road);
    EventsRoad::Add(road);
    RankedRoad::Add(road);
    // This goes last because it empties the player's potions and ends on the power-up popup, not
    // on the hub where the other roads begin.
    AddEmptyPotionSlot(road);
    road.EndsWith("the first level was won; the boss's rename to a name in use was refused with its popup and the game went on; then 3 boosters were bought with rubies in the shop's boosters tab and their chests "
                  "opened, a gold pack was bought in its gold tab, 2 potions through the consumables tab's checkout and an experience boost with its ruby button, the daily quest the seeded player's earlier chest finished and "
                  "the day's login reward were collected, the achievements screen showed its rows, the VIP screen its "
                  "tiers and the event list the running and coming events, the world map its strip of playthroughs, one switched to and back, and the timed location played in its slot counting down to the next, the first location its event banner and the map's shop node the mystery shop, the news board's ranked report the ranked screen and its "
                  "top hundred the server's ranking, before the lair hub opened again; with its potions drunk elsewhere, the power-up popup's empty potion slot opened the consumable popup");
}
