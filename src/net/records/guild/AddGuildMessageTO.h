/*
 * Sends a message's text with the two ids it belongs to, Id first and the writing player second.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Message {

// Writes to the guild chat.
struct AddGuildMessageTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    // Key 2 here, while the received ChatMessageModel has its Content at key 6.
    Wire::Text Content;

    static constexpr auto WireKeys = Wire::Keys<AddGuildMessageTO>(
        Wire::Key<0>(&AddGuildMessageTO::Id, "Id"),
        Wire::Key<1>(&AddGuildMessageTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&AddGuildMessageTO::Content, "Content"));
};

using AddGuildMessageTOFormatter = Wire::Formatter<AddGuildMessageTO>;

}  // namespace TO::Guild::Message
