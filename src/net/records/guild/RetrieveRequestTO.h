#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild {

// Asks for a guild's fragment requests since the caller's last retrieval.
struct RetrieveRequestTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    std::int64_t RequestTime = 0;

    static constexpr auto WireKeys = Wire::Keys<RetrieveRequestTO>(
        Wire::Key<0>(&RetrieveRequestTO::Id, "Id"),
        Wire::Key<1>(&RetrieveRequestTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&RetrieveRequestTO::RequestTime, "RequestTime"));
};

using RetrieveRequestTOFormatter = Wire::Formatter<RetrieveRequestTO>;

}  // namespace TO::Guild
