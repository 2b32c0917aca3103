#pragma once

#include <optional>

#include "net/records/shop/BoosterType.h"

namespace Corvane::Players {

// The kinds of boosters, read from their id ranges.
class BoosterUtil {
public:
    // The kind of an id; none, with the error logged, for an id of 0 or below.
    static std::optional<POCO::BoosterType> GetTypeById(int id);
    // A static booster: its kind is below 100. False for an id without a kind.
    static bool IsStatic(int id);
};

}  // namespace Corvane::Players
