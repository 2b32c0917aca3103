#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// A pack of hard currency. Keys 1 and 2 hold nothing the client knows of: nil when written, skipped on reading.
struct HardCurrencyPack : Misc::ReturnPackage {
    std::int32_t Id = 0;
    std::int32_t HardCurrencyAmmount = 0;
    std::int32_t Quantity = 0;
    std::int32_t VipPointsAmmount = 0;

    static constexpr auto WireKeys = Wire::Keys<HardCurrencyPack>(
        Wire::Key<0>(&HardCurrencyPack::Id, "Id"),
        Wire::Key<3>(&HardCurrencyPack::HardCurrencyAmmount, "HardCurrencyAmmount"),
        Wire::Key<4>(&HardCurrencyPack::Quantity, "Quantity"),
        Wire::Key<5>(&HardCurrencyPack::VipPointsAmmount, "VipPointsAmmount"));
};

using HardCurrencyPackFormatter = Wire::Formatter<HardCurrencyPack>;

}  // namespace POCO
