#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/EquipmentTier.h"

namespace POCO {

// A quantity range for a set and a tier.
struct RewardQuantityConfig : ::POCO::Misc::ReturnPackage {
    std::int32_t SetIndex = 0;
    POCO::EquipmentTier Tier{};
    std::int32_t MinQuantity = 0;
    std::int32_t MaxQuantity = 0;

    static constexpr auto WireKeys = Wire::Keys<RewardQuantityConfig>(
        Wire::Key<0>(&RewardQuantityConfig::SetIndex, "SetIndex"),
        Wire::Key<1>(&RewardQuantityConfig::Tier, "Tier"),
        Wire::Key<2>(&RewardQuantityConfig::MinQuantity, "MinQuantity"),
        Wire::Key<3>(&RewardQuantityConfig::MaxQuantity, "MaxQuantity"));
};

using RewardQuantityConfigFormatter = Wire::Formatter<RewardQuantityConfig>;

}  // namespace POCO
