#pragma once

#include <functional>
#include <string>
#include <vector>

#include "items/EquipmentElement.h"
#include "items/EquipmentSetAsset.h"
#include "items/ItemCollectionAsset.h"
#include "items/UnitType.h"
#include "items/catalogues/EquipmentConfig.h"
#include "level/flow/LocationAsset.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/items/DroppedItem.h"
#include "screens/lair/items/SchematicSlot.h"
#include "level/flow/PlaythroughIndex.h"

namespace Corvane::Lair::Items {

// What the two windows on one item of a set share (the set popup of the schematics screen and the
// selected-schematic panel): the set's slots with the fragments held, the chosen item with its name,
// comparison and create button, the race and class warning, the title's decoration, the rune
// element the preview wears, the items the preview wears and the levels that drop the item. The
// windows own the slots and the drop entries; this keeps no callback.
class SelectedSetDetails {
public:
    using EquipmentSetAsset = Units::Items::EquipmentSetAsset;
    using EquipmentConfig = Units::Items::EquipmentConfig;
    using EquipmentElement = Units::Items::EquipmentElement;

    struct LevelDrop {
        const Level::LocationAsset* Location = nullptr;
        const Level::Level* DroppingLevel = nullptr;
        // The level belongs to a pass through the map that is not offered now.
        bool PlaythroughClosed = false;
    };

    // The pass through the map of the berserk levels.

    // The catalogue and the world map's locations; the holder's unless a scene gives its own.
    const Units::Items::ItemCollectionAsset* Catalogue = nullptr;
    const std::vector<Level::LocationAsset>* Locations = nullptr;
    // Guild mode creates a request for any held fragment; crafting mode needs those the item asks.
    bool GuildMode = false;
    // Whether a pass through the map is offered now; the main one (0) always is.
    static inline std::function<bool(int playthroughIndex)> PlaythroughOpen;
    // The player's progress decides, as the game installs it.
    static bool PlaythroughOpenToPlayer(int playthroughIndex);
    // The developer overlay's switch that lets an administrator craft without fragments.
    static inline bool DisableFragmentToCraft = false;

    const EquipmentSetAsset* Set = nullptr;
    std::string TitleKey;
    std::string TitleBackgroundSprite;
    bool RaceSpecificShown = false;
    std::string DecorSprite;
    bool RuneFiltersShown = true;
    EquipmentElement ElementSelected = EquipmentElement::Regular;
    const EquipmentConfig* Chosen = nullptr;
    Platform::ObjectRef<SchematicSlot> SlotSelected;
    std::vector<const EquipmentConfig*> EquipmentConfigs;
    std::vector<EquipmentElement> EquipmentElements;
    Units::UnitType BossTypePreviewModel;
    std::string ItemName;
    std::string ItemDescription;
    bool CreateEnabled = false;
    bool BlockerShown = false;
    std::string BlockerText;
    std::string LastWarning;

    // The set with the slot of that kind and specialisation chosen; a set without such a slot
    // leaves nothing chosen. `race` and `unitClass` stand in for a set of any race or class (the
    // boss's, or the opener's filter).
    void Setup(const EquipmentSetAsset& set, Units::Items::EquipmentSlot slot, Units::UnitSpec unitSpec,
               const std::vector<Platform::ObjectRef<SchematicSlot>>& slots);
    // False for a slot without an item (its warning is shown).
    bool SelectItem(SchematicSlot* slot);
    void SelectRuneFilter(EquipmentElement element);
    void FilterRuneList(EquipmentElement element);
    void SetupItemStats();
    void ConfigureBlocking();
    // The unit type the preview is built for: the set's race and class, with "any" replaced.
    Units::UnitType OverrideUnitType(Units::UnitSpec unitSpec) const;
    // The levels that drop the chosen item, in its order: ids found in no location and inactive levels
    // are left out.
    std::vector<LevelDrop> LevelDrops() const;
    // The first dependency completed opens the level; without a progression none is.
    static bool CheckLevelRequirements(const Level::Level& level, bool forceLocked);
    // Drop entries are copies of `look` made on demand under `parent` and reused: entry `index`, shown.
    // Without a template holding a DroppedItem it logs and returns null.
    static DroppedItem* Entry(std::vector<Platform::ObjectRef<DroppedItem>>& entries, std::size_t index,
                              Platform::GameObject* parent, const Platform::GameObject* look);
    // The entries from `used` on are hidden; they keep their last contents.
    static void HideFrom(std::vector<Platform::ObjectRef<DroppedItem>>& entries, std::size_t used);
    static int ActiveCount(const std::vector<Platform::ObjectRef<DroppedItem>>& entries);

    // The race and class that stand in for "any" in the preview (the boss's by default).
    Units::UnitRace AnyRaceAs = Units::UnitRace::None;
    Units::UnitClassNew AnyClassAs = Units::UnitClassNew::None;

private:
    const Units::Items::ItemCollectionAsset* Items() const;
    const std::vector<Level::LocationAsset>* AllLocations() const;
    void ResetBossModel();
};

}  // namespace Corvane::Lair::Items
