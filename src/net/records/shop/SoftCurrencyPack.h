/*
 * Describes a pack that gives soft currency for a price in hard currency, with a store id beside
 * its own id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// A gold pack bought with rubies.
struct SoftCurrencyPack : Misc::ReturnPackage {
    std::int32_t Id = 0;
    Wire::Text StoreId;
    std::int32_t HardCurrencyPrice = 0;
    std::int32_t SoftCurrencyAmmount = 0;
    // Its text form (RecordTexts writes it).
    std::string ToString() const;

    // ToString has no part in this layout. StoreId takes key 1, so the price follows at key 2 and
    // the amount at key 3.
    static constexpr auto WireKeys = Wire::Keys<SoftCurrencyPack>(
        Wire::Key<0>(&SoftCurrencyPack::Id, "Id"),
        Wire::Key<1>(&SoftCurrencyPack::StoreId, "StoreId"),
        Wire::Key<2>(&SoftCurrencyPack::HardCurrencyPrice, "HardCurrencyPrice"),
        Wire::Key<3>(&SoftCurrencyPack::SoftCurrencyAmmount, "SoftCurrencyAmmount"));
};

using SoftCurrencyPackFormatter = Wire::Formatter<SoftCurrencyPack>;

}  // namespace POCO
