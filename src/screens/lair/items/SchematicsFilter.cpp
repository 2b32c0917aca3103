/*
 * Narrows the equipment sets to those a filter lets through and finds the catalogue items of each
 * set. Open comes first: it groups the items into buckets, which ItemsOf narrows into one list per
 * set for SlotItem to search. Results point into the caller's sets and catalogue, so both must
 * stay in place while they are in use.
 */
#include "screens/lair/items/SchematicsFilter.h"

namespace Corvane::Lair::Items {

namespace {
// The index passes through unsigned so that a negative one cannot spread its sign into the tier's
// half: -1 fills only the lower 32 bits.
long long BucketKey(Units::Items::EquipmentTier tier, int setIndex) {
    return (static_cast<long long>(tier) << 32) ^ static_cast<long long>(static_cast<unsigned>(setIndex));
}
}  // namespace

using Units::Items::EquipmentSource;
using Units::Items::EquipmentTier;

bool SchematicsFilter::Passes(const EquipmentSetAsset& set, const EquipmentFilterSet& filter) {
    if (set.Rank != filter.Rank && set.Rank != -1) return false;
    if (!set.UnitType.Compare(filter.UnitType)) return false;
    if (set.Tier != filter.Tier && filter.Tier != EquipmentTier::AnyTier) return false;
    // Set flags 5 fail against filter flags 4, since 5 & 4 leaves 4; a set without flags passes.
    const int flags = static_cast<int>(set.Source);
    return (flags & static_cast<int>(filter.Source)) == flags;
}

void SchematicsFilter::Open(const std::vector<EquipmentSetAsset>* sets, const Units::Items::ItemCollectionAsset* items) {
    _sets = sets;
    _items = items;
    // These lists are keyed by set address and would otherwise go on answering from the previous
    // catalogue.
    _setItems.clear();
    _buckets.clear();
    if (items == nullptr) return;
    for (const auto& equipment : items->EquipmentList) {
        _buckets[BucketKey(equipment.Tier, equipment.SetIndex)].push_back(&equipment);
    }
}

std::vector<const SchematicsFilter::EquipmentSetAsset*> SchematicsFilter::Filter(const EquipmentFilterSet& filter) const {
    std::vector<const EquipmentSetAsset*> passing;
    if (_sets == nullptr) return passing;
    for (const auto& set : *_sets) {
        if (Passes(set, filter)) passing.push_back(&set);
    }
    return passing;
}

const std::vector<const SchematicsFilter::EquipmentConfig*>& SchematicsFilter::ItemsOf(const EquipmentSetAsset& set) {
    auto it = _setItems.find(&set);
    if (it == _setItems.end()) {
        std::vector<const EquipmentConfig*> found;
        if (auto bucket = _buckets.find(BucketKey(set.Tier, set.SetIndex)); bucket != _buckets.end()) {
            for (const auto* equipment : bucket->second) {
                if (Units::Items::ItemCollectionAsset::IsOfSet(*equipment, set)) found.push_back(equipment);
            }
        }
        // An empty list is kept too, so a set without items is looked up once. The returned
        // reference survives later insertions, but not the next Open.
        it = _setItems.emplace(&set, std::move(found)).first;
    }
    return it->second;
}

const SchematicsFilter::EquipmentConfig* SchematicsFilter::SlotItem(const EquipmentSetAsset& set,
                                                                    Units::Items::EquipmentSlot slot,
                                                                    Units::UnitSpec specialisation) {
    for (const auto* item : ItemsOf(set)) {
        if (item->Slot == slot && item->Type.Spec == specialisation) return item;
    }
    return nullptr;
}

}  // namespace Corvane::Lair::Items
