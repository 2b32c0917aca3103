/*
 * Queues the stages that open the boss's screen, play the item skins tutorial that starts there
 * and wait for its record on the player. The first tap must come before all else, since the
 * inventory's opening is what starts the tutorial. The steps 0 to 2 then follow in script order,
 * and the last stage polls the player's flag, the manager and the scene until the tutorial has
 * closed.
 */
#include "ItemSkinsTutorialRoad.h"

#include <string>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "screens/lair/items/InventoryPanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/ItemSkinsTutorialScript.h"
#include "ui/CVUIPanelType.h"

namespace {

using Corvane::Tutorials::ItemSkinsTutorialScript;
using Corvane::UI::CVUIPanelType;

const std::string ItemSkinsLabel = "item skins";

ItemSkinsTutorialScript* ItemSkinsScript() { return Platform::Object::FindObjectOfType<ItemSkinsTutorialScript>(); }

Corvane::Tutorials::InterfaceTutorialScript* ItemSkinsScriptAsInterface() { return ItemSkinsScript(); }

const InterfaceTutorialSteps ItemSkinsSteps{ItemSkinsLabel, &ItemSkinsScriptAsInterface};

}  // namespace

void ItemSkinsTutorialRoad::Add(Road& road) {
    // The boss's screen opens on the inventory, whose entry starts the tutorial.
    road.Add(RoadScripts::Tap("open the boss's screen", "BossButton", 600,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairBossInventory); }, "the inventory to open"));
    RoadStage begins;
    begins.Name = "the item skins tutorial begins as the inventory opens";
    begins.FrameBudget = 900;
    begins.Done = [logging = &road](std::string& waiting) {
        waiting = "the item skins tutorial's template to arrive and its first step to show";
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The manager may already name the tutorial while its script is absent or still holds its
        // first step back, so both are asked.
        if (manager == nullptr || manager->SingleCurrentTutorial != Corvane::Tutorials::TutorialType::ItemSkins ||
            InterfaceTutorialSteps::ReadyAt(&ItemSkinsScriptAsInterface, 0) == nullptr) {
            return false;
        }
        logging->Log().Line("tutorial", "the tutorial \"" + manager->LoadingAsset() + "\" started as the inventory opened");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(ItemSkinsSteps.Read(road, "read the item skins tutorial's greeting", 0));
    // Kept in a variable rather than added at once, because its Done is wrapped below before the
    // road takes it.
    RoadStage toggle = InterfaceTutorialSteps::Obey(road, ItemSkinsLabel, &ItemSkinsScriptAsInterface, "switch the inventory to the skins from the lifted switch", 1, "SkinsToggle",
                                                    [] { return Platform::GameObject::Find("SkinsToggle"); });
    // The init capture copies the step's own test before the assignment replaces it, so the
    // wrapper calls that test and not itself.
    toggle.Done = [done = toggle.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const auto* panel = Corvane::Lair::Items::InventoryPanel::Instance();
        // What the panel shows is only logged. The stage's end rests on the script having left
        // step 1, and a missing panel is logged as gear.
        logging->Log().Line("tutorial", std::string("the inventory shows the ") + (panel != nullptr && panel->IsSkin() ? "skins" : "gear"));
        return true;
    };
    road.Add(std::move(toggle));
    road.Add(ItemSkinsSteps.Read(road, "read the item skins tutorial's last words", 2));
    RoadStage recorded;
    recorded.Name = "the item skins tutorial is recorded";
    recorded.FrameBudget = 900;
    recorded.Done = [logging = &road](std::string& waiting) {
        waiting = "\"finish_item_skins_tutorial\" to be answered and the tutorial to close";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The flag can be set while the tutorial is still on screen, so the manager must also have
        // stopped and the script must be gone.
        if (player == nullptr || !player->FinishedItemSkinsTutorial || manager == nullptr || manager->Running() || ItemSkinsScript() != nullptr) return false;
        logging->Log().Line("tutorial", "the item skins tutorial finished and is recorded");
        return true;
    };
    road.Add(std::move(recorded));
}
