#pragma once

#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "app/popups/IInventoryFullPopup.h"
#include "core/collections/Callback.h"
#include "items/equipment/InventoryItem.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Lair::Items {

class EquipForSale;
class LootSlot;
class ItemSlot;

// Settles the items that did not fit into the inventory: the player moves pending items into free
// cells, sells pending or inventory items, or sells all pending items at once. Everything is decided
// on the client; when no pending item is left the outcome goes to the server in exactly one request,
// and the popup confirms once its answer has been applied. It adds no currency itself.
class InventoryFullPopup : public UI::GenericConfirmationPopup, public App::IInventoryFullPopup {
public:
    using InventoryItem = Units::Items::InventoryItem;

    ::Callback<ItemSlot*> OnItemSelect{1, false};
    ::Callback<> OnStartSellingItems{1, false};
    ::Callback<ItemSlot*> OnAddItemToSellingList{1, false};
    ::Callback<ItemSlot*> OnRemoveItemFromSellingList{1, false};
    ::Callback<> OnConfirmSellingItems{1, false};
    // The cancel of a sale is asked (raised before the question), and was confirmed (after the mode ended).
    ::Callback<> OnStartCancelSellingItems{1, false};
    ::Callback<> OnCancelSellingItems{1, false};

    // The cell the inventory's and the pending items' cells are copies of (a LootSlot, authored).
    Platform::ObjectRef<Platform::GameObject> ItemTemplate;
    // Each picked cell's entry is a copy of the template under the grid; without both none is shown.
    Platform::ObjectRef<EquipForSale> EquipForSaleTemplate;
    Platform::ObjectRef<Platform::GameObject> SellingGrid;
    // The inventory's cells and the pending items' cells, each list in its panel, grid and scroll
    // view; a list without its grid lays its cells on the popup itself.
    Platform::ObjectRef<Platform::UI::Panel> PanelItemList;
    Platform::ObjectRef<Platform::UI::Grid> GridItemList;
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollItemList;
    Platform::ObjectRef<Platform::UI::Panel> PanelPendingItemList;
    Platform::ObjectRef<Platform::UI::Grid> GridPendingItemList;
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollPendingItemList;
    // The sell button's holder, shown while browsing, and the holder of the confirm and cancel
    // buttons, shown while selling.
    Platform::ObjectRef<Platform::GameObject> SellButtonHolder;
    Platform::ObjectRef<Platform::GameObject> SellButtonConfirmHolder;
    // The selected item's description: its lines are copies of StatusLabel under DescriptionGrid,
    // made as a longer description needs them and kept for the next one.
    Platform::ObjectRef<Platform::UI::Grid> DescriptionGrid;
    Platform::ObjectRef<Platform::UI::Label> StatusLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> SelectedItemTitleLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> SelectedItemDescLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> SellValueLabel;

    std::vector<int> SoldFromInventoryInstanceIds;
    std::vector<int> AddInstanceIds;
    std::string LastWarning;

    static InventoryFullPopup* Instance() { return _instance.Get(); }

    // The overloaded items to settle; the lists are built when the popup has opened.
    void Setup(std::vector<InventoryItem> pendingItems);
    // The items as the player popups hand them over when the bundle's popup has arrived.
    void SetPendingItems(const std::vector<InventoryItem>& pendingItems) override { Setup(pendingItems); }
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    const std::vector<Platform::ObjectRef<LootSlot>>& ItemSlots() const { return _itemSlots; }
    const std::vector<Platform::ObjectRef<LootSlot>>& PendingSlots() const { return _itemPendingSlots; }
    int PendingCount() const { return static_cast<int>(_itemPendingSlots.size()); }
    void Awake() override;
    void SetupItemList();
    void CreateInventoryItems(int count);
    void SetupPendingItemList();
    // A list shown fades in over 0.2 s (at once when instant) from the top of its scroll, laid out
    // again; a list hidden is transparent and inactive.
    void ShowItemList(bool instant);
    void HideItemList();
    void ShowPendingItemList(bool instant);
    void HidePendingItemList();
    // A frame later, the pending cells are laid out again (a cell that went leaves its place then).
    // Holds the popup weakly: one gone meanwhile is not reached.
    static Platform::Task ReorganizeList(Platform::ObjectRef<InventoryFullPopup> popup);
    // A locked cell's tap: the player buys more cells, and the inventory list grows when they did.
    void BuyInventorySlots();
    void OnExpandInventory(bool expanded);

    void OnItemClicked(ItemSlot* slot);
    void OnItemDoubleClicked(ItemSlot* slot);
    // The cell's item named and described, its price shown; the description goes back to its prompt
    // when none is selected.
    void SelectItem(LootSlot* slot);
    void DeselectItem();
    const std::vector<Platform::ObjectRef<Platform::UI::Label>>& StatusLabels() const { return _statusLabels; }
    const LootSlot* SelectedItem() const;
    // A pending item landed in inventory cell `position`: it joins the player's inventory there.
    void AddToInventory(const InventoryItem& item, int position);

    bool SellingItem() const { return _sellingItem; }
    int SellingTotal() const { return _sellingListValue; }
    void SellItem();
    void AddItemToSellList(ItemSlot* slot);
    void ConfirmSellingItems();
    void CancelSellingItems();
    // The timed event changed while the popup is open: the picked items' total with today's bonuses.
    void OnEventChange();
    void SellAllPendingItems() override;
    int GetPendingItemsPrice() const;
    // A sale entry has gone: the list is laid out again.
    void OnItemFade();
    // The entries of the picked cells, in picking order.
    const std::vector<Platform::ObjectRef<EquipForSale>>& SaleEntries() const { return _equipsForSaleList; }
    // The back key while this popup is on top.
    void OnBackKey() { SellAllPendingItems(); }
    // Sends the outcome once; further calls (sell all, the back key) change nothing.
    void FinishOperation();
    bool Finishing() const { return _finishing; }

private:
    LootSlot* MakeCell(const std::string& name, Platform::Transform* parent);
    void ItemCreated(int itemId, int instanceId);
    void ClearSellingVariables();
    void DestroyPending(LootSlot* slot);
    // Takes the entry at `index` away (it fades out on its own) and drops it from the list.
    void RemoveSaleEntry(std::size_t index);
    void RemoveSaleEntries();
    void RepositionSellingGrid();
    void StartReorganizeList();
    void ShowSellingButtons(bool selling);
    Platform::Transform* CellsParent(const Platform::ObjectRef<Platform::UI::Grid>& grid);
    void WriteDescriptionLines(const std::vector<std::string>& lines);
    void ShowSellValue(const std::string& value);

    std::vector<InventoryItem> _pendingItems;
    std::vector<Platform::ObjectRef<LootSlot>> _itemSlots;
    std::vector<Platform::ObjectRef<LootSlot>> _itemPendingSlots;
    std::vector<Platform::ObjectRef<LootSlot>> _sellingList;
    std::vector<Platform::ObjectRef<EquipForSale>> _equipsForSaleList;
    std::vector<Platform::ObjectRef<Platform::UI::Label>> _statusLabels;
    Platform::ObjectRef<LootSlot> _lastSelectedItem;
    bool _sellingItem = false;
    int _sellingListValue = 0;
    bool _finishing = false;
    bool _subscribed = false;
    bool _eventsSubscribed = false;
    void UnsubscribeEvents();
    static inline Platform::ObjectRef<InventoryFullPopup> _instance;
};

}  // namespace Corvane::Lair::Items
