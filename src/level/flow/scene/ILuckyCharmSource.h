#pragma once

#include <optional>
#include "level/LevelSeams.h"

namespace Corvane::Level {

// What the level manager reads of the player: the lucky charms the current boss holds, none without
// a current boss. The player layer implements it and sets Current once the player is loaded.
class ILuckyCharmSource {
public:
    virtual ~ILuckyCharmSource() = default;
    virtual std::optional<int> CurrentBossLuckyCharms() const = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::LuckyCharmSource> Current{};
};

}  // namespace Corvane::Level
