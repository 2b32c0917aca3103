/*
 * Pairs a chance with a fragment quantity, and has a row among the server records only.
 */
#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// The extra-class part of a booster's content.
struct ExtraClassConfig : ::POCO::Misc::ReturnPackage {
    float Chance = 0.0f;
    std::int32_t FragmentQuantity = 0;

    // The chance comes first, at key 0, and is a float; the quantity at key 1 is a whole number.
    static constexpr auto WireKeys = Wire::Keys<ExtraClassConfig>(
        Wire::Key<0>(&ExtraClassConfig::Chance, "Chance"),
        Wire::Key<1>(&ExtraClassConfig::FragmentQuantity, "FragmentQuantity"));
};

using ExtraClassConfigFormatter = Wire::Formatter<ExtraClassConfig>;

}  // namespace POCO
