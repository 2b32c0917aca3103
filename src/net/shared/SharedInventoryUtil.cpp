/*
 * Derives experience needs, upgrade costs and the roundings behind sell values from a Fibonacci
 * table indexed by league. GetNextLevelXp is the base: GainXp spends experience against it, and
 * GetXPProgression divides by it to feed GetUpgradeCost. The table, built on first use, is the
 * only state kept; the rest works on its arguments, with integer sums that wrap.
 */
#include "net/shared/SharedInventoryUtil.h"

#include <cmath>

#include "net/shared/SharedLeagueUtil.h"
#include "net/shared/WrappingInt.h"
#include "platform/math/Mathf.h"

namespace SharedUtil::Multiplayer {

namespace {

std::int32_t Truncate(double x) { return Platform::Mathf::FloatToInt<std::int32_t>(x); }

// Accepts leagues -1 to 58; league 3 reads entry 4, which is 3. The index is added in 64 bits, so
// the largest league cannot wrap into the table.
double FibonacciTerm(std::int32_t league) {
    // An index outside the table is the caller's error; at() reports it instead of reading past it.
    const auto index = static_cast<std::int64_t>(league) + SharedInventoryUtil::LeagueOffset;
    return static_cast<double>(SharedInventoryUtil::fibonacci().at(static_cast<std::size_t>(index)));
}

}  // namespace

const std::vector<std::int32_t>& SharedInventoryUtil::fibonacci() {
    // F(46) is the last term that fits; league 46 reads F(47), which has already wrapped.
    static const std::vector<std::int32_t> sequence = FillSequence(60);
    return sequence;
}

std::vector<std::int32_t> SharedInventoryUtil::FillSequence(std::int32_t limit) {
    std::vector<std::int32_t> sequence(static_cast<std::size_t>(limit > 0 ? limit : 0), 0);
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        // Entry 1 is seeded because it has no second predecessor; a limit of 6 gives 0, 1, 1, 2,
        // 3, 5.
        sequence[i] = i == 1 ? 1 : WrapAdd(sequence[i - 1], sequence[i - 2]);
    }
    return sequence;
}

std::int32_t SharedInventoryUtil::RoundEven(double x) {
    const double integer = std::trunc(x);
    const double fraction = x - integer;
    // Comparing with zero also catches negative odd values, whose remainder is -1: 2.5 gives 2,
    // 3.5 gives 4 and -3.5 gives -4.
    const bool odd = std::fmod(integer, 2.0) != 0.0;
    double result = 0.0;
    if (x >= 0.0) {
        result = fraction == 0.5 ? integer + (odd ? 1.0 : 0.0) : std::floor(x + 0.5);
    } else {
        result = fraction == -0.5 ? integer - (odd ? 1.0 : 0.0) : std::ceil(x - 0.5);
    }
    return Truncate(result);
}

std::int32_t SharedInventoryUtil::GetNextLevelXp(std::int32_t league, std::int32_t level, std::int32_t) {
    const double x = BaseValue * FibonacciTerm(league);
    if (level < 2) {
        return Truncate(x);
    }
    // Each level past the first adds half the base need: league 3 starts at 30, so level 2 needs
    // 45 and level 3 needs 60.
    const float f = static_cast<float>(WrapSub(level, 1)) * 0.5f + 1.0f;
    return Truncate(static_cast<double>(f) * x);
}

float SharedInventoryUtil::GetXPProgression(std::int32_t xp, std::int32_t league, std::int32_t level,
                                            std::int32_t maxLeagueSkulls) {
    // Exceeds 1 for a minion at its level cap that keeps collecting experience.
    return static_cast<float>(xp) / static_cast<float>(GetNextLevelXp(league, level, maxLeagueSkulls));
}

void SharedInventoryUtil::GainXp(std::int32_t league, std::int32_t& level, std::int32_t& experience, std::int32_t xp,
                                 std::int32_t maxSkullsPerLeague) {
    const std::int32_t startLevel = level;
    // Added before the cap check, so a capped minion still banks the experience.
    experience = WrapAdd(experience, xp);
    const std::int32_t cap = SharedLeagueUtil::GetMaxLevelByLeague(league, maxSkullsPerLeague);
    if (startLevel >= cap) {
        return;
    }
    // With 3 skulls per league, a fresh league 1 minion gaining 30 pays 10, then 15, and stops at
    // level 3 with 5 left, short of the 20 needed.
    while (true) {
        const std::int32_t need = GetNextLevelXp(league, level, maxSkullsPerLeague);
        if (experience < need) {
            return;
        }
        experience = WrapSub(experience, need);
        level = WrapAdd(level, 1);
        if (level >= cap) {
            return;
        }
    }
}

std::int32_t SharedInventoryUtil::GetUpgradeValueXP(std::int32_t league, std::int32_t level, std::int32_t xp,
                                                    std::int32_t maxSkullsPerLeague) {
    std::int32_t value = Truncate(BaseValue * FibonacciTerm(league) * 0.5);
    // Level 1 ignores xp; other levels add half of it at the end.
    if (level == 1) {
        return value;
    }
    if (level > 1) {
        // Zero-based rank: with 3 skulls, leagues 1 to 3 give 0 and 4 to 6 give 1, making each
        // level step ten times larger.
        const std::int32_t tier = Platform::Mathf::FloatToInt<std::int32_t>(
            std::floor(static_cast<float>(WrapSub(league, 1)) / static_cast<float>(maxSkullsPerLeague)));
        // League 3, level 3, xp 5 with 3 skulls: 15, plus 0, 10 and 10 from the steps, plus 2,
        // gives 37.
        for (std::int32_t i = 1; i <= level; ++i) {
            const double p = std::pow(10.0, static_cast<double>(tier));
            const double d = std::floor(static_cast<double>(i) * 0.5);
            value = WrapAdd(value, Truncate(d * p * BaseValue));
        }
    }
    return WrapAdd(value, Platform::Mathf::FloatToInt<std::int32_t>(std::floor(static_cast<float>(xp) * 0.5f)));
}

std::int32_t SharedInventoryUtil::GetUpgradeCost(std::int32_t league, std::int32_t level, std::int32_t xp,
                                                 std::int32_t upgradeBaseValue, std::int32_t upgradeMultiplier,
                                                 std::int32_t maxSkullsPerLeague) {
    const float progression = GetXPProgression(xp, league, level, maxSkullsPerLeague);
    const double s = static_cast<double>(static_cast<float>(league) + progression * 0.5f);
    // League 3 without progress gives (9 - 3 + 2) / 2 = 4; at level 2, base 100 and multiplier 10
    // the cost is 280.
    const double t = (s * s - static_cast<double>(league) + 2.0) * 0.5;
    const double v = static_cast<double>(level) *
                     (static_cast<double>(upgradeBaseValue) + static_cast<double>(upgradeMultiplier) * t);
    return RoundEven(v);
}

std::int32_t SharedInventoryUtil::RoundedProduct(std::int32_t value, float multiplier) {
    return RoundEven(static_cast<double>(static_cast<float>(value) * multiplier));
}

// Rounds down where RoundedProduct rounds to nearest: 5 x 1.5 gives 7 here, 8 there.
std::int32_t SharedInventoryUtil::BuffedValue(std::int32_t value, float sellBuffMultiplier) {
    return Platform::Mathf::FloatToInt<std::int32_t>(std::floor(static_cast<float>(value) * sellBuffMultiplier));
}

// Rounds once, after the count: 5 x 0.5 x 3 is 7.5 and gives 8, while rounding per upgrade would
// give 6.
std::int32_t SharedInventoryUtil::UpgradesValue(std::int32_t unit, float sellUpgradeMultiplier, std::int32_t count) {
    const float perUpgrade = static_cast<float>(unit) * sellUpgradeMultiplier;
    return RoundEven(static_cast<double>(perUpgrade * static_cast<float>(count)));
}

}  // namespace SharedUtil::Multiplayer
