/*
 * Holds a plain record whose key table drives its encoding: each key is the member's position in
 * the array on the wire.
 */
#pragma once

#include "net/records/base/ReturnPackage.h"
#include "platform/time/DateTime.h"

namespace POCO {

// A stored device link code with its expiry.
struct AccountLinkModel : Misc::ReturnPackage {
    Wire::Text Id;
    Wire::Text Code;
    Wire::Text UniqueDeviceId;
    // Goes out as a UTC timestamp and reads back as UTC.
    Platform::DateTime ExpirationDate;

    static constexpr auto WireKeys = Wire::Keys<AccountLinkModel>(
        Wire::Key<0>(&AccountLinkModel::Id, "Id"),
        Wire::Key<1>(&AccountLinkModel::Code, "Code"),
        Wire::Key<2>(&AccountLinkModel::UniqueDeviceId, "UniqueDeviceId"),
        Wire::Key<3>(&AccountLinkModel::ExpirationDate, "ExpirationDate"));
};

using AccountLinkModelFormatter = Wire::Formatter<AccountLinkModel>;

}  // namespace POCO
