#pragma once

#include "net/records/base/Record.h"

namespace TO::Retrieve {

// A player lookup by id, device or social-network id.
struct RetrieveTO {
    Wire::Text PlayerId;
    Wire::Text UniqueDeviceId;
    Wire::Text FacebookId;

    static constexpr auto WireKeys = Wire::Keys<RetrieveTO>(
        Wire::Key<0>(&RetrieveTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&RetrieveTO::UniqueDeviceId, "UniqueDeviceId"),
        Wire::Key<2>(&RetrieveTO::FacebookId, "FacebookId"));
};

using RetrieveTOFormatter = Wire::Formatter<RetrieveTO>;

}  // namespace TO::Retrieve
