/*
 * Lets the player clear items that found no room: move them into free inventory cells, sell picked
 * cells, or sell everything pending. Setup stores the items, the opening resets the state and then
 * builds both cell lists, and taps change them from there. Sales and moves are collected as two
 * lists of instance ids, which FinishOperation sends to the server once no pending cell is left.
 * The picked cells and their sale entries sit in two lists that must keep matching indexes.
 */
#include "screens/lair/items/InventoryFullPopup.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/equipment/CraftedEquipment.h"
#include "items/equipment/EquipmentUtil.h"
#include "meta/events/TimedEventUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "net/records/quests_stats/AchievementType.h"
#include "player/model/IPlayerAchievements.h"
#include "player/model/Player.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/EquipForSale.h"
#include "screens/lair/items/InventoryPanel.h"
#include "platform/engine/CloneMap.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Grid.h"
#include "platform/ui/WidgetTweens.h"
#include "screens/lair/items/LootSlot.h"
#include "ui/IUIContent.h"
#include "ui/UIDragDropItemEnhanced.h"
#include "ui/WarningHandler.h"

namespace Corvane::Lair::Items {

using Platform::ObjectRef;
using Units::Items::IItemSlot;
using Units::Items::InventoryItem;

namespace {

// The sold items' counter grew: its achievements are tested again.
void SoldItemsCounted() {
    // Call it after SoldItemsLifetime was raised, so that the test sees the new count.
    if (auto* achievements = Players::IPlayerAchievements::Current) achievements->CheckAchievementsOfType(static_cast<int>(POCO::Misc::AchievementType::SellItems));
}
std::string FullPopupText(std::string_view key) { return UI::UIContent::TextOrEmpty(key); }
}  // namespace

const LootSlot* InventoryFullPopup::SelectedItem() const { return _lastSelectedItem.Get(); }

// Has to run before the opening finishes, because SetupPendingItemList makes one cell per item
// found here at that moment.
void InventoryFullPopup::Setup(std::vector<InventoryItem> pendingItems) { _pendingItems = std::move(pendingItems); }

void InventoryFullPopup::Awake() {
    ShowSellingButtons(false);
}

// Brings the popup back to a neutral state and hides both lists; they are filled and shown when
// the opening has finished. The two flags keep a repeated opening from registering the handlers
// twice.
void InventoryFullPopup::StartOpeningPanel() {
    _instance = this;
    GenericConfirmationPopup::StartOpeningPanel();
    // Drops the picks, sale entries and selection left from an earlier opening, along with the
    // marks on their cells.
    ClearSellingVariables();
    if (auto* player = LairPlayer::Get(); player != nullptr && !_subscribed) {
        player->Inventory.OnCreateItem.Register({this, &InventoryFullPopup::ItemCreated});
        _subscribed = true;
    }
    DeselectItem();
    HideItemList();
    HidePendingItemList();
    if (!_eventsSubscribed) {
        Events::TimedEventUtil::OnEventChange.Register({this, &InventoryFullPopup::OnEventChange});
        _eventsSubscribed = true;
    }
}

// Runs on closing and again on destruction; the flags make the second run do nothing.
// `_subscribed` is cleared even if the player is gone, so a later opening can register again.
void InventoryFullPopup::UnsubscribeEvents() {
    if (auto* player = LairPlayer::Get(); player != nullptr && _subscribed) {
        player->Inventory.OnCreateItem.Unregister({this, &InventoryFullPopup::ItemCreated});
    }
    _subscribed = false;
    if (_eventsSubscribed) Events::TimedEventUtil::OnEventChange.Unregister({this, &InventoryFullPopup::OnEventChange});
    _eventsSubscribed = false;
}

// Sums the picked cells afresh instead of adjusting the old total, which was added up at the
// prices valid when each cell was picked. Cells that are gone or empty count nothing.
void InventoryFullPopup::OnEventChange() {
    int total = 0;
    for (const auto& ref : _sellingList) {
        const LootSlot* cell = ref.Get();
        if (cell != nullptr && cell->Item() != nullptr) total += InventoryPanel::PriceOf(*cell->Item());
    }
    _sellingListValue = total;
    ShowSellValue(std::to_string(total));
}

void InventoryFullPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    // Both lists are filled before they are shown, because showing lays out the grid with the
    // cells it has then.
    SetupItemList();
    SetupPendingItemList();
    ShowItemList(false);
    ShowPendingItemList(false);
}

namespace {

// The panel is activated before its scroll view and grid are laid out. HideList left the alpha at
// 0, so the tween fades in from there over 0.2 s. Each of the three parts may be missing.
void ShowList(Platform::UI::Panel* panel, Platform::UI::ScrollView* scroll, Platform::UI::Grid* grid, bool instant) {
    if (panel != nullptr) panel->GetGameObject()->SetActive(true);
    if (scroll != nullptr) scroll->ResetPosition();
    if (grid != nullptr) grid->Reposition();
    if (panel == nullptr) return;
    if (instant) {
        panel->Alpha = 1.0f;
    } else {
        Platform::UI::WidgetTweens::Alpha(panel, 1.0f, 0.2f);
    }
}

void HideList(Platform::UI::Panel* panel) {
    if (panel == nullptr) return;
    panel->Alpha = 0.0f;
    panel->GetGameObject()->SetActive(false);
}

}  // namespace

void InventoryFullPopup::ShowItemList(bool instant) {
    ShowList(PanelItemList.Get(), ScrollItemList.Get(), GridItemList.Get(), instant);
}
void InventoryFullPopup::HideItemList() { HideList(PanelItemList.Get()); }
void InventoryFullPopup::ShowPendingItemList(bool instant) {
    ShowList(PanelPendingItemList.Get(), ScrollPendingItemList.Get(), GridPendingItemList.Get(), instant);
}
void InventoryFullPopup::HidePendingItemList() { HideList(PanelPendingItemList.Get()); }

Platform::Task InventoryFullPopup::ReorganizeList(ObjectRef<InventoryFullPopup> popup) {
    // A destroyed cell stays in the grid until the frame ends, so laying out in the same frame
    // would still leave a gap for it.
    co_yield nullptr;
    if (InventoryFullPopup* p = popup.Get()) {
        if (auto* grid = p->GridPendingItemList.Get()) grid->Reposition();
    }
}

void InventoryFullPopup::StartReorganizeList() {
    // On the persistent host: a cell destroyed in the popup's last move still leaves its place, and the
    // popup itself is held weakly.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, ReorganizeList(ObjectRef<InventoryFullPopup>(this)));
}

// Exactly one of the two holders is meant to show: the plain sell button, or the confirm buttons
// while selling.
void InventoryFullPopup::ShowSellingButtons(bool selling) {
    if (auto* holder = SellButtonHolder.Get()) holder->SetActive(!selling);
    if (auto* holder = SellButtonConfirmHolder.Get()) holder->SetActive(selling);
}

// After a purchase the existing cells are set again, which unlocks the bought ones, and the next
// locked row is added behind them if the maximum allows.
void InventoryFullPopup::OnExpandInventory(bool expanded) {
    if (!expanded) return;
    SetupItemList();
    if (auto* grid = GridItemList.Get()) grid->Reposition();
}

// Without a grid the cells hang directly under the popup.
Platform::Transform* InventoryFullPopup::CellsParent(const ObjectRef<Platform::UI::Grid>& grid) {
    if (auto* g = grid.Get()) return &g->GetGameObject()->GetTransform();
    return &GetGameObject()->GetTransform();
}

void InventoryFullPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    UnsubscribeEvents();
}

void InventoryFullPopup::OnDestroy() {
    UnsubscribeEvents();
    // Another popup may have become the instance since; only the popup's own registration is taken
    // back.
    if (_instance.Get() == this) _instance.Reset();
    GenericConfirmationPopup::OnDestroy();
}

void InventoryFullPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    // A copy of the popup lays its cells and entries out in its own objects, not in its template's.
    ItemTemplate = map.Map(ItemTemplate);
    EquipForSaleTemplate = map.Map(EquipForSaleTemplate);
    SellingGrid = map.Map(SellingGrid);
    PanelItemList = map.Map(PanelItemList);
    GridItemList = map.Map(GridItemList);
    ScrollItemList = map.Map(ScrollItemList);
    PanelPendingItemList = map.Map(PanelPendingItemList);
    GridPendingItemList = map.Map(GridPendingItemList);
    ScrollPendingItemList = map.Map(ScrollPendingItemList);
    SellButtonHolder = map.Map(SellButtonHolder);
    SellButtonConfirmHolder = map.Map(SellButtonConfirmHolder);
    DescriptionGrid = map.Map(DescriptionGrid);
    StatusLabel = map.Map(StatusLabel);
    SelectedItemTitleLabel = map.Map(SelectedItemTitleLabel);
    SelectedItemDescLabel = map.Map(SelectedItemDescLabel);
    SellValueLabel = map.Map(SellValueLabel);
    // A copy makes its own description lines.
    _statusLabels.clear();
}

// Copies the template into the parent and registers both tap handlers, which DestroyPending takes
// off again for pending cells. Returns null, after logging, if the template is missing or carries
// no LootSlot; callers then stop filling their list.
LootSlot* InventoryFullPopup::MakeCell(const std::string& name, Platform::Transform* parent) {
    const Platform::GameObject* look = ItemTemplate.Get();
    if (look == nullptr || look->GetComponent<LootSlot>() == nullptr) {
        Platform::Debug::LogError("InventoryFullPopup: no item template with a LootSlot; the cell " + name + " is not shown");
        return nullptr;
    }
    Platform::GameObject* cell = Platform::Object::Instantiate(look, parent);
    cell->SetName(name);
    cell->SetActive(true);
    auto* slot = cell->GetComponent<LootSlot>();
    slot->OnItemClick.Register({this, &InventoryFullPopup::OnItemClicked});
    slot->OnItemDoubleClick.Register({this, &InventoryFullPopup::OnItemDoubleClicked});
    return slot;
}

// Shows the owned cells plus one upgrade's worth of locked ones. With 40 owned, 5 per upgrade and
// a maximum of 100 that makes 45 cells, the last 5 locked; with 98 owned it makes 100, the last 2
// locked. Without a configuration only the owned cells are made.
void InventoryFullPopup::SetupItemList() {
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    const int perUpgrade = config ? config->InventorySlotsPerUpgrade : 0;
    const int maximum = config ? config->InventoryMaxSlots : player->InventorySize();
    CreateInventoryItems(std::min(maximum, player->InventorySize() + perUpgrade));
}

// Reuses the cells made before and makes only those still missing, so it can run again after a
// purchase. A cell's place in `_itemSlots` equals its inventory position, which
// OnItemDoubleClicked relies on.
void InventoryFullPopup::CreateInventoryItems(int count) {
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(_itemSlots.size()) <= i) {
            auto* cell = MakeCell("Inventory" + std::to_string(i), CellsParent(GridItemList));
            if (cell == nullptr) return;
            // Inventory cells take drops; they are never dragged themselves.
            if (auto* drag = cell->GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>()) drag->Interactable = false;
            _itemSlots.emplace_back(cell);
        }
        if (auto* cell = _itemSlots[static_cast<std::size_t>(i)].Get()) {
            cell->Index = i;
            cell->Set(i, player->Inventory.ItemBySlotPosition(i), i >= player->InventorySize(), -1);
        }
    }
}

// Pending cells get positions from FirstWornPosition upwards, the third one FirstWornPosition + 2.
// The rest of the popup tells them from inventory cells by this, so the offset must stay the same
// in the double tap and in the sale.
void InventoryFullPopup::SetupPendingItemList() {
    for (std::size_t k = 0; k < _pendingItems.size(); ++k) {
        if (_itemPendingSlots.size() <= k) {
            LootSlot* made = MakeCell("Pending" + std::to_string(k), CellsParent(GridPendingItemList));
            if (made == nullptr) return;
            _itemPendingSlots.emplace_back(made);
        }
        if (auto* cell = _itemPendingSlots[k].Get()) {
            cell->Index = -1;
            cell->Set(IItemSlot::FirstWornPosition + static_cast<int>(k), &_pendingItems[k], false, -1);
        }
    }
}

// While selling, a tap only toggles the cell in the sale list. Otherwise a filled cell is
// selected, or deselected if it was selected already; an empty one clears the selection, and a
// locked empty one also starts the purchase of more slots.
void InventoryFullPopup::OnItemClicked(ItemSlot* slot) {
    auto* loot = dynamic_cast<LootSlot*>(slot);
    if (loot == nullptr) return;
    if (_sellingItem) {
        AddItemToSellList(loot);
        return;
    }
    if (loot->Item() != nullptr) {
        if (_lastSelectedItem.Get() == loot) {
            DeselectItem();
        } else {
            SelectItem(loot);
        }
        return;
    }
    DeselectItem();
    if (loot->Locked()) BuyInventorySlots();
}

void InventoryFullPopup::BuyInventorySlots() {
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    // The purchase asks and answers over frames: a popup closed meanwhile is not reached.
    ObjectRef<InventoryFullPopup> self(this);
    player->ExpandInventory([self](bool expanded) {
        if (auto* popup = self.Get()) popup->OnExpandInventory(expanded);
    });
}

// Moves a pending item into the first slot the player model offers. Nothing happens while selling,
// for inventory cells, or for a cell already emptied by an earlier double tap.
void InventoryFullPopup::OnItemDoubleClicked(ItemSlot* slot) {
    auto* loot = dynamic_cast<LootSlot*>(slot);
    if (_sellingItem || loot == nullptr || loot->SlotPosition() < IItemSlot::FirstWornPosition || loot->Item() == nullptr)
        return;
    // The position alone is not enough: the cell must still be listed as pending.
    if (std::none_of(_itemPendingSlots.begin(), _itemPendingSlots.end(),
                     [&](const ObjectRef<LootSlot>& r) { return r.Get() == loot; })) {
        return;
    }
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    const int position = player->FindAvailableInventorySlot(false);
    if (position < 0) {
        LastWarning = FullPopupText("WarningInventoryFull");
        if (auto* warning = UI::WarningHandler::Instance()) warning->Warning(LastWarning, 3.0f, false);
        return;
    }
    // The model's answer must also fit the cells on screen; a position without a cell, or one
    // whose cell is locked or filled, is refused before anything changes.
    if (position >= static_cast<int>(_itemSlots.size())) return;
    auto* target = _itemSlots[static_cast<std::size_t>(position)].Get();
    if (target == nullptr || target->Locked() || target->Item() != nullptr) return;
    DeselectItem();
    // Copied before the next line empties the cell that holds it.
    const InventoryItem item = *loot->Item();
    // The emptied cell stays listed as pending. Its missing item is how ItemCreated recognises it,
    // so it must be emptied before the item is created.
    loot->Set(loot->SlotPosition(), nullptr, false, -1);
    if (auto* drag = loot->GetGameObject()->GetComponent<UI::UIDragDropItemEnhanced>()) drag->Interactable = false;
    target->Set(position, &item, false, -1);
    AddToInventory(item, position);
}

void InventoryFullPopup::AddToInventory(const InventoryItem& item, int position) {
    auto* player = LairPlayer::Get();
    if (player == nullptr) return;
    player->Inventory.CreateItem(item.Equipment, item.InstanceId, item.Alloy, item.UpgradeLevel, position, true);
}

// Leaves the list before the object is destroyed, so a test for an empty list counts correctly at
// once. Callers must not be looping over `_itemPendingSlots` itself, as this erases from it. Given
// null, it drops the first handle whose cell is already gone.
void InventoryFullPopup::DestroyPending(LootSlot* slot) {
    auto it = std::find_if(_itemPendingSlots.begin(), _itemPendingSlots.end(),
                           [&](const ObjectRef<LootSlot>& r) { return r.Get() == slot; });
    if (it != _itemPendingSlots.end()) _itemPendingSlots.erase(it);
    if (slot != nullptr) {
        slot->OnItemClick.Unregister({this, &InventoryFullPopup::OnItemClicked});
        slot->OnItemDoubleClick.Unregister({this, &InventoryFullPopup::OnItemDoubleClicked});
        Platform::Object::Destroy(slot->GetGameObject());
    }
}

void InventoryFullPopup::ItemCreated(int itemId, int instanceId) {
    (void)itemId;
    for (auto& ref : _itemPendingSlots) {
        if (auto* cell = ref.Get(); cell != nullptr && cell->Item() == nullptr) {
            DestroyPending(cell);
            // The loop must end here, since DestroyPending has just erased from the list it walks.
            break;
        }
    }
    // Remembered for the server as an item taken in; selling it again in this popup takes the id
    // out.
    AddInstanceIds.push_back(instanceId);
    StartReorganizeList();
    // The last pending item has found its place, so the popup's work is done.
    if (_itemPendingSlots.empty()) FinishOperation();
}

// A cell emptied by a move but not yet destroyed adds nothing.
int InventoryFullPopup::GetPendingItemsPrice() const {
    int total = 0;
    for (const auto& ref : _itemPendingSlots) {
        if (auto* cell = ref.Get(); cell != nullptr && cell->Item() != nullptr) total += InventoryPanel::PriceOf(*cell->Item());
    }
    return total;
}

// Switches taps from selecting to picking. A cell selected beforehand becomes the first pick; its
// selection is cleared first, so it carries only the sale mark.
void InventoryFullPopup::SellItem() {
    if (_sellingItem) return;
    _sellingItem = true;
    if (auto* title = SelectedItemTitleLabel.Get()) title->SetLabelKey("BossInventorySellingList");
    if (auto* description = SelectedItemDescLabel.Get()) description->SetLabelValue(" ");
    ShowSellingButtons(true);
    OnStartSellingItems.Call();
    if (auto* selected = _lastSelectedItem.Get()) {
        WriteDescriptionLines({});
        selected->UnmarkAsSelectedItem();
        _lastSelectedItem.Reset();
        AddItemToSellList(selected);
    }
}

// Toggles a cell: the first call picks it, the second takes it back. Both the cells' taps and the
// entry's own button come through here.
void InventoryFullPopup::AddItemToSellList(ItemSlot* slot) {
    auto* loot = dynamic_cast<LootSlot*>(slot);
    if (loot == nullptr || loot->Item() == nullptr) return;
    auto it = std::find_if(_sellingList.begin(), _sellingList.end(),
                           [&](const ObjectRef<LootSlot>& r) { return r.Get() == loot; });
    if (it != _sellingList.end()) {
        loot->UnmarkAsItemToBeSold();
        // Taken before either list shrinks. With A, B and C picked, a tap on B gives index 1, and
        // both lists lose that element and keep A and C.
        const auto index = static_cast<std::size_t>(it - _sellingList.begin());
        RemoveSaleEntry(index);
        _sellingList.erase(it);
        // Fits only if the total was built from the same prices, which is why OnEventChange sums
        // it anew.
        _sellingListValue -= InventoryPanel::PriceOf(*loot->Item());
        ShowSellValue(std::to_string(_sellingListValue));
        OnRemoveItemFromSellingList.Call(loot);
        return;
    }
    ObjectRef<EquipForSale> entry;
    // Without a template or grid the cell can still be picked and sold; only its entry is not
    // shown.
    if (const EquipForSale* look = EquipForSaleTemplate.Get(); look != nullptr && SellingGrid.Get() != nullptr) {
        Platform::GameObject* made = Platform::Object::Instantiate(look->GetGameObject(), &SellingGrid->GetTransform());
        made->GetTransform().SetLocalScale(Platform::Vector3{0.76f, 0.76f, 0.76f});
        made->SetActive(true);
        if (auto* madeEntry = made->GetComponent<EquipForSale>()) {
            madeEntry->Set(loot);
            madeEntry->OnItemFade.Register({this, &InventoryFullPopup::OnItemFade});
            entry = madeEntry;
        }
        RepositionSellingGrid();
    }
    loot->MarkAsItemToBeSold();
    _sellingList.emplace_back(loot);
    // One entry per picked cell, an empty one where no entry could be made, so that indexes match.
    _equipsForSaleList.push_back(entry);
    _sellingListValue += InventoryPanel::PriceOf(*loot->Item());
    ShowSellValue(std::to_string(_sellingListValue));
    OnAddItemToSellingList.Call(loot);
}

void InventoryFullPopup::SelectItem(LootSlot* slot) {
    if (slot == nullptr || slot->Item() == nullptr) return;
    // Only one cell carries the selection mark, so the former one gives it up first.
    if (auto* previous = _lastSelectedItem.Get(); previous != nullptr && previous != slot) previous->UnmarkAsSelectedItem();
    slot->MarkAsSelectedItem();
    const InventoryItem& item = *slot->Item();
    if (auto* title = SelectedItemTitleLabel.Get()) title->SetLabelValue(item.Name);
    if (auto* description = SelectedItemDescLabel.Get()) description->SetLabelValue(" ");
    std::vector<std::string> lines;
    if (item.Equipment != nullptr) {
        const std::string tooltip =
            Units::Items::EquipmentUtil::GetCraftedEquipmentTooltip(Units::Items::CraftedEquipment::FromItem(item));
        // Splits the tooltip at line breaks and skips blank lines: "A\n\nB" gives "A" and "B".
        // When no further break is found, the end of the text serves as one, and the next start
        // lies beyond it and ends the loop.
        std::size_t start = 0;
        while (start <= tooltip.size()) {
            const std::size_t end = std::min(tooltip.find('\n', start), tooltip.size());
            if (end > start) lines.push_back(tooltip.substr(start, end - start));
            start = end + 1;
        }
    }
    WriteDescriptionLines(lines);
    ShowSellValue(std::to_string(InventoryPanel::PriceOf(item)));
    _lastSelectedItem = slot;
    OnItemSelect.Call(slot);
}

// Also works without a selection, and so serves to write the neutral texts on opening.
void InventoryFullPopup::DeselectItem() {
    if (auto* previous = _lastSelectedItem.Get()) previous->UnmarkAsSelectedItem();
    WriteDescriptionLines({});
    if (auto* title = SelectedItemTitleLabel.Get()) title->SetLabelKey("BossInventorySelect");
    if (auto* description = SelectedItemDescLabel.Get()) description->SetLabelKey("BossInventoryDescriptionNone");
    ShowSellValue("--");
    _lastSelectedItem.Reset();
}

// Reuses the labels from one description to the next. After five lines, a description of three
// rewrites the first three labels and blanks the other two; an empty list blanks them all.
void InventoryFullPopup::WriteDescriptionLines(const std::vector<std::string>& lines) {
    Platform::UI::Grid* grid = DescriptionGrid.Get();
    const Platform::UI::Label* look = StatusLabel.Get();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i >= _statusLabels.size() || _statusLabels[i].Get() == nullptr) {
            // Without its template or grid a description shows no lines.
            if (look == nullptr || grid == nullptr) break;
            Platform::GameObject* made = Platform::Object::Instantiate(look->GetGameObject(), &grid->GetGameObject()->GetTransform());
            made->SetActive(true);
            auto* line = made->GetComponent<Platform::UI::Label>();
            // A label that was destroyed is replaced in its old place, which keeps the index equal
            // to the line number.
            if (i < _statusLabels.size()) {
                _statusLabels[i] = line;
            } else {
                _statusLabels.emplace_back(line);
            }
        }
        if (auto* line = _statusLabels[i].Get()) line->SetText(lines[i]);
    }
    for (std::size_t i = lines.size(); i < _statusLabels.size(); ++i) {
        if (auto* line = _statusLabels[i].Get()) line->SetText(std::string());
    }
    if (grid != nullptr) grid->Reposition();
}

void InventoryFullPopup::ShowSellValue(const std::string& value) {
    if (auto* label = SellValueLabel.Get()) label->SetLabelValue(value);
}

// Callers that also erase the picked cell must use the same index. The fade handler is taken off
// before Remove, so this popup is not called back when the entry has faded.
void InventoryFullPopup::RemoveSaleEntry(std::size_t index) {
    if (index >= _equipsForSaleList.size()) return;
    if (EquipForSale* entry = _equipsForSaleList[index].Get()) {
        entry->OnItemFade.Unregister({this, &InventoryFullPopup::OnItemFade});
        entry->Remove();
    }
    _equipsForSaleList.erase(_equipsForSaleList.begin() + static_cast<std::ptrdiff_t>(index));
    // The entry fades out on its own: the grid is laid out again now, as its news no longer comes.
    RepositionSellingGrid();
}

// Works from the back, so each removal leaves the indexes of the remaining entries unchanged.
void InventoryFullPopup::RemoveSaleEntries() {
    while (!_equipsForSaleList.empty()) RemoveSaleEntry(_equipsForSaleList.size() - 1);
}

void InventoryFullPopup::OnItemFade() { RepositionSellingGrid(); }

void InventoryFullPopup::RepositionSellingGrid() {
    if (Platform::GameObject* grid = SellingGrid.Get()) {
        if (auto* layout = grid->GetComponent<Platform::UI::Grid>()) layout->Reposition();
    }
}

// Only asks; the sale happens in the answer, which may come much later. It therefore looks up the
// popup and the player again, and sells what is in the list at that time.
void InventoryFullPopup::ConfirmSellingItems() {
    auto* popups = ILairPopups::Current;
    if (popups == nullptr) return;
    ObjectRef<InventoryFullPopup> self(this);
    popups->OpenConfirm(FullPopupText("ConfirmSellPopupTitle"),
                        Util::TextFormat::Format(FullPopupText("ConfirmSellPopupDescription"), {std::to_string(_sellingListValue)}),
                        "GenericSell", "GenericCancel", [self](bool confirmed) {
                            // The question is closed on either answer, even if this popup is gone
                            // by then.
                            if (auto* p = ILairPopups::Current) p->CloseTop();
                            auto* popup = self.Get();
                            if (popup == nullptr || !confirmed || popup->_finishing) return;
                            auto* player = LairPlayer::Get();
                            if (player == nullptr) return;
                            player->SoldItemsLifetime += static_cast<int>(popup->_sellingList.size());
                            SoldItemsCounted();
                            bool pendingDestroyed = false;
                            // Walks a copy, so that handlers set off by the removals cannot
                            // disturb the loop by changing the sale list.
                            auto picked = popup->_sellingList;
                            for (auto& ref : picked) {
                                auto* cell = ref.Get();
                                if (cell == nullptr) continue;
                                cell->UnmarkAsItemToBeSold();
                                // A pending item was not in the inventory yet, so its cell is
                                // simply destroyed. An inventory item is removed from the player's
                                // inventory and its cell stays, emptied.
                                if (cell->SlotPosition() >= IItemSlot::FirstWornPosition) {
                                    popup->DestroyPending(cell);
                                    pendingDestroyed = true;
                                } else if (const auto* item = cell->Item()) {
                                    // Read before the removal, so the bookkeeping below does not
                                    // depend on the item afterwards.
                                    const int id = item->InstanceId;
                                    player->Inventory.RemoveItem(*item);
                                    // An item moved in and sold during the same visit cancels out.
                                    // If 7 was moved in and then 5 and 7 are sold, the server is
                                    // told that 5 was sold and nothing about 7.
                                    auto added = std::find(popup->AddInstanceIds.begin(), popup->AddInstanceIds.end(), id);
                                    if (added != popup->AddInstanceIds.end()) {
                                        popup->AddInstanceIds.erase(added);
                                    } else {
                                        popup->SoldFromInventoryInstanceIds.push_back(id);
                                    }
                                    cell->Set(cell->SlotPosition(), nullptr, cell->Locked(), -1);
                                }
                            }
                            if (pendingDestroyed) popup->StartReorganizeList();
                            // The selling state is fully reset before OnConfirmSellingItems is
                            // raised, so its listeners find the popup out of selling mode.
                            popup->RemoveSaleEntries();
                            popup->_sellingList.clear();
                            popup->ShowSellingButtons(false);
                            popup->_sellingItem = false;
                            popup->_sellingListValue = 0;
                            popup->OnConfirmSellingItems.Call();
                            // Selling the last pending items ends the popup too; selling inventory
                            // items alone leaves it open with the freed cells to fill.
                            if (popup->_itemPendingSlots.empty()) popup->FinishOperation();
                        });
}

// The start event is raised before the question, the cancel event only after a yes. A no leaves
// the picks and the total as they were.
void InventoryFullPopup::CancelSellingItems() {
    auto* popups = ILairPopups::Current;
    if (popups == nullptr) return;
    OnStartCancelSellingItems.Call();
    ObjectRef<InventoryFullPopup> self(this);
    popups->OpenConfirm(FullPopupText("CancelSellItemPopupTitle"), FullPopupText("CancelSellItemPopupDescription"),
                        "GenericYes", "GenericNo", [self](bool confirmed) {
                            if (auto* p = ILairPopups::Current) p->CloseTop();
                            auto* popup = self.Get();
                            if (popup == nullptr || !confirmed) return;
                            popup->ClearSellingVariables();
                            popup->OnCancelSellingItems.Call();
                        });
}

// Unmarks the cells while the list still names them, then drops the entries, the picks and the
// selection. It raises no event itself, so the opening can use it quietly.
void InventoryFullPopup::ClearSellingVariables() {
    for (auto& ref : _sellingList) {
        if (auto* cell = ref.Get()) cell->UnmarkAsItemToBeSold();
    }
    RemoveSaleEntries();
    _sellingList.clear();
    ShowSellingButtons(false);
    _sellingItem = false;
    _sellingListValue = 0;
    if (auto* selected = _lastSelectedItem.Get()) selected->UnmarkAsSelectedItem();
    _lastSelectedItem.Reset();
}

// The price in the question is that of the pending cells as it opens.
void InventoryFullPopup::SellAllPendingItems() {
    auto* popups = ILairPopups::Current;
    if (popups == nullptr || _finishing) return;
    ObjectRef<InventoryFullPopup> self(this);
    popups->OpenConfirm(FullPopupText("ConfirmSellAllPopupTitle"),
                        Util::TextFormat::Format(FullPopupText("ConfirmSellAllPopupDescription"),
                                                 {std::to_string(GetPendingItemsPrice())}),
                        "GenericYes", "GenericNo", [self](bool confirmed) {
                            if (auto* p = ILairPopups::Current) p->CloseTop();
                            auto* popup = self.Get();
                            if (popup == nullptr || !confirmed || popup->_finishing) return;
                            if (auto* player = LairPlayer::Get()) {
                                // Counted before the cells go, since destroying them shrinks the
                                // list.
                                player->SoldItemsLifetime += static_cast<int>(popup->_itemPendingSlots.size());
                                SoldItemsCounted();
                            }
                            // A copy again, because DestroyPending erases from the member list. No
                            // ids are recorded, as these items did not enter the inventory.
                            auto pending = popup->_itemPendingSlots;
                            for (auto& ref : pending) popup->DestroyPending(ref.Get());
                            popup->_itemPendingSlots.clear();
                            popup->FinishOperation();
                        });
}

void InventoryFullPopup::FinishOperation() {
    // Sell all, the back key and the last move can each end the popup: the outcome goes once.
    if (_finishing) return;
    // Set before the server is called, so a sale confirmed while the answer is awaited is turned
    // away.
    _finishing = true;
    _pendingItems.clear();
    auto* server = ILairServer::Current;
    if (server == nullptr) return;
    // Sends the net result of the visit, inventory items sold and pending items taken in. The
    // popup is confirmed from the callback, not here.
    server->HandleOverloadedItems(SoldFromInventoryInstanceIds, AddInstanceIds,
                                  ILairServer::Done(this, [this] { Confirm(); }));
}

}  // namespace Corvane::Lair::Items
