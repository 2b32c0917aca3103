#pragma once

#include "net/records/base/Record.h"

namespace TO::BasicInformation {

// Changes the player's name.
struct UpdateNameTO {
    Wire::Text PlayerId;
    Wire::Text Name;

    static constexpr auto WireKeys = Wire::Keys<UpdateNameTO>(
        Wire::Key<0>(&UpdateNameTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UpdateNameTO::Name, "Name"));
};

using UpdateNameTOFormatter = Wire::Formatter<UpdateNameTO>;

}  // namespace TO::BasicInformation
