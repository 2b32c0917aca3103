#pragma once

#include <memory>

#include "net/records/base/Record.h"
#include "net/records/social/Message.h"

namespace TO::Messages {

// Sends a mail message; no client action sends it.
struct SendMessageTO {
    Wire::Text PlayerId;
    std::shared_ptr<POCO::Message> Message;

    static constexpr auto WireKeys = Wire::Keys<SendMessageTO>(
        Wire::Key<0>(&SendMessageTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&SendMessageTO::Message, "Message"));
};

using SendMessageTOFormatter = Wire::Formatter<SendMessageTO>;

}  // namespace TO::Messages
