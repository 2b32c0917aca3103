#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/registry/SingletonComponent.h"
#include "net/records/pvp/CachedAction.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/MultiplayerInventory.h"
#include "pvp/team/inventory/FilterButton.h"
#include "pvp/team/inventory/InventoryPanel.h"
#include "pvp/team/inventory/ItemRenderer.h"

namespace Corvane::Multiplayer {

class InventoryPanelModelPreview;

// The inventory screen's controller: the selection and its marker, the drag feedback, the filters
// and every edit of the minion team. Each edit changes the current player's mode data, inventory
// and currencies at once and records one action with the batching manager; nothing is undone or
// reloaded. It trusts the drop spots to have accepted a drop before they call an edit, but an edit
// whose entry cannot be found changes nothing and records nothing.
//
// Inventory entries are values here: the selection is the selected entry's id and kind, which the
// swaps of two entries leave alone, and the card showing it is looked up again when a swap moves it.
class InventoryPanelMediator : public Utils::SingletonComponent<InventoryPanelMediator> {
public:
    // Called after each merge and upgrade-box use (the mode's tutorial sets it).
    static inline std::function<void()> OnMerge;
    // The dragged minion's model over the finger (none: drags show no model).
    Platform::ObjectRef<InventoryPanelModelPreview> ModelPreview;

    void Open();
    void RemapReferences(const Platform::CloneMap& map) override;

    // Selection.
    void ToggleItemSelection(ItemRenderer* item) { InternalToggleItemSelection(item, true); }
    void InternalToggleItemSelection(ItemRenderer* item, bool playSound);
    void UnselectCurrentItem();
    std::shared_ptr<POCO::Multiplayer::Minion> GetSelectedMinion() const;
    void PutSelectedMarkerAt(ItemRenderer* itemRenderer);
    void HideSelectedMarker();
    void FindAndSetMarker();
    ItemRenderer* SelectedItem() const { return _selectedItem.Get(); }
    const std::optional<InventoryItem>& SelectedInventoryItem() const { return _selectedInventoryItem; }

    // Drag feedback.
    void StartDragItem(ItemRenderer* dragged);
    void EndDragItem(ItemRenderer* dragged);
    void OverItemRenderer(ItemRenderer* dragged, ItemRenderer* itemRenderer);
    void OutItemRenderer(ItemRenderer* dragged, ItemRenderer* itemRenderer);
    void OverUnequip(ItemRenderer* dragged);
    void OutUnequip(ItemRenderer* dragged);

    // Filters and the compare container.
    void SelectFilter(FilterButton* filter);
    FilterButton* SelectedFilter() const { return _selectedFilter.Get(); }
    void CompareItem(ItemRenderer* item);
    void HideComparedItem();
    int ComparedItemId() const { return _comparedItemId; }
    void UpdateMinionDescriptionWithBuffValues();

    // Merging, upgrade boxes and selling.
    bool CanMerge(const ItemRenderer* dragged) const;
    void MergeOver(const ItemRenderer* dragged);
    void MergeOut(const ItemRenderer* dragged);
    void TryMerge(ItemRenderer* dragged);
    void TrySellItem(ItemRenderer* dragged);
    bool IsLastItemOfType(const ItemRenderer* dragged) const;
    // The soul stones missing for a price: the rubies popup, then the purchase (batched with the
    // edit it pays on the inventory screen, asked of the server at once elsewhere) and the edit.
    static void BuySoulstoneIfNeeded(int soulstones, std::function<void()> onSoulstonesBought, bool useCachedActionsManager);

    // Equipping minions and formations.
    void EquipMinion(ItemRenderer* dragged, ItemRenderer* dropped);
    void SwitchFormation(ItemRenderer* dragged, ItemRenderer* dropped);
    void EquipNewFormation(ItemRenderer* dragged);
    void Unequip(ItemRenderer* dragged);
    void ChangeCurrentParty(int slot);
    void GoBack();

protected:
    void LateUpdate() override;

private:
    // The id, index and kind a card was drawn with: what an edit names, kept when the card is gone.
    struct Pointer {
        int Id = 0;
        int Index = 0;
        POCO::Multiplayer::ClassType Type = POCO::Multiplayer::ClassType::MINION;
        static Pointer Of(const ItemRenderer& renderer) { return {renderer.PointerId, renderer.PointerIndex, renderer.PointerType}; }
    };

    void SwitchItems(ItemRenderer* dragged, ItemRenderer* dropped, InventoryItem& from, InventoryItem& to);
    Platform::Task ToggleItemSelectionNextFrame(Platform::ObjectRef<ItemRenderer> item);
    void Upgrade(const std::shared_ptr<POCO::Multiplayer::Minion>& minionToUpgrade,
                 const std::shared_ptr<POCO::Multiplayer::Minion>& food, Pointer dragged, int price);
    void SetUpgradeBoxToMinion(const std::shared_ptr<POCO::Multiplayer::Minion>& minionToUpgrade,
                               const std::shared_ptr<POCO::Multiplayer::UpgradeBox>& upgradeBox, Pointer dragged, int price);
    void Delete(Pointer item);
    bool IsSelected(const InventoryItem& item) const;
    bool IsSelected(const ItemRenderer* renderer) const { return renderer != nullptr && IsSelected(renderer->Item()); }
    void FocusCellOf(const ItemRenderer& renderer);
    InventoryPanel* Panel() const { return _inventoryPanel.Get(); }

    Platform::ObjectRef<ItemRenderer> _selectedItem;
    int _comparedItemId = -1;
    std::optional<InventoryItem> _selectedInventoryItem;
    Platform::ObjectRef<ItemRenderer> _overItem;
    Platform::ObjectRef<FilterButton> _selectedFilter;
    std::optional<InventoryItem> _previouslySelectedInventoryItem;
    Platform::ObjectRef<ItemRenderer> _previouslySelectedItem;
    Platform::ObjectRef<ItemRenderer> _previouslyOverItem;
    Platform::ObjectRef<ItemRenderer> _selectedMarkerAt;
    Platform::ObjectRef<InventoryPanel> _inventoryPanel;
    std::shared_ptr<POCO::Multiplayer::Minion> _mergedMinion;
    bool _isSetup = false;
};

}  // namespace Corvane::Multiplayer
