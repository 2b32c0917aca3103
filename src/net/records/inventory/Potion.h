#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// A stack of one kind of potion with its prices.
struct Potion : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t PriceSoftCurrency = 0;
    std::int32_t PriceHardCurrency = 0;
    std::int32_t Quantity = 0;

    static constexpr auto WireKeys = Wire::Keys<Potion>(
        Wire::Key<0>(&Potion::Id, "Id"),
        Wire::Key<1>(&Potion::PriceSoftCurrency, "PriceSoftCurrency"),
        Wire::Key<2>(&Potion::PriceHardCurrency, "PriceHardCurrency"),
        Wire::Key<3>(&Potion::Quantity, "Quantity"));
};

using PotionFormatter = Wire::Formatter<Potion>;

}  // namespace POCO
