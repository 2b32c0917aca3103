#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// One entry of a weighted list; the list says what Id names.
struct WeightedChance : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t Weight = 0;

    static constexpr auto WireKeys = Wire::Keys<WeightedChance>(
        Wire::Key<0>(&WeightedChance::Id, "Id"),
        Wire::Key<1>(&WeightedChance::Weight, "Weight"));
};

using WeightedChanceFormatter = Wire::Formatter<WeightedChance>;

}  // namespace POCO
