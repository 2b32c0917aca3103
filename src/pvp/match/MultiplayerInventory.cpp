/*
 * Keeps the list of items a player can still equip, in display order, next to the formations
 * equipped on each slot. GetMultiplayerMinions builds both from a player record; Filter later
 * rebuilds only the unequipped list from that record, leaving out what Equipped holds, and ends in
 * SortItems. Entries hold an id, a position and a kind rather than the record itself, and the
 * three getters turn them back into records, so positions must stay valid. The counting methods
 * read Equipped and use the kind to tell minions from the placeholders of empty cells.
 */
#include "pvp/match/MultiplayerInventory.h"

#include <algorithm>

#include "pvp/config/ArchetypeInfo.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/match/MultiplayerDataExtensions.h"

namespace Corvane::Multiplayer {

namespace Records = POCO::Multiplayer;
using Records::ClassType;

namespace {
// A missing list or an index outside 0 to size - 1 gives null, so an entry that no longer fits
// resolves to nothing instead of reading past the end.
template <class T>
std::shared_ptr<T> At(const Wire::List<std::shared_ptr<T>>& list, int index) {
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

// The ranks fix the display order of the kinds independently of the enum's own values.
int TypeRank(ClassType type) {
    switch (type) {
        case ClassType::MINION: return 0;
        case ClassType::FORMATION: return 1;
        case ClassType::UPGRADE: return 2;
        default: return 3;
    }
}

// ATTACK boxes before HEALTH boxes, both before the rest: a rank, so the order is a strict weak one.
int StatRank(Records::MinionStat stat) {
    switch (stat) {
        case Records::MinionStat::ATTACK: return 0;
        case Records::MinionStat::HEALTH: return 1;
        default: return 2;
    }
}

// Compares instead of subtracting, which could overflow for values far apart. Passing the
// arguments swapped gives descending order.
int Cmp(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

// The kind is tested before the index because each kind has its own list: a formation entry with
// index 3 must not yield the minion at 3. An ARCHETYPE entry gives null from all three getters.
std::shared_ptr<Records::Minion> MultiplayerInventory::GetMinion(const InventoryItem& item) const {
    return item.Type == ClassType::MINION && _data != nullptr ? At(_data->Minions, item.Index) : nullptr;
}
std::shared_ptr<Records::Formation> MultiplayerInventory::GetFormation(const InventoryItem& item) const {
    return item.Type == ClassType::FORMATION && _data != nullptr ? At(_data->Formations, item.Index) : nullptr;
}
std::shared_ptr<Records::UpgradeBox> MultiplayerInventory::GetUpgrade(const InventoryItem& item) const {
    return item.Type == ClassType::UPGRADE && _data != nullptr ? At(_data->UpgradeBoxes, item.Index) : nullptr;
}

// The filter's Index matters only for minions; formations and upgrade boxes are admitted on the
// filter type alone.
bool MultiplayerInventory::Admits(ClassType type, const Records::Minion* minion) const {
    if (!_filter) return true;
    switch (type) {
        case ClassType::MINION: {
            if (_filter->FilterType != InventortyFilterType::ARCHETYPE || minion == nullptr) return false;
            const ArchetypeInfo* info = MinionUtils::GetArchetypeInfoByArchetypeId(minion->ArchetypeId);
            // A minion whose archetype info cannot be found is hidden by every archetype filter,
            // yet still listed when no filter is set.
            return info != nullptr && static_cast<int>(info->MinionArchetype) == _filter->Index;
        }
        case ClassType::FORMATION: return _filter->FilterType == InventortyFilterType::FORMATION;
        case ClassType::UPGRADE: return _filter->FilterType == InventortyFilterType::UPGRADE;
        default: return false;
    }
}

// Appends without sorting or looking for duplicates, and silently drops an item the filter
// refuses. After adding outside Filter, SortItems is needed to restore display order. The two
// methods below work the same way.
void MultiplayerInventory::AddMinion(const Records::Minion& minion, int index) {
    if (Admits(ClassType::MINION, &minion)) Inventory.push_back({minion.Id, index, ClassType::MINION});
}
void MultiplayerInventory::AddFormation(const Records::Formation& formation, int index) {
    if (Admits(ClassType::FORMATION, nullptr)) Inventory.push_back({formation.Id, index, ClassType::FORMATION});
}
void MultiplayerInventory::AddUpgradeBox(const Records::UpgradeBox& box, int index) {
    if (Admits(ClassType::UPGRADE, nullptr)) Inventory.push_back({box.Id, index, ClassType::UPGRADE});
}

void MultiplayerInventory::Filter(std::optional<MultiplayerFilter> filter) {
    // Stored before anything is added, because the Add methods read it through Admits, and kept so
    // that Reorder can repeat it.
    _filter = filter;
    // The list is rebuilt from nothing, so an entry added by hand survives only if its item is
    // also in the record. Without a record the list stays empty.
    Inventory.clear();
    if (_data == nullptr) return;
    auto equippedMinion = [this](int id) {
        for (const auto& [slot, formation] : Equipped) {
            for (const InventoryItem& item : formation.Minions) {
                // The kind test is needed because a placeholder carries its archetype as id: an
                // empty cell asking for archetype 2 must not hide the minion with id 2.
                if (item.Type == ClassType::MINION && item.Id == id) return true;
            }
        }
        return false;
    };
    auto equippedFormation = [this](int id) {
        for (const auto& [slot, formation] : Equipped) {
            if (formation.Formation.Id == id) return true;
        }
        return false;
    };
    if (_data->Minions) {
        for (std::size_t i = 0; i < _data->Minions->size(); ++i) {
            const auto& minion = (*_data->Minions)[i];
            // The index is the position in the record's list, skipped items counted: if the minion
            // at 0 is equipped, the next one is still stored with index 1.
            if (minion != nullptr && !equippedMinion(minion->Id)) AddMinion(*minion, static_cast<int>(i));
        }
    }
    if (_data->Formations) {
        for (std::size_t i = 0; i < _data->Formations->size(); ++i) {
            const auto& formation = (*_data->Formations)[i];
            if (formation != nullptr && !equippedFormation(formation->Id)) AddFormation(*formation, static_cast<int>(i));
        }
    }
    if (_data->UpgradeBoxes) {
        for (std::size_t i = 0; i < _data->UpgradeBoxes->size(); ++i) {
            const auto& box = (*_data->UpgradeBoxes)[i];
            // Upgrade boxes have no equipped state, so the filter alone decides.
            if (box != nullptr) AddUpgradeBox(*box, static_cast<int>(i));
        }
    }
    SortItems();
}

// Badged items come first, then kinds by rank, then the rules of each kind. Both keys must be in
// the flag map, since at throws on a missing one; SortItems fills it beforehand.
int MultiplayerInventory::Compare(const InventoryItem& a, const InventoryItem& b) const {
    const bool badgeA = _notificationDictionary.at({a.Id, a.Type});
    const bool badgeB = _notificationDictionary.at({b.Id, b.Type});
    if (badgeA != badgeB) return badgeA ? -1 : 1;
    if (const int type = Cmp(TypeRank(a.Type), TypeRank(b.Type)); type != 0) return type;
    if (a.Type == ClassType::MINION) {
        const auto ma = GetMinion(a), mb = GetMinion(b);
        if (ma == nullptr || mb == nullptr) return 0;
        if (int c = Cmp(ma->ArchetypeId, mb->ArchetypeId)) return c;
        if (int c = Cmp(ma->ModelId, mb->ModelId)) return c;
        // Swapped arguments put the higher league first: with league 3 for a and 1 for b, Cmp(1,
        // 3) is -1 and a leads. Rarity works the same way.
        if (int c = Cmp(mb->League, ma->League)) return c;
        return Cmp(static_cast<int>(mb->Rarity), static_cast<int>(ma->Rarity));
    }
    if (a.Type == ClassType::FORMATION) {
        const auto fa = GetFormation(a), fb = GetFormation(b);
        if (fa == nullptr || fb == nullptr) return 0;
        if (int c = Cmp(fb->League, fa->League)) return c;
        return Cmp(static_cast<int>(fb->Rarity), static_cast<int>(fa->Rarity));
    }
    if (a.Type == ClassType::UPGRADE) {
        const auto ua = GetUpgrade(a), ub = GetUpgrade(b);
        // A box is ordered by its configuration: archetype first, then stat rank. Boxes equal in
        // both compare as 0, and std::sort promises no fixed order between those.
        const auto* ca = ua != nullptr ? MinionUtils::GetUpgradeBoxConfig(ua->UpgradeBoxConfigId) : nullptr;
        const auto* cb = ub != nullptr ? MinionUtils::GetUpgradeBoxConfig(ub->UpgradeBoxConfigId) : nullptr;
        if (ca == nullptr || cb == nullptr) return 0;
        if (int c = Cmp(static_cast<int>(ca->Archetype), static_cast<int>(cb->Archetype))) return c;
        return Cmp(StatRank(ca->MinionStat), StatRank(cb->MinionStat));
    }
    return 0;
}

void MultiplayerInventory::SortItems() {
    _notificationDictionary.clear();
    for (const InventoryItem& item : Inventory) {
        // Each badge is asked for once, ahead of the sort, so the comparator sees one fixed
        // answer; an answer changing midway would break the consistent ordering std::sort
        // requires. With no callback installed, every flag is false.
        _notificationDictionary[{item.Id, item.Type}] = HasNewItemBadge && HasNewItemBadge(item.Id, item.Type);
    }
    std::sort(Inventory.begin(), Inventory.end(), [this](const InventoryItem& a, const InventoryItem& b) { return Compare(a, b) < 0; });
}

// The record and the filter are kept, so Filter can fill the list again. It does not refill
// Equipped, though, and with that empty it lists formerly equipped items as free.
void MultiplayerInventory::Cleanup() {
    Inventory.clear();
    Equipped.clear();
}

// Placeholders are left out: five cells with two minions and three empty ones give 2. A slot with
// no formation gives 0.
int MultiplayerInventory::GetEquippedMinionsCountAt(int slot) const {
    auto it = Equipped.find(slot);
    if (it == Equipped.end()) return 0;
    return static_cast<int>(std::count_if(it->second.Minions.begin(), it->second.Minions.end(),
                                          [](const InventoryItem& item) { return item.Type == ClassType::MINION; }));
}

int MultiplayerInventory::NumberOfEquippedMinion() const {
    int count = 0;
    for (const auto& [slot, formation] : Equipped) count += GetEquippedMinionsCountAt(slot);
    return count;
}

// Only the record's current slot counts; minions placed on another slot do not make this true.
bool MultiplayerInventory::HaveAtLeastOneMinionInEquippedFormation() const {
    return _data != nullptr && GetEquippedMinionsCountAt(_data->CurrentFormationSlot) > 0;
}

bool MultiplayerInventory::HaveAtLeastOneMinionEquipped() const {
    return std::any_of(Equipped.begin(), Equipped.end(), [this](const auto& entry) { return GetEquippedMinionsCountAt(entry.first) > 0; });
}

// The kind test matters because an InventoryItem defaults to MINION, so a formation entry that was
// never filled in does not count.
bool MultiplayerInventory::HaveFormationEquipped() const {
    return std::any_of(Equipped.begin(), Equipped.end(),
                       [](const auto& entry) { return entry.second.Formation.Type == ClassType::FORMATION; });
}

// The result follows the filter in force and the last sort. It is also -1 when every formation is
// equipped or filtered out.
int MultiplayerInventory::GetFirstFormationIndex() const {
    for (std::size_t i = 0; i < Inventory.size(); ++i) {
        if (Inventory[i].Type == ClassType::FORMATION) return static_cast<int>(i);
    }
    return -1;
}

const std::vector<Records::MinionAtCell>& MultiplayerInventory::ToMinionAtCells(int slot) {
    _minionAtCells.clear();
    // A count of 0 includes an absent slot, so the at below cannot throw.
    if (GetEquippedMinionsCountAt(slot) == 0) return _minionAtCells;
    const ItemFormation& formation = Equipped.at(slot);
    for (std::size_t i = 0; i < formation.Minions.size(); ++i) {
        // The position in the formation is the cell number, and placeholders resolve to null and
        // are skipped: minions in cells 0 and 2 give entries for 0 and 2, not 0 and 1.
        if (auto minion = GetMinion(formation.Minions[i])) _minionAtCells.push_back({minion->Id, static_cast<int>(i)});
    }
    return _minionAtCells;
}

// Free items are listed first, then the equipped slots are built. Unlike Filter, this leaves the
// list in record order and adds no upgrade boxes; a call to Filter or Reorder brings both.
std::unique_ptr<MultiplayerInventory> MultiplayerInventory::GetMultiplayerMinions(std::shared_ptr<Records::MultiplayerData> data,
                                                                                  int maxFormationSlots, int formationCells) {
    if (data == nullptr) return nullptr;
    auto inventory = std::make_unique<MultiplayerInventory>(data);
    // Asks the record, because Equipped is still empty at this stage; Filter asks Equipped
    // instead.
    auto placed = [&](int minionId) {
        if (!data->EquippedFormations) return false;
        for (const auto& equipped : *data->EquippedFormations) {
            if (equipped == nullptr || !equipped->MinionAtCells) continue;
            for (const auto& at : *equipped->MinionAtCells) {
                if (at != nullptr && at->MinionId == minionId) return true;
            }
        }
        return false;
    };
    auto used = [&](int formationId) {
        if (!data->EquippedFormations) return false;
        return std::any_of(data->EquippedFormations->begin(), data->EquippedFormations->end(),
                           [&](const auto& equipped) { return equipped != nullptr && equipped->FormationId == formationId; });
    };
    // Gives the position that entries need, not just whether the id exists. The first holder of
    // the id wins, and -1 means none.
    auto formationIndex = [&](int id) {
        if (!data->Formations) return -1;
        for (std::size_t k = 0; k < data->Formations->size(); ++k) {
            if ((*data->Formations)[k] != nullptr && (*data->Formations)[k]->Id == id) return static_cast<int>(k);
        }
        return -1;
    };
    auto minionIndex = [&](int id) {
        if (!data->Minions) return -1;
        for (std::size_t k = 0; k < data->Minions->size(); ++k) {
            if ((*data->Minions)[k] != nullptr && (*data->Minions)[k]->Id == id) return static_cast<int>(k);
        }
        return -1;
    };
    if (data->Minions) {
        for (std::size_t i = 0; i < data->Minions->size(); ++i) {
            const auto& minion = (*data->Minions)[i];
            if (minion != nullptr && !placed(minion->Id)) inventory->Inventory.push_back({minion->Id, static_cast<int>(i), ClassType::MINION});
        }
    }
    if (data->Formations) {
        for (std::size_t i = 0; i < data->Formations->size(); ++i) {
            const auto& formation = (*data->Formations)[i];
            // A formation with id 0 is not listed as free here.
            if (formation != nullptr && formation->Id != 0 && !used(formation->Id))
                inventory->Inventory.push_back({formation->Id, static_cast<int>(i), ClassType::FORMATION});
        }
    }
    // Only slots 0 to maxFormationSlots - 1 are built, so a record with a slot id outside that
    // range is ignored. If two records name the same slot, the first in the list wins.
    for (int slot = 0; slot < maxFormationSlots && data->EquippedFormations; ++slot) {
        const Records::EquippedFormation* equipped = nullptr;
        for (const auto& entry : *data->EquippedFormations) {
            if (entry != nullptr && entry->SlotId == slot) {
                equipped = entry.get();
                break;
            }
        }
        if (equipped == nullptr) continue;
        const int k = formationIndex(equipped->FormationId);
        // Another player's or a stale record may name a formation it does not hold: the slot is left out.
        if (k < 0) continue;
        const auto& formation = (*data->Formations)[static_cast<std::size_t>(k)];
        // Each cell is passed on exactly once, in ascending order, as a minion or a placeholder.
        // Skipping an empty cell would shift the later minions, since ToMinionAtCells takes
        // positions as cell numbers.
        for (int cell = 0; cell < formationCells; ++cell) {
            std::optional<InventoryItem> minion;
            if (equipped->MinionAtCells) {
                for (const auto& at : *equipped->MinionAtCells) {
                    if (at == nullptr || at->CellIndex != cell) continue;
                    // A minion id the player does not hold does not fill the cell; the search goes
                    // on, and without another match the cell counts as empty.
                    if (const int index = minionIndex(at->MinionId); index >= 0) {
                        minion = InventoryItem{at->MinionId, index, ClassType::MINION};
                        break;
                    }
                }
            }
            if (!minion) {
                // An empty cell asks for its archetype; a formation with fewer cells asks for any.
                const bool known = formation->Cells && static_cast<std::size_t>(cell) < formation->Cells->size() &&
                                   (*formation->Cells)[static_cast<std::size_t>(cell)] != nullptr;
                // In a formation with 4 cells, cell 4 is not known and gets -1, while cells 0 to 3
                // get the archetype stored for them if their entry is not null.
                const int archetype = known ? static_cast<int>((*formation->Cells)[static_cast<std::size_t>(cell)]->Archetype) : -1;
                // Id and Index both hold the archetype here, so neither may be used as a minion id
                // or list position without checking the kind first.
                minion = InventoryItem{archetype, archetype, ClassType::ARCHETYPE};
            }
            MultiplayerDataExtensions::AddMinion(inventory->Equipped, *data, equipped->SlotId, equipped->FormationId, *minion);
        }
    }
    return inventory;
}

}  // namespace Corvane::Multiplayer
