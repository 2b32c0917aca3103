#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/ChatMessageModel.h"

namespace POCO::Guild {

// The answer of the chat retrieval: the messages since the time asked, oldest first. Whatever it
// carries beyond them is kept as the bytes that arrived and written back at its place.
struct ChatMessageModelList : Misc::ReturnPackage {
    Wire::List<std::shared_ptr<ChatMessageModel>> Messages;

    // Whatever the answer carries at the keys beyond.
    Wire::UnreadElements Unread;

    // The number of messages the answer brings, 0 when it carries none.
    std::uint32_t MessageCount() const { return Messages ? static_cast<std::uint32_t>(Messages->size()) : 0; }

    static constexpr auto WireKeys =
        Wire::Keys<ChatMessageModelList>(Wire::Key<0>(&ChatMessageModelList::Messages, "Messages"));
    static constexpr auto WireUnread = &ChatMessageModelList::Unread;
};

using ChatMessageModelListFormatter = Wire::Formatter<ChatMessageModelList>;

}  // namespace POCO::Guild
