/*
 * Builds the list of stages that walks a player through the lair by touch, once the first level
 * has been played and won. Screen changes go through one helper, which taps a bar entry, waits for
 * the target state to settle and can log a one-line summary. That summary comes from a small
 * reader function that looks at the live panel and answers with a short or empty text when the
 * panel is missing, so a reader cannot fail a stage. Stages that act on a screen come from other
 * road classes and are slotted in between the openings, so the order of the calls is the order of
 * the walk.
 */
#include "LairRoad.h"

#include <string>

#include "LairActionsRoad.h"
#include "LairHomeRoad.h"
#include "RoadScripts.h"
#include "WhereToFindStage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "screens/lair/BossHomePanel.h"
#include "screens/lair/BossPanel.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/BossViewControl.h"
#include "screens/lair/ClassSkillsPanel.h"
#include "screens/lair/items/InventoryPanel.h"
#include "social/notifications/NotificationIconInventory.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "ui/CVUIPanelType.h"

using Corvane::UI::CVUIPanelType;

namespace {

// The stats box's six pairs as the boss screen shows them, one "name value" after another.
std::string StatsShown() {
    // Without the panel or its stats handler the result is empty, and the log line simply ends
    // after "shows".
    const auto* panel = Corvane::Lair::BossPanel::Instance();
    const auto* stats = panel != nullptr ? panel->StatsHandler.Get() : nullptr;
    if (stats == nullptr) return {};
    std::string shown;
    // The separator goes in front of each pair but the first, so the pairs A/1 and B/2 read "A 1,
    // B 2".
    for (const auto& [index, line] : stats->Pairs) {
        if (!shown.empty()) shown += ", ";
        shown += line.Name + " " + line.Value;
    }
    return shown;
}

// A tap on a lair screen's bar entry, done once that screen is entered and settled; `shown` says,
// for the log, what the screen shows then.
// A finger drags across the boss view, then pinches it: the lair's boss stand turns and grows.
RoadStage TurnTheBoss(Road& road) {
    RoadStage stage;
    stage.Name = "turn and zoom the boss by its view";
    stage.FrameBudget = 30;
    // Begin answers with the reason it could not start, or with an empty string once both gestures
    // have landed.
    stage.Begin = [] {
        Platform::GameObject* view = Platform::GameObject::Find("BossView");
        if (view == nullptr || !view->ActiveInHierarchy()) return std::string("the boss screen shows no boss view");
        // The first swipe travels 40 to the left and leaves the zoom argument out; the second
        // travels nowhere and passes a factor of 1.25, which makes it the pinch. If the drag does
        // not reach the view, the pinch is not tried.
        if (!Platform::UI::TouchDriver::Swipe(view, Platform::Vector3{-40.0f, 0.0f, 0.0f}).Reached ||
            !Platform::UI::TouchDriver::Swipe(view, Platform::Vector3{}, 1.25f).Reached) {
            return std::string("the boss view takes no touch");
        }
        return std::string();
    };
    // The stage ends as soon as the view's control has a target to turn. The angle and zoom it
    // reached are logged for the reader and not compared with the values before the gesture.
    stage.Done = [logging = &road](std::string& waiting) {
        const Platform::GameObject* view = Platform::GameObject::Find("BossView");
        const auto* control = view != nullptr ? view->GetComponent<Corvane::Lair::BossViewControl>() : nullptr;
        const Platform::Transform* held = control != nullptr ? control->Target.Get() : nullptr;
        if (held == nullptr) {
            waiting = "what the boss view turns";
            return false;
        }
        const Platform::Transform& t = *held;
        // The scale is logged as a rounded percentage taken from the x axis alone, so a local
        // scale of 1.25 reads 125%.
        logging->Log().Line("lair", "the boss view turned the boss stand to " +
                                        std::to_string(Platform::Mathf::RoundToInt(t.EulerAngles().y)) +
                                        " degrees and zoomed it to " +
                                        std::to_string(Platform::Mathf::RoundToInt(t.LocalScale().x * 100.0f)) + "%");
        return true;
    };
    return stage;
}

// Without `shown` this is a plain tap stage with a budget of 300 frames. The stage keeps the
// address of `road` for logging when a reader is given, so the road has to outlive it.
RoadStage Open(Road& road, std::string what, std::string entry, CVUIPanelType screen, std::string (*shown)() = nullptr) {
    RoadStage stage = RoadScripts::Tap("open " + what, std::move(entry), 300,
                                       [screen] { return RoadScripts::LairStateSettled(screen); },
                                       Corvane::UI::ToString(screen) + " to be entered");
    if (shown != nullptr) {
        // The tap's own Done is copied out before it is replaced, and the new one calls that copy
        // first. The reader therefore runs only after the screen has settled; called earlier, it
        // could describe a panel that is still being filled or belongs to the screen before.
        auto done = stage.Done;
        stage.Done = [done, shown, what, logging = &road](std::string& waiting) {
            if (!done(waiting)) return false;
            logging->Log().Line("lair", what + " shows " + shown());
            return true;
        };
    }
    return stage;
}

std::string SkillTree() {
    const auto* panel = Corvane::Lair::ClassSkillsPanel::Instance();
    if (panel == nullptr) return "no skill tree";
    // An empty skill points text is spelled out, so the log tells a label that was not filled from
    // one that shows zero.
    return std::to_string(panel->Nodes().size()) + " skills in " + std::to_string(panel->Tiers().size()) + " tiers, " +
           (panel->SkillPointsText.empty() ? std::string("no skill points text") : "skill points " + panel->SkillPointsText);
}

std::string Inventory() {
    const auto* panel = Corvane::Lair::Items::InventoryPanel::Instance();
    if (panel == nullptr) return "no inventory";
    // A slot counts as worn when its reference resolves and it holds an item. Empty slots still
    // count in the total, so two pieces in six slots read "2 of 6".
    int worn = 0;
    for (const auto& slot : panel->EquipmentSlotsArray) {
        if (const auto* equip = slot.Get(); equip != nullptr && equip->Item() != nullptr) ++worn;
    }
    // The cells that show their new-item badge: the pieces the level brought.
    int marked = 0;
    // Each link on the way to the badge may be absent: the cell, its notification object, the icon
    // component and the sprite. A cell counts as marked only if all are there and the sprite is
    // enabled; a disabled sprite is a cell without a badge.
    for (const auto& ref : panel->ItemSlots()) {
        const auto* cell = ref.Get();
        const auto* badge = cell != nullptr && cell->Notification
                                ? cell->Notification->GetComponent<Corvane::Notifications::NotificationIconInventory>()
                                : nullptr;
        if (badge != nullptr && badge->NotificationSprite && badge->NotificationSprite->Enabled()) ++marked;
    }
    return std::to_string(panel->ItemSlots().size()) + " cells (" + std::to_string(marked) + " marked new), " +
           std::to_string(worn) + " of " + std::to_string(panel->EquipmentSlotsArray.size()) + " equipment slots worn";
}

std::string Home() {
    const auto* home = Corvane::Lair::BossHomePanel::Instance();
    if (home == nullptr) return "no home screen";
    // A missing label leaves the quotes empty, which reads the same in the log as a label without
    // text.
    const auto* tier = home->VIPTierLabel.Get();
    return "VIP tier \"" + (tier != nullptr ? tier->Text() : std::string()) + "\", " + std::to_string(home->BoostItems.size()) +
           " boost icons";
}

std::string Recipes() {
    const auto* panel = Corvane::Lair::Items::SchematicsPanel::Instance();
    if (panel == nullptr) return "no recipes";
    return std::to_string(panel->AllSchematicSets().size()) + " schematic sets";
}

}  // namespace

void LairRoad::Build(Road& road) {
    // The first level won brings the pieces the inventory's actions need and the skill points of a
    // boss at level 3.
    RoadScripts::AddFirstLevelPlayed(road);
    RoadScripts::AddFirstLevelWon(road);
    // The boss's home opens on the inventory.
    road.Add(Open(road, "the boss's home", "BossButton", CVUIPanelType::LairBossInventory, &StatsShown));
    // The stats box's arrow shows the full stats. The box takes no tap while it is still switching to
    // its short view as the home opens, so the finger waits for it to settle.
    road.Add(RoadScripts::TapFound("show the boss's full stats", "StatsToggle",
                                   [] {
                                       const auto* panel = Corvane::Lair::BossPanel::Instance();
                                       const auto* stats = panel != nullptr ? panel->StatsHandler.Get() : nullptr;
                                       // The finder also gives null while the panel or its stats
                                       // handler does not exist yet, so the toggle is looked up
                                       // only when it can be used.
                                       return stats != nullptr && !stats->Animating() ? Platform::GameObject::Find("StatsToggle") : nullptr;
                                   },
                                   120,
                              [] {
                                  const auto* panel = Corvane::Lair::BossPanel::Instance();
                                  const auto* stats = panel != nullptr ? panel->StatsHandler.Get() : nullptr;
                                  // Visible stats are not enough: the animation must be over too,
                                  // so that the swipes of the next stage do not start during the
                                  // switch.
                                  return stats != nullptr && stats->StatsVisible() && !stats->Animating();
                              },
                              "the full stats to show"));
    // This stage fails at its start unless the boss view is active, so it has to run while the
    // boss's home is still open, before the skill tree replaces it.
    road.Add(TurnTheBoss(road));
    road.Add(Open(road, "the class skill tree", "ClassSkillsButton", CVUIPanelType::LairBossClassSkills, &SkillTree));
    LairActionsRoad::AddSkillTree(road);
    // This is the same state the boss's home opened in, entered again from the skill tree by
    // another button. Here the reader reports cells and worn slots instead of stats, and the item
    // actions follow while the screen is open.
    road.Add(Open(road, "the inventory", "InventoryButton", CVUIPanelType::LairBossInventory, &Inventory));
    LairActionsRoad::AddInventory(road);
    road.Add(Open(road, "the crafting recipes", "CraftButton", CVUIPanelType::LairCraftRecipes, &Recipes));
    // No reader is passed, so the tap's own Done stays in place and no summary is logged.
    road.Add(Open(road, "the world map", "WorldMapButton", CVUIPanelType::LairWorldMap));
    road.Add(Open(road, "the hub", "HubButton", CVUIPanelType::LairHub, &Home));
    // These stages expect the open home screen, so they directly follow the opening of the hub.
    LairHomeRoad::Add(road);
    WhereToFindStage::AddRecipesFiltered(road);
    LairActionsRoad::AddCrafting(road);
    WhereToFindStage::AddDropEntry(road);
    LairActionsRoad::AddBossCreation(road, "Mira");
    LairActionsRoad::AddRankUp(road);
    // The closing text is written by hand and nothing ties it to the list above, so a stage that
    // is added, dropped or changed needs its clause updated here as well.
    road.EndsWith(
        "every lair screen was opened by touch: the boss's home and its stats, the boss turned and zoomed by its view, the class skill tree, the inventory, the "
        "crafting recipes, the world map and the hub; the community chat was opened from the hub's notice and a feedback "
        "message sent, as the server holds it, the top bar's player, currencies and boss read as the server holds them, its lucky-charm countdown and refill button answered, the boss area's lucky-charm chooser edited, a gold pack bought through its gold buy-more's popup, as the server holds it, and its ruby buy-more's popup answered; a passive skill was learned and an active one unlocked and dragged "
        "into the first equip slot, the inventory filtered to a piece's kind and back, a piece equipped, one sold and inventory cells bought, a piece crafted from a schematic "
        "of the tier chosen on the filter bar and worn, each as the server holds it; a schematic's drop entry opened the "
        "world map on its level, fitted to its camera; back in the boss selection a second boss was created in the empty "
        "slot, as the server holds it, and the lair opened with it; the first boss, at its rank's cap, was ranked up from "
        "its rank-up button in the boss selection, its new rank and lucky charms as the server holds them");
}
