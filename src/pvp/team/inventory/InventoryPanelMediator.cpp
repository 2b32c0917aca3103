/*
 * Turns drags, drops and taps on item cards into changes of the player's inventory and party, and
 * keeps the panel, the formation board and the model preview in step. Selecting and hovering
 * mostly just set fields, which LateUpdate compares with those of the frame before to move the
 * marker, description and tile focus. Equipping, merging and selling edit the local lists at once
 * and record an action in the batch, which GoBack sends, as does a batched soul stone purchase.
 * Open has to run first, since it finds the panel and builds its widgets. Items point at records
 * by their position in the player's lists, so a removed record leaves a null in its place.
 */
#include "pvp/team/inventory/InventoryPanelMediator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "ui/GuiSoundType.h"
#include "net/records/loot/CurrencyType.h"
#include "net/service/PlayerService.h"
#include "net/shared/SharedInventoryUtil.h"
#include "net/shared/SharedShopUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/team/inventory/CachedActionsManager.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/IFormationBoard.h"
#include "pvp/team/inventory/InventoryPanelModelPreview.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

namespace {

namespace Records = POCO::Multiplayer;
using Records::CachedAction;
using Records::ClassType;
using SharedUtil::Multiplayer::SharedInventoryUtil;

// The asset is cached on the first call that finds no configuration. If that yields nothing, a
// default-constructed configuration is returned, so callers read fields without a null check.
const MultiplayerConfiguration& Config() {
    static const MultiplayerConfiguration none{};
    if (!Util::Alias::Get<MultiplayerConfiguration>()) Util::Alias::Cache<MultiplayerConfigAsset>();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    return config ? *config : none;
}

Players::Player* MediatorPlayer() { return Players::PlayerHandler::CurrentPlayer(); }

// A borrowed pointer, null when there is no current player or the player holds no such data. The
// methods fetch it anew on each call rather than keep it.
Records::MultiplayerData* Data() {
    auto* player = MediatorPlayer();
    return player != nullptr ? player->MultiplayerData.get() : nullptr;
}

MultiplayerInventory* MediatorInventory() {
    auto* player = MediatorPlayer();
    return player != nullptr ? player->MultiplayerInventory.get() : nullptr;
}

// With no current board a plain IFormationBoard takes the calls, so callers use the result without
// a null check.
IFormationBoard& Board() {
    static IFormationBoard none;
    return IFormationBoard::Current != nullptr ? *IFormationBoard::Current : none;
}

void Play(const char* sound) { Platform::Audio::AudioManager::PlaySound(sound, 1.0f); }
void Play(Sound::GuiSoundType sound) { Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(sound), 1.0f); }

std::string Text(const char* key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

// The index is left out on purpose of the comparison: an item is its id within its kind. Minion 5
// and formation 5 differ, while two entries for minion 5 with different indexes are the same item.
bool Same(const InventoryItem& a, const InventoryItem& b) { return a.Id == b.Id && a.Type == b.Type; }

// An unfilled party cell is an item of kind ARCHETYPE whose id and index both carry the
// archetype's number. Code that asks whether a cell is empty tests the kind, as the id alone could
// equal a minion's.
InventoryItem EmptyCell(Records::MinionArchetype archetype) {
    return {static_cast<int>(archetype), static_cast<int>(archetype), ClassType::ARCHETYPE};
}

// Null has two meanings here: the index lies outside the list, or the record at that position was
// removed by Delete, which leaves a null in the slot.
template <class T>
std::shared_ptr<T> At(const Wire::List<std::shared_ptr<T>>& list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

// The equipped formation of the current slot; none when the slot has none.
ItemFormation* CurrentFormation() {
    // The result points into the inventory's own map, so writing through it changes the party
    // itself. It must not be used once the slot's entry is erased, as Unequip does for a
    // formation.
    auto* data = Data();
    auto* inventory = MediatorInventory();
    if (data == nullptr || inventory == nullptr) return nullptr;
    const auto found = inventory->Equipped.find(data->CurrentFormationSlot);
    return found != inventory->Equipped.end() ? &found->second : nullptr;
}

// The equipped item stores only the position of its record, so this looks it up in the player's
// formation list; null when the position is out of range or the slot was emptied.
std::shared_ptr<Records::Formation> RecordOf(const ItemFormation& formation) {
    const auto* data = Data();
    return data != nullptr ? At(data->Formations, formation.Formation.Index) : nullptr;
}

// The archetype of the record's cell at that position; none past its cells.
std::optional<Records::MinionArchetype> CellArchetype(const Records::Formation& record, std::size_t position) {
    if (!record.Cells || position >= record.Cells->size() || !(*record.Cells)[position]) return std::nullopt;
    return (*record.Cells)[position]->Archetype;
}

// The list mixes minions, formations and boxes, so kind and id are both matched. The iterator is
// good only until the list is next pushed to or erased from, and end() means the item is not
// listed.
std::vector<InventoryItem>::iterator FindListed(MultiplayerInventory& inventory, ClassType type, int id) {
    return std::find_if(inventory.Inventory.begin(), inventory.Inventory.end(),
                        [&](const InventoryItem& entry) { return entry.Type == type && entry.Id == id; });
}

// Queues the action without sending it. The local change has usually been made by then, so callers
// pass ids they still hold rather than look them up again.
void Record(CachedAction::Type type, std::initializer_list<std::pair<CachedAction::Arg, int>> args) {
    auto* batches = CachedActionsManager::Instance();
    auto action = batches->Get();
    action->ActionType = type;
    for (const auto& [arg, value] : args) batches->SetArg(*action, arg, value);
    batches->Add(std::move(action));
}

// Works in both directions: a negative amount spends. GiveSoulStones(40, -4) adds 40 soul stones
// and takes 4 of the hard currency in one call.
void GiveSoulStones(int soulStones, int hardCurrency = 0) {
    if (auto* player = MediatorPlayer()) player->GiveCurrencies(0, hardCurrency, 0, 0, 0, "", true, false, 0, 0, 0, soulStones);
}

// The message is a localization key, not the text to show. The closing callback looks the popup
// handler up again, since it runs later, when the player answers.
void ShowLastItemPopup(const char* message) {
    auto* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    popups->OpenMultiplayerInformationPopup(
        [](bool, UI::GenericConfirmationPopup* popup) {
            if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
        },
        Text("GenericLastItem"), Text(message), Text("GenericOk"));
}

// No popup handler counts as no, so a merge that might need to ask the player something does not
// start without one.
bool CanOpenPopup() {
    const auto* popups = UI::PopupHandler::Instance();
    return popups != nullptr && popups->CanOpenPopup();
}

}  // namespace

// -- Opening and selection ------------------------------------------------------------------------

void InventoryPanelMediator::RemapReferences(const Platform::CloneMap& map) { ModelPreview = map.Map(ModelPreview); }

// Can be called each time the screen is shown: the building steps run once, the rest resets what
// is visible and hands the current slot's formation to the board.
void InventoryPanelMediator::Open() {
    if (!_isSetup) {
        _inventoryPanel = GetGameObject() != nullptr ? GetGameObject()->GetComponent<InventoryPanel>() : nullptr;
        if (auto* panel = Panel()) panel->BakeAll();
        Board().Setup();
        // A scratch record for merge previews, so that MergeOver can work out a result without
        // touching the minion the player owns.
        _mergedMinion = std::make_shared<Records::Minion>();
        _isSetup = true;
    }
    // The preview stands with the lair's 3D stage when the screen names none of its own.
    if (ModelPreview.Get() == nullptr) ModelPreview = Platform::Object::FindObjectOfType<InventoryPanelModelPreview>();
    // However the screen was reached (the home's team button, a tutorial, the state opened straight),
    // the board rises with it, as it goes down with the screen's leaving.
    Board().ShowInventory();
    // LateUpdate hides the container only when a selection goes away, so a fresh opening, where
    // none was selected the frame before, has to hide it here.
    if (auto* panel = Panel()) {
        panel->HideSelectContainer();
        panel->HideFilterHighlight();
    }
    HideSelectedMarker();
    if (ItemFormation* formation = CurrentFormation()) {
        if (const auto record = RecordOf(*formation)) Board().ShowAlliesTiles(*record);
        Board().SetCurrentPartyFormation(formation);
    }
}

// Compares with the stored item and not with the card, because the list reuses its cards while
// scrolling and the same card may by now show something else.
bool InventoryPanelMediator::IsSelected(const InventoryItem& item) const {
    return _selectedInventoryItem && Same(*_selectedInventoryItem, item);
}

// Choosing the selected item again clears the selection. Only the fields and the sound are dealt
// with here; the container, marker and description follow in the next LateUpdate. Empty party
// cells cannot be selected.
void InventoryPanelMediator::InternalToggleItemSelection(ItemRenderer* item, bool playSound) {
    if (item == nullptr || item->Item().Type == ClassType::ARCHETYPE) return;
    const char* sound = "MultUISelect";
    if (IsSelected(item)) {
        UnselectCurrentItem();
        sound = "MultUIUnselect";
    } else {
        // Both are kept: the card says where the marker belongs, the item says what is selected
        // even after the card has been given another item.
        _selectedItem = item;
        _selectedInventoryItem = item->Item();
    }
    if (playSound) Play(sound);
}

// Leaves the frame-before fields alone, and that difference is what makes LateUpdate hide the
// container and marker and unfocus the tile.
void InventoryPanelMediator::UnselectCurrentItem() {
    if (!_selectedItem.Get() && !_selectedInventoryItem) return;
    _selectedItem = Platform::ObjectRef<ItemRenderer>();
    _selectedInventoryItem.reset();
}

// Looks the record up through the inventory at each call, so a result must be checked for null
// even while something is selected.
std::shared_ptr<Records::Minion> InventoryPanelMediator::GetSelectedMinion() const {
    auto* inventory = MediatorInventory();
    if (!_selectedInventoryItem || inventory == nullptr) return nullptr;
    return inventory->GetMinion(*_selectedInventoryItem);
}

// The mediator keeps its own handle to the marked card so that LateUpdate can tell when that card
// has moved on to a different item.
void InventoryPanelMediator::PutSelectedMarkerAt(ItemRenderer* itemRenderer) {
    if (auto* panel = Panel()) panel->PutSelectedMarkerAt(itemRenderer);
    _selectedMarkerAt = itemRenderer;
}

void InventoryPanelMediator::HideSelectedMarker() {
    if (auto* panel = Panel()) panel->HideSelectedMarker();
    _selectedMarkerAt = Platform::ObjectRef<ItemRenderer>();
}

// Searches the list's cards for the selected item after scrolling or a change of the list has
// moved it. If no card shows it, the marker is hidden but the selection stays, and as the marker
// then has no card, LateUpdate searches again in the following frames until one does.
void InventoryPanelMediator::FindAndSetMarker() {
    auto* panel = Panel();
    if (panel == nullptr || !_selectedInventoryItem) return;
    for (const auto& handle : panel->ListRenderers) {
        ItemRenderer* renderer = handle.Get();
        if (renderer == nullptr || !Same(renderer->Item(), *_selectedInventoryItem)) continue;
        _selectedItem = renderer;
        // The match ignores the index, so the stored copy is refreshed from the card; otherwise
        // LateUpdate would go on seeing a different index on the marked card and search every
        // frame.
        _selectedInventoryItem = renderer->Item();
        PutSelectedMarkerAt(renderer);
        return;
    }
    HideSelectedMarker();
}

Platform::Task InventoryPanelMediator::ToggleItemSelectionNextFrame(Platform::ObjectRef<ItemRenderer> item) {
    // Waits one frame after the swap. The card is held as a handle by value, because it may be
    // destroyed in the meantime and a raw pointer would then dangle.
    co_yield nullptr;
    // The swap left the selected entry's id and kind where they were and moved it onto this card:
    // the selection follows it there, silently; a card gone by now leaves the selection alone.
    ItemRenderer* renderer = item.Get();
    if (renderer == nullptr || !_selectedInventoryItem) co_return;
    // Only the card is replaced. The stored item stays as it was, so LateUpdate still sees the
    // same selection and does not draw the description again.
    _selectedItem = renderer;
}

// The card's ListIndex is the position in the record's cells, while the board wants the Cell value
// stored there. Cards with an index outside the cells, or without a formation, do nothing.
void InventoryPanelMediator::FocusCellOf(const ItemRenderer& renderer) {
    ItemFormation* formation = CurrentFormation();
    const auto record = formation != nullptr ? RecordOf(*formation) : nullptr;
    if (!record || !record->Cells || renderer.ListIndex < 0 || renderer.ListIndex >= static_cast<int>(record->Cells->size())) return;
    if (const auto& cell = (*record->Cells)[static_cast<std::size_t>(renderer.ListIndex)]) Board().FocusTile(cell->Cell);
}

// Works by comparing this frame with the last, so several changes within one frame end in a single
// update of the panel and board, and the order in which the input handlers ran does not matter.
void InventoryPanelMediator::LateUpdate() {
    auto isPartyMinion = [](const ItemRenderer* r) { return r != nullptr && r->IsAtParty && r->Item().Type == ClassType::MINION; };
    // Wider than the test above: an empty cell counts too, since a dragged minion can be dropped
    // on it, though it cannot be selected.
    auto isPartyCell = [](const ItemRenderer* r) {
        return r != nullptr && r->IsAtParty && (r->Item().Type == ClassType::MINION || r->Item().Type == ClassType::ARCHETYPE);
    };
    InventoryPanel* panel = Panel();
    ItemRenderer* previous = _previouslySelectedItem.Get();
    ItemRenderer* current = _selectedItem.Get();
    // Something is selected where nothing was: the container has to be shown before it is filled.
    if (previous == nullptr && current != nullptr) {
        if (panel != nullptr) panel->ShowSelectContainer();
        PutSelectedMarkerAt(current);
        if (panel != nullptr && _selectedInventoryItem) panel->RenderSelectDescription(*_selectedInventoryItem);
        if (isPartyMinion(current)) FocusCellOf(*current);
    } else if (previous != nullptr && current == nullptr) {
        if (panel != nullptr) panel->HideSelectContainer();
        HideSelectedMarker();
        Board().UnfocusTile();
    } else if (previous != nullptr && current != nullptr) {
        // The items are compared and not the cards. A swap moves the same item to another card,
        // and scrolling can put another item on the same card; only a change of item needs a new
        // description.
        const bool sameItem = _previouslySelectedInventoryItem && _selectedInventoryItem &&
                              Same(*_previouslySelectedInventoryItem, *_selectedInventoryItem);
        if (!sameItem) {
            PutSelectedMarkerAt(current);
            if (panel != nullptr && _selectedInventoryItem) panel->RenderSelectDescription(*_selectedInventoryItem);
            if (isPartyMinion(current)) {
                FocusCellOf(*current);
            } else {
                // The item selected before may have been a party minion whose tile still has the
                // focus.
                Board().UnfocusTile();
            }
        } else if (ItemRenderer* marker = _selectedMarkerAt.Get();
                   marker == nullptr || marker->PointerId != _selectedInventoryItem->Id ||
                   marker->PointerIndex != _selectedInventoryItem->Index || marker->PointerType != _selectedInventoryItem->Type) {
            // The marked card no longer shows the selected item. With minion 7 selected and its
            // card reused for minion 9, this looks for the card that shows 7 now, or hides the
            // marker.
            FindAndSetMarker();
        } else if (current->GetGameObject() != nullptr && !current->GetGameObject()->ActiveInHierarchy()) {
            // The card's object has been switched off, so the selection is dropped. Marker and
            // container are hidden right here because the fields saved at the end will already say
            // nothing is selected, and the next frame would see no change to act on.
            UnselectCurrentItem();
            HideSelectedMarker();
            if (panel != nullptr) panel->HideSelectContainer();
        } else if (current->Item().Id != _selectedInventoryItem->Id) {
            // The marker is right but the stored card is not, so the search is used to bring the
            // card handle back in line.
            FindAndSetMarker();
        }
    }

    ItemRenderer* previousOver = _previouslyOverItem.Get();
    ItemRenderer* over = _overItem.Get();
    // The hovered cell is focused before it is brought to the front, and the model is hidden while
    // the pointer is over the party cell.
    auto enterCell = [&](ItemRenderer& cell) {
        if (!isPartyCell(&cell)) return;
        FocusCellOf(cell);
        Board().SendSelectedTileToFront();
        if (auto* preview = ModelPreview.Get()) preview->HideModel();
    };
    if (previousOver == nullptr && over != nullptr) {
        enterCell(*over);
    } else if (previousOver != nullptr && over == nullptr) {
        Board().SendSelectedTileBack();
        // With the hover over, the focus returns to the selected party cell if there is one;
        // otherwise the tile is unfocused and the model comes back.
        if (isPartyCell(_selectedItem.Get())) {
            FocusCellOf(*_selectedItem.Get());
        } else {
            Board().UnfocusTile();
            if (auto* preview = ModelPreview.Get()) preview->ShowModel();
        }
    } else if (previousOver != nullptr && over != nullptr && previousOver != over && isPartyCell(over)) {
        // Neither of the board's two calls names a tile, so the old one has to be sent back before
        // enterCell moves the focus to the new one.
        Board().SendSelectedTileBack();
        enterCell(*over);
    }

    // Has to come last. Saved any earlier, a selection dropped by the code above would show up as
    // a change in the next frame and be handled a second time.
    _previouslySelectedInventoryItem = _selectedInventoryItem;
    _previouslySelectedItem = _selectedItem;
    _previouslyOverItem = _overItem;
}

// -- Drag feedback, filters, comparing -----------------------------------------------------------

void InventoryPanelMediator::StartDragItem(ItemRenderer* dragged) {
    (void)dragged;
    // A card drag during a slide of the row stops the slide where it is.
    if (auto* panel = Panel(); panel != nullptr && panel->ScrollView.Get() != nullptr) panel->ScrollView->StopMoving();
    if (auto* preview = ModelPreview.Get()) preview->StartDrag(dragged);
    Play(Sound::GuiSoundType::MultDrag);
}

void InventoryPanelMediator::EndDragItem(ItemRenderer* dragged) {
    if (auto* preview = ModelPreview.Get()) preview->EndDrag(dragged);
}

// Only remembers the cell; LateUpdate does the visible part. Minions are the only items that fit a
// party cell, so drags of formations and boxes are ignored.
void InventoryPanelMediator::OverItemRenderer(ItemRenderer* dragged, ItemRenderer* itemRenderer) {
    if (dragged != nullptr && itemRenderer != nullptr && itemRenderer->IsAtParty && dragged->Item().Type == ClassType::MINION) {
        _overItem = itemRenderer;
    }
}

// Makes the same tests as OverItemRenderer, so a drag that could not have set the hovered cell
// does not clear it either.
void InventoryPanelMediator::OutItemRenderer(ItemRenderer* dragged, ItemRenderer* itemRenderer) {
    if (dragged != nullptr && itemRenderer != nullptr && itemRenderer->IsAtParty && dragged->Item().Type == ClassType::MINION) {
        _overItem = Platform::ObjectRef<ItemRenderer>();
    }
}

// Paired with OutUnequip: the decision shown on the card and the hidden model both stay until that
// is called.
void InventoryPanelMediator::OverUnequip(ItemRenderer* dragged) {
    if (dragged != nullptr) dragged->ShowUnequipDecision();
    if (auto* preview = ModelPreview.Get()) preview->HideModel();
}

void InventoryPanelMediator::OutUnequip(ItemRenderer* dragged) {
    if (dragged != nullptr) dragged->HideUnequipDecision();
    if (auto* preview = ModelPreview.Get()) preview->ShowModel();
}

// Works as a toggle: choosing minion filter A shows A, choosing A again clears the filter, and
// choosing B while A is on goes straight to B. A null button also clears it.
void InventoryPanelMediator::SelectFilter(FilterButton* filter) {
    auto* inventory = MediatorInventory();
    // Another stretch of items: the row starts again from its first card.
    if (auto* panel = Panel(); panel != nullptr && panel->ScrollView.Get() != nullptr) panel->ScrollView->JumpToStart();
    if (filter != nullptr && filter != _selectedFilter.Get()) {
        if (inventory != nullptr) inventory->Filter(filter->Filter);
        _selectedFilter = filter;
        if (auto* panel = Panel()) panel->MoveFilterHighlight(filter);
        return;
    }
    // Reached for a null button or the one already chosen. Passing no filter to the inventory
    // brings the whole list back.
    if (auto* panel = Panel()) panel->HideFilterHighlight();
    if (inventory != nullptr) inventory->Filter(std::nullopt);
    _selectedFilter = Platform::ObjectRef<FilterButton>();
}

void InventoryPanelMediator::CompareItem(ItemRenderer* item) {
    if (item == nullptr) return;
    // Kept so that TrySellItem can close the comparison when the compared item is sold.
    _comparedItemId = item->PointerId;
    if (auto* panel = Panel()) panel->RenderCompareDescription(*item);
    Play("MultDrop");
}

void InventoryPanelMediator::HideComparedItem() {
    if (auto* panel = Panel()) panel->HideComparedContainer();
    // -1 stands for no compared item.
    _comparedItemId = -1;
}

// Called after the party has changed. Only a selected minion in the party is drawn again, since
// its shown values may depend on its formation; for other selections nothing is done.
void InventoryPanelMediator::UpdateMinionDescriptionWithBuffValues() {
    ItemRenderer* selected = _selectedItem.Get();
    if (selected == nullptr || !_selectedInventoryItem || !selected->IsAtParty || _selectedInventoryItem->Type != ClassType::MINION) return;
    if (auto* panel = Panel()) panel->RenderSelectDescription(*_selectedInventoryItem);
}

// -- Merging, upgrade boxes, selling ---------------------------------------------------------------

bool InventoryPanelMediator::IsLastItemOfType(const ItemRenderer* dragged) const {
    // Answers true when it cannot tell, for a null card or missing data, because callers take true
    // as a reason to refuse and so keep the item.
    const auto* data = Data();
    if (dragged == nullptr || data == nullptr) return true;
    switch (dragged->Item().Type) {
        case ClassType::MINION: {
            const auto minion = dragged->GetMinion();
            const ArchetypeInfo* info = minion ? MinionUtils::GetArchetypeInfoByArchetypeId(minion->ArchetypeId) : nullptr;
            // A minion of no known archetype cannot be counted against its kind: it is kept.
            if (info == nullptr || !data->Minions) return true;
            // Counts over all owned minions, equipped ones included, and skips the nulls left by
            // Delete. With two minions of one archetype and one of another, the single one is the
            // last of its kind and either of the two is not.
            int count = 0;
            for (const auto& held : *data->Minions) {
                const ArchetypeInfo* heldInfo = held ? MinionUtils::GetArchetypeInfoByArchetypeId(held->ArchetypeId) : nullptr;
                if (heldInfo != nullptr && heldInfo->Id == info->Id) ++count;
            }
            return count <= 1;
        }
        case ClassType::FORMATION: {
            if (!data->Formations) return true;
            // Formations are counted together whatever their cells are, and slots emptied by
            // Delete do not count.
            return std::count_if(data->Formations->begin(), data->Formations->end(), [](const auto& f) { return f != nullptr; }) <= 1;
        }
        // Boxes may run out, so the last one can be used or sold.
        case ClassType::UPGRADE: return false;
        case ClassType::ARCHETYPE: return true;
    }
    return true;
}

// The selected minion is the one that grows and the dragged item is what it consumes, so an item
// cannot be merged into itself and a selected formation or box takes nothing.
bool InventoryPanelMediator::CanMerge(const ItemRenderer* dragged) const {
    if (dragged == nullptr || !_selectedInventoryItem || IsSelected(dragged) || _selectedInventoryItem->Type != ClassType::MINION) {
        return false;
    }
    const auto minion = GetSelectedMinion();
    if (!minion) return false;
    // A minion at its highest level cannot gain from another one. Boxes do not go through this
    // test.
    if (dragged->Item().Type == ClassType::MINION) return !MinionUtils::IsLevelMax(*minion);
    if (dragged->Item().Type == ClassType::UPGRADE) {
        auto* inventory = MediatorInventory();
        const auto box = inventory != nullptr ? inventory->GetUpgrade(dragged->Item()) : nullptr;
        const auto* config = box ? MinionUtils::GetUpgradeBoxConfig(box->UpgradeBoxConfigId) : nullptr;
        // A box fits one archetype only. The configuration holds it as an enum and the minion as a
        // number, hence the cast.
        return config != nullptr && static_cast<int>(config->Archetype) == minion->ArchetypeId;
    }
    return false;
}

// Calculates the outcome of a drop and shows it without changing anything the player owns.
// TryMerge does the real merge and works from the records again, not from this result.
void InventoryPanelMediator::MergeOver(const ItemRenderer* dragged) {
    auto* panel = Panel();
    auto* inventory = MediatorInventory();
    const auto minion = GetSelectedMinion();
    if (dragged == nullptr || panel == nullptr || inventory == nullptr || !minion) return;
    if (!_mergedMinion) _mergedMinion = std::make_shared<Records::Minion>();
    if (dragged->Item().Type == ClassType::UPGRADE) {
        const auto box = inventory->GetUpgrade(dragged->Item());
        const auto* config = box ? MinionUtils::GetUpgradeBoxConfig(box->UpgradeBoxConfigId) : nullptr;
        if (config == nullptr || static_cast<int>(config->Archetype) != minion->ArchetypeId) return;
        MinionUtils::CloneMinion(*minion, _mergedMinion);
        const CalculatedMinion before = MinionUtils::GetCalculatedMinion(*minion);
        // The copy itself gets no box: the box's stats, which depend on its league, are added
        // during the calculation.
        const CalculatedMinion after = MinionUtils::GetCalculatedMinionWithBoxStat(MinionUtils::GetCalculatedMinion(*_mergedMinion), *config, box->League);
        panel->UpdateMinionDescriptionWithUpgradeBoxDiff(after - before, before, after);
    } else if (dragged->Item().Type == ClassType::MINION) {
        const auto food = inventory->GetMinion(dragged->Item());
        if (!food) return;
        // Copied afresh on each hover, so gains do not pile up. After hovering over food worth 100
        // XP and then over food worth 50, the preview shows 50 and not 150.
        MinionUtils::CloneMinion(*minion, _mergedMinion);
        SharedInventoryUtil::GainXp(*_mergedMinion, SharedInventoryUtil::GetUpgradeValueXP(*food, Config()), Config());
        const CalculatedMinion before = MinionUtils::GetCalculatedMinion(*minion);
        const CalculatedMinion after = MinionUtils::GetCalculatedMinion(*_mergedMinion);
        panel->UpdateMinionDescriptionWithMergeDiff(after - before, before, after);
    }
}

void InventoryPanelMediator::MergeOut(const ItemRenderer* dragged) {
    (void)dragged;
    if (auto* panel = Panel()) panel->HideMinionDescriptionMergeDiff();
}

// Checks the drop, works out the price and either merges at once or first offers to buy the
// missing soul stones. Nothing is changed or charged until Upgrade or SetUpgradeBoxToMinion runs.
void InventoryPanelMediator::TryMerge(ItemRenderer* dragged) {
    auto* inventory = MediatorInventory();
    auto* player = MediatorPlayer();
    const auto minion = GetSelectedMinion();
    if (dragged == nullptr || inventory == nullptr || player == nullptr || !minion || !CanOpenPopup()) return;
    // Taken by value now, because the purchase dialogue may stay open for a while and the card can
    // show another item by the time it is answered.
    const Pointer pointer = Pointer::Of(*dragged);
    // The callbacks may outlive this object, so they hold a handle and check it. The records are
    // captured as shared pointers and stay alive until then.
    const Platform::ObjectRef<InventoryPanelMediator> self(this);
    if (dragged->Item().Type == ClassType::UPGRADE) {
        const auto box = inventory->GetUpgrade(dragged->Item());
        const auto* config = box ? MinionUtils::GetUpgradeBoxConfig(box->UpgradeBoxConfigId) : nullptr;
        if (config == nullptr || static_cast<int>(config->Archetype) != minion->ArchetypeId) return;
        // The price of using a box depends on how many the minion already has; a missing list
        // counts as none.
        const int boxes = minion->UpgradesActive ? static_cast<int>(minion->UpgradesActive->size()) : 0;
        const int price = SharedInventoryUtil::GetUpgradeBoxUseCost(*box, Config(), boxes);
        if (player->SoulStones() >= price) {
            SetUpgradeBoxToMinion(minion, box, pointer, price);
            return;
        }
        // Only the shortfall is bought. With a price of 120 and 80 in hand the dialogue offers 40,
        // and the callback then spends the full 120.
        BuySoulstoneIfNeeded(price - player->SoulStones(), [self, minion, box, pointer, price] {
            if (auto* mediator = self.Get()) mediator->SetUpgradeBoxToMinion(minion, box, pointer, price);
        }, true);
        return;
    }
    if (dragged->Item().Type != ClassType::MINION) return;
    const auto food = inventory->GetMinion(dragged->Item());
    if (!food) return;
    // A merge consumes the dragged minion, so the last one of its archetype is refused before any
    // price is worked out.
    if (IsLastItemOfType(dragged)) {
        ShowLastItemPopup("WarningCantMergeLastItem");
        return;
    }
    const int price = SharedInventoryUtil::GetUpgradeCost(*food, Config());
    if (player->SoulStones() >= price) {
        Upgrade(minion, food, pointer, price);
        return;
    }
    BuySoulstoneIfNeeded(price - player->SoulStones(), [self, minion, food, pointer, price] {
        if (auto* mediator = self.Get()) mediator->Upgrade(minion, food, pointer, price);
    }, true);
}

// Carries out a merge whose price is already covered: the minion grows, the food is removed, the
// action is recorded and the price is taken. If either record is missing, nothing happens and
// nothing is charged.
void InventoryPanelMediator::Upgrade(const std::shared_ptr<Records::Minion>& minionToUpgrade, const std::shared_ptr<Records::Minion>& food,
                                     Pointer dragged, int price) {
    if (!minionToUpgrade || !food) return;
    // Changes the player's own record in place, and does so before the description is drawn again,
    // so that the panel shows the new level and stats.
    SharedInventoryUtil::GainXp(*minionToUpgrade, SharedInventoryUtil::GetUpgradeValueXP(*food, Config()), Config());
    if (auto* panel = Panel(); panel != nullptr && _selectedInventoryItem) panel->RenderSelectDescription(*_selectedInventoryItem);
    // Comes after the XP is read from the food. The food is named by the pointer taken at the
    // drop, not by whatever its card shows now.
    Delete(dragged);
    Record(CachedAction::Type::UPGRADE_MINION,
           {{CachedAction::Arg::MINION_ID, minionToUpgrade->Id}, {CachedAction::Arg::MINION_SOURCE_ID, dragged.Id}});
    if (OnMerge) OnMerge();
    GiveSoulStones(-price);
    Play("MultUIMerge");
}

void InventoryPanelMediator::SetUpgradeBoxToMinion(const std::shared_ptr<Records::Minion>& minionToUpgrade,
                                                   const std::shared_ptr<Records::UpgradeBox>& upgradeBox, Pointer dragged, int price) {
    // As in Upgrade, a missing record ends the call before any soul stones are spent.
    if (!minionToUpgrade || !upgradeBox) return;
    // The list of used boxes is optional and absent until a minion gets its first one.
    if (!minionToUpgrade->UpgradesActive) minionToUpgrade->UpgradesActive.emplace();
    // The minion now shares ownership of the box, so Delete can empty the box's slot in the
    // player's list without destroying it.
    minionToUpgrade->UpgradesActive->push_back(upgradeBox);
    if (auto* panel = Panel(); panel != nullptr && _selectedInventoryItem) panel->RenderSelectDescription(*_selectedInventoryItem);
    Delete(dragged);
    Record(CachedAction::Type::USE_UPGRADEBOX_ON_MINION,
           {{CachedAction::Arg::MINION_ID, minionToUpgrade->Id}, {CachedAction::Arg::UPGRADEBOX_ID, dragged.Id}});
    if (OnMerge) OnMerge();
    GiveSoulStones(-price);
}

// Removes an item from the player's records and from the shown list, and unselects it. It neither
// pays nor records an action; the callers do that.
void InventoryPanelMediator::Delete(Pointer item) {
    auto* data = Data();
    auto* inventory = MediatorInventory();
    if (data == nullptr || inventory == nullptr) return;
    auto empty = [&](auto& list) {
        // The slot is set to null and not erased because other items store positions in this list.
        // Erasing position 2 would move the record at 3 to 2, and the item pointing at 3 would
        // then reach the wrong one.
        if (list && item.Index >= 0 && item.Index < static_cast<int>(list->size())) (*list)[static_cast<std::size_t>(item.Index)] = nullptr;
    };
    switch (item.Type) {
        case ClassType::UPGRADE: empty(data->UpgradeBoxes); break;
        case ClassType::MINION: empty(data->Minions); break;
        case ClassType::FORMATION: empty(data->Formations); break;
        case ClassType::ARCHETYPE: return;
    }
    // This list can be shortened, as its entries are found by kind and id. An item that is not
    // listed is simply skipped.
    if (const auto listed = FindListed(*inventory, item.Type, item.Id); listed != inventory->Inventory.end()) inventory->Inventory.erase(listed);
    if (IsSelected(InventoryItem{item.Id, item.Index, item.Type})) UnselectCurrentItem();
}

void InventoryPanelMediator::TrySellItem(ItemRenderer* dragged) {
    auto* inventory = MediatorInventory();
    if (dragged == nullptr || inventory == nullptr) return;
    if (IsLastItemOfType(dragged)) {
        // The sale is refused in either case; the explanation is left out when a popup cannot be
        // opened just now.
        if (CanOpenPopup()) ShowLastItemPopup("WarningCantSellLastItem");
        return;
    }
    const auto& config = Config();
    // Stays 0 when the record cannot be found. It has to be worked out before Delete, which
    // empties the slot the record is read from.
    int value = 0;
    switch (dragged->Item().Type) {
        case ClassType::MINION:
            if (const auto minion = inventory->GetMinion(dragged->Item())) value = SharedInventoryUtil::GetMinionSellValue(*minion, config);
            break;
        case ClassType::FORMATION:
            if (const auto formation = inventory->GetFormation(dragged->Item())) value = SharedInventoryUtil::GetFormationSellValue(*formation, config);
            break;
        case ClassType::UPGRADE:
            if (const auto box = inventory->GetUpgrade(dragged->Item())) value = SharedInventoryUtil::GetUpgradeBoxSellValue(*box, config);
            break;
        case ClassType::ARCHETYPE: break;
    }
    GiveSoulStones(value);
    // Copied before the item is deleted, since the steps below still need its id, index and kind.
    const Pointer pointer = Pointer::Of(*dragged);
    if (pointer.Id == _comparedItemId) HideComparedItem();
    Delete(pointer);
    // Each kind has its own sell action and its own argument for the id. Empty cells do not get
    // this far, because IsLastItemOfType reports them as last.
    switch (pointer.Type) {
        case ClassType::MINION: Record(CachedAction::Type::SELL_MINION, {{CachedAction::Arg::MINION_ID, pointer.Id}}); break;
        case ClassType::FORMATION: Record(CachedAction::Type::SELL_FORMATION, {{CachedAction::Arg::FORMATION_ID, pointer.Id}}); break;
        case ClassType::UPGRADE: Record(CachedAction::Type::SELL_UPGRADEBOX, {{CachedAction::Arg::UPGRADEBOX_ID, pointer.Id}}); break;
        case ClassType::ARCHETYPE: break;
    }
    Play("MultUISell");
}

// Offers soul stones for rubies and calls back only after the stones have been credited. If the
// player declines, has too few rubies or there is no popup handler, the callback is dropped and
// not kept for later.
void InventoryPanelMediator::BuySoulstoneIfNeeded(int soulstones, std::function<void()> onSoulstonesBought, bool useCachedActionsManager) {
    auto* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    const int rubiesToSpend = SharedUtil::Multiplayer::SharedShopUtil::SoulStonesToRubies(soulstones);
    const std::string amount = std::to_string(soulstones);
    // The choice screen's minion models would be drawn over the dialogue: its camera goes below the
    // popups until the dialogue is answered (on any other screen this changes nothing).
    MultiplayerGameplayUtil::ChangeCameraDepth(1, 0.1f);
    // The callback runs after this method has returned, so it takes its values by copy and looks
    // up the popup handler and the player anew.
    popups->OpenBuyRemainingCurrencyPopup(
        [soulstones, rubiesToSpend, useCachedActionsManager, onSoulstonesBought = std::move(onSoulstonesBought)](
            bool confirmed, UI::GenericConfirmationPopup* popup) {
            auto* handler = UI::PopupHandler::Instance();
            if (handler != nullptr) handler->ClosePopup(popup);
            auto* player = MediatorPlayer();
            if (!confirmed || player == nullptr) {
                // Each way out of the dialogue has to set the depth back to 3, or the camera would
                // stay below the popups. A new early return needs this call too.
                MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
                return;
            }
            // Checked when the player confirms and not when the dialogue opens, so it uses the
            // ruby balance of that moment.
            if (player->HardCurrency() < rubiesToSpend) {
                if (handler == nullptr) {
                    MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
                    return;
                }
                // The mode's shop lives on the lair's top bar: a yes opens it over the screen; with no
                // lair panel up, the popup only closes. The pending merge is dropped either way.
                handler->OpenMultiplayerConfirmationPopup(
                    [](bool yes, UI::GenericConfirmationPopup* shown) {
                        MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
                        if (auto* again = UI::PopupHandler::Instance()) again->ClosePopup(shown);
                        if (!yes) return;
                        if (auto* lair = Platform::Object::FindObjectOfType<MultiplayerLairPanel>()) lair->OnShopButton();
                    },
                    "NOT ENOUGH RUBIES", "Open the store for some more?", Text("GenericYes"), Text("GenericNo"));
                return;
            }
            if (useCachedActionsManager) {
                // The order matters: the purchase is recorded and credited first, then the
                // callback spends the stones and records its own action, and the send comes last
                // so that one batch carries both.
                Record(CachedAction::Type::BUY_MULTIPLAYER_COINS, {{CachedAction::Arg::COINS, soulstones}});
                GiveSoulStones(soulstones, -rubiesToSpend);
                if (onSoulstonesBought) onSoulstonesBought();
                CachedActionsManager::Instance()->Send();
                MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
                return;
            }
            // Without the batch the service is asked directly. Stones and callback wait for its
            // result, while the camera goes back at once.
            Assets::Scripts::Service::PlayerService::Instance()->BuyMultiplayerCoins(
                player->Id, soulstones,
                [soulstones, rubiesToSpend, onSoulstonesBought](const std::shared_ptr<POCO::Multiplayer::BuyCoinsResult>&) {
                    GiveSoulStones(soulstones, -rubiesToSpend);
                    if (onSoulstonesBought) onSoulstonesBought();
                },
                nullptr);
            MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
        },
        Text("NotEnoughSoulstones"), Localization::LocalizationUtil::GetTextFormated("PopupAskBuySoulstones", {amount}),
        Text("GenericCancel"), rubiesToSpend, static_cast<int>(POCO::CurrencyType::Hard));
}

// -- Equipping ----------------------------------------------------------------------------------------

void InventoryPanelMediator::SwitchItems(ItemRenderer* dragged, ItemRenderer* dropped, InventoryItem& from, InventoryItem& to) {
    // Swaps the contents of the two entries, which stay where they are in their containers, so
    // iterators and references the callers hold remain usable.
    std::swap(from.Id, to.Id);
    std::swap(from.Index, to.Index);
    std::swap(from.Type, to.Type);
    // If one of the two cards was selected, the selection has to move to the other one, where the
    // item now is. This is left to the next frame.
    if (dragged != nullptr && IsSelected(dragged)) {
        StartCoroutine(ToggleItemSelectionNextFrame(dropped));
    } else if (dropped != nullptr && IsSelected(dropped)) {
        StartCoroutine(ToggleItemSelectionNextFrame(dragged));
    }
}

// Handles three moves: from the list onto a party cell, from a party cell onto a listed card, and
// between two party cells. Each ends with one action that names a minion, the formation and a
// cell.
void InventoryPanelMediator::EquipMinion(ItemRenderer* dragged, ItemRenderer* dropped) {
    auto* inventory = MediatorInventory();
    ItemFormation* formation = CurrentFormation();
    if (dragged == nullptr || dropped == nullptr || inventory == nullptr || formation == nullptr) return;
    // Gives null for an index outside the formation's cells, which makes the move end before
    // anything is changed.
    auto cellAt = [&](int index) -> InventoryItem* {
        if (index < 0 || index >= static_cast<int>(formation->Minions.size())) return nullptr;
        return &formation->Minions[static_cast<std::size_t>(index)];
    };
    const int formationId = formation->Formation.Id;
    int minionId = 0;
    int cellIndex = 0;
    if (!dragged->IsAtParty) {
        const auto listed = FindListed(*inventory, ClassType::MINION, dragged->PointerId);
        InventoryItem* cell = cellAt(dropped->ListIndex);
        if (listed == inventory->Inventory.end() || cell == nullptr) return;
        // Has to be read before the swap, which moves the cell's kind into the list entry.
        const bool wasEmpty = cell->Type == ClassType::ARCHETYPE;
        SwitchItems(dragged, dropped, *listed, *cell);
        // After the swap the list entry holds what the cell held. Minion 12 put on an empty cell
        // leaves the empty cell in the list, which is erased; put on minion 8, it leaves minion 8
        // there to stay.
        if (wasEmpty) inventory->Inventory.erase(listed);
        UpdateMinionDescriptionWithBuffValues();
        minionId = dragged->PointerId;
        cellIndex = dropped->ListIndex;
    } else if (!dropped->IsAtParty) {
        // Here the listed minion is the one that enters the party, so the action carries the id of
        // the dropped-on card and the cell of the dragged one.
        const auto listed = FindListed(*inventory, ClassType::MINION, dropped->PointerId);
        InventoryItem* cell = cellAt(dragged->ListIndex);
        if (listed == inventory->Inventory.end() || cell == nullptr) return;
        SwitchItems(dragged, dropped, *cell, *listed);
        minionId = dropped->PointerId;
        cellIndex = dragged->ListIndex;
    } else {
        InventoryItem* from = cellAt(dragged->ListIndex);
        InventoryItem* to = cellAt(dropped->ListIndex);
        if (from == nullptr || to == nullptr) return;
        // Both entries belong to the same formation, so the list is untouched. The action records
        // the dragged minion and the cell it was dropped on.
        SwitchItems(dragged, dropped, *from, *to);
        minionId = dragged->PointerId;
        cellIndex = dropped->ListIndex;
    }
    Record(CachedAction::Type::EQUIP_MINION, {{CachedAction::Arg::MINION_ID, minionId},
                                              {CachedAction::Arg::FORMATION_ID, formationId},
                                              {CachedAction::Arg::CELL_INDEX, cellIndex}});
    Play("MultUIEquip");
    Play(Sound::GuiSoundType::MultMinionAppearFormation);
}

// Takes a minion or a whole formation out of the current slot. Boxes and empty cells end in the
// last branch without an action or a sound.
void InventoryPanelMediator::Unequip(ItemRenderer* dragged) {
    auto* data = Data();
    auto* inventory = MediatorInventory();
    ItemFormation* formation = CurrentFormation();
    const auto record = formation != nullptr ? RecordOf(*formation) : nullptr;
    if (dragged == nullptr || data == nullptr || inventory == nullptr || formation == nullptr || !record) return;
    if (dragged->Item().Type == ClassType::MINION) {
        const auto minion = dragged->GetMinion();
        if (!minion) return;
        // The list shows only what the current filter admits. A minion left out here is still
        // owned, as its record stays in the player's data.
        if (inventory->Admits(ClassType::MINION, minion.get())) inventory->Inventory.push_back({dragged->PointerId, dragged->PointerIndex, ClassType::MINION});
        for (std::size_t i = 0; i < formation->Minions.size(); ++i) {
            InventoryItem& cell = formation->Minions[i];
            if (cell.Type != ClassType::MINION || cell.Id != dragged->PointerId) continue;
            const auto archetype = CellArchetype(*record, i);
            // The cell gets back the archetype its formation record gives for that position, or
            // ANY when the record has no cell there.
            cell = EmptyCell(archetype.value_or(Records::MinionArchetype::ANY));
            break;
        }
        if (IsSelected(dragged)) UnselectCurrentItem();
        UpdateMinionDescriptionWithBuffValues();
        Record(CachedAction::Type::UNEQUIP_MINION, {{CachedAction::Arg::MINION_ID, minion->Id}, {CachedAction::Arg::FORMATION_ID, record->Id}});
    } else if (dragged->Item().Type == ClassType::FORMATION) {
        // The formation's minions leave the party with it, so they go back to the list first and a
        // selected one is unselected.
        for (const InventoryItem& cell : formation->Minions) {
            if (cell.Type != ClassType::MINION) continue;
            if (_selectedInventoryItem && _selectedInventoryItem->Id == cell.Id && _selectedInventoryItem->Type == ClassType::MINION) UnselectCurrentItem();
            const auto minion = At(data->Minions, cell.Index);
            if (minion && inventory->Admits(ClassType::MINION, minion.get())) inventory->Inventory.push_back(cell);
        }
        if (inventory->Admits(ClassType::FORMATION, nullptr)) inventory->Inventory.push_back({dragged->PointerId, dragged->PointerIndex, ClassType::FORMATION});
        const int formationId = record->Id;
        // From here on the formation pointer is no longer valid. The id was taken from the record
        // beforehand, and the board is given null below so that it does not keep the erased entry.
        inventory->Equipped.erase(data->CurrentFormationSlot);
        if (IsSelected(dragged)) UnselectCurrentItem();
        Record(CachedAction::Type::UNEQUIP_FORMATION, {{CachedAction::Arg::FORMATION_ID, formationId}});
        Board().HideAlliesTiles();
        Board().SetCurrentPartyFormation(nullptr);
    } else {
        return;
    }
    Play("MultUIUnequip");
}

// Only for a slot without a formation; one that is already filled goes through SwitchFormation.
void InventoryPanelMediator::EquipNewFormation(ItemRenderer* dragged) {
    auto* data = Data();
    auto* inventory = MediatorInventory();
    if (dragged == nullptr || data == nullptr || inventory == nullptr || inventory->HasEquippedFormationAt(data->CurrentFormationSlot)) return;
    const auto record = At(data->Formations, dragged->PointerIndex);
    const auto listed = FindListed(*inventory, ClassType::FORMATION, dragged->PointerId);
    if (!record || listed == inventory->Inventory.end()) return;
    // Indexing creates the slot's entry, so it comes after the checks: a failed call must not
    // leave an equipped formation with no content.
    ItemFormation& formation = inventory->Equipped[data->CurrentFormationSlot];
    formation.Formation = {dragged->PointerId, dragged->PointerIndex, dragged->PointerType};
    formation.Minions.clear();
    inventory->Inventory.erase(listed);
    // One empty cell per configured cell; a record with fewer cells gives only those it has.
    const auto cells = static_cast<std::size_t>(std::max(0, Config().FormationCells));
    for (std::size_t i = 0; i < cells; ++i) {
        const auto archetype = CellArchetype(*record, i);
        if (!archetype) break;
        formation.Minions.push_back(EmptyCell(*archetype));
    }
    if (IsSelected(dragged)) UnselectCurrentItem();
    Board().ShowAlliesTiles(*record);
    // The board receives a pointer to the map's own entry, which is why Unequip and GoBack later
    // replace it with null.
    Board().SetCurrentPartyFormation(&formation);
    Record(CachedAction::Type::EQUIP_FORMATION,
           {{CachedAction::Arg::FORMATION_ID, dragged->PointerId}, {CachedAction::Arg::SLOT_ID, data->CurrentFormationSlot}});
    Play("MultUIEquip");
}

void InventoryPanelMediator::SwitchFormation(ItemRenderer* dragged, ItemRenderer* dropped) {
    auto* data = Data();
    auto* inventory = MediatorInventory();
    ItemFormation* formation = CurrentFormation();
    if (dragged == nullptr || dropped == nullptr || data == nullptr || inventory == nullptr || formation == nullptr) return;
    // The drag can go either way, so the incoming formation is whichever of the two cards is not
    // in the party.
    const bool ontoEquipped = dropped->IsAtParty;
    const ItemRenderer* incoming = ontoEquipped ? dragged : dropped;
    const auto listed = FindListed(*inventory, ClassType::FORMATION, incoming->PointerId);
    // Looked up through the incoming card's index before the swap changes what the entries hold.
    const auto record = At(data->Formations, incoming->PointerIndex);
    if (listed == inventory->Inventory.end() || !record) return;
    if (ontoEquipped) {
        SwitchItems(dragged, dropped, *listed, formation->Formation);
    } else {
        SwitchItems(dragged, dropped, formation->Formation, *listed);
    }
    // The cells are reused for the new formation: the old minions return to the list if the filter
    // admits them, and each cell takes the archetype of the new record. Adding to the list may
    // move its storage, so the iterator found above must not be used from here on.
    for (std::size_t i = 0; i < formation->Minions.size(); ++i) {
        InventoryItem& cell = formation->Minions[i];
        if (cell.Type == ClassType::MINION) {
            if (_selectedInventoryItem && _selectedInventoryItem->Id == cell.Id && _selectedInventoryItem->Type == ClassType::MINION) UnselectCurrentItem();
            const auto minion = At(data->Minions, cell.Index);
            if (minion && inventory->Admits(ClassType::MINION, minion.get())) inventory->Inventory.push_back(cell);
        }
        cell = EmptyCell(CellArchetype(*record, i).value_or(Records::MinionArchetype::ANY));
    }
    Board().ShowAlliesTiles(*record);
    Board().SetCurrentPartyFormation(formation);
    Record(CachedAction::Type::EQUIP_FORMATION,
           {{CachedAction::Arg::FORMATION_ID, record->Id}, {CachedAction::Arg::SLOT_ID, data->CurrentFormationSlot}});
    Play("MultUIEquip");
}

// Makes another slot the current one. The slot is changed before the rest because the panel's
// buttons and CurrentFormation both go by it. Choosing the current slot again does nothing.
void InventoryPanelMediator::ChangeCurrentParty(int slot) {
    auto* data = Data();
    auto* inventory = MediatorInventory();
    if (data == nullptr || inventory == nullptr || slot == data->CurrentFormationSlot) return;
    data->CurrentFormationSlot = slot;
    if (auto* panel = Panel()) panel->UpdateCurrentPartySlots();
    // A party card belongs to the slot being left, so its selection is dropped; an item selected
    // in the list stays selected.
    if (ItemRenderer* selected = _selectedItem.Get(); selected != nullptr && selected->IsAtParty) UnselectCurrentItem();
    Board().HideAllStartHighlights();
    if (ItemFormation* formation = CurrentFormation()) {
        if (const auto record = RecordOf(*formation)) Board().ShowAlliesTiles(*record);
        Board().SetCurrentPartyFormation(formation);
        if (MultiplayerGameplayUtil::HaveAtLeastOneMinionInEquippedFormation()) Play(Sound::GuiSoundType::MultMinionAppearFormation);
    } else {
        // A slot without a formation also needs the board cleared, or the tiles of the slot before
        // would remain.
        Board().HideAlliesTiles();
        Board().SetCurrentPartyFormation(nullptr);
    }
}

void InventoryPanelMediator::GoBack() {
    auto* data = Data();
    auto* inventory = MediatorInventory();
    if (data == nullptr || inventory == nullptr) return;
    // Avoids leaving with an empty party. If slot 2 is current and has no minions, slot 0 has none
    // and slot 1 has three, slot 1 becomes current; if no slot has a minion, the choice stays. It
    // runs first so that the slot recorded below is the new one.
    if (inventory->GetEquippedMinionsCountAt(data->CurrentFormationSlot) == 0) {
        for (int slot = 0; slot < Config().MaxFormationSlots; ++slot) {
            if (inventory->GetEquippedMinionsCountAt(slot) > 0) {
                ChangeCurrentParty(slot);
                break;
            }
        }
    }
    Board().UnfocusTile();
    Board().HideInventory();
    Board().SetCurrentPartyFormation(nullptr);
    _selectedFilter = Platform::ObjectRef<FilterButton>();
    // Clears the filter along with its button, so the next opening starts from the full list.
    inventory->Filter(std::nullopt);
    Record(CachedAction::Type::SAVE_CURRENT_SLOT, {{CachedAction::Arg::SLOT_ID, data->CurrentFormationSlot}});
    // Sends what was recorded on this screen, so the slot has to be recorded just before it.
    CachedActionsManager::Instance()->Send();
    UnselectCurrentItem();
    // Makes LateUpdate see no selection in the frame before, so it does not treat this one as just
    // cleared. Open hides the marker and container itself.
    _previouslySelectedItem = Platform::ObjectRef<ItemRenderer>();
    if (auto* panel = Panel()) panel->CloseCompareContainer();
}

}  // namespace Corvane::Multiplayer
