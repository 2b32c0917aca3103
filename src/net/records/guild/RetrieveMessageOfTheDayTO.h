#pragma once

#include "net/records/base/Record.h"

namespace TO {

// Asks for the guild's message of the day.
struct RetrieveMessageOfTheDayTO {
    Wire::Text Id;
    Wire::Text PlayerId;

    static constexpr auto WireKeys = Wire::Keys<RetrieveMessageOfTheDayTO>(
        Wire::Key<0>(&RetrieveMessageOfTheDayTO::Id, "Id"),
        Wire::Key<1>(&RetrieveMessageOfTheDayTO::PlayerId, "PlayerId"));
};

using RetrieveMessageOfTheDayTOFormatter = Wire::Formatter<RetrieveMessageOfTheDayTO>;

}  // namespace TO
