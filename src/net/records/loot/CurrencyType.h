#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// The currencies of the server records; not the game's own CurrencyType, which agrees only
// for 0 to 5.
enum class CurrencyType : std::int32_t {
    None = 0,
    Soft = 1,
    Hard = 2,
    Evilness = 3,
    Money = 4,
    Both = 5,
    FragmentTicket = 6,
    VipPoints = 7,
};

using CurrencyTypeFormatter = Wire::Formatter<CurrencyType>;

}  // namespace POCO
