#pragma once

#include <unordered_map>
#include <vector>

#include "items/EquipmentSetAsset.h"
#include "items/EquipmentSlot.h"
#include "items/ItemCollectionAsset.h"
#include "items/UnitSpec.h"
#include "screens/lair/items/EquipmentFilterSet.h"

namespace Corvane::Lair::Items {

// The sets the schematics screens list for a filter, and the items of each set. An opening reads the
// catalogue once, sorting its items by tier and set index; a set's items are then taken from its
// bucket, once per opening, so filter changes never scan the catalogue again.
class SchematicsFilter {
public:
    using EquipmentSetAsset = Units::Items::EquipmentSetAsset;
    using EquipmentConfig = Units::Items::EquipmentConfig;

    // A set passes when its rank is the filter's (or -1), its unit type fits, its tier is the
    // filter's (or the filter's is AnyTier) and every source flag it has is in the filter's source.
    static bool Passes(const EquipmentSetAsset& set, const EquipmentFilterSet& filter);

    // A new opening over a catalogue; the sets and items stay owned by the caller.
    void Open(const std::vector<EquipmentSetAsset>* sets, const Units::Items::ItemCollectionAsset* items);
    std::vector<const EquipmentSetAsset*> Filter(const EquipmentFilterSet& filter) const;
    const std::vector<const EquipmentConfig*>& ItemsOf(const EquipmentSetAsset& set);
    // The first item of the set of that slot kind and specialisation, or null.
    const EquipmentConfig* SlotItem(const EquipmentSetAsset& set, Units::Items::EquipmentSlot slot,
                                    Units::UnitSpec specialisation);

private:
    const std::vector<EquipmentSetAsset>* _sets = nullptr;
    const Units::Items::ItemCollectionAsset* _items = nullptr;
    std::unordered_map<const EquipmentSetAsset*, std::vector<const EquipmentConfig*>> _setItems;
    // The catalogue's items by (tier, set index), in catalogue order.
    std::unordered_map<long long, std::vector<const EquipmentConfig*>> _buckets;
};

}  // namespace Corvane::Lair::Items
