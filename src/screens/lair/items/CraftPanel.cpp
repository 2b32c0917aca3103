/*
 * Moves minerals between the list and the alloy slots, sends a full alloy to the server and offers
 * the new piece to the boss. A tap or drop passes CheckPlacement, flies as a copy booked in
 * _flights, and on landing goes through EndFlight and PlaceMineral into Fill. _slots, _freeSlots
 * and the type counters must change together, as they do in Fill and RemoveMineral; list counts
 * are worked out from the slots, the flights and the player's stock. CraftButton leads through
 * CallCraftingService, CraftAnswered and the Crafting coroutine to OfferEquip, and _crafting keeps
 * the slots from being edited while a craft runs.
 */
#include "screens/lair/items/CraftPanel.h"

#include <algorithm>

#include "core/util/TextFormat.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/IItemSlot.h"
#include "net/records/quests_stats/AchievementType.h"
#include "player/model/IItemBadges.h"
#include "player/model/IPlayerAchievements.h"
#include "player/model/Player.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/LairPlayer.h"
#include "items/HolderAssetRows.h"
#include "items/ItemsConfig.h"
#include "items/minerals/Alloy.h"
#include "items/minerals/AlloyUtil.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "screens/lair/items/CraftMaterial.h"
#include "screens/lair/items/CraftingItem.h"
#include "platform/audio/AudioManager.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/ItemKind.h"
#include "items/bosses/BossInformation.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "screens/lair/items/CraftedItem.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/InterfaceReferences.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/ScreenBlocker.h"
#include "platform/ui/DragDropItem.h"
#include "ui/UIDragDropItemEnhanced.h"
#include "ui/UIDragDropUtils.h"
#include "ui/WarningHandler.h"

namespace Corvane::Lair::Items {

using Minerals::MineralType;
using Platform::ObjectRef;
using Units::Items::CanAddMineralResult;
using Units::Items::EquipmentSlot;
using Units::Items::InventoryItem;

namespace {

std::string CraftText(std::string_view key) { return UI::UIContent::TextOrEmpty(key); }

// Gives the text key for a refusal that the player is told about. Other results, InvalidSlot among
// them, give null, so a drop beside the slots is refused without a message.
const char* WarningOf(CanAddMineralResult result) {
    switch (result) {
        case CanAddMineralResult::CantHaveOnlyRunesAndGems: return "WarningCraftOnlyGemsAndRunes";
        case CanAddMineralResult::CantHaveOnlyGems: return "WarningCraftOnlyGems";
        case CanAddMineralResult::CantHaveMoreThanOneRune: return "WarningMultipleRunes";
        default: return nullptr;
    }
}

// Where the boss wears a piece of that slot kind on the inventory screen: 1000 + the slot's index
// in the order head, chest, weapon, shoulders, hands, legs, four rings, the worn pieces' fixed places.
int WornPosition(EquipmentSlot slot) {
    static constexpr EquipmentSlot Order[] = {EquipmentSlot::Head,   EquipmentSlot::Chest,  EquipmentSlot::Weapon,
                                              EquipmentSlot::Shoulders, EquipmentSlot::Hands, EquipmentSlot::Legs,
                                              EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03,
                                              EquipmentSlot::Ring04};
    // Legs stand sixth, at index 5, and so get 1005. A slot outside the order, such as AnyFinger,
    // falls through to the first worn position, which is why Equipped looks for a ring place
    // itself.
    for (int i = 0; i < 10; ++i) {
        if (Order[i] == slot) return Units::Items::IItemSlot::FirstWornPosition + i;
    }
    return Units::Items::IItemSlot::FirstWornPosition;
}

void SetLock(bool locked) {
    if (auto* machine = UI::CVUIStateMachine::Instance()) machine->LockTransitions = locked;
}

void PlaySoundGroup(const char* group) { Platform::Audio::AudioManager::PlaySound(group); }

void DestroyObject(Platform::GameObject* object) {
    if (object != nullptr) Platform::Object::Destroy(object);
}

}  // namespace

// A later panel simply takes over _instance, so OnDestroy clears it only if it still points at the
// panel being destroyed.
void CraftPanel::Awake() { _instance = this; }

void CraftPanel::Update() {
    // A copy destroyed before it landed never reports back: its mineral is the list's again, and a
    // tapped copy no longer holds the other taps back.
    bool tapLost = false;
    const auto lost = std::erase_if(_flights, [&tapLost](const Flight& f) {
        if (f.Clone.Get() != nullptr) return false;
        tapLost = tapLost || f.Tapped;
        return true;
    });
    if (tapLost) CraftMaterial::IsTweening = false;
    if (lost > 0) RefreshCounts();
}

// Books a copy as in the air. From here AvailableCount leaves it out, so the list cannot offer the
// same mineral twice while it flies. The tapped mark lets Update free IsTweening if the copy
// disappears. A null copy is not booked and takes nothing off the counts.
void CraftPanel::TrackFlight(Platform::GameObject* clone, int mineralId, bool tapped) {
    if (clone == nullptr) return;
    _flights.push_back({ObjectRef<Platform::GameObject>(clone), mineralId, tapped});
    RefreshCounts();
}

// Returns true once for a booked copy. For a copy already destroyed, or after DropFlights, it
// returns false, and the landing callbacks use that to leave the slots alone. Ending a flight
// makes its mineral free in the list again, so a caller that wants it in a slot has to place it
// afterwards.
bool CraftPanel::EndFlight(Platform::GameObject* clone) {
    if (clone == nullptr) return false;
    const auto ended = std::erase_if(_flights, [clone](const Flight& f) { return f.Clone.Get() == clone; });
    if (ended == 0) return false;
    RefreshCounts();
    return true;
}

// Forgets the flights but leaves the copies to their own landing callbacks, which destroy them.
// Counts are not redrawn here: closing does that with RefreshCounts, opening with FilterMinerals.
void CraftPanel::DropFlights() {
    _flights.clear();
    CraftMaterial::IsTweening = false;
}

Platform::GameObject* CraftPanel::SlotObject(int slotIndex) const {
    if (slotIndex < 0 || static_cast<std::size_t>(slotIndex) >= SlotObjects.size()) return nullptr;
    return SlotObjects[static_cast<std::size_t>(slotIndex)].Get();
}

CraftingItem* CraftPanel::SlotView(int slotIndex) const {
    auto* object = SlotObject(slotIndex);
    return object != nullptr ? object->GetComponent<CraftingItem>() : nullptr;
}

// Colours the slots and the preview. An element without an entry in GFXs still changes
// PreviewElement but leaves the old colours on screen.
void CraftPanel::ShowElement(Units::Items::EquipmentElement element) {
    PreviewElement = element;
    auto gfx = std::find_if(GFXs.begin(), GFXs.end(), [element](const CraftGFX& g) { return g.Element == element; });
    if (gfx == GFXs.end()) return;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        if (auto* view = SlotView(i)) view->SetElement(gfx->SpriteColor, gfx->GfxColor, false);
    }
    if (auto* preview = Preview.Get()) preview->SetElement(element, gfx->SpriteColor, gfx->GfxColor);
}

void CraftPanel::SetPreviewGlow(bool show) {
    PreviewGlow = show;
    if (auto* preview = Preview.Get()) preview->ShowGlow(show);
}

// For show only: Crafting creates the piece before this runs, so an early return skips the
// animation and nothing else.
void CraftPanel::FlyCraftedToInventory(const EquipmentConfig* recipe) {
    auto* utils = UI::UIDragDropUtils::Instance();
    auto* references = UI::InterfaceReferences::Instance();
    auto* button = references != nullptr ? references->BossInventoryButton.Get() : nullptr;
    auto* preview = Preview.Get();
    if (utils == nullptr || button == nullptr || preview == nullptr) return;
    // The new piece shrinks away into the inventory button, a little slower than other flights.
    utils->SetTime(0.6f);
    utils->CloneTo(
        preview->GetGameObject(), button->GetTransform().Position(), Platform::Vector3(0.0f, 0.0f, 0.0f),
        [recipe](Platform::GameObject* clone) {
            // Crafting empties the preview right after this call, so the copy is given the recipe
            // itself.
            if (auto* shown = clone->GetComponent<CraftedItem>()) shown->Set(recipe);
        },
        [](Platform::GameObject* clone) { DestroyObject(clone); });
}

void CraftPanel::RefreshSlotViews() {
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        auto* view = SlotView(i);
        if (view == nullptr) continue;
        const auto& slot = _slots[static_cast<std::size_t>(i)];
        view->SetSlot(slot.Locked, i);
        view->Show(slot.Mineral);
    }
}

Platform::GameObject* CraftPanel::GetSection(MineralType type) const {
    switch (type) {
        case MineralType::DPS: return FilterDPSButton.Get();
        case MineralType::Tank: return FilterTankButton.Get();
        case MineralType::Regen: return FilterRegenButton.Get();
        case MineralType::Speed: return FilterSpeedButton.Get();
        case MineralType::Enhancer: return FilterEnhancerButton.Get();
        default: return FilterRuneButton.Get();
    }
}

// The transition lock sits on the state machine and not on the panel, so a craft cut short here
// has to release it. The expansion callbacks are registered with this panel's pointer and must go
// before it does.
void CraftPanel::OnDestroy() {
    UnsubscribeExpansion();
    if (_crafting) SetCrafting(false);
    if (_instance.Get() == this) _instance.Reset();
    BasePanel::OnDestroy();
}

// Sets the flag and the screen lock as a pair: _crafting stops slot edits and new taps, and the
// lock is passed to the state machine. A path that ends a craft has to come through here with
// false, or both stay on.
void CraftPanel::SetCrafting(bool crafting) {
    _crafting = crafting;
    SetLock(crafting);
}

Units::Items::CraftingPanelState CraftPanel::State() const {
    return {_gemsCount, _runesCount, _recipe != nullptr ? _recipe->MineralSlots : 0};
}

// Builds an empty alloy: the first MineralSlots slots open and the rest locked. With
// AlloySlotCount 5 and a recipe of 3, slots 0 to 2 open, 3 and 4 lock, and _freeSlots is 3.
// Without a recipe, or with locked set, none opens.
void CraftPanel::ResetSlots(bool locked) {
    // A negative count would become a huge size in the cast, so it is raised to 0 first.
    _slots.assign(static_cast<std::size_t>(std::max(AlloySlotCount, 0)), AlloySlot{});
    const int open = _recipe != nullptr && !locked ? _recipe->MineralSlots : 0;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) _slots[static_cast<std::size_t>(i)].Locked = i >= open;
    _freeSlots = open;
    _itemsCount = _gemsCount = _runesCount = 0;
    // Copies still in the air belong to the alloy that is gone; their landings change nothing.
    DropFlights();
    RefreshSlotViews();
}

void CraftPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // A flight whose copy was destroyed before it landed must not hold taps back for ever.
    CraftMaterial::IsTweening = false;
    // The panel works from _recipe from here on, so Crafting can clear Equipment without losing
    // the recipe of this run.
    _recipe = Equipment;
    if (auto* preview = Preview.Get()) preview->Set(_recipe);
    ResetSlots(false);
    SetPreviewGlow(false);
    // Free slots keep the button off until Fill takes the last one. Otherwise it is on at once:
    // without a recipe it leads to the recipe list, and a skin with nothing to place can be
    // crafted straight away, so it gets the craft label and the glow.
    if (_recipe != nullptr && _freeSlots > 0) {
        CraftButtonActive = false;
        ButtonLabelKey = "CraftInnerBCraftButton";
    } else {
        CraftButtonActive = true;
        ButtonLabelKey = "CraftInnerSelectButton";
        if (_recipe != nullptr && _recipe->Source == Units::Items::EquipmentSource::Skin) {
            ButtonLabelKey = "CraftInnerBCraftButton";
            SetPreviewGlow(true);
        }
    }
    ShowElement(Units::Items::EquipmentElement::Regular);
}

void CraftPanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    // Forced, because DPS may already be the current filter and the call would then return before
    // filling the list.
    FilterMinerals(MineralType::DPS, true);
}

void CraftPanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    SetPreviewGlow(false);
    // The lair's boss behind the screen wears what it shows, skins included: an equip after a craft
    // changed it.
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // Searched for once and then kept; if the reference has gone dead, the next closing searches
    // again.
    if (!_backgroundBoss) {
        if (auto* dummy = Platform::GameObject::FindWithTag("BossDummy")) {
            _backgroundBoss = dummy->GetComponentInChildren<Units::Items::ModelEquipmentSwitcher>(true);
        }
    }
    if (auto* background = _backgroundBoss.Get(); background != nullptr && boss != nullptr) {
        background->ApplyEquipmentVisuals(*boss, boss->GetModelEquipsToDisplay(true), "", std::nullopt, -1);
    }
}

void CraftPanel::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    Equipment = nullptr;
    _recipe = nullptr;
    // An expansion offer that never opened or was left unanswered must not craft on a closed screen.
    UnsubscribeExpansion();
    ResetSlots(true);
    _freeSlots = 0;
    CraftMaterial::IsTweening = false;
    // ResetSlots drops slots and flights without redrawing the list, so the counts are worked out
    // again to show those minerals as free.
    RefreshCounts();
}

// Copies still free: owned, less those in slots, less those in the air. With 5 owned, 2 placed and
// 1 flying it gives 2. Minerals are matched by id, not by address. Without a player the stock
// counts as 0.
int CraftPanel::AvailableCount(const MineralAsset& mineral) const {
    auto* player = LairPlayer::Get();
    int count = player != nullptr ? player->MineralQuantity(mineral.Id) : 0;
    for (const auto& slot : _slots) {
        if (slot.Mineral != nullptr && slot.Mineral->Id == mineral.Id) --count;
    }
    for (const auto& flight : _flights) {
        if (flight.MineralId == mineral.Id) --count;
    }
    return count;
}

// Judges a placement without changing the alloy, though a refusal may put up a warning. The held
// argument covers a copy the caller already has in flight: with 1 owned and that one being
// dragged, AvailableCount is 0, and held 1 brings it to the 1 required. A bad index, such as the
// -1 of a drop off the slots, ends as InvalidSlot before any slot is read.
CanAddMineralResult CraftPanel::CheckPlacement(const MineralAsset& mineral, int slotIndex, int held) {
    if (_crafting || slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size()) ||
        AvailableCount(mineral) + held < 1) {
        return CanAddMineralResult::InvalidSlot;
    }
    auto& slot = _slots[static_cast<std::size_t>(slotIndex)];
    Units::Items::CraftingSlotState state{slot.Locked, slot.Mineral};
    const auto result = Units::Items::CraftingUtil::CanAddMineral(&state, mineral, State());
    if (const char* warning = WarningOf(result)) Warn(warning);
    return result;
}

CanAddMineralResult CraftPanel::PlaceMineral(const MineralAsset& mineral, int slotIndex) {
    const auto result = CheckPlacement(mineral, slotIndex);
    if (result != CanAddMineralResult::AllowedReplacement) return result;
    // Fill only adds to the counters, so the old mineral has to come out first; otherwise it would
    // stay counted and _freeSlots would drop one too far.
    if (_slots[static_cast<std::size_t>(slotIndex)].Mineral != nullptr) Unequip(slotIndex);
    Fill(slotIndex, mineral);
    return result;
}

// Puts a mineral into a slot without checking anything: the caller must make sure that the index
// is valid and the slot open and empty.
void CraftPanel::Fill(int slotIndex, const MineralAsset& mineral) {
    auto& slot = _slots[static_cast<std::size_t>(slotIndex)];
    slot.Mineral = &mineral;
    --_freeSlots;
    if (mineral.Type == MineralType::Enhancer) {
        ++_gemsCount;
    } else if (mineral.Type == MineralType::Rune) {
        ++_runesCount;
    } else {
        ++_itemsCount;
    }
    // At 0 the alloy is complete. Replacing a mineral in a full alloy takes _freeSlots from 0 to 1
    // and back to 0, so OnSlotsFilled is called again then.
    if (_freeSlots == 0) {
        SetPreviewGlow(true);
        CraftButtonActive = true;
        OnSlotsFilled.Call();
    }
    RefreshCounts();
    RefreshSlotViews();
    if (auto* view = SlotView(slotIndex)) view->ShowGlow(true);
    if (mineral.Type == MineralType::Rune) ShowElement(mineral.Element);
}

// Puts a mineral back into the slot it was dragged from. It has to follow EndFlight, because the
// returning copy counts as free only after that; with 1 owned, the check below would otherwise see
// 0 and give up.
void CraftPanel::Restore(int slotIndex, const MineralAsset& mineral) {
    if (_crafting || slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size())) return;
    const auto& slot = _slots[static_cast<std::size_t>(slotIndex)];
    // The screen moved on meanwhile (the slot refilled or locked): the mineral stays in the list.
    if (slot.Locked || slot.Mineral != nullptr || AvailableCount(mineral) < 1) return;
    PlaySoundGroup("Crafting-PlaceMaterial");
    Fill(slotIndex, mineral);
}

// Sends a slot's mineral back to its list. When the flight helper, the slot object or the target
// button is not there, the slot is emptied at once, so the alloy ends up the same without the
// animation.
void CraftPanel::Unequip(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size()) || _crafting) return;
    const MineralAsset* mineral = _slots[static_cast<std::size_t>(slotIndex)].Mineral;
    if (mineral == nullptr) return;
    auto* utils = UI::UIDragDropUtils::Instance();
    auto* from = SlotObject(slotIndex);
    auto* section = GetSection(mineral->Type);
    if (utils == nullptr || from == nullptr || section == nullptr) {
        RemoveMineral(slotIndex);
        return;
    }
    ObjectRef<CraftPanel> self(this);
    // The copy is made while the slot still shows the mineral; the slot empties as it leaves.
    utils->CloneTo(
        from, section->GetTransform().Position(), Platform::Vector3(0.0f, 0.0f, 0.0f),
        [self, mineral, slotIndex](Platform::GameObject* clone) {
            if (auto* shown = clone->GetComponent<CraftingItem>()) shown->Show(mineral);
            if (auto* panel = self.Get()) {
                // Booked before the slot is emptied, so the list does not count the mineral as
                // free between the two steps.
                panel->TrackFlight(clone, mineral->Id, false);
                panel->RemoveMineral(slotIndex);
            }
        },
        [self](Platform::GameObject* clone) {
            if (auto* panel = self.Get()) panel->EndFlight(clone);
            DestroyObject(clone);
        });
}

bool CraftPanel::CanDragOut(int slotIndex) const {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size()) || _crafting) return false;
    const auto& slot = _slots[static_cast<std::size_t>(slotIndex)];
    return !slot.Locked && slot.Mineral != nullptr;
}

// Starts a drag out of a slot: the mineral stops counting as placed and starts counting as flying
// with the given copy. The pointer is read before RemoveMineral clears it. Null means nothing was
// taken and the slot is unchanged.
const Minerals::MineralAsset* CraftPanel::TakeOut(int slotIndex, Platform::GameObject* clone) {
    if (!CanDragOut(slotIndex) || clone == nullptr) return nullptr;
    const MineralAsset* mineral = _slots[static_cast<std::size_t>(slotIndex)].Mineral;
    TrackFlight(clone, mineral->Id, false);
    RemoveMineral(slotIndex);
    return mineral;
}

void CraftPanel::PutBack(int slotIndex, const MineralAsset& mineral, Platform::GameObject* clone) {
    ObjectRef<CraftPanel> self(this);
    ObjectRef<Platform::GameObject> cloneRef(clone);
    // The landing keeps only this address, so the mineral must outlive the flight.
    const MineralAsset* carried = &mineral;
    auto land = [self, cloneRef, carried, slotIndex] {
        auto* c = cloneRef.Get();
        auto* panel = self.Get();
        // If the flights were dropped meanwhile, EndFlight gives false and the slot stays as it
        // is. The copy is destroyed either way.
        if (panel != nullptr && panel->EndFlight(c)) panel->Restore(slotIndex, *carried);
        DestroyObject(c);
    };
    auto* utils = UI::UIDragDropUtils::Instance();
    auto* slotObject = SlotObject(slotIndex);
    if (utils == nullptr || slotObject == nullptr || clone == nullptr) {
        land();
        return;
    }
    utils->MoveTo(&clone->GetTransform(), slotObject->GetTransform().Position(), land);
}

// Ending the flight is all the bookkeeping needed: the list count starts from what the player
// owns, so the mineral is free again without being added anywhere.
void CraftPanel::ReturnToList(const MineralAsset& mineral, Platform::GameObject* clone) {
    ObjectRef<CraftPanel> self(this);
    ObjectRef<Platform::GameObject> cloneRef(clone);
    auto land = [self, cloneRef] {
        auto* c = cloneRef.Get();
        if (auto* panel = self.Get()) panel->EndFlight(c);
        DestroyObject(c);
    };
    auto* utils = UI::UIDragDropUtils::Instance();
    auto* section = GetSection(mineral.Type);
    if (utils == nullptr || section == nullptr || clone == nullptr) {
        land();
        return;
    }
    utils->MoveTo(&clone->GetTransform(), section->GetTransform().Position(), Platform::Vector3(0.0f, 0.0f, 0.0f), land);
}

// The entry's Count already leaves out placed and flying copies. A tapped copy in the air blocks
// drags as well as taps, whichever entry it came from.
bool CraftPanel::CanDragMaterial(const CraftMaterial& entry) const {
    return entry.Mineral != nullptr && entry.Count >= 1 && !_crafting && !CraftMaterial::IsTweening;
}

void CraftPanel::MaterialDragStarted(const MineralAsset& mineral, Platform::GameObject* clone) {
    TrackFlight(clone, mineral.Id, false);
}

void CraftPanel::MaterialDropped(const MineralAsset& mineral, Platform::GameObject* clone, Platform::GameObject* surface,
                                 Platform::GameObject* entry) {
    ObjectRef<CraftPanel> self(this);
    ObjectRef<Platform::GameObject> cloneRef(clone);
    auto back = [self, cloneRef] {
        auto* c = cloneRef.Get();
        if (auto* panel = self.Get()) panel->EndFlight(c);
        DestroyObject(c);
    };
    auto* utils = UI::UIDragDropUtils::Instance();
    if (surface == nullptr || clone == nullptr || utils == nullptr) {
        back();
        return;
    }
    auto* slot = surface->GetComponent<CraftingItem>();
    const int index = slot != nullptr ? slot->SlotIndex : -1;
    PlaySoundGroup("DragConfirm");
    // The dragged copy is the caller's, not the list's.
    if (CheckPlacement(mineral, index, 1) != CanAddMineralResult::AllowedReplacement) {
        if (entry == nullptr) {
            back();
            return;
        }
        utils->MoveTo(&clone->GetTransform(), entry->GetTransform().Position(), back);
        return;
    }
    // The old mineral leaves now but the new one is placed on landing, so PlaceMineral checks the
    // rules a second time, as the alloy may have changed during the flight.
    if (_slots[static_cast<std::size_t>(index)].Mineral != nullptr) Unequip(index);
    const MineralAsset* carried = &mineral;
    utils->MoveTo(&clone->GetTransform(), surface->GetTransform().Position(), [self, cloneRef, carried, index] {
        auto* c = cloneRef.Get();
        auto* panel = self.Get();
        // EndFlight has to come first: with a single copy owned, the flight keeps AvailableCount
        // at 0 and PlaceMineral would refuse; once the flight is ended it is 1.
        if (panel != nullptr && panel->EndFlight(c)) {
            PlaySoundGroup("Crafting-PlaceMaterial");
            panel->PlaceMineral(*carried, index);
        }
        DestroyObject(c);
    });
}

// Picks the slot for a tap. A rune goes where a rune already sits, a full alloy gives its last
// open slot, and otherwise the first empty open slot is taken. With slots 0 to 2 open and only 0
// filled, an ordinary mineral goes to 1; with all three filled, to 2. A result of -1 means there
// is no place.
int CraftPanel::TapTarget(const MineralAsset& mineral) const {
    const int count = static_cast<int>(_slots.size());
    if (mineral.Type == MineralType::Rune && _runesCount > 0) {
        for (int i = count; i-- > 0;) {
            const auto* m = _slots[static_cast<std::size_t>(i)].Mineral;
            if (m != nullptr && m->Type == MineralType::Rune) return i;
        }
        return -1;
    }
    if (_freeSlots < 1) {
        for (int i = count; i-- > 0;) {
            if (!_slots[static_cast<std::size_t>(i)].Locked) return i;
        }
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        const auto& s = _slots[static_cast<std::size_t>(i)];
        if (!s.Locked && s.Mineral == nullptr) return i;
    }
    return -1;
}

// The tap without a flight: it uses the same target and rules as TapMaterial but places the
// mineral at once and hands back the result.
CanAddMineralResult CraftPanel::TapMineral(const MineralAsset& mineral) {
    if (_crafting || _recipe == nullptr || AvailableCount(mineral) < 1) return CanAddMineralResult::InvalidSlot;
    const int target = TapTarget(mineral);
    if (target < 0) return CanAddMineralResult::InvalidSlot;
    return PlaceMineral(mineral, target);
}

void CraftPanel::TapMaterial(CraftMaterial* entry) {
    if (CraftMaterial::IsTweening || entry == nullptr || entry->Mineral == nullptr || entry->Count <= 0 || _crafting ||
        _recipe == nullptr) {
        return;
    }
    const MineralAsset* mineral = entry->Mineral;
    const int target = TapTarget(*mineral);
    // Asked before anything moves, so a refused tap leaves the target's old mineral where it is.
    if (target < 0 || CheckPlacement(*mineral, target) != CanAddMineralResult::AllowedReplacement) return;
    auto* utils = UI::UIDragDropUtils::Instance();
    auto* targetObject = SlotObject(target);
    if (utils == nullptr || targetObject == nullptr) {
        PlaceMineral(*mineral, target);
        return;
    }
    // Set before the copy is made, so a second tap cannot choose a target while this one is still
    // on its way.
    CraftMaterial::IsTweening = true;
    // The mineral in the target slot goes back to its list at once.
    Unequip(target);
    PlaySoundGroup("DragConfirm");
    ObjectRef<CraftPanel> self(this);
    utils->CloneTo(
        entry->GetGameObject(), targetObject->GetTransform().Position(),
        [self, mineral](Platform::GameObject* clone) {
            if (auto* shown = clone->GetComponent<CraftMaterial>()) shown->ShowCounter(false);
            if (auto* panel = self.Get()) panel->TrackFlight(clone, mineral->Id, true);
        },
        [self, mineral, target](Platform::GameObject* clone) {
            // Cleared before the panel is looked up, because the flag is shared by the entries and
            // must not depend on this panel still being there.
            CraftMaterial::IsTweening = false;
            auto* panel = self.Get();
            if (panel != nullptr && panel->EndFlight(clone)) {
                PlaySoundGroup("Crafting-PlaceMaterial");
                panel->PlaceMineral(*mineral, target);
            }
            DestroyObject(clone);
        });
}

// A catalogue set on the panel wins over the one in the items holder. Null means no catalogue was
// found or it lacks the type, and FilterMinerals then leaves the list empty.
const std::vector<Minerals::MineralAsset>* CraftPanel::MineralsOfType(MineralType type) const {
    const Minerals::MineralByTypeDictionary* byType = MineralCatalogue;
    if (byType == nullptr) {
        auto* holder = Units::Items::ItemsConfig::Holder();
        auto held = holder != nullptr ? holder->Get<Minerals::Slots::MineralsByTypeDictionary>() : nullptr;
        byType = held.get();
    }
    if (byType == nullptr || !byType->ContainsKey(type)) return nullptr;
    return &byType->Item(type).Wrapper;
}

// Lists the minerals of one type, reusing entries made earlier. Both lists are hidden first, then
// as many entries as needed are filled in order, so spare ones stay hidden until a longer list
// wants them.
void CraftPanel::FilterMinerals(MineralType type, bool force) {
    if (type == CurrentMineralType && !force) return;
    CurrentMineralType = type;
    OnFilterSelected.Call(type);
    for (auto* list : {&_craftMaterials, &_craftRuneMaterials}) {
        for (auto& ref : *list) {
            if (auto* entry = ref.Get()) entry->Remove();
        }
    }
    const auto* minerals = MineralsOfType(type);
    if (minerals == nullptr) return;
    auto& list = type == MineralType::Rune ? _craftRuneMaterials : _craftMaterials;
    std::size_t used = 0;
    for (const auto& mineral : *minerals) {
        if (type == MineralType::Rune && mineral.Tier == Units::Items::EquipmentTier::AnyTier) continue;
        // Makes sure there is a live entry at this position: a dead reference inside the list is
        // replaced in place, and past the end a new entry is added. The condition is then tested
        // again before the entry is used.
        while (used >= list.size() || list[used].Get() == nullptr) {
            const bool rune = type == MineralType::Rune;
            const Platform::GameObject* look = rune ? CraftRuneMaterialTemplate.Get() : CraftMaterialTemplate.Get();
            if (look == nullptr || look->GetComponent<CraftMaterial>() == nullptr) {
                Platform::Debug::LogError(std::string("CraftPanel: no ") + (rune ? "rune" : "mineral") +
                                          " entry template with a CraftMaterial; the list shows no more entries");
                return;
            }
            Platform::GameObject* go = Platform::Object::Instantiate(look, &GetGameObject()->GetTransform());
            go->SetName(rune ? "Craft-Rune" : "Craft-Material");
            auto* entry = go->GetComponent<CraftMaterial>();
            if (used < list.size()) {
                list[used] = entry;
            } else {
                list.emplace_back(entry);
            }
        }
        // The entry keeps this address, which points into the catalogue's own vector, so that
        // vector must stay in place while entries refer to it.
        list[used++].Get()->Set(&mineral, AvailableCount(mineral));
    }
}

// Overwrites Count with the worked-out number, then lets Sum(0) redraw it. Hidden entries are
// skipped, since Set gives them a new count when they are shown again.
void CraftPanel::RefreshCounts() {
    for (auto* list : {&_craftMaterials, &_craftRuneMaterials}) {
        for (auto& ref : *list) {
            auto* entry = ref.Get();
            if (entry == nullptr || !entry->Shown || entry->Mineral == nullptr) continue;
            entry->Count = AvailableCount(*entry->Mineral);
            entry->Sum(0);
        }
    }
}

// The reverse of Fill. It returns early for an empty slot, so a repeated call cannot raise
// _freeSlots or lower a counter twice for the same mineral.
void CraftPanel::RemoveMineral(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size())) return;
    auto& slot = _slots[static_cast<std::size_t>(slotIndex)];
    if (slot.Mineral == nullptr || _crafting) return;
    ++_freeSlots;
    if (slot.Mineral->Type == MineralType::Enhancer) {
        --_gemsCount;
    } else if (slot.Mineral->Type == MineralType::Rune) {
        ShowElement(Units::Items::EquipmentElement::Regular);
        --_runesCount;
    } else {
        --_itemsCount;
    }
    slot.Mineral = nullptr;
    SetPreviewGlow(false);
    CraftButtonActive = false;
    RefreshCounts();
    RefreshSlotViews();
    if (auto* view = SlotView(slotIndex)) view->ShowGlow(false);
}

// Opens the recipe list as a substate of the current state's parent. Without a current state or a
// parent, listeners are still told but no screen opens.
void CraftPanel::OpenRecipes() {
    OnOpenRecipes.Call();
    auto* state = UI::CVUIState::CurrentState();
    if (auto* parent = state != nullptr ? state->ParentState() : nullptr) parent->OpenSubstate(UI::CVUIPanelType::LairCraftRecipes);
}

// Takes the lock first, and the branches that end without calling the server give it back. The
// call to the server keeps it until an answer arrives.
void CraftPanel::CraftButton() {
    if (_crafting) return;
    SetCrafting(true);
    if (_recipe == nullptr) {
        SetCrafting(false);
        OpenRecipes();
        return;
    }
    if (_freeSlots > 0) {
        SetCrafting(false);
        return;
    }
    auto* player = LairPlayer::Get();
    if (player == nullptr) {
        SetCrafting(false);
        return;
    }
    if (player->FindAvailableInventorySlot(false) != -1) {
        CallCraftingService();
        return;
    }
    // The player may buy room; the craft follows an expansion, and only one offer waits at a time.
    SubscribeExpansion();
    // Released before the offer opens, because CraftWhenExpand does nothing while _crafting is
    // set. The callbacks are registered earlier still, so an answer that came within
    // ExpandInventory would not be lost.
    SetCrafting(false);
    player->ExpandInventory([](bool) {});
}

// Registers at most once, so pressing the button again while an offer waits adds no second pair of
// callbacks. UnsubscribeExpansion names the same object and methods to take them off.
void CraftPanel::SubscribeExpansion() {
    auto* player = LairPlayer::Get();
    if (player == nullptr || _expansionSubscribed) return;
    player->onCancelExpandInventory.Register({this, &CraftPanel::CancelExpand});
    player->onExpandInventory.Register({this, &CraftPanel::CraftWhenExpand});
    _expansionSubscribed = true;
}

void CraftPanel::UnsubscribeExpansion() {
    auto* player = LairPlayer::Get();
    if (player == nullptr || !_expansionSubscribed) return;
    player->onCancelExpandInventory.Unregister({this, &CraftPanel::CancelExpand});
    player->onExpandInventory.Unregister({this, &CraftPanel::CraftWhenExpand});
    _expansionSubscribed = false;
}

void CraftPanel::CancelExpand() {
    UnsubscribeExpansion();
    SetCrafting(false);
}

void CraftPanel::CraftWhenExpand() {
    UnsubscribeExpansion();
    // The slots may have been changed between the button and the expansion, so the conditions are
    // tested again.
    if (_crafting || _recipe == nullptr || _freeSlots > 0) return;
    // The craft in flight holds the lock like one started from the button.
    SetCrafting(true);
    CallCraftingService();
}

void CraftPanel::CallCraftingService() {
    auto* server = ILairServer::Current;
    if (server == nullptr || _recipe == nullptr) {
        SetCrafting(false);
        return;
    }
    // The minerals are copied by value, because Crafting empties the slots and still has to
    // consume them afterwards.
    _alloyMinerals.clear();
    POCO::Item item;
    item.Id = _recipe->Id;
    item.Upgrade = 0;
    std::vector<std::int32_t> ids;
    std::vector<std::pair<int, int>> discount;
    for (const auto& slot : _slots) {
        if (slot.Mineral == nullptr) continue;
        _alloyMinerals.push_back(*slot.Mineral);
        ids.push_back(slot.Mineral->Id);
        // The discount list holds one pair for each mineral id with the number of times it is
        // used. Slots with ids 7, 7 and 9 send the ids {7, 7, 9} and the discount {(7, 2), (9,
        // 1)}.
        auto it = std::find_if(discount.begin(), discount.end(), [&](const auto& d) { return d.first == slot.Mineral->Id; });
        if (it == discount.end()) {
            discount.emplace_back(slot.Mineral->Id, 1);
        } else {
            ++it->second;
        }
    }
    item.Minerals = ids;
    server->CraftItem(item, discount, ILairServer::CraftAnswer(this, [this](int instanceId) { CraftAnswered(instanceId); }),
                      ILairServer::Done(this, [this] { CraftRefused(); }));
}

void CraftPanel::CraftRefused() {
    // Nothing was made: the alloy stays and the screen is free again.
    SetCrafting(false);
}

void CraftPanel::CraftAnswered(int instanceId) {
    auto* player = LairPlayer::Get();
    if (player == nullptr || _recipe == nullptr) {
        SetCrafting(false);
        return;
    }
    ++player->CraftedItemsLifetime;
    if (auto* achievements = Players::IPlayerAchievements::Current) achievements->CheckAchievementsOfType(static_cast<int>(POCO::Misc::AchievementType::CraftItems));
    SetLock(true);
    CraftButtonActive = false;
    // The effect of the alloy's element: its first rune's, Regular without one.
    const Units::Items::Alloy alloy(_alloyMinerals);
    const auto element = Units::Items::AlloyUtil::GetAlloyElement(&alloy);
    for (const auto& gfx : GFXs) {
        if (gfx.Element != element) continue;
        if (auto* root = gfx.Particles.Get()) {
            for (auto* effect : root->GetComponentsInChildren<Platform::ParticleSystem>(true)) effect->Play(false);
        }
        break;
    }
    // Stays on through the coroutine, which switches it off just before the equip offer.
    UI::ScreenBlockerUtil::Activate();
    StartCoroutine(Crafting(CraftingTime, instanceId));
}

Platform::Task CraftPanel::Crafting(float time, int instanceId) {
    auto* player = LairPlayer::Get();
    // Kept in a local because closing the panel sets _recipe to null, which can happen while the
    // coroutine waits.
    const EquipmentConfig* recipe = _recipe;
    std::optional<Units::Items::Alloy> alloy;
    if (!_alloyMinerals.empty()) alloy = Units::Items::Alloy(_alloyMinerals);
    if (player != nullptr && recipe != nullptr) {
        _crafted = player->Inventory.CreateItem(recipe, instanceId, alloy, 0, -1, true, true);
    }
    OnStartCrafting.Call();
    co_yield Platform::WaitForSeconds{time};
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) {
        auto& slot = _slots[static_cast<std::size_t>(i)];
        if (slot.Locked) continue;
        slot.Mineral = nullptr;
        // Locked as well as emptied, so nothing can be placed until ResetSlots opens slots for a
        // new recipe.
        slot.Locked = true;
        if (auto* view = SlotView(i)) view->ShowGlow(false);
    }
    RefreshSlotViews();
    FlyCraftedToInventory(recipe);
    if (auto* preview = Preview.Get()) preview->Set(nullptr);
    SetPreviewGlow(false);
    if (player != nullptr) {
        // Consumed after the slots are emptied and before the counts are redrawn, so a used copy
        // is taken off once: with 5 owned and 2 used, the list shows 5 - 2 = 3 before and 3 - 0 =
        // 3 after.
        for (const auto& m : _alloyMinerals) player->ConsumeMineral(&m);
    }
    RefreshCounts();
    _freeSlots = recipe != nullptr ? recipe->MineralSlots : 0;
    _gemsCount = _itemsCount = _runesCount = 0;
    CraftButtonActive = true;
    ButtonLabelKey = "CraftInnerSelectButton";
    Equipment = nullptr;
    SetCrafting(false);
    ShowElement(Units::Items::EquipmentElement::Regular);
    OnFinishCrafting.Call();
    // The craft lock is already released here, but the screen blocker stays on for this pause and
    // goes just before the offer.
    co_yield Platform::WaitForSeconds{0.4f};
    SetCrafting(false);
    UI::ScreenBlockerUtil::Deactivate();
    OfferEquip();
}

// Asks what to do with the new piece, trying three popups in turn: gear, skin or neither once the
// skins tutorial is finished, a single yes during a tutorial, and otherwise yes or no. A false
// from OpenEquipAfterCraft falls through to the other two.
void CraftPanel::OfferEquip() {
    auto* popups = ILairPopups::Current;
    auto* player = LairPlayer::Get();
    if (popups == nullptr || !_crafted || player == nullptr) return;
    // The popup may be answered after the panel is gone, so its callbacks hold a reference they
    // can test and not a bare pointer.
    ObjectRef<CraftPanel> self(this);
    const std::string description =
        Util::TextFormat::Format(CraftText("EquipConfirmationPopupDescription"), {_crafted->Name});
    if (player->FinishedItemSkinsTutorial &&
        popups->OpenEquipAfterCraft(description, [self](EquipAfterCraftOptions option) {
            if (auto* panel = self.Get()) panel->EquipChosen(option);
        })) {
        return;
    }
    if (UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning()) {
        // The tutorial offers only the yes: the piece is worn.
        popups->OpenSimple(CraftText("EquipConfirmationPopupTitle"), description, "GenericYes", [self](bool) {
            if (auto* panel = self.Get()) panel->EquipCrafted(false);
        });
        return;
    }
    popups->OpenConfirm(CraftText("EquipConfirmationPopupTitle"), description, "GenericYes", "GenericNo",
                        [self](bool confirmed) {
                            auto* panel = self.Get();
                            if (panel == nullptr) return;
                            if (confirmed) {
                                panel->EquipCrafted(false);
                            } else {
                                panel->StoreItem();
                            }
                        });
}

void CraftPanel::EquipChosen(EquipAfterCraftOptions option) {
    switch (option) {
        case EquipAfterCraftOptions::GEAR: EquipCrafted(false); return;
        case EquipAfterCraftOptions::SKIN: {
            auto* player = LairPlayer::Get();
            auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
            if (!_crafted || _crafted->Equipment == nullptr || boss == nullptr) return;
            // A mismatch only warns: _crafted stays set, so another choice can still use the
            // piece.
            if (!Units::Items::EquipmentUtil::IsSkinWeaponSpecCompatible(*_crafted->Equipment, *boss)) {
                Warn("SkinWeaponNotEqualsRealWeapon");
                return;
            }
            EquipCrafted(true);
            return;
        }
        case EquipAfterCraftOptions::NONE: StoreItem(); return;
    }
}

void CraftPanel::Warn(std::string_view key) {
    LastWarning = CraftText(key);
    if (auto* handler = UI::WarningHandler::Instance()) handler->Warning(LastWarning, 3.0f, false);
}

void CraftPanel::StoreItem() {
    // An equip already sent ends in Equipped, which closes the popup and opens the recipes itself,
    // or is refused and leaves the offer open; storing now would cut across both.
    if (_equipRequests.InFlight()) return;
    if (auto* popups = ILairPopups::Current) popups->CloseTop();
    _crafted.reset();
    OpenRecipes();
}

void CraftPanel::EquipCrafted(bool skin) {
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    auto* server = ILairServer::Current;
    if (!_crafted || boss == nullptr || server == nullptr || _equipRequests.InFlight()) return;
    // Copied, because the answer comes later and _crafted may have been reset by then. The old
    // piece is copied below for the same reason: its pointer leads into the worn list, which
    // Equipped changes.
    const InventoryItem item = *_crafted;
    if (!boss->CanEquipStoredItem(item)) return;
    if (item.Equipment == nullptr || !item.Equipment->Type.CompareIgnoringSpec(boss->UnitType)) {
        Warn("WarningCraftCantEquip");
        return;
    }
    // The fourth ring for a ring, else the first piece of the slot.
    auto& worn = skin ? boss->SkinEquipments : boss->Equipments;
    const InventoryItem* equipped = worn.ItemByEquipmentSlot(item.Equipment->Slot, 0);
    std::optional<InventoryItem> old;
    if (equipped != nullptr) old = *equipped;
    std::optional<POCO::Item> oldRecord;
    if (old) oldRecord = InventoryPanel::RecordOf(*old, true);
    // Opened after the last early return, because from here on only an answer closes it; returning
    // in between would block later equips.
    if (!_equipRequests.TryOpen()) return;
    server->EquipItem(boss->Id, InventoryPanel::RecordOf(item, true), oldRecord, skin,
                      ILairServer::Done(this, [this, item, old, skin] { Equipped(item, old, skin); }),
                      // A refused equip leaves the piece in the inventory; the offer may be answered again.
                      ILairServer::Done(this, [this] { _equipRequests.Close(); }));
}

void CraftPanel::Equipped(const InventoryItem& item, const std::optional<InventoryItem>& old, bool skin) {
    _equipRequests.Close();
    auto* p = LairPlayer::Get();
    auto* b = p != nullptr ? p->CurrentBoss() : nullptr;
    if (p == nullptr || b == nullptr) return;
    auto& worn = skin ? b->SkinEquipments : b->Equipments;
    int position = WornPosition(item.Equipment->Slot);
    if (old) {
        // The new piece takes over the exact place of the old one, so a replaced ring keeps its
        // finger.
        position = old->Position;
        worn.RemoveItem(*old);
    } else if (item.Equipment->Slot == EquipmentSlot::AnyFinger) {
        // The first ring place not worn.
        for (auto ring : {EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03, EquipmentSlot::Ring04}) {
            const int at = WornPosition(ring);
            // With rings worn at 1006 and 1008, Ring01 is taken and Ring02 at 1007 is not, so the
            // new ring gets 1007.
            if (std::none_of(worn.Equips.begin(), worn.Equips.end(),
                             [at](const InventoryItem& i) { return i.Position == at; })) {
                position = at;
                break;
            }
        }
    }
    // The piece's cell is the one the inventory gave it when it was crafted (the craft's copy may still
    // read "any free cell").
    int inventoryPosition = item.Position;
    for (const InventoryItem& stored : p->Inventory.Items) {
        if (stored.InstanceId == item.InstanceId) {
            inventoryPosition = stored.Position;
            break;
        }
    }
    if (auto* badges = Players::IItemBadges::Current) badges->RemoveInventoryBadge(inventoryPosition, 0.0f);
    b->EquipStoredItem(item, position, skin);
    // Removed before the old piece is created, because that one goes into the cell this frees.
    p->Inventory.RemoveItem(item);
    if (old) {
        p->Inventory.CreateItem(old->Equipment, old->InstanceId, old->Alloy, old->UpgradeLevel, inventoryPosition, true);
    }
    if (auto* popups = ILairPopups::Current) popups->CloseTop();
    _crafted.reset();
    OpenRecipes();
    if (!skin && ItemKindById(item.Equipment->Id) == ItemKind::Skin) Warn("EquippedSkinInGear");
}

}  // namespace Corvane::Lair::Items
