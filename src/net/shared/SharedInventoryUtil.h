#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "net/shared/WrappingInt.h"

namespace SharedUtil::Multiplayer {

namespace Detail {

// Entries of a list member that may be a plain list, an optional one or a shared one; an absent
// list counts as empty.
template <class L>
std::size_t CountOf(const L& list) {
    if constexpr (requires { list.has_value(); }) {
        return list.has_value() ? list->size() : 0;
    } else if constexpr (requires { static_cast<bool>(list); list->size(); }) {
        return list ? list->size() : 0;
    } else {
        return list.size();
    }
}

}  // namespace Detail

// The worth of minions in experience and soul stones: experience per level and level-ups, the
// upgrade and upgrade-box prices and the sell values. The server computes the same numbers, so
// every type, operation order and rounding step here is part of the contract.
//
// The record forms read the members named in the formulas: a minion's League, Level, Experience,
// Buffs and UpgradesActive, a formation's League and Buffs, an upgrade box's League, and the
// configuration's MaxSkullsPerLeague, UpgradeBaseValue, UpgradeMultiplier, SellMultiplier,
// SellBuffMultiplier, MergeUpgradeMultiplierPrice and SellUpgradeMultiplier.
class SharedInventoryUtil {
public:
    static constexpr double BaseValue = 10.0;
    static constexpr double LeagueMultiplier = 2.0;
    static constexpr double LevelMultiplier = 1.15;
    static constexpr double TierMultiplier = 10.0;
    static constexpr double UpgradeMultiplier = 1.1;
    static constexpr std::int32_t LeagueOffset = 1;

    // F(0) to F(59), summed in wrapping 32-bit integers; a league L reads entry L + LeagueOffset.
    static const std::vector<std::int32_t>& fibonacci();
    static std::vector<std::int32_t> FillSequence(std::int32_t limit);

    // Rounds to the nearest integer, halves to the even neighbour, then truncates to int.
    static std::int32_t RoundEven(double x);

    static std::int32_t GetNextLevelXp(std::int32_t league, std::int32_t level, std::int32_t maxLeagueSkulls);
    static float GetXPProgression(std::int32_t xp, std::int32_t league, std::int32_t level, std::int32_t maxLeagueSkulls);
    static std::int32_t GetUpgradeValueXP(std::int32_t league, std::int32_t level, std::int32_t xp,
                                          std::int32_t maxSkullsPerLeague);
    static std::int32_t GetUpgradeCost(std::int32_t league, std::int32_t level, std::int32_t xp,
                                       std::int32_t upgradeBaseValue, std::int32_t upgradeMultiplier,
                                       std::int32_t maxSkullsPerLeague);
    // float(value) x multiplier in float, then rounded.
    static std::int32_t RoundedProduct(std::int32_t value, float multiplier);

    template <class TMinion, class TConfig>
    static std::int32_t GetNextLevelXp(const TMinion& minion, const TConfig& config) {
        return GetNextLevelXp(minion.League, minion.Level, config.MaxSkullsPerLeague);
    }

    // Adds xp to the minion and raises its level while the experience pays for the next one, up to
    // its league's level cap. Experience beyond the last level-up stays.
    template <class TMinion, class TConfig>
    static void GainXp(TMinion& minion, std::int32_t xp, const TConfig& config) {
        GainXp(minion.League, minion.Level, minion.Experience, xp, config.MaxSkullsPerLeague);
    }
    static void GainXp(std::int32_t league, std::int32_t& level, std::int32_t& experience, std::int32_t xp,
                       std::int32_t maxSkullsPerLeague);

    template <class TMinion, class TConfig>
    static std::int32_t GetUpgradeValueXP(const TMinion& food, const TConfig& config) {
        return GetUpgradeValueXP(food.League, food.Level, food.Experience, config.MaxSkullsPerLeague);
    }

    template <class TConfig>
    static std::int32_t GetUpgradeCost(std::int32_t league, std::int32_t level, std::int32_t xp, const TConfig& config) {
        return GetUpgradeCost(league, level, xp, config.UpgradeBaseValue, config.UpgradeMultiplier,
                              config.MaxSkullsPerLeague);
    }

    template <class TMinion, class TConfig>
    static std::int32_t GetUpgradeCost(const TMinion& minion, const TConfig& config) {
        return GetUpgradeCost(minion.League, minion.Level, minion.Experience, config);
    }

    template <class TUpgradeBox, class TConfig>
    static std::int32_t GetUpgradeBoxUseCost(const TUpgradeBox& upgradeBox, const TConfig& config,
                                             std::int32_t numberOfUpgradesOnMinion) {
        const std::int32_t cost = GetUpgradeCost(upgradeBox.League, WrapAdd(numberOfUpgradesOnMinion, 1), 1, config);
        return RoundedProduct(cost, config.MergeUpgradeMultiplierPrice);
    }

    template <class TMinion, class TConfig>
    static std::int32_t GetMinionSellValue(const TMinion& minion, const TConfig& config) {
        std::int32_t value = RoundedProduct(GetUpgradeCost(minion, config), config.SellMultiplier);
        if (Detail::CountOf(minion.Buffs) > 0) {
            value = BuffedValue(value, config.SellBuffMultiplier);
        }
        const auto upgrades = static_cast<std::int32_t>(Detail::CountOf(minion.UpgradesActive));
        if (upgrades >= 1) {
            const std::int32_t unit = GetUpgradeCost(minion.League, 1, 0, config);
            value = WrapAdd(value, UpgradesValue(unit, config.SellUpgradeMultiplier, upgrades));
        }
        return value;
    }

    template <class TFormation, class TConfig>
    static std::int32_t GetFormationSellValue(const TFormation& formation, const TConfig& config) {
        std::int32_t value = RoundedProduct(GetUpgradeCost(formation.League, 2, 0, config), config.SellMultiplier);
        if (Detail::CountOf(formation.Buffs) > 0) {
            value = BuffedValue(value, config.SellBuffMultiplier);
        }
        return value;
    }

    template <class TUpgradeBox, class TConfig>
    static std::int32_t GetUpgradeBoxSellValue(const TUpgradeBox& upgradeBox, const TConfig& config) {
        return RoundedProduct(GetUpgradeCost(upgradeBox.League, 1, 1, config), config.SellMultiplier);
    }

private:
    // Floor(float(value) x multiplier), in float.
    static std::int32_t BuffedValue(std::int32_t value, float sellBuffMultiplier);
    // RoundEven((float(unit) x multiplier) x float(count)), both products in float.
    static std::int32_t UpgradesValue(std::int32_t unit, float sellUpgradeMultiplier, std::int32_t count);
};

}  // namespace SharedUtil::Multiplayer
