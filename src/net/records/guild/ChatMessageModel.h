#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// One guild chat message or announcement. Its keys are not known to the client: on the wire it carries the envelope alone, and the guild
// record keeps such values whole.
struct ChatMessageModel : Misc::ReturnPackage {
    static constexpr auto WireKeys = Wire::Keys<ChatMessageModel>();
};

using ChatMessageModelFormatter = Wire::Formatter<ChatMessageModel>;

}  // namespace POCO::Guild
