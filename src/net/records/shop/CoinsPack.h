#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Multiplayer {

// A pack of soul stones bought with gold. Key 1 carries nothing: nil when written, skipped on reading.
struct CoinsPack : Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t SoftCurrencyPrice = 0;
    std::int32_t CoinsAmmount = 0;

    static constexpr auto WireKeys = Wire::Keys<CoinsPack>(
        Wire::Key<0>(&CoinsPack::Id, "Id"),
        Wire::Key<2>(&CoinsPack::SoftCurrencyPrice, "SoftCurrencyPrice"),
        Wire::Key<3>(&CoinsPack::CoinsAmmount, "CoinsAmmount"));
};

using CoinsPackFormatter = Wire::Formatter<CoinsPack>;

}  // namespace POCO::Multiplayer
