#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::BasicInformation {

// Changes the player's avatar icon.
struct UpdateAvatarTO {
    Wire::Text PlayerId;
    std::int32_t AvatarId = 0;

    static constexpr auto WireKeys = Wire::Keys<UpdateAvatarTO>(
        Wire::Key<0>(&UpdateAvatarTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&UpdateAvatarTO::AvatarId, "AvatarId"));
};

using UpdateAvatarTOFormatter = Wire::Formatter<UpdateAvatarTO>;

}  // namespace TO::BasicInformation
