#include "screens/lair/items/CraftPanel.h"

#include <algorithm>

#include "core/util/TextFormat.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/IItemSlot.h"
#include "player/model/Player.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/InventoryPanel.h"
#include "ui/CVUIStateMachine.h"
#include "ui/IUIContent.h"
#include "ui/ScreenBlocker.h"
#include "ui/WarningHandler.h"

namespace Corvane::Lair::Items {

using Minerals::MineralType;
using Platform::ObjectRef;
using Units::Items::CanAddMineralResult;
using Units::Items::EquipmentSlot;
using Units::Items::InventoryItem;

namespace {

std::string Text(std::string_view key) { return UI::UIContent::TextOrEmpty(key); }

const char* WarningOf(CanAddMineralResult result) {
    switch (result) {
        case CanAddMineralResult::CantHaveOnlyRunesAndGems: return "WarningCraftOnlyGemsAndRunes";
        case CanAddMineralResult::CantHaveOnlyGems: return "WarningCraftOnlyGems";
        case CanAddMineralResult::CantHaveMoreThanOneRune: return "WarningMultipleRunes";
        default: return nullptr;
    }
}

// Where the boss wears a piece of that slot kind on the inventory screen: 1000 + the slot's index
// in the order head, chest, hands, legs, shoulders, four rings, weapon.
int WornPosition(EquipmentSlot slot) {
    static constexpr EquipmentSlot Order[] = {EquipmentSlot::Head,   EquipmentSlot::Chest,     EquipmentSlot::Hands,
                                              EquipmentSlot::Legs,   EquipmentSlot::Shoulders, EquipmentSlot::Ring01,
                                              EquipmentSlot::Ring02, EquipmentSlot::Ring03,    EquipmentSlot::Ring04,
                                              EquipmentSlot::Weapon};
    for (int i = 0; i < 10; ++i) {
        if (Order[i] == slot) return Units::Items::IItemSlot::FirstWornPosition + i;
    }
    return Units::Items::IItemSlot::FirstWornPosition;
}

void SetLock(bool locked) {
    if (auto* machine = UI::CVUIStateMachine::Instance()) machine->LockTransitions = locked;
}

}  // namespace

void CraftPanel::Awake() { _instance = this; }

void CraftPanel::OnDestroy() {
    UnsubscribeExpansion();
    if (_crafting) SetCrafting(false);
    if (_instance.Get() == this) _instance.Reset();
    BasePanel::OnDestroy();
}

void CraftPanel::SetCrafting(bool crafting) {
    _crafting = crafting;
    SetLock(crafting);
}

Units::Items::CraftingPanelState CraftPanel::State() const {
    return {_gemsCount, _runesCount, _recipe != nullptr ? _recipe->MineralSlots : 0};
}

void CraftPanel::ResetSlots(bool locked) {
    _slots.assign(static_cast<std::size_t>(std::max(AlloySlotCount, 0)), AlloySlot{});
    const int open = _recipe != nullptr && !locked ? _recipe->MineralSlots : 0;
    for (int i = 0; i < static_cast<int>(_slots.size()); ++i) _slots[static_cast<std::size_t>(i)].Locked = i >= open;
    _freeSlots = open;
    _itemsCount = _gemsCount = _runesCount = 0;
}

void CraftPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    _recipe = Equipment;
    ResetSlots(false);
    PreviewGlow = false;
    if (_recipe != nullptr && _freeSlots > 0) {
        CraftButtonActive = false;
        ButtonLabelKey = "CraftInnerBCraftButton";
    } else {
        CraftButtonActive = true;
        ButtonLabelKey = "CraftInnerSelectButton";
        if (_recipe != nullptr && _recipe->Source == Units::Items::EquipmentSource::Skin) {
            ButtonLabelKey = "CraftInnerBCraftButton";
            PreviewGlow = true;
        }
    }
}

void CraftPanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    PreviewGlow = false;
}

void CraftPanel::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    Equipment = nullptr;
    _recipe = nullptr;
    // An expansion offer that never opened or was left unanswered must not craft on a closed screen.
    UnsubscribeExpansion();
    ResetSlots(true);
    _freeSlots = 0;
}

int CraftPanel::AvailableCount(const MineralAsset& mineral) const {
    auto* player = LairPlayer::Get();
    int count = player != nullptr ? player->MineralQuantity(mineral.Id) : 0;
    for (const auto& slot : _slots) {
        if (slot.Mineral != nullptr && slot.Mineral->Id == mineral.Id) --count;
    }
    return count;
}

CanAddMineralResult CraftPanel::PlaceMineral(const MineralAsset& mineral, int slotIndex) {
    if (_crafting || slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size()) || AvailableCount(mineral) < 1) {
        return CanAddMineralResult::InvalidSlot;
    }
    auto& slot = _slots[static_cast<std::size_t>(slotIndex)];
    Units::Items::CraftingSlotState state{slot.Locked, slot.Mineral};
    const auto result = Units::Items::CraftingUtil::CanAddMineral(&state, mineral, State());
    if (const char* warning = WarningOf(result)) {
        LastWarning = Text(warning);
        if (auto* handler = UI::WarningHandler::Instance()) handler->Warning(LastWarning, 3.0f, false);
    }
    if (result != CanAddMineralResult::AllowedReplacement) return result;
    if (slot.Mineral != nullptr) RemoveMineral(slotIndex);
    slot.Mineral = &mineral;
    --_freeSlots;
    if (mineral.Type == MineralType::Enhancer) {
        ++_gemsCount;
    } else if (mineral.Type == MineralType::Rune) {
        ++_runesCount;
    } else {
        ++_itemsCount;
    }
    if (_freeSlots == 0) {
        PreviewGlow = true;
        CraftButtonActive = true;
        OnSlotsFilled.Call();
    }
    return result;
}

CanAddMineralResult CraftPanel::TapMineral(const MineralAsset& mineral) {
    if (_crafting || _recipe == nullptr || AvailableCount(mineral) < 1) return CanAddMineralResult::InvalidSlot;
    int target = -1;
    const int count = static_cast<int>(_slots.size());
    if (mineral.Type == MineralType::Rune && _runesCount > 0) {
        for (int i = count; i-- > 0;) {
            const auto* m = _slots[static_cast<std::size_t>(i)].Mineral;
            if (m != nullptr && m->Type == MineralType::Rune) {
                target = i;
                break;
            }
        }
    } else if (_freeSlots < 1) {
        for (int i = count; i-- > 0;) {
            if (!_slots[static_cast<std::size_t>(i)].Locked) {
                target = i;
                break;
            }
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const auto& s = _slots[static_cast<std::size_t>(i)];
            if (!s.Locked && s.Mineral == nullptr) {
                target = i;
                break;
            }
        }
    }
    if (target < 0) return CanAddMineralResult::InvalidSlot;
    return PlaceMineral(mineral, target);
}

void CraftPanel::RemoveMineral(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(_slots.size())) return;
    auto& slot = _slots[static_cast<std::size_t>(slotIndex)];
    if (slot.Mineral == nullptr || _crafting) return;
    ++_freeSlots;
    if (slot.Mineral->Type == MineralType::Enhancer) {
        --_gemsCount;
    } else if (slot.Mineral->Type == MineralType::Rune) {
        --_runesCount;
    } else {
        --_itemsCount;
    }
    slot.Mineral = nullptr;
    PreviewGlow = false;
    CraftButtonActive = false;
}

void CraftPanel::CraftButton() {
    if (_crafting) return;
    SetCrafting(true);
    if (_recipe == nullptr) {
        SetCrafting(false);
        OnOpenRecipes.Call();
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
    SetCrafting(false);
    player->ExpandInventory([](bool) {});
}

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
    SetLock(true);
    CraftButtonActive = false;
    UI::ScreenBlockerUtil::Activate();
    StartCoroutine(Crafting(CraftingTime, instanceId));
}

Platform::Task CraftPanel::Crafting(float time, int instanceId) {
    auto* player = LairPlayer::Get();
    const EquipmentConfig* recipe = _recipe;
    std::optional<Units::Items::Alloy> alloy;
    if (!_alloyMinerals.empty()) alloy = Units::Items::Alloy(_alloyMinerals);
    if (player != nullptr && recipe != nullptr) {
        _crafted = player->Inventory.CreateItem(recipe, instanceId, alloy, 0, -1, true);
    }
    OnStartCrafting.Call();
    co_yield Platform::WaitForSeconds{time};
    for (auto& slot : _slots) {
        if (slot.Locked) continue;
        slot.Mineral = nullptr;
        slot.Locked = true;
    }
    PreviewGlow = false;
    if (player != nullptr) {
        for (const auto& m : _alloyMinerals) player->ConsumeMineral(&m);
    }
    _freeSlots = recipe != nullptr ? recipe->MineralSlots : 0;
    _gemsCount = _itemsCount = _runesCount = 0;
    CraftButtonActive = true;
    ButtonLabelKey = "CraftInnerSelectButton";
    Equipment = nullptr;
    SetCrafting(false);
    OnFinishCrafting.Call();
    co_yield Platform::WaitForSeconds{0.4f};
    SetCrafting(false);
    UI::ScreenBlockerUtil::Deactivate();
    OfferEquip();
}

void CraftPanel::OfferEquip() {
    auto* popups = ILairPopups::Current;
    if (popups == nullptr || !_crafted) return;
    ObjectRef<CraftPanel> self(this);
    const std::string name = _crafted->Name;
    popups->OpenConfirm(Text("EquipConfirmationPopupTitle"),
                        Util::TextFormat::Format(Text("EquipConfirmationPopupDescription"), {name}), "GenericYes",
                        "GenericNo", [self](bool confirmed) {
                            auto* panel = self.Get();
                            if (panel == nullptr) return;
                            if (confirmed) {
                                panel->EquipGearItem();
                            } else {
                                panel->StoreItem();
                            }
                        });
}

void CraftPanel::StoreItem() {
    if (auto* popups = ILairPopups::Current) popups->CloseTop();
    _crafted.reset();
    OnOpenRecipes.Call();
}

void CraftPanel::EquipGearItem() {
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    auto* server = ILairServer::Current;
    if (!_crafted || boss == nullptr || server == nullptr || _equipRequests.InFlight()) return;
    const InventoryItem item = *_crafted;
    if (!boss->CanEquipStoredItem(item)) return;
    if (item.Equipment == nullptr || !item.Equipment->Type.CompareIgnoringSpec(boss->UnitType)) {
        LastWarning = Text("WarningCraftCantEquip");
        if (auto* handler = UI::WarningHandler::Instance()) handler->Warning(LastWarning, 3.0f, false);
        return;
    }
    // The fourth ring for a ring, else the first piece of the slot.
    const InventoryItem* equipped = boss->Equipments.ItemByEquipmentSlot(item.Equipment->Slot, 0);
    std::optional<InventoryItem> old;
    if (equipped != nullptr) old = *equipped;
    std::optional<POCO::Item> oldRecord;
    if (old) oldRecord = InventoryPanel::RecordOf(*old, true);
    if (!_equipRequests.TryOpen()) return;
    server->EquipItem(boss->Id, InventoryPanel::RecordOf(item, true), oldRecord, false,
                      ILairServer::Done(this, [this, item, old] {
                          _equipRequests.Close();
                          auto* p = LairPlayer::Get();
                          auto* b = p != nullptr ? p->CurrentBoss() : nullptr;
                          if (p == nullptr || b == nullptr) return;
                          int position = WornPosition(item.Equipment->Slot);
                          if (old) {
                              position = old->Position;
                              b->Equipments.RemoveItem(*old);
                          } else if (item.Equipment->Slot == EquipmentSlot::AnyFinger) {
                              // The first ring place not worn.
                              for (auto ring : {EquipmentSlot::Ring01, EquipmentSlot::Ring02, EquipmentSlot::Ring03,
                                                EquipmentSlot::Ring04}) {
                                  const int at = WornPosition(ring);
                                  if (std::none_of(b->Equipments.Equips.begin(), b->Equipments.Equips.end(),
                                                   [at](const InventoryItem& i) { return i.Position == at; })) {
                                      position = at;
                                      break;
                                  }
                              }
                          }
                          const int inventoryPosition = item.Position;
                          b->EquipStoredItem(item, position, false);
                          std::erase_if(p->Inventory.Items,
                                        [&](const InventoryItem& i) { return i.InstanceId == item.InstanceId; });
                          if (old) {
                              p->Inventory.CreateItem(old->Equipment, old->InstanceId, old->Alloy, old->UpgradeLevel,
                                                      inventoryPosition, true);
                          }
                          if (auto* popups = ILairPopups::Current) popups->CloseTop();
                          _crafted.reset();
                          OnOpenRecipes.Call();
                      }));
}

}  // namespace Corvane::Lair::Items
