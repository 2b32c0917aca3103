#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// A weighted entry with a quantity; carried.
struct RewardDropQuantityChance : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t Weight = 0;
    std::int32_t Quantity = 0;

    static constexpr auto WireKeys = Wire::Keys<RewardDropQuantityChance>(
        Wire::Key<0>(&RewardDropQuantityChance::Id, "Id"),
        Wire::Key<1>(&RewardDropQuantityChance::Weight, "Weight"),
        Wire::Key<2>(&RewardDropQuantityChance::Quantity, "Quantity"));
};

using RewardDropQuantityChanceFormatter = Wire::Formatter<RewardDropQuantityChance>;

}  // namespace POCO
