/*
 * Searches the item catalogue by linear scan and builds inventory items from its definitions. The
 * look-ups return pointers into the catalogue's own vectors, so those lists must not grow or be
 * reassigned while a result or a built inventory item is in use. The filtered searches share the
 * rank and source rules of the two helpers at the top, except where one compares the source
 * exactly.
 */
#include "items/ItemCollectionAsset.h"

#include <string>

#include "items/EquipmentSetAsset.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/InventoryItem.h"
#include "platform/log/LogSink.h"

namespace Corvane::Units::Items {

namespace {
// The wildcard is one-sided: a definition with rank -1 fits any requested rank, but a request for
// -1 finds only definitions with -1.
bool RankFits(int definitionRank, int rank) { return definitionRank == rank || definitionRank == -1; }
bool SourceHasFilter(EquipmentSource definition, EquipmentSource filter) {
    // None is 1 and not an empty mask, so it needs its own test. Otherwise every flag of the
    // filter must be present: a definition with 6 (Campaign and Guild) passes the filter Campaign
    // (2), while a definition with 2 fails the filter 6.
    return filter == EquipmentSource::None || HasAllFlags(definition, filter);
}
}  // namespace

const GenericItem* ItemCollectionAsset::ItemById(int id) const {
    for (const auto& item : ItemList) {
        if (item.Id == id) return &item;
    }
    // Plain items come first; equipment is searched only when none of them has the id.
    return EquipmentById(id);
}

const EquipmentConfig* ItemCollectionAsset::EquipmentById(int id) const {
    for (const auto& equipment : EquipmentList) {
        if (equipment.Id == id) return &equipment;
    }
    return nullptr;
}

std::vector<const EquipmentConfig*> ItemCollectionAsset::EquipmentByTierByUnitType(const UnitType& type, EquipmentTier tier,
                                                                                   EquipmentSource source, int rank,
                                                                                   bool ignoreRank) const {
    std::vector<const EquipmentConfig*> result;
    for (const auto& equipment : EquipmentList) {
        if (!(ignoreRank || RankFits(equipment.Rank, rank))) continue;
        if (equipment.Tier != tier || !equipment.Type.Compare(type)) continue;
        if (!SourceHasFilter(equipment.Source, source)) continue;
        result.push_back(&equipment);
    }
    return result;
}

std::vector<const EquipmentConfig*> ItemCollectionAsset::GetSetEquipmentConfigs(const UnitType& unitType, EquipmentTier tier,
                                                                                EquipmentSource source, int rank, int index) const {
    std::vector<const EquipmentConfig*> result;
    for (const auto& equipment : EquipmentList) {
        // Pieces without a slot and ring pieces are left out here; the overload taking a set has
        // no such test.
        if (equipment.Slot == EquipmentSlot::None || EquipmentConfig::IsRingSlot(equipment.Slot)) continue;
        if (!RankFits(equipment.Rank, rank) || equipment.Tier != tier || equipment.SetIndex != index) continue;
        if (!equipment.Type.Compare(unitType)) continue;
        // The source must be equal, not just contain the flag: a piece with 6 is dropped for
        // Campaign (2), though SourceHasFilter would accept it.
        if (source != EquipmentSource::None && equipment.Source != source) continue;
        result.push_back(&equipment);
    }
    return result;
}

std::vector<const EquipmentConfig*> ItemCollectionAsset::GetSetEquipmentConfigs(const EquipmentSetAsset& set) const {
    std::vector<const EquipmentConfig*> result;
    for (const auto& equipment : EquipmentList) {
        if (IsOfSet(equipment, set)) result.push_back(&equipment);
    }
    return result;
}

bool ItemCollectionAsset::IsOfSet(const EquipmentConfig& equipment, const EquipmentSetAsset& set) {
    if (!RankFits(equipment.Rank, set.Rank) || equipment.Tier != set.Tier || equipment.SetIndex != set.SetIndex) return false;
    return equipment.Type.Compare(set.UnitType) && SourceHasFilter(equipment.Source, set.Source);
}

// An unknown id still yields an item with its instance id, alloy and minerals, but with null
// Equipment and without the crafted name and effects, so callers check Equipment.
InventoryItem ItemCollectionAsset::GetInventoryItemFromItem(int id, int instanceId, const std::vector<int>* minerals) const {
    InventoryItem result;
    result.Equipment = EquipmentById(id);
    result.Object = result.Equipment;
    // A record without a mineral list gives an alloy without minerals.
    result.Alloy = Alloy::AlloyFromIdList(minerals);
    if (minerals != nullptr) result.UsedMinerals = *minerals;
    result.InstanceId = instanceId;
    result.UpgradeLevel = 0;
    result.Position = -1;
    if (result.Equipment != nullptr) {
        // Both calls read the alloy, so it has to be set before this point. The 0 for the effects
        // matches the UpgradeLevel assigned above.
        result.Name = EquipmentUtil::GetCraftedEquipmentName(*result.Equipment, result.AlloyOrNull());
        result.Effects = EquipmentUtil::GetCraftedEquipmentEffects(*result.Equipment, result.AlloyOrNull(), 0);
    }
    return result;
}

// Null entries in the list are skipped. Finding no match is logged as an error and gives null, so
// this suits callers that expect a hit.
const EquipmentConfig* ItemCollectionAsset::EquipmentConfigBySetIndex(const std::vector<const EquipmentConfig*>& equipmentList,
                                                                      int index) {
    for (const auto* equipment : equipmentList) {
        if (equipment != nullptr && equipment->SetIndex == index) return equipment;
    }
    Platform::Debug::LogError("Result is null. Index: " + std::to_string(index));
    return nullptr;
}

}  // namespace Corvane::Units::Items
