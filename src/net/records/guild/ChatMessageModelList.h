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

    // The list's elements that are no message at all (a map, a number, a text): skipped, so the rest is
    // still taken, and kept as they came at their places in the list.
    Wire::UnreadElements Skipped;
    // Whatever the answer carries at the keys beyond.
    Wire::UnreadElements Unread;

    // The number of messages the answer brings, 0 when it carries none.
    std::uint32_t MessageCount() const { return Messages ? static_cast<std::uint32_t>(Messages->size()) : 0; }

    static constexpr auto WireKeys =
        Wire::Keys<ChatMessageModelList>(Wire::Key<0>(&ChatMessageModelList::Messages, "Messages"));
    static constexpr auto WireUnread = &ChatMessageModelList::Unread;
    static constexpr auto WireSkippingList = Wire::SkippingList(&ChatMessageModelList::Messages, &ChatMessageModelList::Skipped);
};

using ChatMessageModelListFormatter = Wire::Formatter<ChatMessageModelList>;

}  // namespace POCO::Guild
