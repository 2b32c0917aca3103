#pragma once

#include <memory>
#include <vector>

#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/UnitType.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/catalogues/GenericItem.h"
#include "items/equipment/InventoryItem.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

class EquipmentSetAsset;


// The item catalogue: plain items and equipment definitions. Ids are unique; every look-up returns
// the first match in list order. Read-only for the run.
class ItemCollectionAsset {
public:
    std::vector<GenericItem> ItemList;
    std::vector<EquipmentConfig> EquipmentList;

    const GenericItem* ItemById(int id) const;
    const EquipmentConfig* EquipmentById(int id) const;
    std::vector<const EquipmentConfig*> EquipmentByTierByUnitType(const UnitType& type, EquipmentTier tier, EquipmentSource source,
                                                                  int rank, bool ignoreRank) const;
    std::vector<const EquipmentConfig*> GetSetEquipmentConfigs(const UnitType& unitType, EquipmentTier tier, EquipmentSource source,
                                                               int rank, int index) const;
    std::vector<const EquipmentConfig*> GetSetEquipmentConfigs(const EquipmentSetAsset& equipmentSet) const;
    // Whether the equipment is one of the set's items (the test GetSetEquipmentConfigs applies).
    static bool IsOfSet(const EquipmentConfig& equipment, const EquipmentSetAsset& equipmentSet);
    // The client's inventory item for a server item record (any record with Id, InstanceId and an
    // optional list Minerals), with its crafted name and effects.
    template <class ItemRecord>
    InventoryItem GetInventoryItemFromItem(const ItemRecord& item) const {
        return GetInventoryItemFromItem(item.Id, item.InstanceId, item.Minerals ? &*item.Minerals : nullptr);
    }
    InventoryItem GetInventoryItemFromItem(int id, int instanceId, const std::vector<int>* minerals) const;
    static const EquipmentConfig* EquipmentConfigBySetIndex(const std::vector<const EquipmentConfig*>& equipmentList, int index);
};

inline void from_json(const nlohmann::json& j, ItemCollectionAsset& a) {
    Platform::Json::RequireObject(j, "ItemCollectionAsset");
    Platform::Json::Read(j, "ItemList", a.ItemList);
    Platform::Json::Read(j, "EquipmentList", a.EquipmentList);
}

}  // namespace Corvane::Units::Items
