#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO {

// The kind of outside identity an account is linked to.
enum class AccountLinkType : std::int32_t {
    Device = 0,
    Facebook = 1,
    Google = 2,
    GameCenter = 3,
};

using AccountLinkTypeFormatter = Wire::Formatter<AccountLinkType>;

}  // namespace POCO
