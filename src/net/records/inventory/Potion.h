#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// A stack of one kind of potion with its prices.
struct Potion : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t PriceSoftCurrency = 0;
    std::int32_t PriceHardCurrency = 0;
    std::int32_t Quantity = 0;

    Potion() = default;
    // The quantity stands at key 3, after the prices, though it comes second here.
    Potion(std::int32_t id, std::int32_t quantity) : Id(id), Quantity(quantity) {}

    // Every member and the envelope.
    std::shared_ptr<Potion> Clone() const { return std::make_shared<Potion>(*this); }
    // "Id: {0}, Quantity: {1}"; the envelope takes no part.
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<Potion>(
        Wire::Key<0>(&Potion::Id, "Id"),
        Wire::Key<1>(&Potion::PriceSoftCurrency, "PriceSoftCurrency"),
        Wire::Key<2>(&Potion::PriceHardCurrency, "PriceHardCurrency"),
        Wire::Key<3>(&Potion::Quantity, "Quantity"));
};

using PotionFormatter = Wire::Formatter<Potion>;

}  // namespace POCO
