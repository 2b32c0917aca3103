/*
 * Builds the stages that follow a running shop event through the game: its balloon on the hub, its
 * own shop panel, its consumables tab, and the balloon again after the return. The helpers at the
 * top look up the live panels and give null or false until these are fully shown, so the stages
 * can ask them repeatedly while things load or animate. Event content is told from the ordinary
 * shop by object names that begin with "SpringMarket". The stages depend on their order, as each
 * one starts from the screen the one before it reached.
 */
#include "ShopEventRoad.h"

#include <string>

#include "RoadScripts.h"
#include "meta/shop/DynamicShopBaloon.h"
#include "meta/shop/ShopConsumablesPanel.h"
#include "meta/shop/ShopItemConsumable.h"
#include "meta/shop/ShopPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "screens/lair/BossHomePanel.h"
#include "ui/CVUIPanelType.h"

using Corvane::UI::CVUIPanelType;

namespace {

// Null while there is no home panel or it holds no balloon; the stages treat that as not there yet
// and go on waiting.
Corvane::Shop::DynamicShopBaloon* HubBaloon() {
    const auto* home = Corvane::Lair::BossHomePanel::Instance();
    return home != nullptr ? home->DynamicShopBaloon.Get() : nullptr;
}

// A missing object and an object without a label both give an empty string, so log lines can be
// built without checking first.
std::string LabelText(const Platform::GameObject* object) {
    const auto* label = object != nullptr ? object->GetComponent<Platform::UI::Label>() : nullptr;
    return label != nullptr ? label->Text() : std::string();
}

// The hub's balloon shown, faded in, with its decoration's title and a running countdown.
bool BaloonShown() {
    const auto* baloon = HubBaloon();
    // Being active is not enough: a balloon that is still fading or whose countdown has not begun
    // is turned away here, and the lines below also ask for countdown text and full opacity. An
    // alpha of 0.9 with no fade running would still not count as shown.
    if (baloon == nullptr || !baloon->GetGameObject()->ActiveInHierarchy() || baloon->IsFading() || !baloon->IsCounting()) return false;
    const auto* references = baloon->References();
    const auto* countdown = references != nullptr ? references->CountdownLabel.Get() : nullptr;
    return countdown != nullptr && !countdown->Text().empty() && baloon->FadeWidget.Get() != nullptr && baloon->FadeWidget->Alpha() >= 1.0f;
}

std::string BaloonLine() {
    // The balloon is used here without a null test, so this may be called only after BaloonShown
    // has returned true in the same pass, as the hub stage does.
    const auto* decoration = HubBaloon()->Decoration();
    const Platform::Transform* title = decoration != nullptr ? decoration->GetTransform().Find("SpringMarketBaloonTitle") : nullptr;
    return "the hub's shop balloon shows " + LabelText(title != nullptr ? title->GetGameObject() : nullptr) + ", counting down to its end";
}

// The shop's panel is the event's own once the state has opened it.
const Corvane::Shop::ShopPanel* EventPanel() {
    const auto* panel = Corvane::Shop::ShopPanel::Instance();
    if (panel == nullptr || panel->IsAnimating() || !panel->GetGameObject()->ActiveInHierarchy()) return nullptr;
    // The panel is recognized by the event's title beneath it. An ordinary shop panel has no such
    // child and gives null, even when it is open and still.
    return panel->GetGameObject()->GetTransform().Find("SpringMarketTitle") != nullptr ? panel : nullptr;
}

Corvane::Shop::ShopConsumablesPanel* EventConsumables() {
    auto* tab = Corvane::Shop::ShopConsumablesPanel::Instance();
    if (tab == nullptr || !tab->GetGameObject()->ActiveInHierarchy() || tab->ShopItems().empty()) return nullptr;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "SpringMarketShop" passes and "OldSpringMarket" does not. The empty list was ruled out
    // above, so callers may take the first item.
    return tab->GetGameObject()->Name().rfind("SpringMarket", 0) == 0 ? tab : nullptr;
}

}  // namespace

void ShopEventRoad::Build(Road& road) {
    RoadScripts::AddLairArrival(road);
    // The news board opens by itself on the first arrival with a new report.
    road.Add(RoadScripts::Tap("back to the hub from the news board", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the hub to open"));
    RoadStage hub;
    hub.Name = "the hub shows the shop event's balloon";
    hub.FrameBudget = 600;
    hub.Done = [logging = &road](std::string& waiting) {
        waiting = "the hub's shop balloon to fade in with its countdown";
        // The lair state is checked along with the balloon, so the stage cannot finish on a
        // balloon seen while the lair is still changing screens.
        if (!RoadScripts::LairStateSettled(CVUIPanelType::LairHub) || !BaloonShown()) return false;
        logging->Log().Line("shop", BaloonLine());
        return true;
    };
    road.Add(std::move(hub));
    road.Add(RoadScripts::Tap("open the event's shop from the top bar", "ShopButton", 600,
                              [logging = &road] {
                                  const auto* panel = EventPanel();
                                  if (!RoadScripts::LairStateSettled(CVUIPanelType::Shop) || panel == nullptr) return false;
                                  // The title needs no null test because EventPanel returned a
                                  // panel only after finding this same child. That is why the
                                  // panel test has to come first.
                                  const Platform::Transform* title = panel->GetGameObject()->GetTransform().Find("SpringMarketTitle");
                                  logging->Log().Line("shop", "the shop opens the event's own panel, titled " + LabelText(title->GetGameObject()));
                                  return true;
                              },
                              "the shop to open the event's panel"));
    RoadStage released;
    released.Name = "the hub's balloon is released";
    released.FrameBudget = 120;
    released.Done = [logging = &road](std::string& waiting) {
        waiting = "the closed hub to release its balloon";
        const auto* baloon = HubBaloon();
        // ActiveSelf is the balloon's own flag. ActiveInHierarchy would be false as soon as a
        // parent is switched off and would prove nothing about the balloon, so the object's own
        // flag and the missing decoration are checked together.
        if (baloon == nullptr || baloon->GetGameObject()->ActiveSelf() || baloon->Decoration() != nullptr) return false;
        logging->Log().Line("shop", "the hub's balloon was released as the hub closed");
        return true;
    };
    road.Add(std::move(released));
    // Found on the open panel: the event's bundle keeps a dormant template with the same names.
    road.Add(RoadScripts::TapFound("open the event's consumables tab", "the event panel's consumables tab",
                              [] {
                                  const auto* panel = EventPanel();
                                  const Platform::Transform* tab =
                                      panel != nullptr ? panel->GetGameObject()->GetTransform().Find("SpringMarketShopConsumablesTab") : nullptr;
                                  return tab != nullptr ? tab->GetGameObject() : nullptr;
                              },
                              300,
                              [logging = &road] {
                                  const auto* tab = EventConsumables();
                                  if (tab == nullptr) return false;
                                  // The event's potions come first, the boosts after them.
                                  const auto* first = tab->ShopItems().front().Get();
                                  const Platform::UI::Label* hard = first != nullptr ? first->HardLabelBoth.Get() : nullptr;
                                  logging->Log().Line("shop", "the event's consumables tab lists " + std::to_string(tab->ShopItems().size()) +
                                                                  " potions and boosts, first the event's potion " +
                                                                  std::to_string(first != nullptr ? first->Infos.Id : 0) + " at " +
                                                                  (hard != nullptr ? hard->Text() : std::string("?")) + " rubies");
                                  return true;
                              },
                              "the consumables tab to list the event's consumables"));
    RoadStage back = RoadScripts::Tap("back to the hub", "HubButton", 600, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub) && BaloonShown(); },
                                      "the hub to show the balloon again");
    // Copied before Done is replaced below, so the wrapper calls the goal test made by Tap and not
    // itself.
    const auto atHub = back.Done;
    back.Done = [atHub](std::string& waiting) {
        if (atHub(waiting)) return true;
        const auto* baloon = HubBaloon();
        if (baloon != nullptr) {
            // While the balloon is not back, its state is added to the waiting text, for example "
            // (balloon active, fading)", so a stage that gets stuck tells which condition is
            // unmet.
            waiting += std::string(" (balloon ") + (baloon->GetGameObject()->ActiveSelf() ? "active" : "inactive") +
                       (baloon->IsFading() ? ", fading" : "") + (baloon->IsCounting() ? ", counting" : "") +
                       (baloon->Decoration() != nullptr ? ", decorated" : "") + ")";
        }
        return false;
    };
    road.Add(std::move(back));
    road.EndsWith("the seeded player arrived in the lair while the Spring Market runs, whose balloon the hub showed with its countdown; the shop opened the event's own panel, "
                  "titled from the event's shop texts, whose consumables tab listed the event's consumables; back at the hub the balloon showed again");
}
