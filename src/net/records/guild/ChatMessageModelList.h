#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The answer of the chat retrieval. Its keys are not known to the client: on the wire it carries the envelope alone, and the guild
// record keeps such values whole.
struct ChatMessageModelList : Misc::ReturnPackage {
    static constexpr auto WireKeys = Wire::Keys<ChatMessageModelList>();
};

using ChatMessageModelListFormatter = Wire::Formatter<ChatMessageModelList>;

}  // namespace POCO::Guild
