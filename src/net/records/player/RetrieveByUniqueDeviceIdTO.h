#pragma once

#include "net/records/base/Record.h"

namespace TO::Retrieve {

// The request that loads the player of a device.
struct RetrieveByUniqueDeviceIdTO {
    Wire::Text UniqueDeviceId;
    Wire::Text Version;

    static constexpr auto WireKeys = Wire::Keys<RetrieveByUniqueDeviceIdTO>(
        Wire::Key<0>(&RetrieveByUniqueDeviceIdTO::UniqueDeviceId, "UniqueDeviceId"),
        Wire::Key<1>(&RetrieveByUniqueDeviceIdTO::Version, "Version"));
};

using RetrieveByUniqueDeviceIdTOFormatter = Wire::Formatter<RetrieveByUniqueDeviceIdTO>;

}  // namespace TO::Retrieve
