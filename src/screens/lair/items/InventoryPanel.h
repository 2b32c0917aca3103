#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/EquipmentSlot.h"
#include "items/equipment/IInventoryPanelSlots.h"
#include "items/equipment/InventoryItem.h"
#include "net/records/inventory/Item.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/LairRequestGate.h"
#include "screens/lair/items/BossPreviewModel.h"
#include "screens/lair/items/EquipForSale.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/lair/items/ItemSlot.h"
#include "screens/lair/items/SellButton.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "ui/BasePanel.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Players {
class Player;
}

namespace Corvane::Units::Items {
class ModelEquipmentSwitcher;
}

namespace Corvane::Lair {
class ILairPopups;
}

namespace Corvane::Lair::Items {

// The lair screen of the current boss's equipment: the equipment slots, the inventory grid with its
// slot-kind filters, the description of the selected item, the skin view and the selling mode. It
// keeps no copy of the player's lists: every redraw reads the player model again, and every change
// that the server must accept (equip, switch, unequip, sale) is made to the model only in the
// answer. One such request is in flight at a time; a second action meanwhile is dropped (a dragged
// copy flies back), and a refused one gives its copy back and frees the panel for the next. Moves
// between inventory cells and between ring slots stay on the client.
class InventoryPanel : public UI::BasePanel, public Units::Items::IInventoryPanelSlots {
public:
    using InventoryItem = Units::Items::InventoryItem;

    // The template a cell is made from (an object with an ItemSlot); none: plain cells are made.
    Platform::ObjectRef<Platform::GameObject> ItemTemplate;
    Platform::ObjectRef<Platform::GameObject> ItemListGrid;
    // The boss's equipment slots; slot position 1000 + index.
    std::vector<Platform::ObjectRef<EquipSlot>> EquipmentSlotsArray;
    // The sale list's entries, made from the template (an object with an EquipForSale) under the
    // grid; without both no entry is shown.
    Platform::ObjectRef<EquipForSale> EquipForSaleTemplate;
    Platform::ObjectRef<Platform::GameObject> SellingGrid;
    // The holder of the sell button, shown outside the selling mode, and the button itself: active on
    // every selection and deselection, deactivated while an equipped piece is selected. The holder of
    // the confirm and cancel buttons, shown only in the mode, and its confirm button, active only while
    // a piece is picked. Any of them absent: only the panel's own record of it changes.
    Platform::ObjectRef<Platform::GameObject> SellButtonHolder;
    Platform::ObjectRef<Items::SellButton> SellButton;
    Platform::ObjectRef<Platform::GameObject> SellButtonConfirmHolder;
    Platform::ObjectRef<UI::UIButtonEnhanced> SellButtonConfirmBehavior;
    // The gold of a sale flies from the source to the target along the curve; without both ends it
    // does not play.
    Platform::ObjectRef<Platform::GameObject> SellingGoldGFXSource;
    Platform::ObjectRef<Platform::GameObject> SellingGoldGFXTarget;
    std::function<float(float)> SellingGoldCurve;
    // The parent of the filter buttons (their index is their order under it, inactive ones counted),
    // and the buttons by slot kind, whose places the tutorials point at.
    Platform::ObjectRef<Platform::GameObject> ItemFilterHolder;
    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> HelmetFilterButton;
    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> ChestFilterButton;
    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> ShoulderFilterButton;
    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> HandsFilterButton;
    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> LegsFilterButton;
    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> WeapoinFilterButton;
    Platform::ObjectRef<UI::UIPassiveButtonEnhanced> AnyFingerFilterButton;
    // Where the boss's model stands on this screen, and the queue it is drawn at.
    Platform::ObjectRef<BossPreviewModel> BossPlaceholder;
    int BossRenderQueue = 3060;

    Callback<ItemSlot*> OnItemSelect{1, false};
    Callback<ItemSlot*> OnEquipItem{1, false};
    Callback<> OnItemSkinsToggled{1, false};
    Callback<> OnStartSellingItems{1, false};
    Callback<ItemSlot*> OnAddItemToSellingList{1, false};
    Callback<ItemSlot*> OnRemoveItemFromSellingList{1, false};
    Callback<> OnStartConfirmSellingItems{1, false};
    Callback<> OnConfirmSellingItems{1, false};
    Callback<> OnStartCancelSellingItems{1, false};
    Callback<> OnCancelSellingItems{1, false};

    // The selling column, shown in the selling mode in place of the description column; either absent:
    // only SellingColumnShown says which shows.
    Platform::ObjectRef<Platform::GameObject> SellingPanelHolder;
    Platform::ObjectRef<Platform::GameObject> DescriptionPanelHolder;
    // What the description column and the sell column show.
    std::string TitleText;
    std::string DescriptionText;
    std::vector<std::string> DescriptionLines;
    std::string SellValueText = "--";
    bool SellButtonActive = true;
    bool ConfirmButtonActive = false;
    bool SellingColumnShown = false;
    std::string LastWarning;
    // The render queue the last sale's gold flew at (above the sale's popup); -1 before any.
    int GoldEffectRenderQueue = -1;

    // The open panel, or null.
    static InventoryPanel* Instance() { return _instance.Get(); }

    // IInventoryPanelSlots
    std::vector<Units::Items::IEquipSlot*> EquipmentSlots() override;
    Units::Items::IEquipSlot* ReplacedSlotFor(Units::Items::EquipmentSlot kind) override { return WeakerSlotFor(kind); }

    const std::vector<Platform::ObjectRef<ItemSlot>>& ItemSlots() const { return _itemSlots; }
    ItemSlot* Cell(int position) const;
    EquipSlot* EquipmentSlotOf(Units::Items::EquipmentSlot kind) const;
    // The equipment slot a piece of that kind goes to: its own, or for rings the first empty ring
    // slot, else the ring of the lowest item level.
    EquipSlot* WeakerSlotFor(Units::Items::EquipmentSlot kind) const;
    // The equipment slots in array order, a missing one as null so the indices stay the positions'.
    std::vector<EquipSlot*> EquipSlotList() const;
    bool CellShown(int position) const;

    void SetupItemList();
    void CreateInventoryItems(int count);
    void ResetItemList();
    // -1 refreshes every cell.
    void UpdateItemList(int slotPosition);
    void FilterItemList(int filterType, bool instant);
    // The slot kind a filter index shows (0 all, 1 head, 2 chest, 3 shoulders, 4 hands, 5 legs, 6
    // weapon, 7 rings); indexes outside the table show everything (None).
    static Units::Items::EquipmentSlot FilterSlot(int filter);
    int LastFilterType() const { return _lastFilterType; }
    Units::Items::EquipmentSlot LastFilterSlot() const;
    // The filter buttons found under the holder, in order.
    const std::vector<Platform::ObjectRef<UI::UIPassiveButtonEnhanced>>& Filters() const { return _filters; }
    // The world position of the filter button of a slot kind (ring kinds and any kind without a button
    // of its own: the rings'); the origin without that button.
    Platform::Vector3 GetPositionOfFilterButton(Units::Items::EquipmentSlot slot) const;

    void ItemClicked(ItemSlot* slot);
    void ItemDoubleClicked(ItemSlot* slot);
    void ItemShowTooltip(ItemSlot* slot);
    void SelectItem(ItemSlot* slot);
    void DeselectItem();
    ItemSlot* SelectedItem() const { return _lastSelectedItem.Get(); }
    void UpdateDescription();
    void UpdateEquippedItemsInterface();
    // The slots' skin marks: none in the skin view; in the gear view a slot shows one when the boss
    // wears a skin of its kind.
    void UpdateSkinInterface();
    // Dresses the screen's boss model (spawned by the first call, one model however often this is
    // asked before it arrives) and the lair's own boss behind the screen, in gear or in skins.
    void UpdateEquippedItemsVisual(bool useSkin);
    // The dresser of the lair's boss, once a dressing found it.
    Units::Items::ModelEquipmentSwitcher* BackgroundBossDresser() const;
    void ToggleSkins();
    bool IsSkin() const { return _isSkin; }
    bool HasChanged() const { return _hasChanged; }
    void BuyInventorySlots();

    // Equipping and unequipping: the drop of `originalItem` from `originalSlot` (its drag copy
    // `clone`, none for a double click) onto `dropSlot` (none for the drop spot or a double click).
    void InteractWithItemSlot(ItemSlot* originalSlot, const InventoryItem* originalItem, Platform::GameObject* clone,
                              ItemSlot* dropSlot);
    // 1 replace, 0 free slot, -1 refused (warned), -2 weapon skin of another specialisation, -3 second skill trinket.
    int CheckIfCanEquipItem(const InventoryItem* item, bool isEquipSwitch, bool isSkin);
    bool CheckIfCanUnequipItem(ItemSlot* slot, bool isItemSwitch);
    // Whether the skill catalogue gives the trinket of that item id a skill; whether a ring slot wears one.
    static bool IsTrinketSkill(int id);
    bool CheckIfHasTrinketWithSkill() const;
    bool RequestInFlight() const { return _requests.InFlight(); }

    // Selling.
    bool SellingItem() const { return _sellingItem; }
    int SellingTotal() const { return _sellingListValue; }
    const std::vector<InventoryItem>& SellingListItems() const { return _sellingListItems; }
    void SellItem();
    void AddItemToSellList(ItemSlot* slot);
    void ConfirmSellingItems();
    void CancelSellingItems();
    void OnEventChange();
    // The server accepted the sale whose question `popups` shows on top: the entries go, the question
    // closes and the sale is settled on the job manager.
    void SellItemsCallback(ILairPopups* popups);
    // A sale entry has gone: the list is laid out again.
    void OnItemFade();
    static int PriceOf(const InventoryItem& item);
    static POCO::Item RecordOf(const InventoryItem& item, bool fromEquipment);

    void Awake() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

private:
    void Subscribe(ItemSlot* slot);
    void Unsubscribe(ItemSlot* slot);
    void UnmarkMarkedItems();
    void Warn(const std::string& key);
    void FlyBack(ItemSlot* source, Platform::GameObject* clone, const InventoryItem& item);
    void Unequip(EquipSlot* source, const InventoryItem& item, Platform::GameObject* clone, ItemSlot* dropSlot,
                 bool useSkin);
    void Equip(ItemSlot* source, const InventoryItem& item, Platform::GameObject* clone, EquipSlot* dropSlot);
    void EquipAnswered(int sourcePosition, InventoryItem item, std::optional<InventoryItem> replaced, int targetPosition,
                       bool useSkin, Platform::ObjectRef<Platform::GameObject> clone);
    void UnequipAnswered(InventoryItem item, int sourcePosition, int targetPosition, bool useSkin,
                         Platform::ObjectRef<Platform::GameObject> clone);
    ItemSlot* WornSlotAt(int position) const;
    void Refused(Platform::ObjectRef<ItemSlot> source, const InventoryItem& item,
                 Platform::ObjectRef<Platform::GameObject> clone);
    // The sale's settlement, then the gold's flight. It runs on the job manager, so that a sale
    // answered after the screen closed is settled all the same, and holds the panel weakly.
    static Platform::Task WaitForSellItemsGfx(Platform::ObjectRef<InventoryPanel> panel, std::vector<InventoryItem> sold,
                                              int popupQueue);
    Platform::TaskHandle PlayGoldEffect(int popupQueue);
    void EndSellingMode();
    void RepositionSellingGrid();
    void Redraw(int cellPosition, bool reapplyFilter);
    Players::Player* ThePlayer() const;

    void SelectFilter(int index);
    void SetSellButtonActive(bool active);
    void SetConfirmButtonActive(bool active);
    // The sell button's holder outside the selling mode, the confirm holder in it.
    void ShowSellingButtons(bool selling);
    void ShowSellingColumn(bool selling);
    bool _eventsSubscribed = false;

    std::vector<Platform::ObjectRef<UI::UIPassiveButtonEnhanced>> _filters;
    std::vector<Platform::ObjectRef<ItemSlot>> _itemSlots;
    Platform::ObjectRef<ItemSlot> _lastSelectedItem;
    int _lastFilterType = -1;
    bool _isSkin = false;
    bool _hasChanged = false;
    bool _sellingItem = false;
    std::vector<Platform::ObjectRef<ItemSlot>> _sellingList;
    std::vector<InventoryItem> _sellingListItems;
    // What the sale in flight carries: its answer settles exactly these, whatever the list holds by then.
    std::vector<InventoryItem> _itemsSent;
    int _sellingListValue = 0;
    LairRequestGate _requests;
    Platform::ObjectRef<Units::Items::ModelEquipmentSwitcher> _backgroundBossEquipSwitcher;
    // The boss the screen's model was spawned for: another boss needs a model of its own.
    int _modelBossId = -1;
    static inline Platform::ObjectRef<InventoryPanel> _instance;
};

}  // namespace Corvane::Lair::Items
