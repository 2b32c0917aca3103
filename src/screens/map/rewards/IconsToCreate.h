/*
 * Bit flags that select reward kinds, with helpers to test and combine them.
 */
#pragma once

namespace Corvane::GUI::Rewards {

// The kinds of rewards a grid shows, as bits.
enum class IconsToCreate : int {
    Currency = 2,
    Booster = 4,
    Fragment = 8,
    Item = 16,
    Mineral = 32,
    MineralFragment = 64,
    Potion = 128,
    BoosterContents = 256,
    // The bits from 2 to 128 add up to 254; BoosterContents adds 256, which gives 510.
    AllExceptBoosterContent = 254,
    All = 510,
};

// One shared bit is enough for a match.
constexpr bool Has(IconsToCreate kinds, IconsToCreate kind) {
    return (static_cast<int>(kinds) & static_cast<int>(kind)) != 0;
}
constexpr IconsToCreate operator|(IconsToCreate a, IconsToCreate b) {
    return static_cast<IconsToCreate>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Corvane::GUI::Rewards
