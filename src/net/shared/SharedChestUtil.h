#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SharedUtil::Multiplayer {

// The rarity of the next chest: the counted chests walk a repeating sequence.
class SharedChestUtil {
public:
    // count at least 0 and a sequence with at least one entry (at() reports a breach).
    template <class TRarity>
    static TRarity GetNextRarity(std::int32_t count, const std::vector<TRarity>& chestRaritySequence) {
        const auto length = static_cast<std::int64_t>(chestRaritySequence.size());
        const std::int64_t index = length == 0 ? static_cast<std::int64_t>(count) : count % length;
        return chestRaritySequence.at(static_cast<std::size_t>(index));
    }
};

}  // namespace SharedUtil::Multiplayer
