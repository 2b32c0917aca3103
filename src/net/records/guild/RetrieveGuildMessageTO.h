#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Message {

// Asks for the guild chat since the caller's last retrieval.
struct RetrieveGuildMessageTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    std::int64_t MessagesTime = 0;

    static constexpr auto WireKeys = Wire::Keys<RetrieveGuildMessageTO>(
        Wire::Key<0>(&RetrieveGuildMessageTO::Id, "Id"),
        Wire::Key<1>(&RetrieveGuildMessageTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&RetrieveGuildMessageTO::MessagesTime, "MessagesTime"));
};

using RetrieveGuildMessageTOFormatter = Wire::Formatter<RetrieveGuildMessageTO>;

}  // namespace TO::Guild::Message
