/*
 * Adds the stages that lead from the crafting recipes to a level on the world map where a
 * schematic's item drops. The first method opens the recipes and filters them; the second picks a
 * slot, then an entry in the popup, and checks that the map opened on that entry's level. The
 * finders search the live screen at each call and give null until there is something to tap. The
 * two tap-entry callbacks share the chosen level through one heap value.
 */
#include "WhereToFindStage.h"

#include <memory>
#include <optional>
#include <string>

#include "RoadScripts.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Object.h"
#include "platform/text/Format.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/CVUIPanelType.h"

using Corvane::UI::CVUIPanelType;

namespace {

// Takes the first match in row order, then slot order. Rows hidden by themselves or by a parent
// are skipped, so a slot of a filtered-out set isn't offered for the tap.
Corvane::Lair::Items::SchematicSlot* DroppingSlot() {
    const auto* recipes = Corvane::Lair::Items::SchematicsPanel::Instance();
    if (recipes == nullptr) return nullptr;
    for (const auto& row : recipes->AllSchematicSets()) {
        if (row.Get() == nullptr || !row->GetGameObject()->ActiveInHierarchy()) continue;
        for (const auto& slot : row->Slots) {
            // The equipment test guards the read of its levels, and an item with no drop levels is
            // passed over because its popup would have no level to tap.
            if (slot.Get() != nullptr && slot->Equipment != nullptr && !slot->Equipment->DroppedLevels.empty()) return slot.Get();
        }
    }
    return nullptr;
}

// Takes the first popup found, or null when none exists, which LevelEntry turns into "no entry
// yet".
Corvane::Lair::Items::RequestSelectedSetPopup* SchematicPopup() {
    const auto popups = Platform::Object::FindObjectsOfType<Corvane::Lair::Items::RequestSelectedSetPopup>();
    return popups.empty() ? nullptr : popups.front();
}

// Entries that are hidden or name no level are skipped. The same search serves as the goal of the
// schematic tap and as the finder of the next one, so the first stage ends when the second has a
// target.
Corvane::Lair::Items::DroppedItem* LevelEntry() {
    auto* popup = SchematicPopup();
    if (popup == nullptr) return nullptr;
    for (const auto& entry : popup->DroppedItems) {
        if (entry.Get() != nullptr && entry->GetGameObject()->ActiveInHierarchy() && entry->Level()) return entry.Get();
    }
    return nullptr;
}

}  // namespace

void WhereToFindStage::AddRecipesFiltered(Road& road) {
    road.Add(RoadScripts::Tap("open the crafting recipes for a schematic", "CraftButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairCraftRecipes); },
                              "LairCraftRecipes to be entered"));
    // The list is narrowed through the tier bar first: opened by a tap, the first tier chosen on it.
    road.Add(RoadScripts::Tap("open the tier filter", "TierFilter", 120,
                              [] {
                                  const auto* recipes = Corvane::Lair::Items::SchematicsPanel::Instance();
                                  const auto* bar = recipes != nullptr ? recipes->TierFilter.Get() : nullptr;
                                  return bar != nullptr && bar->IsOpen();
                              },
                              "the tier bar to open"));
    // The goal needs the bar closed, the loading over and tier 1 selected together; the selection
    // alone could hold while the list is still loading.
    RoadStage tier = RoadScripts::Tap("choose the first tier", "TierFilterItem1", 300,
                                      [] {
                                          const auto* recipes = Corvane::Lair::Items::SchematicsPanel::Instance();
                                          const auto* bar = recipes != nullptr ? recipes->TierFilter.Get() : nullptr;
                                          return bar != nullptr && !bar->IsOpen() && !recipes->Loading() &&
                                                 recipes->TierItem == 1;
                                      },
                                      "the list to be filtered for the first tier");
    auto filtered = tier.Done;
    // The wrapper keeps the tap's condition and adds a log line when it first holds. The panel is
    // used without a null test here because that condition has just found it.
    tier.Done = [filtered, logging = &road](std::string& waiting) {
        if (!filtered(waiting)) return false;
        const auto* recipes = Corvane::Lair::Items::SchematicsPanel::Instance();
        std::string shown;
        for (const auto& row : recipes->AllSchematicSets()) {
            // This reads the row's own active flag, whereas DroppingSlot also asks about its
            // parents.
            if (row.Get() == nullptr || !row->GetGameObject()->ActiveSelf()) continue;
            if (!shown.empty()) shown += ", ";
            shown += row->TitleKey;
        }
        // The count comes from the panel and the names from the loop above, joined as "first,
        // second" with no comma before the first.
        logging->Log().Line("lair", "the recipes show " + std::to_string(recipes->ActiveRows()) + " set(s) of the first tier: " + shown);
        return true;
    };
    road.Add(std::move(tier));
}

// Expects the recipes to be open already, since the slots are searched in their panel.
void WhereToFindStage::AddDropEntry(Road& road) {
    road.Add(RoadScripts::TapFound(
        "tap a schematic whose item drops at a level", "Schematic-Slot", [] {
            auto* slot = DroppingSlot();
            return slot != nullptr ? slot->GetGameObject() : nullptr;
        },
        300, [] { return LevelEntry() != nullptr; }, "the schematic's popup to list a level where its item drops"));
    // The level the tapped entry names, for the goal of the next stage.
    auto chosen = std::make_shared<std::optional<int>>();
    // Both callbacks hold the shared pointer by value, so the level written by the finder is seen
    // by the goal, and it lives on after this method returns.
    RoadStage tapEntry = RoadScripts::TapFound(
        "tap the level where the item drops", "Dropped-Item",
        [chosen] {
            auto* entry = LevelEntry();
            // The cast gives both returns the same pointer type, which the lambda needs to deduce
            // its result; a bare nullptr would not compile.
            if (entry == nullptr) return static_cast<Platform::GameObject*>(nullptr);
            *chosen = entry->Level();
            return entry->GetGameObject();
        },
        300,
        [chosen] {
            const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
            const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
            const auto* blocker = map != nullptr ? map->References.PlaythroughScrollBlocker3DUI.Get() : nullptr;
            // The order of tests protects the reads: the map before its node, the stored level
            // before its double dereference, the current level before its Id. If the entry named
            // level 12, the goal holds only when the current level is 12 too, a node is selected
            // and the scroll blocker sits at exactly the corner depth.
            return RoadScripts::LairStateSettled(CVUIPanelType::LairWorldMap) && map != nullptr && map->HasSelectedNode() && chosen->has_value() &&
                   level != nullptr && level->Id == **chosen && blocker != nullptr &&
                   blocker->LocalPosition().z == Corvane::Gameplay::Cameras::CameraDimensionsHandler::CornerDepth;
        },
        "the world map to open on the entry's level, fitted to its camera");
    auto done = tapEntry.Done;
    // Runs the goal first, so the map and the current level are known to exist when the log line
    // reads them.
    tapEntry.Done = [done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
        const auto* fit = map->References.CameraDimensionsHandler.Get();
        // A missing fit handler or camera doesn't hold the stage back; the log then says "no map
        // camera".
        const auto* camera = fit != nullptr ? fit->GetGameObject()->GetComponent<Platform::Camera>() : nullptr;
        std::string frame = "no map camera";
        if (camera != nullptr) {
            frame = "map camera drawn in (" + Platform::Format::Fixed(camera->rect.x, 2) + ", " +
                    Platform::Format::Fixed(camera->rect.y, 2) + ") by " + Platform::Format::Fixed(camera->rect.width, 2) +
                    " x " + Platform::Format::Fixed(camera->rect.height, 2);
        }
        logging->Log().Line("lair", "the world map opened on level " + std::to_string(Corvane::Level::LevelManager::CurrentLevel->Id) +
                                        ", " + frame);
        return true;
    };
    road.Add(std::move(tapEntry));
}
