/*
 * Defines the request record that names one mail message by its player and message id, and ties
 * both to numbered keys for its formatter.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Messages {

// Deletes a mail message without a gift.
struct DeleteMessageTO {
    Wire::Text PlayerId;
    std::int32_t MessageId = 0;

    static constexpr auto WireKeys = Wire::Keys<DeleteMessageTO>(
        Wire::Key<0>(&DeleteMessageTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&DeleteMessageTO::MessageId, "MessageId"));
};

using DeleteMessageTOFormatter = Wire::Formatter<DeleteMessageTO>;

}  // namespace TO::Messages
