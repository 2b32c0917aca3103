#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The answer of the chat retrieval. Its keys are not known to the client: every element it carries beside the envelope is
// kept as the bytes that arrived and written back at its place.
struct ChatMessageModelList : Misc::ReturnPackage {
    // Whatever the answer carries at its unknown keys.
    Wire::UnreadElements Unread;

    // The number of messages the answer brings: the length of the list it carries, 0 when it carries none.
    std::uint32_t MessageCount() const {
        const Wire::RawValue* list = Unread.FirstList();
        return list != nullptr ? list->ListLength().value_or(0) : 0;
    }

    static constexpr auto WireKeys = Wire::Keys<ChatMessageModelList>();
    static constexpr auto WireUnread = &ChatMessageModelList::Unread;
};

using ChatMessageModelListFormatter = Wire::Formatter<ChatMessageModelList>;

}  // namespace POCO::Guild
