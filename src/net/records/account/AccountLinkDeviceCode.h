#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// The answer of the device code request: the code that links another device to this account.
struct AccountLinkDeviceCode : Misc::ReturnPackage {
    Wire::Text Code;

    static constexpr auto WireKeys =
        Wire::Keys<AccountLinkDeviceCode>(Wire::Key<0>(&AccountLinkDeviceCode::Code, "Code"));
};

using AccountLinkDeviceCodeFormatter = Wire::Formatter<AccountLinkDeviceCode>;

}  // namespace POCO
