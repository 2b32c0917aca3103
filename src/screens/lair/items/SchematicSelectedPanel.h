#pragma once

#include <functional>
#include <vector>

#include "meta/shop/BoosterCollectionAsset.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/items/DroppedItem.h"
#include "screens/lair/items/EquipmentFilterSet.h"
#include "screens/lair/items/ILairOffers.h"
#include "screens/lair/items/RunePreviewFilter.h"
#include "screens/lair/items/SchematicSlot.h"
#include "screens/lair/items/SelectedSetDetails.h"
#include "ui/BasePanel.h"

namespace Corvane::Lair::Items {

// The detail window of one item of a set, shown as the lair's popup state: the set's slots, the
// chosen item with its comparison and warning, the rune elements of the preview, and every place the
// item comes from (offers, shop boosters and levels), each leading to the shop or the world map. Create opens
// the craft screen once the player holds the fragments the item needs. The opener leaves its choice
// in the static selection, which outlives the panel.
class SchematicSelectedPanel : public UI::BasePanel {
public:
    using EquipmentSetAsset = Units::Items::EquipmentSetAsset;

    static inline Platform::ObjectRef<SchematicSelectedPanel> Instance;
    static inline const EquipmentSetAsset* EquipmentSetSelected = nullptr;
    static inline Units::Items::EquipmentSlot EquipmentSlotSelected = Units::Items::EquipmentSlot::None;
    static inline Units::UnitSpec EquipmentSpecSelected = Units::UnitSpec::AnySpec;
    static inline Lair::Items::EquipmentFilterSet EquipmentFilterSet{};
    // The shop's booster page, installed by the shop screens.
    static inline std::function<void(int boosterId)> SelectBoosterInShop;

    std::vector<Platform::ObjectRef<SchematicSlot>> SchematicSlots;
    std::vector<Platform::ObjectRef<RunePreviewFilter>> RuneFilters;
    Platform::ObjectRef<Platform::GameObject> DroppedGrid;
    // The drop entries are copies of it (a DroppedItem with its button, authored).
    Platform::ObjectRef<Platform::GameObject> DroppedItemTemplate;
    std::vector<Platform::ObjectRef<DroppedItem>> DroppedItems;
    SelectedSetDetails Details;
    // The holder's boosters unless a scene gives its own.
    const Booster::BoosterCollectionAsset* Boosters = nullptr;

    void Setup(const EquipmentSetAsset& set, Units::Items::EquipmentSlot slot, Units::UnitSpec unitSpec);
    void SelectItem(SchematicSlot* slot);
    void FilterRuneList(Units::Items::EquipmentElement element);
    void SelectLevel(int levelId);
    void SelectBooster(int boosterId);
    void SelectOffer(int offerId);
    int ActiveDrops() const;
    // Whether an entry's level may be entered, and the warning an entry of a closed pass shows.
    static bool CheckLevelRequirements(DroppedItem& entry, const SelectedSetDetails::LevelDrop& drop, bool forceLocked);
    // Whether an offer's entry may be followed; a locked one shows why.
    static bool CheckOfferRequirements(DroppedItem& entry, const ILairOffers::FragmentOffer& offer, bool forceLocked);

    void CreateItem();
    void ClosePopup();

    void Awake() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;

private:
    void PopulateDroppedList();
    DroppedItem* Entry(std::size_t index);
    void Unsubscribe();
    void CloseState();
    const Booster::BoosterCollectionAsset* AllBoosters() const;
};

}  // namespace Corvane::Lair::Items
