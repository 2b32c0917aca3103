/*
 * Queues on a road the stages that play the crafting tutorial by touch, one for each of its steps
 * 0 to 22, between a stage that waits for its start and one that waits for it to close as its
 * level starts. Most steps go through the shared step helper with a widget's name or a function
 * that finds the target. The steps that depend on the game's own progress, such as the recipes
 * loading, the slots filling and the crafted piece being worn, have their own checks. One more
 * stage then follows for the level that the tutorial opens.
 */
#include "CraftingTutorialRoad.h"

#include <algorithm>
#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "LevelsRoad.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "items/bosses/BossInformation.h"
#include "player/model/Player.h"
#include "screens/lair/items/CraftMaterial.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/SchematicSet.h"
#include "screens/lair/items/SchematicSlot.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/CraftingTutorialScript.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using Corvane::Lair::Items::CraftMaterial;
using Corvane::Lair::Items::CraftPanel;
using Corvane::Tutorials::CraftingTutorialScript;

const std::string CraftingLabel = "crafting";

CraftingTutorialScript* CraftingScript() { return Platform::Object::FindObjectOfType<CraftingTutorialScript>(); }

Corvane::Tutorials::InterfaceTutorialScript* CraftingScriptAsInterface() { return CraftingScript(); }

// Built from the label and the accessor above, and used for the steps that are a single read or
// press.
const InterfaceTutorialSteps CraftingSteps{CraftingLabel, &CraftingScriptAsInterface};

// Recorded on the server with the craft, the tutorial closes once its play press has finished it.
bool Closed() {
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    const auto* manager = Corvane::Tutorials::TutorialManager::Current;
    // The player's flag is set with the craft, well before the last steps, so it does not show the
    // end by itself; the manager must have stopped and the script must be gone as well.
    return player != nullptr && player->FinishedCraftingTutorial && manager != nullptr && !manager->Running() && CraftingScript() == nullptr;
}

// The shown schematic of the recipe the tutorial gave.
Platform::GameObject* GrantedRecipe() {
    const auto* recipes = Corvane::Lair::Items::SchematicsPanel::Instance();
    const CraftingTutorialScript* script = CraftingScript();
    if (recipes == nullptr || script == nullptr) return nullptr;
    for (const auto& row : recipes->AllSchematicSets()) {
        // Rows can be missing or hidden, and a schematic in a hidden row could not be tapped, so
        // only active rows are searched.
        if (row.Get() == nullptr || !row->GetGameObject()->ActiveInHierarchy()) continue;
        for (const auto& slot : row->Slots) {
            // Matched by the id that the script reports, not by position, so the order in which
            // the recipes are listed does not matter.
            if (slot.Get() != nullptr && slot->Equipment != nullptr && slot->Equipment->Id == script->GrantedRecipe()) return slot->GetGameObject();
        }
    }
    return nullptr;
}

CraftMaterial* CraftingPlaceableMineral() {
    const auto* panel = CraftPanel::Instance();
    if (panel == nullptr) return nullptr;
    for (const auto& ref : panel->CraftMaterials()) {
        auto* entry = ref.Get();
        // Takes the first entry that is shown, is a mineral and has at least one left; an entry
        // whose count has reached 0 is passed over and the next one serves.
        if (entry != nullptr && entry->Shown && entry->Mineral != nullptr && entry->Count > 0) return entry;
    }
    return nullptr;
}

}  // namespace

void CraftingTutorialRoad::Add(Road& road) {
    RoadStage begins;
    begins.Name = "the crafting tutorial begins on the lair's entry";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the crafting tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        const CraftingTutorialScript* script = CraftingScript();
        // The script is asked for as well because the log line below reads the granted recipe and
        // its fragments from it.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::Craft ||
            InterfaceTutorialSteps::ReadyAt(&CraftingScriptAsInterface, 0) == nullptr || script == nullptr) {
            return false;
        }
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        // Logs what the tutorial gave beside what the player now holds; the two can differ if the
        // player had fragments before.
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started on the lair's entry; it gave " +
                                            std::to_string(script->GrantedFragments()) + " fragments of recipe " + std::to_string(script->GrantedRecipe()) +
                                            " (" + std::to_string(player != nullptr ? player->FragmentQuantityById(script->GrantedRecipe()) : 0) + " held)");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(CraftingSteps.Read(road, "read the crafting tutorial's greeting", 0));
    road.Add(CraftingSteps.Obey(road, "open the crafting screen from its lifted button", 1, "CraftButton"));
    RoadStage loaded;
    loaded.Name = "the recipes load";
    loaded.FrameBudget = 600;
    // Step 2 asks for no press, so the stage only watches for the script to move past it or to be
    // gone.
    loaded.Done = [](std::string& waiting) {
        waiting = "the crafting tutorial to move past step 2 as the recipes load";
        const CraftingTutorialScript* script = CraftingScript();
        return script == nullptr || script->GetCurrentStep() > 2;
    };
    road.Add(std::move(loaded));
    road.Add(CraftingSteps.Read(road, "read about the recipes", 3));
    road.Add(CraftingSteps.Read(road, "read about the recipes' filter", 4));
    road.Add(CraftingSteps.Read(road, "read about the recipes left", 5));
    // Which recipe was given is known only while the tutorial runs, so the target is a function
    // that finds its schematic and not a fixed widget name.
    road.Add(CraftingSteps.Obey(road, "tap the recipe whose fragments the tutorial gave", 6, "the granted recipe", &GrantedRecipe));
    road.Add(CraftingSteps.Read(road, "read about the recipe's set", 7));
    road.Add(CraftingSteps.Read(road, "read the set's popup", 8));
    road.Add(CraftingSteps.Read(road, "read about the drop levels", 9));
    road.Add(CraftingSteps.Read(road, "read about the piece", 10));
    road.Add(CraftingSteps.Obey(road, "create the piece from the popup's lifted create button", 11, "CreateButton"));
    road.Add(CraftingSteps.Read(road, "read about the minerals", 12));
    road.Add(CraftingSteps.Read(road, "read about the alloy's slots", 13));
    RoadStage given = CraftingSteps.Read(road, "read about the minerals the tutorial gives", 14);
    // The original Done is copied into the capture before it is replaced. It runs first, so the
    // quantity is read after the step has passed; the line only reports, and minerals that were
    // not given do not fail the stage here.
    given.Done = [done = given.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const CraftingTutorialScript* script = CraftingScript();
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        logging->Log().Line("tutorial", std::string("the crafting tutorial ") + (script != nullptr && script->MineralsGiven() ? "gave" : "did not give") +
                                            " its minerals: mineral " + std::to_string(CraftingTutorialScript::GivenMineralId) + " x" +
                                            std::to_string(player != nullptr ? player->MineralQuantity(CraftingTutorialScript::GivenMineralId) : 0));
        return true;
    };
    road.Add(std::move(given));
    RoadStage fill;
    fill.Name = "tap the minerals into the alloy's slots";
    fill.FrameBudget = 600;
    // Counts checks since the last tap, and is shared so that Begin can reset it for a fresh run
    // of the stage.
    auto quiet = std::make_shared<int>(0);
    fill.Begin = [quiet] {
        *quiet = 0;
        return std::string();
    };
    fill.Done = [quiet, logging = &road](std::string& waiting) {
        waiting = "the crafting tutorial to move past step 15 with every slot filled";
        const CraftingTutorialScript* script = CraftingScript();
        // The step moving on is what ends the stage; the code below only makes the taps that lead
        // there.
        if (script == nullptr || script->GetCurrentStep() > 15) return true;
        const auto* panel = CraftPanel::Instance();
        // With no slot free there is nothing left to tap, and the stage waits for the script to
        // move on. This has to come before the search for a mineral, or a full alloy with no
        // minerals over would be reported as a failure.
        if (InterfaceTutorialSteps::ReadyAt(&CraftingScriptAsInterface, 15) == nullptr || panel == nullptr || panel->FreeSlots() == 0) return false;
        // After a tap, four checks go by and the fifth may tap again, provided that no material is
        // moving and none is still on its way to a slot. Without the wait, the free slots and
        // counts could be read in the middle of a flight.
        if (++*quiet < 5 || CraftMaterial::IsTweening || panel->FlightsInAir() > 0) return false;
        CraftMaterial* entry = CraftingPlaceableMineral();
        // Slots are open, nothing is in flight and no mineral can be placed, so waiting would not
        // help; the road fails at once with the number of open slots instead of using up its
        // frames.
        if (entry == nullptr) {
            logging->Fail("no mineral is left to tap with " + std::to_string(panel->FreeSlots()) + " slots open");
            return false;
        }
        // When the tap does not reach the entry, the counter keeps its value, so the next check
        // may try again without another pause.
        if (Platform::UI::TouchDriver::Tap(entry->GetGameObject()).Reached) {
            logging->Log().Line("tutorial", "crafting, step 15: " + entry->Mineral->Name + " is tapped into the alloy");
            *quiet = 0;
        }
        return false;
    };
    road.Add(std::move(fill));
    road.Add(CraftingSteps.Read(road, "read the piece's stats", 16));
    RoadStage craft = CraftingSteps.Obey(road, "craft the piece from the tutorial's craft button", 17, "CraftNowButton");
    // Declared on this stage and on the two after it, since the question comes at the end of the
    // crafting's sequence and may appear or still be open after the craft button's own step is
    // over.
    craft.ExpectedPopups = {"Equip the new item?"};
    road.Add(std::move(craft));
    // The crafting's sequence ends in the question whether to wear the piece, answered before the
    // step's next button is pressed.
    RoadStage worn = CraftingSteps.Obey(road, "read about the crafted piece once it is worn", 18, "the tutorial's next button", [] {
        const auto* panel = CraftPanel::Instance();
        const auto* handler = Corvane::UI::PopupHandler::Instance();
        auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        // No target is given until the crafting has ended with a piece, a boss is there and no
        // popup is open, so the next button is not pressed beneath the question. A missing popup
        // handler counts as no popup.
        if (panel == nullptr || panel->IsCrafting() || !panel->Crafted() || boss == nullptr || (handler != nullptr && handler->OpenCount() > 0)) {
            // The cast gives both returns the same type; the closure declares none, and a bare
            // nullptr would not agree with the pointer returned below.
            return static_cast<Platform::GameObject*>(nullptr);
        }
        return InterfaceTutorialSteps::NextButtonOf(&CraftingScriptAsInterface)();
    });
    worn.ExpectedPopups = {"Equip the new item?"};
    // Runs after the step has passed and looks for the crafted piece among the boss's equipment. A
    // piece that is not worn is logged as such and does not fail the road.
    worn.Done = [done = worn.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const auto* panel = CraftPanel::Instance();
        auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        const int instance = panel != nullptr && panel->Crafted() ? panel->Crafted()->InstanceId : 0;
        // Compares instance ids, which tell this piece from another of the same kind that the boss
        // may already wear.
        const bool wears = boss != nullptr && std::any_of(boss->Equipments.Equips.begin(), boss->Equipments.Equips.end(),
                                                          [instance](const auto& i) { return i.InstanceId == instance; });
        logging->Log().Line("tutorial", "the crafting tutorial crafted piece " + std::to_string(instance) + " on the server; the boss " +
                                            (wears ? "wears" : "does not wear") + " it");
        return true;
    };
    road.Add(std::move(worn));
    RoadStage back = CraftingSteps.Obey(road, "back to the lair's hub from the lifted hub button", 19, "HubButton");
    back.ExpectedPopups = {"Equip the new item?"};
    road.Add(std::move(back));
    road.Add(CraftingSteps.Obey(road, "open the world map from its lifted button", 20, "WorldMapButton"));
    // The marker of the node the step lifted ("Map-Node-DeadMines").
    road.Add(CraftingSteps.Obey(road, "tap the lifted node \"Map-Node-DeadMines\"", 21, "the lifted node's marker", []() -> Platform::GameObject* {
        const CraftingTutorialScript* script = CraftingScript();
        if (script == nullptr) return nullptr;
        // The index is the same step number that is passed to Obey above, so the two have to
        // change together if the tutorial's steps move.
        for (const auto& item : script->Items[21].ObjectsToReparent) {
            // The step may lift other objects along with the node; those without a node component
            // are passed over.
            if (item.Get() == nullptr || item->GetComponent<Corvane::GUI::WorldMap::Node>() == nullptr) continue;
            // The tap goes to the button inside the node, not to the node object; a node without
            // one is skipped and the search goes on.
            if (auto* marker = item->GetComponentInChildren<Corvane::UI::UIButtonEnhanced>(true)) return marker->GetGameObject();
        }
        return nullptr;
    }));
    road.Add(CraftingSteps.Obey(road, "play the selected level from the lifted play button", 22, "PlayButton"));
    RoadStage recorded;
    recorded.Name = "the crafting tutorial ends and its level starts";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "the crafting tutorial to close and the level to start";
        const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
        const auto* state = machine != nullptr ? machine->CurrentState.Get() : nullptr;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        // Closing and starting are waited for together: the tutorial must be closed, the state
        // machine must be in the game scene and a level must be set, whose id the log then gives.
        if (!Closed() || state == nullptr || state->State != Corvane::UI::CVUIPanelType::GameSceneState || level == nullptr) return false;
        logging->Log().Line("tutorial", "the crafting tutorial finished and is recorded; level " + std::to_string(level->Id) + " starts");
        return true;
    };
    road.Add(std::move(recorded));
    // The node offers the first location's last open level, the rings.
    road.Add(LevelsRoad::RingsRepeated(road));
}
