/*
 * Carries a guild's new avatar, given as a number, in a keyed record.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::Guild::Update {

// Changes one guild setting; no service sends it.
struct UpdateGuildAvatarTO {
    Wire::Text Id;
    Wire::Text PlayerId;
    // The type is the same as that of AvatarId in UpdateGuildBasicInfoTO, which carries the avatar
    // together with the other settings.
    std::int32_t NewAvatar = 0;

    static constexpr auto WireKeys = Wire::Keys<UpdateGuildAvatarTO>(
        Wire::Key<0>(&UpdateGuildAvatarTO::Id, "Id"),
        Wire::Key<1>(&UpdateGuildAvatarTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&UpdateGuildAvatarTO::NewAvatar, "NewAvatar"));
};

using UpdateGuildAvatarTOFormatter = Wire::Formatter<UpdateGuildAvatarTO>;

}  // namespace TO::Guild::Update
