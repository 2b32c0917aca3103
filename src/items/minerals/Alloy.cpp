/*
 * Derives score, item level, id list and equality from a set of minerals, and builds such sets
 * from ids or by random draw. The type and id lists are made on first request and kept; nothing in
 * these methods resets them, so Minerals should be complete before either is read. Equals and
 * GetHashCode both ignore order but count repetitions, so equal alloys hash alike.
 */
#include "items/minerals/Alloy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "items/ItemsConfig.h"
#include "items/formulas/ItemRounding.h"
#include "items/minerals/CraftingUtil.h"

namespace Corvane::Units::Items {

using Minerals::MineralAsset;
using Minerals::MineralType;

std::optional<float> Alloy::Score() const {
    float sum = 0.0f;
    int count = 0;
    for (const MineralAsset& mineral : Minerals) {
        if (!mineral.IsRegular()) continue;
        // Tiers count from 0 in the average: regular minerals of tiers 1, 3 and 5 score (0 + 2 +
        // 4) / 3 = 2.
        sum += static_cast<float>(static_cast<int>(mineral.Tier) - 1);
        ++count;
    }
    if (count == 0) {
        // With no regular mineral the stored score becomes NaN, while the caller gets an empty
        // optional.
        _score = std::numeric_limits<float>::quiet_NaN();
        return std::nullopt;
    }
    _score = sum / static_cast<float>(count);
    return _score;
}

const Minerals::MineralTypes& Alloy::MineralTypes() const {
    if (!_mineralTypes.has_value()) {
        std::vector<MineralType> types;
        for (const MineralAsset& mineral : Minerals) {
            if (mineral.IsRegular()) types.push_back(mineral.Type);
        }
        _mineralTypes.emplace(std::move(types));
    }
    return *_mineralTypes;
}

const std::vector<int>& Alloy::ToIdList() const {
    if (!_idList.has_value()) {
        std::vector<int> ids;
        ids.reserve(Minerals.size());
        for (const MineralAsset& mineral : Minerals) ids.push_back(mineral.Id);
        _idList = std::move(ids);
    }
    return *_idList;
}

bool Alloy::Equals(const Alloy& other) const {
    if (Minerals.size() != other.Minerals.size()) return false;
    // Sorts copies, because the cached lists must keep the order of Minerals.
    std::vector<int> mine = ToIdList();
    std::vector<int> theirs = other.ToIdList();
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
}

std::size_t Alloy::GetHashCode() const {
    // A sum of per-mineral hashes does not depend on the order, and counts each repetition.
    std::size_t hash = 0;
    for (const MineralAsset& mineral : Minerals) hash += std::hash<int>{}(mineral.Id) * 2654435761u + 1u;
    return hash;
}

int Alloy::GetItemLevel(int itemIlvl) const {
    if (Minerals.empty()) return 0;
    float enhancement = 1.0f;
    float sum = 0.0f;
    for (const MineralAsset& mineral : Minerals) {
        if (mineral.Type == MineralType::Enhancer) {
            enhancement += mineral.Enhancement;
        } else if (mineral.Type == MineralType::Rune) {
            // Runes scale with the item and are rounded up one by one. For an item level of 100, a
            // rune of 0.25 adds 25; with a mineral of level 40 and an enhancer of 0.5, the result
            // is 1.5 x 65 = 97.5, rounded up to 98. Enhancers alone give 0.
            sum += static_cast<float>(ItemRounding::Ceil(static_cast<float>(itemIlvl) * mineral.Enhancement));
        } else {
            sum += static_cast<float>(mineral.ItemLevel);
        }
    }
    return ItemRounding::Ceil(enhancement * sum);
}

Alloy Alloy::AlloyFromIdList(const std::vector<int>* ids) {
    Alloy alloy;
    if (ids == nullptr) return alloy;
    for (int id : *ids) {
        // Ids without a configured mineral are skipped, so the alloy can be shorter than the list.
        if (const MineralAsset* mineral = ItemsConfig::MineralById(id)) alloy.Minerals.push_back(*mineral);
    }
    return alloy;
}

std::vector<int> Alloy::IdListFromAlloy(const Alloy* alloy) {
    if (alloy == nullptr) return {};
    return alloy->ToIdList();
}

std::vector<std::pair<int, int>> Alloy::MineralCounts(const Alloy& alloy) {
    std::vector<std::pair<int, int>> counts;
    for (const MineralAsset& mineral : alloy.Minerals) {
        // Pairs keep the order of first appearance: ids 7, 3, 7 give (7, 2), (3, 1).
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == mineral.Id; });
        if (it != counts.end()) {
            ++it->second;
        } else {
            counts.emplace_back(mineral.Id, 1);
        }
    }
    return counts;
}

std::vector<int> Alloy::RandomMineralIdList(int mineralSlots, EquipmentTier tier) {
    std::vector<int> ids;
    // Starts true, so a single slot already counts as the last place of an enhancers-only alloy.
    bool onlyEnhancers = true;
    for (int position = 0; position < mineralSlots; ++position) {
        const bool last = position == mineralSlots - 1;
        // The last place of an alloy of enhancers only is drawn among the other minerals, so the
        // alloy always holds one that is not an enhancer.
        const MineralAsset* mineral = last && onlyEnhancers ? CraftingUtil::RandomMineralByTier(tier, true)
                                                            : CraftingUtil::RandomMineralByTier(tier, false);
        // A failed draw ends the list early, leaving fewer ids than slots.
        if (mineral == nullptr) break;
        onlyEnhancers = onlyEnhancers && mineral->Type == MineralType::Enhancer;
        ids.push_back(mineral->Id);
    }
    return ids;
}

Alloy Alloy::RandomAlloy(int mineralSlots, EquipmentTier tier) {
    const std::vector<int> ids = RandomMineralIdList(mineralSlots, tier);
    return AlloyFromIdList(&ids);
}

}  // namespace Corvane::Units::Items
