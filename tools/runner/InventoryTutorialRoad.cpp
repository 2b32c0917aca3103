/*
 * Queues the stages that play the inventory tutorial by touch, from its first step to the start of
 * the level that follows. Plain steps go through one shared InterfaceTutorialSteps, while the drag
 * onto the equipment slot and the tapping of the junk are written out as stages that act from
 * their Done callback, one attempt a poll, until the script moves on. The two purchases and sales
 * stages wrap the callbacks they were given to note a balance before the tap and log it
 * afterwards. The stages must stay in the order of the script's steps, 0 to 20.
 */
#include "InventoryTutorialRoad.h"

#include <memory>
#include <string>
#include <vector>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/ItemSlot.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/InventoryTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Lair::Items::InventoryPanel;
using Corvane::Tutorials::InventoryTutorialScript;

const std::string InventoryLabel = "inventory";

InventoryTutorialScript* InventoryScript() { return Platform::Object::FindObjectOfType<InventoryTutorialScript>(); }

Corvane::Tutorials::InterfaceTutorialScript* InventoryScriptAsInterface() { return InventoryScript(); }

const InterfaceTutorialSteps InventorySteps{InventoryLabel, &InventoryScriptAsInterface};

// Gives null while the panel is not there or has no cell at that position; Obey's finder then
// finds nothing to tap and the stage keeps waiting.
Platform::GameObject* CellAt(int position) {
    InventoryPanel* panel = InventoryPanel::Instance();
    auto* cell = panel != nullptr ? panel->Cell(position) : nullptr;
    return cell != nullptr ? cell->GetGameObject() : nullptr;
}

// The confirm button of the popup on screen, once the tutorial has lifted it.
Platform::GameObject* PopupConfirm() {
    auto* handler = Corvane::UI::PopupHandler::Instance();
    auto* popup = handler != nullptr ? handler->CurrentPopup() : nullptr;
    // A popup that is still animating offers no button yet, so the tap waits for it to come to
    // rest.
    auto* confirm = popup != nullptr && !popup->IsAnimating() ? popup->ConfirmButtonBehaviour.Get() : nullptr;
    const InventoryTutorialScript* script = InventoryScript();
    // The tutorial lifts a widget by placing it under its HighlightPanel. A confirm button that is
    // not below that panel has not been lifted yet and is not handed out.
    if (confirm == nullptr || script == nullptr || script->HighlightPanel.Get() == nullptr ||
        !confirm->GetGameObject()->GetTransform().IsChildOf(&script->HighlightPanel->GetTransform())) {
        return nullptr;
    }
    return confirm->GetGameObject();
}

// Without a player the count is 0, so the log lines built from it need no check of their own.
int InventoryRubies() {
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->HardCurrency() : 0;
}

}  // namespace

void InventoryTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the inventory tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the inventory tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::Inventory ||
            InterfaceTutorialSteps::ReadyAt(&InventoryScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(InventorySteps.Read(road, "read the inventory tutorial's greeting", 0));
    road.Add(InventorySteps.Obey(road, "open the boss's screen from its lifted button", 1, "BossButton"));
    // The tutorial has unlocked the inventory: the boss's screen opens on it, which this step reads.
    road.Add(InventorySteps.Obey(road, "read the inventory the boss's screen opened on", 2, "the next button over the inventory", [] {
        // Obey has already asked ReadyAt before it calls this target, which covers the script;
        // this covers the interface, whose inventory state must have settled before the next
        // button is given.
        const InterfaceTutorialSteps::Target next = InterfaceTutorialSteps::NextButtonOf(&InventoryScriptAsInterface);
        return RoadScripts::LairStateSettled(Corvane::UI::CVUIPanelType::LairBossInventory) ? next() : nullptr;
    }));
    road.Add(InventorySteps.Read(road, "read about the boss's frame", 3));
    road.Add(InventorySteps.Read(road, "read about the stats", 4));
    road.Add(InventorySteps.Read(road, "read about the item list", 5));
    road.Add(InventorySteps.Obey(road, "select the first cell's piece", 6, "the first cell", [] { return CellAt(0); }));
    RoadStage equip;
    equip.Name = "drag the first cell's piece onto its equipment slot";
    equip.FrameBudget = 600;
    // Begin and Done are separate callbacks, so the flag is shared between them by pointer; a
    // plain captured bool would give each its own copy.
    auto dragged = std::make_shared<bool>(false);
    equip.Begin = [dragged] {
        *dragged = false;
        return std::string();
    };
    equip.Done = [dragged, logging = &road](std::string& waiting) {
        waiting = "the inventory tutorial to move past step 7";
        const InventoryTutorialScript* script = InventoryScript();
        // The test for success comes first and looks at the script alone, so the stage ends on
        // step 8 or later however the script got there.
        if (script == nullptr || script->GetCurrentStep() > 7) return true;
        // One drag that reached its slot is enough; the polls after it only wait for the script.
        if (*dragged || InterfaceTutorialSteps::ReadyAt(&InventoryScriptAsInterface, 7) == nullptr) return false;
        InventoryPanel* panel = InventoryPanel::Instance();
        auto* cell = panel != nullptr ? panel->Cell(0) : nullptr;
        const auto* item = cell != nullptr ? cell->Item() : nullptr;
        // The piece is lifted 0.3 s into the step.
        if (item == nullptr || item->Equipment == nullptr || !cell->GetGameObject()->GetTransform().IsChildOf(&script->HighlightPanel->GetTransform())) {
            return false;
        }
        // Waiting would not bring a missing slot, so this is reported as a failure at once with
        // its reason.
        auto* slot = panel->WeakerSlotFor(item->Equipment->Slot);
        if (slot == nullptr) {
            logging->Fail("the inventory has no equipment slot for the first cell's piece");
            return false;
        }
        // A drag that does not arrive leaves the flag unset, so the next poll tries again.
        if (!Platform::UI::TouchDriver::Drag(cell->GetGameObject(), slot->GetGameObject()).Reached) return false;
        *dragged = true;
        logging->Log().Line("tutorial", "inventory, step 7: the first cell's piece is dragged onto '" + slot->GetGameObject()->Name() + "'");
        // Still false after a drag that arrived: only the script's move past step 7, seen on a
        // later poll, shows that the piece was accepted.
        return false;
    };
    road.Add(std::move(equip));
    road.Add(InventorySteps.Read(road, "read about the inventory's room", 8));
    auto rubies = std::make_shared<int>(0);
    RoadStage expand = InventorySteps.Obey(road, "tap a locked cell", 9, "the first locked cell", [] {
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        // Cells count from 0, so the index equal to the inventory's size is the first cell not
        // owned yet: with 20 cells, CellAt(20) is the twenty-first.
        return player != nullptr ? CellAt(player->InventorySize()) : nullptr;
    });
    // This tap is what opens the popup, so it is already expected here, and again in the next
    // stage, which starts with it on screen.
    expand.ExpectedPopups = {"ConfirmBuyInventorySlotPopupTitle", "Buy inventory slots?", ""};
    road.Add(std::move(expand));
    RoadStage confirm = InventorySteps.Obey(road, "confirm the cells' price from the lifted confirm button", 10, "the popup's confirm button", &PopupConfirm);
    confirm.ExpectedPopups = {"ConfirmBuyInventorySlotPopupTitle", "Buy inventory slots?", ""};
    // The capture copies the Begin that Obey built before the assignment replaces it, so the
    // wrapper calls the old one and not itself. The rubies are noted first, before the old Begin
    // can set the purchase going.
    confirm.Begin = [rubies, begin = confirm.Begin] {
        *rubies = InventoryRubies();
        return begin();
    };
    confirm.Done = [rubies, done = confirm.Done, logging = &road](std::string& waiting) {
        // The step's own test also sets the waiting text; the log line is written only on the poll
        // where it first holds.
        if (!done(waiting)) return false;
        const InventoryTutorialScript* script = InventoryScript();
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        logging->Log().Line("tutorial", "the expansion step gave " + std::to_string(script != nullptr ? script->GrantedHard() : 0) +
                                            " rubies and the expansion took them: rubies " + std::to_string(*rubies) + " -> " +
                                            std::to_string(InventoryRubies()) + ", " + std::to_string(player != nullptr ? player->InventorySize() : 0) + " cells");
        return true;
    };
    road.Add(std::move(confirm));
    road.Add(InventorySteps.Read(road, "read about the junk given", 11));
    road.Add(InventorySteps.Obey(road, "start selling from the lifted selling button", 12, "SellButton"));
    RoadStage junk;
    junk.Name = "select the three pieces of junk";
    junk.FrameBudget = 600;
    auto tapped = std::make_shared<std::size_t>(0);
    junk.Begin = [tapped] {
        *tapped = 0;
        return std::string();
    };
    junk.Done = [tapped, logging = &road](std::string& waiting) {
        waiting = "the inventory tutorial to move past step 13";
        const InventoryTutorialScript* script = InventoryScript();
        if (script == nullptr || script->GetCurrentStep() > 13) return true;
        // The counter is both the number of junk cells tapped and the index of the next one. With
        // three cells it runs 0, 1, 2; at 3 nothing is left to tap and the stage only waits for
        // the script.
        if (InterfaceTutorialSteps::ReadyAt(&InventoryScriptAsInterface, 13) == nullptr || *tapped >= script->JunkCells().size()) return false;
        const int position = script->JunkCells()[*tapped];
        Platform::GameObject* cell = CellAt(position);
        // Each poll taps at most one cell. A tap that does not reach its cell leaves the counter
        // alone, so the same cell comes next time.
        if (cell == nullptr || !Platform::UI::TouchDriver::Tap(cell).Reached) return false;
        logging->Log().Line("tutorial", "inventory, step 13: the junk in cell " + std::to_string(position) + " is tapped");
        ++*tapped;
        return false;
    };
    road.Add(std::move(junk));
    RoadStage sell = InventorySteps.Obey(road, "sell the selected junk from the lifted confirm button", 14, "ConfirmSellButton");
    sell.ExpectedPopups = {"SellItemPopupTitle", "Sell items?", ""};
    road.Add(std::move(sell));
    auto gold = std::make_shared<int>(0);
    RoadStage sale = InventorySteps.Obey(road, "confirm the sale from the popup's lifted confirm button", 15, "the popup's confirm button", &PopupConfirm);
    sale.ExpectedPopups = {"SellItemPopupTitle", "Sell items?", ""};
    // As with the rubies above, the gold has to be read before the old Begin runs, or the log
    // could show the balance after the sale twice.
    sale.Begin = [gold, begin = sale.Begin] {
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        *gold = player != nullptr ? player->SoftCurrency() : 0;
        return begin();
    };
    sale.Done = [gold, done = sale.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        logging->Log().Line("tutorial", "the junk is sold: gold " + std::to_string(*gold) + " -> " +
                                            std::to_string(player != nullptr ? player->SoftCurrency() : 0));
        return true;
    };
    road.Add(std::move(sale));
    road.Add(InventorySteps.Read(road, "read the inventory's last words", 16));
    road.Add(InventorySteps.Obey(road, "back to the lair's hub from the lifted hub button", 17, "HubButton"));
    road.Add(InventorySteps.Obey(road, "open the world map from its lifted button", 18, "WorldMapButton"));
    road.Add(InventorySteps.Obey(road, "tap the second location's lifted node", 19, "Node1Marker"));
    road.Add(InventorySteps.Obey(road, "play the location's level from the lifted play button", 20, "PlayButton"));
    RoadStage recorded;
    recorded.Name = "the inventory tutorial is recorded and its level starts";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_inventory_tutorial\" to be answered and the level to start";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
        const auto* state = machine != nullptr ? machine->CurrentState.Get() : nullptr;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        // The player's flag shows the tutorial recorded, the manager and the absent script show it
        // closed, and the game scene state with a current level shows that the play button took
        // effect. Ending on fewer of these could let the road go on in the middle of the change of
        // scene.
        if (player == nullptr || !player->FinishedInventoryTutorial || manager == nullptr || manager->Running() || InventoryScript() != nullptr ||
            state == nullptr || state->State != Corvane::UI::CVUIPanelType::GameSceneState || level == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the inventory tutorial finished and is recorded; level " + std::to_string(level->Id) + " starts");
        return true;
    };
    road.Add(std::move(recorded));
}
