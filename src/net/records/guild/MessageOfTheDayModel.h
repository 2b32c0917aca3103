#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The answer of the message-of-the-day retrieval. Its keys are not known to the client: every element it carries beside the envelope is
// kept as the bytes that arrived and written back at its place.
struct MessageOfTheDayModel : Misc::ReturnPackage {
    // Whatever the answer carries at its unknown keys.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<MessageOfTheDayModel>();
    static constexpr auto WireUnread = &MessageOfTheDayModel::Unread;
};

using MessageOfTheDayModelFormatter = Wire::Formatter<MessageOfTheDayModel>;

}  // namespace POCO::Guild
