#pragma once

#include "net/records/account/AccountLinkType.h"
#include "net/records/base/Record.h"

namespace TO::AccountLink {

// The request of the account actions: link, retrieve the linked player, transfer.
struct AccountLinkTO {
    POCO::AccountLinkType AccountType = POCO::AccountLinkType::Device;
    // The id at the outside identity, the device link code for Device; empty to unlink.
    Wire::Text AccountId;
    Wire::Text PlayerId;
    Wire::Text UniqueDeviceId;
    // The device's offset from UTC, in hours.
    float ServerClientHourTimeDiff = 0.0f;

    static constexpr auto WireKeys = Wire::Keys<AccountLinkTO>(
        Wire::Key<0>(&AccountLinkTO::AccountType, "AccountType"),
        Wire::Key<1>(&AccountLinkTO::AccountId, "AccountId"),
        Wire::Key<2>(&AccountLinkTO::PlayerId, "PlayerId"),
        Wire::Key<3>(&AccountLinkTO::UniqueDeviceId, "UniqueDeviceId"),
        Wire::Key<4>(&AccountLinkTO::ServerClientHourTimeDiff, "ServerClientHourTimeDiff"));
};

using AccountLinkTOFormatter = Wire::Formatter<AccountLinkTO>;

}  // namespace TO::AccountLink
