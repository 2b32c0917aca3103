#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "net/records/player/PlayerModel.h"

namespace DevServer {

// The one place where a route checks what it indexes or adds with against the rules of the record
// it changes. A value out of range is the route's refusal (a business error), never an index into a
// list or a sum that wraps; a route file includes this header and calls these instead of writing `+=`
// or `list[i]` on what a request or a stored record gives it.
class RecordRules {
public:
    // The largest amount any purse or count of a player holds.
    static constexpr std::int32_t MaxAmount = INT32_MAX;

    // Adds `delta` (a payment, or a negative charge) to an amount the server keeps: a currency,
    // experience, points, a quantity. Refused, the amount unchanged, when the sum would fall below 0
    // or pass MaxAmount: a charge the purse cannot pay, or a payment that would wrap.
    [[nodiscard]] static bool Add(std::int32_t& amount, std::int64_t delta);
    // A lifetime statistic grows by `delta` and stops at MaxAmount: it never refuses the payment it counts.
    static void Count(std::int32_t& statistic, std::int64_t delta);
    // The position `value` names in a list of `count` entries; none when it lies outside.
    [[nodiscard]] static std::optional<std::size_t> Index(std::int64_t value, std::size_t count);
    [[nodiscard]] static bool InRange(std::int64_t value, std::int64_t low, std::int64_t high) {
        return value >= low && value <= high;
    }

    // Longest name or id of a player or guild a record may carry, in bytes, and the most entries
    // of a list in one, so that a sent record never grows what the server stores without end.
    static constexpr std::size_t MaxTextBytes = 256;
    static constexpr std::size_t MaxListEntries = 2000;
    // The days of a month's login rewards.
    static constexpr std::int32_t MaxLoginDays = 31;

    // What in a player record a client sends breaks the bounds of a stored player (an amount below
    // 0, a day or count outside its rule, an overlong text or list); empty when nothing does.
    static std::string ProblemOf(const POCO::PlayerModel& player);
};

}  // namespace DevServer
