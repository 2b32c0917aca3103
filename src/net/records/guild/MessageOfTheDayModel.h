#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The answer of the message-of-the-day retrieval. Its keys are not known to the client: on the wire it carries the envelope alone, and the guild
// record keeps such values whole.
struct MessageOfTheDayModel : Misc::ReturnPackage {
    static constexpr auto WireKeys = Wire::Keys<MessageOfTheDayModel>();
};

using MessageOfTheDayModelFormatter = Wire::Formatter<MessageOfTheDayModel>;

}  // namespace POCO::Guild
