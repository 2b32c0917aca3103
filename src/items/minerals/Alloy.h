#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "items/EquipmentTier.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralTypes.h"

namespace Corvane::Units::Items {

// The minerals put into a crafted item, in slot order, duplicates allowed. The alloy keeps copies of
// the catalogue's minerals, so it stays valid whatever happens to the catalogue. Two alloys are equal
// when they hold the same minerals the same number of times, in any order; the hash follows the same
// multiset, so equal alloys hash alike.
class Alloy {
public:
    std::vector<Minerals::MineralAsset> Minerals;

    Alloy() = default;
    explicit Alloy(std::vector<Minerals::MineralAsset> minerals) : Minerals(std::move(minerals)) {}

    // The average of (Tier - 1) over the regular minerals; none without regular minerals.
    std::optional<float> Score() const;
    // The types of the regular minerals in slot order; built once.
    const Minerals::MineralTypes& MineralTypes() const;
    // The ids of every mineral in slot order; built once.
    const std::vector<int>& ToIdList() const;

    bool Equals(const Alloy& other) const;
    friend bool operator==(const Alloy& a, const Alloy& b) { return a.Equals(b); }
    std::size_t GetHashCode() const;

    // The item level the alloy adds to an item of level `itemIlvl`; 0 without minerals.
    int GetItemLevel(int itemIlvl) const;

    static Alloy AlloyFromIdList(const std::vector<int>* ids);
    static std::vector<int> IdListFromAlloy(const Alloy* alloy);
    // The minerals grouped by id in first-seen order with their counts, as records of the server's
    // mineral type (any record with Id and Quantity): the form the crafting request sends. None for
    // no alloy.
    template <class MineralRecord>
    static std::optional<std::vector<MineralRecord>> POCOMineralsFromAlloy(const Alloy* alloy) {
        if (alloy == nullptr) return std::nullopt;
        std::vector<MineralRecord> records;
        for (const auto& [id, quantity] : MineralCounts(*alloy)) {
            MineralRecord record;
            record.Id = id;
            record.Quantity = quantity;
            records.push_back(std::move(record));
        }
        return records;
    }
    // (id, count) of each mineral in first-seen order.
    static std::vector<std::pair<int, int>> MineralCounts(const Alloy& alloy);
    static std::vector<int> RandomMineralIdList(int mineralSlots, EquipmentTier tier);
    static Alloy RandomAlloy(int mineralSlots, EquipmentTier tier);

private:
    // The last score computed; NaN after an alloy without regular minerals, whose average is 0 / 0.
    mutable float _score = 0.0f;
    mutable std::optional<Minerals::MineralTypes> _mineralTypes;
    mutable std::optional<std::vector<int>> _idList;
};

}  // namespace Corvane::Units::Items
