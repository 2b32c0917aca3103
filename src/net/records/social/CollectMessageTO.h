/*
 * Asks to collect the gift of one message, named by MessageId at key 1; the request does not carry
 * the gift's contents.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Messages {

// Collects the gift of a mail message.
struct CollectMessageTO {
    Wire::Text PlayerId;
    std::int32_t MessageId = 0;

    static constexpr auto WireKeys = Wire::Keys<CollectMessageTO>(
        Wire::Key<0>(&CollectMessageTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&CollectMessageTO::MessageId, "MessageId"));
};

using CollectMessageTOFormatter = Wire::Formatter<CollectMessageTO>;

}  // namespace TO::Messages
