/*
 * Runs the lair's inventory screen: a grid of cells beside the current boss's worn slots, where
 * pieces are put on, taken off, filtered, previewed as skins and sold. Clicks and drops enter
 * through the slots' callbacks; an equip, unequip or sale becomes one server request, and the
 * player's and boss's data change after the answer, followed by the flights and redraws. The
 * `_requests` gate is shared by these three actions, so one of them holds back the others until it
 * is closed. Selling is a mode that changes what a click means and ends through EndSellingMode.
 */
#include "screens/lair/items/InventoryPanel.h"

#include "meta/events/TimedEventUtil.h"

#include "platform/ui/Grid.h"

#include <algorithm>

#include "core/collections/EnumCache.h"
#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "items/formulas/ValuesUtil.h"
#include "level/presentation/effects/CurrencyGFXUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "net/records/quests_stats/AchievementType.h"
#include "player/model/IPlayerAchievements.h"
#include "player/model/Player.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/lair/items/ItemSlot.h"
#include "ui/IUIContent.h"
#include "ui/ScreenBlocker.h"
#include "ui/UIDragDropItemEnhanced.h"
#include "ui/UIDragDropUtils.h"
#include "ui/WarningHandler.h"
#include "units/skills/SkillCollectionAsset.h"
#include "player/helpers/BossUtil.h"
#include "player/helpers/ItemUtil.h"

namespace Corvane::Lair::Items {

using Platform::GameObject;
using Platform::ObjectRef;
using Units::Items::EquipmentSlot;
using Units::Items::IItemSlot;
using Units::Items::InventoryItem;

namespace {

std::string InventoryText(std::string_view key) { return UI::UIContent::TextOrEmpty(key); }

}  // namespace

// Turns a filter button's index into the equipment kind it shows. Index 0 and an index outside 0
// to 7 give None, which FilterItemList reads as "show every cell"; index 6, for example, gives
// Weapon.
EquipmentSlot InventoryPanel::FilterSlot(int filter) {
    static constexpr EquipmentSlot Table[] = {EquipmentSlot::None,      EquipmentSlot::Head,  EquipmentSlot::Chest,
                                              EquipmentSlot::Shoulders, EquipmentSlot::Hands, EquipmentSlot::Legs,
                                              EquipmentSlot::Weapon,    EquipmentSlot::AnyFinger};
    return filter >= 0 && filter < 8 ? Table[filter] : EquipmentSlot::None;
}

namespace {

// Rings are stored under the AnyFinger kind; Ring01 to Ring04 name the worn places. Ring handling
// branches on this test because rings have no skins and can go to more than one place.
bool IsRing(const InventoryItem& item) {
    return item.Equipment != nullptr && item.Equipment->Slot == EquipmentSlot::AnyFinger;
}

}  // namespace

Players::Player* InventoryPanel::ThePlayer() const { return LairPlayer::Get(); }

// Inactive filter buttons are collected too, so a button's index does not depend on what is shown
// at this moment. Just the worn slots are subscribed here; the grid cells are subscribed as
// CreateInventoryItems makes them.
void InventoryPanel::Awake() {
    ShowSellingButtons(false);
    if (Platform::GameObject* holder = ItemFilterHolder.Get()) {
        for (UI::UIPassiveButtonEnhanced* button : holder->GetComponentsInChildren<UI::UIPassiveButtonEnhanced>(true)) {
            _filters.emplace_back(button);
        }
    }
    SelectFilter(0);
    for (auto& ref : EquipmentSlotsArray) {
        if (auto* slot = ref.Get()) Subscribe(slot);
    }
}

// Changes the look of the buttons and nothing else; the cells are filtered by FilterItemList. An
// index without a button leaves all of them unselected.
void InventoryPanel::SelectFilter(int index) {
    for (std::size_t i = 0; i < _filters.size(); ++i) {
        UI::UIPassiveButtonEnhanced* button = _filters[i].Get();
        if (button == nullptr) continue;
        if (static_cast<int>(i) == index) {
            button->SetSelected();
        } else {
            button->SetUnselected();
        }
    }
}

// Kinds without a case of their own, the four ring places among them, fall back to the ring
// button. A button that is not assigned gives the zero vector, which a caller cannot tell from a
// real position there.
Platform::Vector3 InventoryPanel::GetPositionOfFilterButton(EquipmentSlot slot) const {
    const Platform::ObjectRef<UI::UIPassiveButtonEnhanced>* button = &AnyFingerFilterButton;
    switch (slot) {
        case EquipmentSlot::Head: button = &HelmetFilterButton; break;
        case EquipmentSlot::Chest: button = &ChestFilterButton; break;
        case EquipmentSlot::Shoulders: button = &ShoulderFilterButton; break;
        case EquipmentSlot::Hands: button = &HandsFilterButton; break;
        case EquipmentSlot::Legs: button = &LegsFilterButton; break;
        case EquipmentSlot::Weapon: button = &WeapoinFilterButton; break;
        default: break;
    }
    const UI::UIPassiveButtonEnhanced* found = button->Get();
    return found != nullptr ? found->GetGameObject()->GetTransform().Position() : Platform::Vector3();
}

void InventoryPanel::OnDestroy() {
    for (auto& ref : EquipmentSlotsArray) {
        if (auto* slot = ref.Get()) Unsubscribe(slot);
    }
    // Another panel may have taken over the shared pointers meanwhile, so they are cleared only
    // while they still point at this one.
    if (_instance.Get() == this) _instance.Reset();
    if (IInventoryPanelSlots::Current == this) IInventoryPanelSlots::Current = nullptr;
    if (_eventsSubscribed) Events::TimedEventUtil::OnEventChange.Unregister({this, &InventoryPanel::OnEventChange});
    _eventsSubscribed = false;
    BasePanel::OnDestroy();
}

// Has to mirror Unsubscribe entry for entry: a callback registered here and not removed there
// would outlast the panel's interest in the slot.
void InventoryPanel::Subscribe(ItemSlot* slot) {
    slot->OnItemClick.Register({this, &InventoryPanel::ItemClicked});
    slot->OnItemDoubleClick.Register({this, &InventoryPanel::ItemDoubleClicked});
    slot->OnShowTooltip.Register({this, &InventoryPanel::ItemShowTooltip});
}

void InventoryPanel::Unsubscribe(ItemSlot* slot) {
    slot->OnItemClick.Unregister({this, &InventoryPanel::ItemClicked});
    slot->OnItemDoubleClick.Unregister({this, &InventoryPanel::ItemDoubleClicked});
    slot->OnShowTooltip.Unregister({this, &InventoryPanel::ItemShowTooltip});
}

// Skips unassigned slots, so an index into this list need not match one into EquipmentSlotsArray.
// EquipSlotList keeps the gaps as null.
std::vector<Units::Items::IEquipSlot*> InventoryPanel::EquipmentSlots() {
    std::vector<Units::Items::IEquipSlot*> slots;
    for (auto& ref : EquipmentSlotsArray) {
        if (auto* slot = ref.Get()) slots.push_back(slot);
    }
    return slots;
}

// Positions double as indices into the grid, so this is the bounds-checked way from an inventory
// position to its cell. Worn positions and positions beyond the cells made so far give null, as
// does a cell that is gone.
ItemSlot* InventoryPanel::Cell(int position) const {
    if (position < 0 || position >= static_cast<int>(_itemSlots.size())) return nullptr;
    return _itemSlots[static_cast<std::size_t>(position)].Get();
}

// Unassigned slots stay in the list as null, which keeps it aligned with EquipmentSlotsArray; a
// loop over it has to test each entry.
std::vector<EquipSlot*> InventoryPanel::EquipSlotList() const {
    std::vector<EquipSlot*> slots;
    slots.reserve(EquipmentSlotsArray.size());
    for (const auto& ref : EquipmentSlotsArray) slots.push_back(ref.Get());
    return slots;
}

EquipSlot* InventoryPanel::WeakerSlotFor(EquipmentSlot kind) const {
    return Players::BossUtil::GetWeakerOfItemSlot(EquipSlotList(), kind);
}

EquipSlot* InventoryPanel::EquipmentSlotOf(EquipmentSlot kind) const {
    return Players::BossUtil::FindSlotForEquipSlot(EquipSlotList(), kind);
}

// False for a cell the current filter hides as well as for one that was never made.
bool InventoryPanel::CellShown(int position) const {
    auto* cell = Cell(position);
    return cell != nullptr && cell->GetGameObject()->ActiveSelf();
}

// ---- opening and closing ----

void InventoryPanel::StartOpeningPanel() {
    _instance = this;
    IInventoryPanelSlots::Current = this;
    BasePanel::StartOpeningPanel();
    // The selection goes before the slots are drawn again, so a reopened panel starts without
    // marks or a description from the last visit.
    DeselectItem();
    UpdateEquippedItemsInterface();
    // From here on the flag tells whether something was equipped, unequipped or toggled during
    // this visit; StartClosingPanel uses it to decide whether the boss has to be dressed again.
    _hasChanged = false;
    UpdateSkinInterface();
    // The flag keeps a second opening without a close in between from registering the handler
    // twice, and lets closing and destruction both ask for its removal without doing it twice.
    if (!_eventsSubscribed) {
        Events::TimedEventUtil::OnEventChange.Register({this, &InventoryPanel::OnEventChange});
        _eventsSubscribed = true;
    }
}

// The preview model and the cells wait for the end of the opening; the worn slots were already
// drawn at its start.
void InventoryPanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    UpdateEquippedItemsVisual(_isSkin);
    SetupItemList();
}

void InventoryPanel::StartClosingPanel() {
    _instance.Reset();
    if (IInventoryPanelSlots::Current == this) IInventoryPanelSlots::Current = nullptr;
    BasePanel::StartClosingPanel();
    // Does nothing unless a sale is being put together, so it can be called on each close. The
    // cells lose their sale marks here and the next opening starts in browsing mode.
    CancelSellingItems();
    if (_eventsSubscribed) Events::TimedEventUtil::OnEventChange.Unregister({this, &InventoryPanel::OnEventChange});
    _eventsSubscribed = false;
    // The lair shows the boss in its skins: dress it back when the screen left it otherwise.
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // With the skin view on and nothing changed, the boss already wears its skins and the work is
    // skipped. A visit that ended in the real-gear view dresses it again even when no piece was
    // moved.
    if (boss != nullptr && boss->HasAnySkinEquipped() && (_hasChanged || !_isSkin)) UpdateEquippedItemsVisual(true);
}

Units::Items::ModelEquipmentSwitcher* InventoryPanel::BackgroundBossDresser() const {
    return _backgroundBossEquipSwitcher.Get();
}

// Dresses two models from the same boss: the preview in this panel and the boss in the lair behind
// it. Each is optional, and without a current boss neither is touched.
void InventoryPanel::UpdateEquippedItemsVisual(bool useSkin) {
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr) return;
    if (auto* preview = BossPlaceholder.Get()) {
        // A preview of another boss is cleared before the test for a first model, so the new boss
        // can be treated as a fresh spawn. A model still spawning counts as present, which keeps a
        // quick second call from taking the first-model path again.
        if (_modelBossId != boss->Id) preview->Clear();
        const bool first = preview->Model() == nullptr && !preview->Spawning();
        _modelBossId = boss->Id;
        preview->LayerName = "UI";
        preview->RenderQueue = BossRenderQueue;
        // The first model is spawned in what the slots show; later dressings use the model's own list
        // (a weapon skin that does not suit the weapon is not drawn).
        preview->Dress(*boss, first ? boss->GetUIEquipsToDisplay(useSkin) : boss->GetModelEquipsToDisplay(useSkin));
    }
    if (auto* background = _backgroundBossEquipSwitcher.Get()) {
        background->ApplyEquipmentVisuals(*boss, boss->GetModelEquipsToDisplay(useSkin), "", std::nullopt, -1);
    } else if (auto* dummy = GameObject::FindWithTag("BossDummy")) {
        // Found now, dressed from the next call on: the lair's boss may still be on its way.
        _backgroundBossEquipSwitcher = dummy->GetComponentInChildren<Units::Items::ModelEquipmentSwitcher>(true);
    }
}

// ---- grid ----

void InventoryPanel::SetupItemList() {
    // Makes cells for the owned size plus one upgrade's worth of locked ones, capped at the
    // maximum. With 40 owned, 5 per upgrade and a maximum of 100 that is 45 cells, the last 5
    // locked; with a maximum of 42 it is 42 cells, 2 of them locked. Without the configuration
    // there are just the owned cells and none to buy.
    auto* player = ThePlayer();
    if (player == nullptr) return;
    const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    const int perUpgrade = config ? config->InventorySlotsPerUpgrade : 0;
    const int maximum = config ? config->InventoryMaxSlots : player->InventorySize();
    CreateInventoryItems(std::min(maximum, player->InventorySize() + perUpgrade));
}

// Grows the grid to `count` cells and fills all of them again. Existing cells are reused, so a
// call after an expansion unlocks the cells just bought and appends the next locked ones. Cells
// beyond a smaller `count` are neither removed nor refreshed; ResetItemList is the way to start
// over.
void InventoryPanel::CreateInventoryItems(int count) {
    auto* player = ThePlayer();
    if (player == nullptr) return;
    GameObject* parent = ItemListGrid.Get() != nullptr ? ItemListGrid.Get() : GetGameObject();
    const int size = player->InventorySize();
    for (int i = 0; i < count; ++i) {
        if (static_cast<int>(_itemSlots.size()) <= i) {
            GameObject* cell = nullptr;
            // A template must carry an ItemSlot, since the slot is subscribed right after the copy
            // is made. Without a template a bare cell with touch, drag and slot components takes
            // its place.
            if (auto* tpl = ItemTemplate.Get()) {
                cell = Platform::Object::Instantiate(tpl, &parent->GetTransform());
            } else {
                cell = GameObject::Create("Item" + std::to_string(i));
                cell->GetTransform().SetParent(&parent->GetTransform());
                cell->AddComponent<Platform::UI::TouchArea>();
                cell->AddComponent<UI::UIDragDropItemEnhanced>()->CloneOnDrag = true;
                cell->AddComponent<ItemSlot>();
            }
            cell->SetActive(true);
            auto* slot = cell->GetComponent<ItemSlot>();
            Subscribe(slot);
            _itemSlots.emplace_back(slot);
        }
        // A cell is locked when its index reaches the owned size: with 40 owned, cell 39 is the
        // last open one and cell 40 the first locked one.
        if (auto* slot = Cell(i)) slot->Set(i, player->Inventory.ItemBySlotPosition(i), i >= size, -1);
    }
}

// Callbacks are removed before a cell is destroyed, and the list is emptied before SetupItemList,
// which would otherwise take the old entries for cells it can reuse.
void InventoryPanel::ResetItemList() {
    for (std::size_t i = _itemSlots.size(); i-- > 0;) {
        if (auto* slot = _itemSlots[i].Get()) {
            Unsubscribe(slot);
            Platform::Object::Destroy(slot->GetGameObject());
        }
    }
    _itemSlots.clear();
    SetupItemList();
}

// Refills one cell, or the whole grid for -1. A position without a cell refreshes nothing. It
// neither adds cells nor changes which ones the filter shows.
void InventoryPanel::UpdateItemList(int slotPosition) {
    auto* player = ThePlayer();
    if (player == nullptr) return;
    const int size = player->InventorySize();
    for (int i = 0; i < static_cast<int>(_itemSlots.size()); ++i) {
        if (slotPosition != -1 && slotPosition != i) continue;
        if (auto* slot = Cell(i)) slot->Set(i, player->Inventory.ItemBySlotPosition(i), i >= size, -1);
    }
}

void InventoryPanel::FilterItemList(int filterType, bool instant) {
    (void)instant;
    // Before the grid exists the call leaves no trace: the button is not selected and the filter
    // is not remembered.
    if (_itemSlots.empty()) return;
    SelectFilter(filterType);
    const EquipmentSlot kind = FilterSlot(filterType);
    for (auto& ref : _itemSlots) {
        auto* slot = ref.Get();
        if (slot == nullptr) continue;
        const auto* item = slot->Item();
        // Empty and locked cells hold no equipment, so they are shown by the None filter alone.
        const bool shown = kind == EquipmentSlot::None ||
                           (item != nullptr && item->Equipment != nullptr && item->Equipment->Slot == kind);
        slot->GetGameObject()->SetActive(shown);
    }
    _lastFilterType = filterType;
    // A selection that the filter has just hidden is dropped, so that the sell button does not act
    // on a cell out of sight. Worn slots lie outside the grid and keep their selection.
    if (auto* selected = _lastSelectedItem.Get();
        selected != nullptr && selected->SlotPosition() < IItemSlot::FirstWornPosition &&
        !selected->GetGameObject()->ActiveSelf()) {
        DeselectItem();
    }
}

// A negative stored index means no filter has been applied yet, and counts as no restriction.
EquipmentSlot InventoryPanel::LastFilterSlot() const {
    return _lastFilterType < 0 ? EquipmentSlot::None : FilterSlot(_lastFilterType);
}

// ---- clicks, selection, description ----

void InventoryPanel::Warn(const std::string& key) {
    // The text is kept in LastWarning even when there is no handler to show it.
    LastWarning = InventoryText(key);
    if (auto* warning = UI::WarningHandler::Instance()) warning->Warning(LastWarning, 3.0f, true);
}

// What a click does depends on the mode. While selling it puts a cell's item on the list or takes
// it off, and worn pieces are refused. While browsing it selects an item, clears the selection on
// an empty cell, and on a locked cell offers to buy more. A background slot ignores clicks in both
// modes.
void InventoryPanel::ItemClicked(ItemSlot* slot) {
    if (slot == nullptr || slot->IsBackground) return;
    if (_sellingItem) {
        if (slot->SlotPosition() >= IItemSlot::FirstWornPosition) {
            Warn("CantSellEquippedItems");
        } else {
            AddItemToSellList(slot);
        }
        return;
    }
    if (slot->Item() == nullptr) {
        DeselectItem();
        if (slot->Locked()) BuyInventorySlots();
        return;
    }
    // Clicking the selected item again keeps it selected and does not raise OnItemSelect a second
    // time.
    if (slot != _lastSelectedItem.Get()) SelectItem(slot);
}

void InventoryPanel::ItemDoubleClicked(ItemSlot* slot) {
    if (slot == nullptr) return;
    // Without a held copy and a drop slot the piece finds its own target: the matching or weaker
    // worn slot when equipping, an available cell when unequipping.
    InteractWithItemSlot(slot, slot->Item(), nullptr, nullptr);
}

void InventoryPanel::ItemShowTooltip(ItemSlot* slot) {
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // The skin view describes skins: what a piece looks like over the real one, not its numbers.
    if (slot != nullptr && boss != nullptr) Units::Items::EquipmentUtil::ShowTooltip(*boss, *slot, _isSkin);
}

// Worn slots are cleared as well as the selection, because SelectItem also marks the worn piece
// that a cell's item would be compared with.
void InventoryPanel::UnmarkMarkedItems() {
    if (auto* selected = _lastSelectedItem.Get()) selected->UnmarkAsSelectedItem();
    for (auto& ref : EquipmentSlotsArray) {
        if (auto* slot = ref.Get()) slot->UnmarkAsSelectedItem();
    }
}

// Marks the slot, fills the description and shows the price, then tells the listeners. In selling
// mode it does nothing, as the price text and the columns belong to the sale there.
void InventoryPanel::SelectItem(ItemSlot* slot) {
    if (_sellingItem) return;
    UnmarkMarkedItems();
    if (slot == nullptr || slot->Item() == nullptr) return;
    slot->MarkAsSelectedItem();
    const InventoryItem& item = *slot->Item();
    DescriptionLines.clear();
    const bool isCell = slot->SlotPosition() < IItemSlot::FirstWornPosition;
    if (item.Equipment != nullptr) {
        if (isCell) {
            // For a ring the weaker of the worn rings is marked, the same choice Equip makes when
            // no ring slot was dropped on.
            if (auto* weaker = WeakerSlotFor(item.Equipment->Slot)) weaker->MarkAsSelectedItem();
        }
        // The first argument of the text depends on whether the boss is below the required level.
        // Equal counts as met: for a requirement of 10, a level 9 boss gets "CE0000" and a level
        // 10 boss "727272". Without a boss the requirement counts as met.
        DescriptionLines.push_back(Util::TextFormat::Format(
            InventoryText("BossInventoryRequiresLevel"),
            {[&] {
                 auto* player = ThePlayer();
                 auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
                 return boss != nullptr && boss->ExperienceLevel() < item.Equipment->LevelRequirement ? "CE0000"
                                                                                                        : "727272";
             }(),
             std::to_string(item.Equipment->LevelRequirement)}));
    }
    ShowSellingColumn(false);
    SellValueText = std::to_string(PriceOf(item));
    // Set before UpdateDescription, which reads the title from the stored selection and not from
    // an argument.
    _lastSelectedItem = slot;
    UpdateDescription();
    OnItemSelect.Call(slot);
    // An equipped item cannot be sold from here.
    if (!isCell) SellValueText = "--";
    SetSellButtonActive(isCell);
}

// The field follows the wanted state even when no button is assigned, so the state can be read
// without the widget.
void InventoryPanel::SetSellButtonActive(bool active) {
    SellButtonActive = active;
    if (auto* button = SellButton.Get()) {
        if (active) {
            button->Activate();
        } else {
            button->Deactivate();
        }
    }
}

// Kept in step with the sale list: on while it holds an item, off when the last one is taken away
// and when the mode starts or ends.
void InventoryPanel::SetConfirmButtonActive(bool active) {
    ConfirmButtonActive = active;
    if (auto* button = SellButtonConfirmBehavior.Get()) {
        if (active) {
            button->ActivateBehaviour(true);
        } else {
            button->DisableBehaviour(false, std::string());
        }
    }
}

// The two holders are opposites: one button to start a sale, or the confirm and cancel pair during
// it.
void InventoryPanel::ShowSellingButtons(bool selling) {
    if (auto* holder = SellButtonHolder.Get()) holder->SetActive(!selling);
    if (auto* holder = SellButtonConfirmHolder.Get()) holder->SetActive(selling);
}

// In selling mode only the marks are removed; the stored selection, the total and the title stay.
// In browsing mode the description returns to its prompt and the sell button becomes active, so a
// sale can be started with nothing selected.
void InventoryPanel::DeselectItem() {
    UnmarkMarkedItems();
    if (_sellingItem) return;
    DescriptionLines.clear();
    SetSellButtonActive(true);
    SellValueText = "--";
    _lastSelectedItem.Reset();
    UpdateDescription();
}

// Writes the text for one of three states: selling, nothing selected, or an item selected. Selling
// is tested first because a selection may still be stored during a sale.
void InventoryPanel::UpdateDescription() {
    if (_sellingItem) {
        TitleText = InventoryText("BossInventorySellingList");
        DescriptionText.clear();
        return;
    }
    auto* selected = _lastSelectedItem.Get();
    if (selected == nullptr || selected->Item() == nullptr) {
        TitleText = InventoryText("BossInventorySelect");
        DescriptionText = InventoryText("BossInventoryDescriptionNone");
        return;
    }
    const InventoryItem& item = *selected->Item();
    // Equipment gets a name built from the piece and its alloy, if it has one; other items use
    // their plain name.
    TitleText = item.Equipment != nullptr
                    ? Units::Items::EquipmentUtil::GetCraftedEquipmentName(*item.Equipment, item.AlloyOrNull())
                    : item.Name;
    DescriptionText.clear();
}

// Fills the worn slots for the current view and then sets their markers. Without a boss the slots
// are filled from an empty list.
void InventoryPanel::UpdateEquippedItemsInterface() {
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const std::vector<EquipSlot*> slots = EquipSlotList();
    // The skin view shows each kind's skin where one is worn and the real piece where none is.
    Players::BossUtil::SetEquipmentSlots(slots, boss != nullptr ? boss->GetUIEquipsToDisplay(_isSkin) : std::vector<InventoryItem>{});
    for (EquipSlot* slot : slots) {
        if (slot == nullptr) continue;
        // Both markers are cleared first, since the same slots serve both views and a mark from
        // the skin view would otherwise remain in the real one.
        slot->SetAsBackground(false);
        slot->SetAsInvalid(false);
        // Rings have no skins, so they are never greyed or marked in the skin view.
        if (!_isSkin || boss == nullptr || slot->Kind == EquipmentSlot::AnyFinger) continue;
        const InventoryItem* skin = boss->SkinEquipments.ItemByEquipmentSlot(slot->Kind, 0);
        // A kind without a skin shows its real piece greyed; a weapon skin that does not suit the
        // real weapon's specialisation is marked.
        if (skin == nullptr && boss->Equipments.ItemByEquipmentSlot(slot->Kind, 0) != nullptr) slot->SetAsBackground(true);
        if (skin != nullptr && skin->Equipment != nullptr && !Units::Items::EquipmentUtil::IsSkinWeaponSpecCompatible(*skin->Equipment, *boss)) {
            slot->SetAsInvalid(true);
        }
    }
}

void InventoryPanel::UpdateSkinInterface() {
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss != nullptr) Players::BossUtil::SetEquipmentSlotsSkin(*boss, EquipSlotList(), _isSkin);
}

void InventoryPanel::ToggleSkins() {
    // Counts as a change even if the view is toggled back, so the boss is dressed again on closing
    // when it wears a skin.
    _hasChanged = true;
    _isSkin = !_isSkin;
    UpdateSkinInterface();
    UpdateEquippedItemsInterface();
    UpdateEquippedItemsVisual(_isSkin);
    if (auto* selected = _lastSelectedItem.Get()) {
        // Read after the slots were filled for the new view. A cell keeps its selection; a worn
        // slot keeps it only if it now holds a piece of its own, not an empty place or the greyed
        // real piece.
        const bool keep = selected->SlotPosition() < IItemSlot::FirstWornPosition ||
                          (selected->Item() != nullptr && !selected->IsBackground);
        if (keep) {
            // Clearing first matters when SelectItem turns the slot down, as for a cell that has
            // become empty: the panel is then left without a selection instead of with an outdated
            // one.
            _lastSelectedItem.Reset();
            SelectItem(selected);
        } else {
            DeselectItem();
        }
    }
    OnItemSkinsToggled.Call();
}

void InventoryPanel::BuyInventorySlots() {
    auto* player = ThePlayer();
    if (player == nullptr) return;
    // The purchase may be answered after the panel is gone, so it is held weakly and looked up
    // again. SetupItemList reuses the present cells, unlocks the bought ones and adds the next
    // locked ones.
    ObjectRef<InventoryPanel> self(this);
    player->ExpandInventory([self](bool expanded) {
        if (auto* panel = self.Get(); panel != nullptr && expanded) panel->SetupItemList();
    });
}

// ---- equipping ----

bool InventoryPanel::IsTrinketSkill(int id) {
    const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
    return skills != nullptr && skills->TrinketSkillByTrinketId(id) != nullptr;
}

// Looks at the four ring places only. A missing slot, an empty one or an ordinary ring does not
// count.
bool InventoryPanel::CheckIfHasTrinketWithSkill() const {
    for (auto kind : {EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03, EquipmentSlot::Ring04}) {
        const EquipSlot* ring = EquipmentSlotOf(kind);
        const InventoryItem* worn = ring != nullptr ? ring->Item() : nullptr;
        if (worn != nullptr && worn->Equipment != nullptr && IsTrinketSkill(worn->Equipment->Id)) return true;
    }
    return false;
}

// Taking a piece off needs a place in the inventory, and -1 from the search means there is none.
// The switch flag is passed on for the case where the piece coming off trades places with one from
// a cell.
bool InventoryPanel::CheckIfCanUnequipItem(ItemSlot* slot, bool isItemSwitch) {
    auto* player = ThePlayer();
    if (slot == nullptr || player == nullptr) return false;
    return player->FindAvailableInventorySlot(isItemSwitch) != -1;
}

// Answers with a code: 0 when the place is free, 1 when a worn piece has to come off and there is
// room for it, -1 when the piece cannot be worn or there is no room, -2 for a weapon skin that
// does not suit the real weapon, -3 for a second skill trinket. Equip tells the negative ones
// apart and handles each in its own way.
int InventoryPanel::CheckIfCanEquipItem(const InventoryItem* item, bool isEquipSwitch, bool isSkin) {
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (item == nullptr || boss == nullptr || !boss->CanEquipStoredItem(*item)) return -1;
    const auto& equipment = *item->Equipment;
    if (!equipment.Type.CompareIgnoringSpec(boss->UnitType)) {
        const auto race = equipment.Type.Race;
        const auto cls = equipment.Type.Class;
        // Only the part that does not fit is named. A piece of the wrong race but the right class
        // gives the race name with a trailing space and an empty class text; a piece open to any
        // race never names one.
        const std::string raceText = race != Units::UnitRace::AnyPlayableRace && race != boss->UnitType.Race
                                         ? Utils::EnumCache<Units::UnitRace>::String(race) + " "
                                         : std::string();
        const std::string classText = cls != Units::UnitClassNew::AnyClass && cls != boss->UnitType.Class
                                          ? Utils::EnumCache<Units::UnitClassNew>::String(cls) + " "
                                          : std::string();
        LastWarning = Util::TextFormat::Format(InventoryText("WarningInventoryCantEquip"), {raceText, classText});
        if (auto* warning = UI::WarningHandler::Instance()) warning->Warning(LastWarning, 3.0f, false);
        return -1;
    }
    if (equipment.Slot == EquipmentSlot::AnyFinger) {
        int rc = 0;
        // One empty or unassigned ring place is enough for the answer 0. Only with four rings on
        // does one have to come off, and then the inventory needs room.
        bool allFull = true;
        for (auto kind : {EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03, EquipmentSlot::Ring04}) {
            auto* ring = EquipmentSlotOf(kind);
            if (ring == nullptr || ring->Item() == nullptr) allFull = false;
        }
        if (allFull) rc = CheckIfCanUnequipItem(EquipmentSlotOf(EquipmentSlot::Ring04), isEquipSwitch) ? 1 : -1;
        // A boss wears one skill trinket at a time: a second one is refused by the caller unless it
        // is dropped on the worn one.
        if (IsTrinketSkill(equipment.Id)) rc = CheckIfHasTrinketWithSkill() ? -3 : 0;
        return rc;
    }
    if (isSkin && equipment.Slot == EquipmentSlot::Weapon &&
        !Units::Items::EquipmentUtil::IsSkinWeaponSpecCompatible(equipment, *boss)) {
        return -2;
    }
    auto* slot = EquipmentSlotOf(equipment.Slot);
    // A greyed background piece is the real item showing through in the skin view. Putting a skin
    // over it takes nothing off, so the place counts as free.
    if (slot == nullptr || slot->Item() == nullptr || slot->IsBackground) return 0;
    return CheckIfCanUnequipItem(slot, isEquipSwitch) ? 1 : -1;
}

// Sends a held copy home after a refused action, then draws the source again and destroys the
// copy. Without a held copy, as after a double click, there is nothing to return and the call ends
// at once.
void InventoryPanel::FlyBack(ItemSlot* source, GameObject* clone, const InventoryItem& item) {
    if (clone == nullptr) return;
    ItemSlot::PlaySound("DragConfirm");
    ObjectRef<ItemSlot> sourceRef(source);
    ObjectRef<GameObject> cloneRef(clone);
    // The item is copied because the landing comes later, when the caller's reference may no
    // longer be valid. The slots and the clone are held weakly for the same reason.
    std::optional<InventoryItem> copy = item;
    ItemSlot::FlyTo(clone, source, [sourceRef, cloneRef, copy] {
        ItemSlot::PlaySound("DragCancel");
        if (auto* s = sourceRef.Get()) s->Set(s->SlotPosition(), &*copy, false, -1);
        if (auto* c = cloneRef.Get()) Platform::Object::Destroy(c);
    });
}

// Builds the record sent to the server. The flag picks the source of the catalogue id: the
// equipment's own, or the general object's with the equipment's as fallback. An item with neither
// gives 0. Equipping and unequipping use the first form, and a sale uses the second for items from
// cells.
POCO::Item InventoryPanel::RecordOf(const InventoryItem& item, bool fromEquipment) {
    POCO::Item record;
    const int catalogueId = fromEquipment ? (item.Equipment != nullptr ? item.Equipment->Id : 0)
                                          : (item.Object != nullptr ? item.Object->Id
                                                                    : (item.Equipment != nullptr ? item.Equipment->Id : 0));
    record.Id = catalogueId;
    record.InstanceId = item.InstanceId;
    record.Upgrade = item.UpgradeLevel;
    record.Minerals = std::vector<std::int32_t>(item.UsedMinerals.begin(), item.UsedMinerals.end());
    return record;
}

// The single entry for double clicks and drops. It turns away selling mode, background slots and a
// request in progress by sending the held copy home, then picks the direction from the source: a
// worn slot means unequip, a cell means equip.
void InventoryPanel::InteractWithItemSlot(ItemSlot* originalSlot, const InventoryItem* originalItem, GameObject* clone,
                                          ItemSlot* dropSlot) {
    if (_sellingItem || originalSlot == nullptr || originalItem == nullptr || originalSlot->IsBackground) {
        if (originalSlot != nullptr && originalItem != nullptr) FlyBack(originalSlot, clone, *originalItem);
        return;
    }
    // Copied before anything else happens, because the pointer may refer to the slot's own item,
    // and slots are refilled while the action runs.
    const InventoryItem item = *originalItem;
    // One request at a time: the blocker lasts only a moment, a second action before the answer
    // would send again.
    if (_requests.InFlight()) {
        FlyBack(originalSlot, clone, item);
        return;
    }
    UI::ScreenBlockerUtil::TemporaryActivate();
    // Rings have no skin set, so they are handled as real gear even in the skin view.
    const bool useSkin = _isSkin && !IsRing(item);
    if (auto* source = dynamic_cast<EquipSlot*>(originalSlot)) {
        Unequip(source, item, clone, dropSlot, useSkin);
    } else {
        // A drop on something other than a worn slot turns into null here, and Equip then chooses
        // the target as it does for a double click.
        Equip(originalSlot, item, clone, dynamic_cast<EquipSlot*>(dropSlot));
    }
}

void InventoryPanel::Unequip(EquipSlot* source, const InventoryItem& item, GameObject* clone, ItemSlot* dropSlot,
                             bool useSkin) {
    // A locked cell cannot take the piece. The inventory also has to have an available place,
    // wherever the piece was dropped.
    if (!CheckIfCanUnequipItem(source, false) || (dropSlot != nullptr && dropSlot->Locked())) {
        FlyBack(source, clone, item);
        return;
    }
    int target = -1;
    // An empty inventory cell under the drop is used as it is. A drop on an occupied cell or a
    // worn slot, or no drop at all, sends the piece to the next available cell.
    if (dropSlot != nullptr && dropSlot->Item() == nullptr && dropSlot->SlotPosition() < IItemSlot::FirstWornPosition) {
        target = dropSlot->SlotPosition();
    } else if (auto* player = ThePlayer()) {
        target = player->FindAvailableInventorySlot(false);
    }
    auto* server = ILairServer::Current;
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // TryOpen stands last on purpose: the earlier tests end the expression first, so the gate is
    // not opened for a request that is never sent. Opened too early, it would stay in use and
    // block later actions.
    if (target < 0 || server == nullptr || boss == nullptr || !_requests.TryOpen()) {
        FlyBack(source, clone, item);
        return;
    }
    ObjectRef<GameObject> cloneRef(clone);
    ObjectRef<ItemSlot> sourceRef(source);
    // The position is kept instead of the slot, and UnequipAnswered looks the slot up again when
    // the answer arrives.
    const int sourcePosition = source->SlotPosition();
    server->UnequipItem(boss->Id, RecordOf(item, true), useSkin,
                        ILairServer::Done(this, [this, item, sourcePosition, target, useSkin, cloneRef] {
                            UnequipAnswered(item, sourcePosition, target, useSkin, cloneRef);
                        }),
                        ILairServer::Done(this,
                                          [this, sourceRef, item, cloneRef] { Refused(sourceRef, item, cloneRef); }));
}

void InventoryPanel::Equip(ItemSlot* source, const InventoryItem& item, GameObject* clone, EquipSlot* dropSlot) {
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (item.Equipment == nullptr) {
        // The boss check warns about an item that is no equipment.
        if (boss != nullptr) boss->CanEquipStoredItem(item);
        FlyBack(source, clone, item);
        return;
    }
    EquipSlot* target = nullptr;
    // A ring goes where it was dropped if that is a ring place, otherwise to the weaker of the
    // worn rings. For other pieces the drop place does not matter: a helmet dropped on the chest
    // slot still goes to the head.
    if (IsRing(item)) {
        if (dropSlot != nullptr && EquipSlot::IsRingKind(dropSlot->Kind)) {
            target = dropSlot;
        } else {
            target = WeakerSlotFor(EquipmentSlot::AnyFinger);
        }
    } else {
        target = EquipmentSlotOf(item.Equipment->Slot);
    }
    if (target == nullptr) {
        FlyBack(source, clone, item);
        return;
    }
    std::optional<InventoryItem> replaced;
    // A greyed piece in the skin view is the real one and stays on, so it is not sent to the
    // server as replaced.
    if (target->Item() != nullptr && !target->IsBackground) replaced = *target->Item();
    const bool useSkin = _isSkin && !IsRing(item);
    const int rc = CheckIfCanEquipItem(&item, replaced.has_value(), useSkin);
    // A second skill trinket is accepted only when it was dropped right on the worn one, because
    // that exchange leaves the boss with one. Dropped elsewhere, or double clicked, it is refused
    // with a warning.
    if (rc == -3) {
        const InventoryItem* onDrop = dropSlot != nullptr ? dropSlot->Item() : nullptr;
        const bool exchangesTheSkillTrinket =
            onDrop != nullptr && onDrop->Equipment != nullptr && IsTrinketSkill(onDrop->Equipment->Id);
        if (!exchangesTheSkillTrinket) {
            Warn("WarningEquipTrinketSkill");
            FlyBack(source, clone, item);
            return;
        }
    }
    if (rc == -2) {
        Warn("SkinWeaponNotEqualsRealWeapon");
        FlyBack(source, clone, item);
        return;
    }
    // What is left here is -1. A race or class mismatch was already reported inside
    // CheckIfCanEquipItem, so the piece just flies back.
    if (rc < 0 && rc != -3) {
        FlyBack(source, clone, item);
        return;
    }
    auto* server = ILairServer::Current;
    // As in Unequip, the gate is tried last, so a missing server or boss does not leave it open.
    if (server == nullptr || boss == nullptr || !_requests.TryOpen()) {
        FlyBack(source, clone, item);
        return;
    }
    // Stays empty when the place was free, which tells the server that nothing returns to the
    // inventory.
    std::optional<POCO::Item> oldRecord;
    if (replaced) oldRecord = RecordOf(*replaced, true);
    ObjectRef<GameObject> cloneRef(clone);
    const int sourcePosition = source->SlotPosition();
    const int targetPosition = target->SlotPosition();
    ObjectRef<ItemSlot> sourceRef(source);
    server->EquipItem(boss->Id, RecordOf(item, true), oldRecord, useSkin,
                      ILairServer::Done(this, [this, sourcePosition, item, replaced, targetPosition, useSkin, cloneRef] {
                          EquipAnswered(sourcePosition, item, replaced, targetPosition, useSkin, cloneRef);
                      }),
                      ILairServer::Done(this, [this, sourceRef, item, cloneRef] { Refused(sourceRef, item, cloneRef); }));
}

void InventoryPanel::Refused(ObjectRef<ItemSlot> source, const InventoryItem& item, ObjectRef<GameObject> clone) {
    // Nothing changed on the server: the model stays, the held copy goes home and the next action
    // may be sent.
    _requests.Close();
    // If the source slot is gone there is no place to fly to, and the held copy is destroyed here,
    // since no landing will do it.
    auto* slot = source.Get();
    if (slot == nullptr) {
        if (auto* c = clone.Get()) Platform::Object::Destroy(c);
        return;
    }
    FlyBack(slot, clone.Get(), item);
}

// Applies an accepted equip: first the data, then the flights, then a redraw as each flight lands.
// The arguments are taken by value because the slots they came from can be refilled before the
// last landing.
void InventoryPanel::EquipAnswered(int sourcePosition, InventoryItem item, std::optional<InventoryItem> replaced,
                                   int targetPosition, bool useSkin, ObjectRef<GameObject> clone) {
    // Closed before the tests that may return early, so an answer without a player or boss still
    // frees the next action.
    _requests.Close();
    auto* player = ThePlayer();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (player == nullptr || boss == nullptr) return;
    // Raised before the data changes, so listeners find the piece still in its cell.
    OnEquipItem.Call(Cell(sourcePosition));
    _hasChanged = true;
    if (replaced) {
        // The replaced piece leaves the boss before the new one goes on, so that the set never holds both.
        if (useSkin) {
            boss->SkinEquipments.RemoveItem(*replaced);
        } else {
            boss->Equipments.RemoveItem(*replaced);
        }
    }
    boss->EquipStoredItem(item, targetPosition, useSkin);
    // The new piece leaves its cell before the replaced one is created at that same position; the
    // two trade places without needing a third.
    player->Inventory.RemoveItem(item);
    if (replaced) {
        player->Inventory.CreateItem(replaced->Equipment, replaced->InstanceId, replaced->Alloy, replaced->UpgradeLevel,
                                     sourcePosition, true);
    }
    // The pieces fly to their new places, taking their sizes; the cells are drawn again on landing.
    ObjectRef<InventoryPanel> self(this);
    ItemSlot* source = Cell(sourcePosition);
    ItemSlot* target = WornSlotAt(targetPosition);
    // Shared by both flights. The second argument asks for the filter to be applied again, which
    // is done for the piece returning to the grid. After a plain equip the emptied cell therefore
    // stays visible under an active filter until the filter is next applied.
    auto redraw = [self, sourcePosition](bool sound, bool unequipped) {
        if (sound) ItemSlot::PlaySound("DragCancel");
        if (auto* panel = self.Get()) panel->Redraw(sourcePosition, unequipped);
    };
    ItemSlot::PlaySound("DragConfirm");
    if (replaced) {
        if (target != nullptr) target->SetAsInvalid(false);
        ItemSlot::CloneTo(target, source, *replaced, true, [redraw] { redraw(true, true); });
    }
    // Beside a replaced piece's flight the new one lands silently.
    const bool sound = !replaced;
    // A dragged piece already has a copy on screen, so that one flies on and is destroyed on
    // landing. After a double click CloneTo makes the flight from the cell.
    if (clone.Get() != nullptr) {
        ItemSlot::FlyTo(clone.Get(), target, source, [redraw, sound, clone] {
            if (auto* c = clone.Get()) Platform::Object::Destroy(c);
            redraw(sound, false);
        });
    } else {
        ItemSlot::CloneTo(source, target, item, true, [redraw, sound] { redraw(sound, false); });
    }
    // A notice, not a refusal: the piece has already been put on as real gear although it is a
    // skin.
    if (!useSkin && item.Equipment != nullptr && Players::ItemUtil::IsItemSkin(item.Equipment->Id)) {
        LastWarning = InventoryText("EquippedSkinInGear");
        if (auto* warning = UI::WarningHandler::Instance()) warning->Warning(LastWarning, 3.0f, true);
    }
}

// Applies an accepted unequip. The player stores the piece at the chosen cell, from the skins or
// the real gear, and the cell is drawn when the flight lands. The filter is applied again then, as
// the cell now holds a different kind of content.
void InventoryPanel::UnequipAnswered(InventoryItem item, int sourcePosition, int targetPosition, bool useSkin,
                                     ObjectRef<GameObject> clone) {
    _requests.Close();
    auto* player = ThePlayer();
    if (player == nullptr) return;
    _hasChanged = true;
    if (useSkin) {
        player->StoreEquippedItemSkin(item, targetPosition);
    } else {
        player->StoreEquippedItem(item, targetPosition);
    }
    ObjectRef<InventoryPanel> self(this);
    ItemSlot* source = WornSlotAt(sourcePosition);
    ItemSlot* cell = Cell(targetPosition);
    auto land = [self, targetPosition, clone] {
        ItemSlot::PlaySound("DragCancel");
        if (auto* c = clone.Get()) Platform::Object::Destroy(c);
        if (auto* panel = self.Get()) panel->Redraw(targetPosition, true);
    };
    ItemSlot::PlaySound("DragConfirm");
    if (clone.Get() != nullptr) {
        ItemSlot::FlyTo(clone.Get(), cell, source, land);
    } else {
        if (source != nullptr) source->SetAsInvalid(false);
        ItemSlot::CloneTo(source, cell, item, true, land);
    }
}

// Worn positions count up from FirstWornPosition, so FirstWornPosition + 2 is entry 2 of
// EquipmentSlotsArray. The order of that array therefore has to match the slots' positions.
// Inventory positions give a negative index and null.
ItemSlot* InventoryPanel::WornSlotAt(int position) const {
    const int index = position - IItemSlot::FirstWornPosition;
    if (index < 0 || index >= static_cast<int>(EquipmentSlotsArray.size())) return nullptr;
    return EquipmentSlotsArray[static_cast<std::size_t>(index)].Get();
}

// Brings the screen in line with the data after a landing. The cell is refilled before the filter
// runs, because the filter decides by the item the cell holds. The selection is dropped, as its
// item may have moved.
void InventoryPanel::Redraw(int cellPosition, bool reapplyFilter) {
    UpdateItemList(cellPosition);
    UpdateEquippedItemsInterface();
    UpdateEquippedItemsVisual(_isSkin);
    DeselectItem();
    if (reapplyFilter && _lastFilterType >= 0) FilterItemList(_lastFilterType, true);
}

// ---- selling ----

int InventoryPanel::PriceOf(const InventoryItem& item) {
    return item.Object != nullptr ? Units::Items::ValuesUtil::GetSoftCurrencyWithBonus(item.Object->SellingValue, true)
                                  : 0;
}

void InventoryPanel::SellItem() {
    if (_sellingItem) return;
    // Set before UpdateDescription, which would otherwise write the browsing title.
    _sellingItem = true;
    UpdateDescription();
    DescriptionLines.clear();
    ShowSellingColumn(true);
    ShowSellingButtons(true);
    // Switched off before the selected item is added, because AddItemToSellList switches it on
    // again. In the other order a sale started with a selection could not be confirmed.
    SetConfirmButtonActive(false);
    OnStartSellingItems.Call();
    if (auto* selected = _lastSelectedItem.Get()) {
        selected->UnmarkAsSelectedItem();
        AddItemToSellList(selected);
    }
}

// Works as a toggle on the item's instance id. With items worth 30 and 50 listed the total is 80;
// clicking the first again leaves 50, and clicking the second leaves 0 and switches the confirm
// button off.
void InventoryPanel::AddItemToSellList(ItemSlot* slot) {
    if (slot == nullptr || slot->Item() == nullptr) return;
    DeselectItem();
    const InventoryItem item = *slot->Item();
    auto it = std::find_if(_sellingListItems.begin(), _sellingListItems.end(),
                           [&](const InventoryItem& i) { return i.InstanceId == item.InstanceId; });
    if (it != _sellingListItems.end()) {
        // The slots and the item copies are two lists in the same order, so one index serves both.
        // It is taken before either erase, and both must lose the same entry or later removals
        // would unmark the wrong slot.
        const auto index = static_cast<std::size_t>(it - _sellingListItems.begin());
        slot->UnmarkAsItemToBeSold();
        _sellingList.erase(_sellingList.begin() + static_cast<std::ptrdiff_t>(index));
        _sellingListItems.erase(it);
        // Subtracts today's price. That matches what the total contains because OnEventChange
        // recomputes it when the bonus changes.
        _sellingListValue -= PriceOf(item);
        SellValueText = std::to_string(_sellingListValue);
        if (_sellingListItems.empty()) SetConfirmButtonActive(false);
        OnRemoveItemFromSellingList.Call(slot);
        return;
    }
    // The visible entry is optional. Without its template or grid the item still joins the sale
    // and counts in the total.
    if (EquipForSale* entryTemplate = EquipForSaleTemplate.Get(); entryTemplate != nullptr && SellingGrid.Get() != nullptr) {
        GameObject* made = Platform::Object::Instantiate(entryTemplate->GetGameObject(), &SellingGrid->GetTransform());
        made->GetTransform().SetLocalScale(Platform::Vector3{0.76f, 0.76f, 0.76f});
        made->SetActive(true);
        if (auto* entry = made->GetComponent<EquipForSale>()) {
            entry->Set(slot);
            // The grid is laid out again when an entry reports its fade, so the remaining ones can
            // close the gap.
            entry->OnItemFade.Register(Callback<>::ActionType(this, &InventoryPanel::OnItemFade));
        }
        RepositionSellingGrid();
    }
    slot->MarkAsItemToBeSold();
    _sellingList.emplace_back(slot);
    _sellingListItems.push_back(item);
    _sellingListValue += PriceOf(item);
    SellValueText = std::to_string(_sellingListValue);
    SetConfirmButtonActive(true);
    OnAddItemToSellingList.Call(slot);
}

void InventoryPanel::OnItemFade() { RepositionSellingGrid(); }

void InventoryPanel::RepositionSellingGrid() {
    if (GameObject* grid = SellingGrid.Get()) {
        if (auto* layout = grid->GetComponent<Platform::UI::Grid>()) layout->Reposition();
    }
}

void InventoryPanel::ConfirmSellingItems() {
    // An empty list has nothing to ask about, and while another request runs the question is not
    // opened at all.
    if (_sellingListItems.empty() || _requests.InFlight()) return;
    OnStartConfirmSellingItems.Call();
    auto* popups = ILairPopups::Current;
    if (popups == nullptr) return;
    ObjectRef<InventoryPanel> self(this);
    // The popup shows the total as it was when the question opened; the amount paid out is worked
    // out anew after the sale.
    const int total = _sellingListValue;
    popups->OpenConfirm(InventoryText("SellItemPopupTitle"),
                        Util::TextFormat::Format(InventoryText("SellItemPopupDescription"), {std::to_string(total)}),
                        "GenericSell", "GenericCancel", [self](bool confirmed) {
                            auto* panel = self.Get();
                            if (!confirmed) {
                                if (auto* p = ILairPopups::Current) p->CloseTop();
                                return;
                            }
                            // Checked again because the question can stay open for a while: the
                            // panel may be gone, the sale cancelled or another request started.
                            // The gate again comes last, so it opens only when the rest holds.
                            if (panel == nullptr || !panel->_sellingItem || panel->_sellingListItems.empty() ||
                                !panel->_requests.TryOpen()) {
                                return;
                            }
                            auto* player = panel->ThePlayer();
                            auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
                            auto* server = ILairServer::Current;
                            if (server == nullptr || boss == nullptr) {
                                // The gate was opened just above, so leaving without a request has
                                // to close it again.
                                panel->_requests.Close();
                                return;
                            }
                            // The sent items are kept apart from the list, which the player can
                            // still change until the answer arrives. The payout and the removal
                            // both use this copy.
                            panel->_itemsSent = panel->_sellingListItems;
                            std::vector<POCO::Item> fromInventory, fromEquipment;
                            for (const auto& item : panel->_itemsSent) {
                                // The position tells where an item lives. The server takes cells
                                // and worn pieces as separate lists, and the records differ in the
                                // catalogue id they carry.
                                if (item.Position >= IItemSlot::FirstWornPosition) {
                                    fromEquipment.push_back(RecordOf(item, true));
                                } else {
                                    fromInventory.push_back(RecordOf(item, false));
                                }
                            }
                            server->SellItems(fromInventory, boss->Id, fromEquipment, ILairServer::Done(panel, [panel] {
                                                  panel->_requests.Close();
                                                  if (auto* seller = panel->ThePlayer()) {
                                                      seller->SoldItemsLifetime += static_cast<int>(panel->_itemsSent.size());
                                                  }
                                                  panel->SellItemsCallback(ILairPopups::Current);
                                              }));
                        });
}

// Follows a confirmed sale: raises the event, closes the popup and hands the sold items to the
// coroutine that pays and removes them.
void InventoryPanel::SellItemsCallback(ILairPopups* popups) {
    OnConfirmSellingItems.Call();
    // The gold flies above the sale's popup: its queue is read while the popup is still there.
    int popupQueue = -1;
    if (popups != nullptr) {
        popupQueue = popups->TopRenderQueue();
        popups->CloseTop();
    }
    std::vector<InventoryItem> sold = std::move(_itemsSent);
    // A moved-from vector is valid but its content is not specified, so it is emptied explicitly
    // before the next sale.
    _itemsSent.clear();
    if (Jobs::JobManager* jobs = Jobs::JobManager::Instance()) {
        jobs->StartCoroutine(WaitForSellItemsGfx(ObjectRef<InventoryPanel>(this), std::move(sold), popupQueue));
    }
}

// Applies the sale and starts the gold. The parameters are values because the coroutine keeps them
// after the caller has returned. All work on the panel happens before the single yield at the end,
// so the raw pointer is not carried across a wait.
Platform::Task InventoryPanel::WaitForSellItemsGfx(ObjectRef<InventoryPanel> self, std::vector<InventoryItem> sold,
                                                   int popupQueue) {
    InventoryPanel* panel = self.Get();
    if (panel == nullptr) co_return;
    auto* player = panel->ThePlayer();
    if (player == nullptr) co_return;
    // The gold is the price of the items sold, not of a list changed or cleared meanwhile.
    int total = 0;
    for (const auto& item : sold) total += PriceOf(item);
    player->GiveCurrencies(total, 0, 0, 0, 0, "Boss - SellItems", false, false);
    bool equipmentSold = false;
    auto* boss = player->CurrentBoss();
    for (const auto& item : sold) {
        if (item.Position < IItemSlot::FirstWornPosition) {
            player->Inventory.RemoveItem(item);
            panel->UpdateItemList(item.Position);
        } else if (boss != nullptr) {
            // The item does not say which set it was worn in, so the real gear is tried first and
            // the skins when it was not found there.
            if (!boss->Equipments.RemoveItem(item)) boss->SkinEquipments.RemoveItem(item);
            equipmentSold = true;
        }
    }
    // The marks are removed while `_sellingList` still names the slots; EndSellingMode clears that
    // list.
    for (auto& ref : panel->_sellingList) {
        if (auto* slot = ref.Get()) slot->UnmarkAsItemToBeSold();
    }
    // Done once after the loop, so selling several worn pieces dresses the models a single time.
    if (equipmentSold) {
        panel->UpdateEquippedItemsInterface();
        panel->UpdateEquippedItemsVisual(panel->_isSkin);
    }
    panel->EndSellingMode();
    if (auto* achievements = Players::IPlayerAchievements::Current) {
        achievements->CheckAchievementsOfType(static_cast<int>(POCO::Misc::AchievementType::SellItems));
    }
    const Platform::TaskHandle flight = panel->PlayGoldEffect(popupQueue);
    // The flight runs on the persistent host and outlives the screen; nothing here reads the panel
    // once it has landed.
    if (flight.IsRunning()) co_yield flight;
}

// Without both a source and a target there is no flight and the handle is empty.
Platform::TaskHandle InventoryPanel::PlayGoldEffect(int popupQueue) {
    auto* source = SellingGoldGFXSource.Get();
    auto* target = SellingGoldGFXTarget.Get();
    if (source == nullptr || target == nullptr) return {};
    // Without a popup's queue the gold flies above a panel of the toolkit's default queue.
    constexpr int DefaultPanelQueue = 3000;
    // Placed 20 above the popup that was on top: a queue of 3100 gives 3120, and no popup, passed
    // as -1, gives 3020. A queue of 0 still counts as a popup's.
    GoldEffectRenderQueue = (popupQueue >= 0 ? popupQueue : DefaultPanelQueue) + 20;
    return Gameplay::Gfx::CurrencyGFXUtil::PlayGoldGfx(source->GetTransform().Position(), target->GetTransform().Position(),
                                                       SellingGoldCurve, GoldEffectRenderQueue);
}

// The sale list and the item description share the place, so showing one hides the other.
void InventoryPanel::ShowSellingColumn(bool selling) {
    SellingColumnShown = selling;
    if (Platform::GameObject* column = SellingPanelHolder.Get()) column->SetActive(selling);
    if (Platform::GameObject* column = DescriptionPanelHolder.Get()) column->SetActive(!selling);
}

// The common end of a confirmed and a cancelled sale. It does not unmark the cells, so the caller
// does that first, while the list still holds them.
void InventoryPanel::EndSellingMode() {
    ShowSellingColumn(false);
    ShowSellingButtons(false);
    // Reset before DeselectItem, which in selling mode would stop after removing the marks and
    // leave the old selection and total on screen.
    _sellingItem = false;
    _sellingListValue = 0;
    _sellingList.clear();
    _sellingListItems.clear();
    SetConfirmButtonActive(false);
    DeselectItem();
}

// Outside the mode it returns without raising events. Otherwise the first event comes while the
// list is still intact, and the second after the panel is back to browsing.
void InventoryPanel::CancelSellingItems() {
    if (!_sellingItem) return;
    OnStartCancelSellingItems.Call();
    for (auto& ref : _sellingList) {
        if (auto* slot = ref.Get()) slot->UnmarkAsItemToBeSold();
    }
    EndSellingMode();
    OnCancelSellingItems.Call();
}

// Adds the total up from the listed items instead of adjusting it, since each price may have
// changed with the bonus. The text is written only during a sale; while browsing it shows the
// selected item's price or "--".
void InventoryPanel::OnEventChange() {
    int total = 0;
    for (const auto& item : _sellingListItems) total += PriceOf(item);
    _sellingListValue = total;
    if (_sellingItem) SellValueText = std::to_string(total);
}

}  // namespace Corvane::Lair::Items
