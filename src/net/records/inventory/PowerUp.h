#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/inventory/PowerUpType.h"
#include "net/records/loot/CurrencyType.h"

namespace POCO {

// One power-up bought before a level; registered, read by nothing.
struct PowerUp : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    POCO::PowerUpType Type{};
    // A fraction: 0.25 is a bonus of 25 %.
    float Multiplier = 0.0f;
    std::int32_t Price = 0;
    POCO::CurrencyType CurrencyType{};

    static constexpr auto WireKeys = Wire::Keys<PowerUp>(
        Wire::Key<0>(&PowerUp::Id, "Id"),
        Wire::Key<1>(&PowerUp::Type, "Type"),
        Wire::Key<2>(&PowerUp::Multiplier, "Multiplier"),
        Wire::Key<3>(&PowerUp::Price, "Price"),
        Wire::Key<4>(&PowerUp::CurrencyType, "CurrencyType"));
};

using PowerUpFormatter = Wire::Formatter<PowerUp>;

}  // namespace POCO
