/*
 * Gathers the settings a new guild starts with and the player who creates it; there is no guild id
 * among the keys.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::CreateGuild {

// Creates a guild.
struct CreateGuildTO {
    Wire::Text Name;
    Wire::Text Description;
    std::int32_t AvatarId = 0;
    // Stands at key 3, amid the guild's settings, not near the front as in the other guild
    // requests.
    Wire::Text PlayerId;
    // Closed unless set to true.
    bool IsOpen = false;
    std::int32_t MinLevel = 0;
    std::int32_t Country = 0;

    static constexpr auto WireKeys = Wire::Keys<CreateGuildTO>(
        Wire::Key<0>(&CreateGuildTO::Name, "Name"),
        Wire::Key<1>(&CreateGuildTO::Description, "Description"),
        Wire::Key<2>(&CreateGuildTO::AvatarId, "AvatarId"),
        Wire::Key<3>(&CreateGuildTO::PlayerId, "PlayerId"),
        Wire::Key<4>(&CreateGuildTO::IsOpen, "IsOpen"),
        Wire::Key<5>(&CreateGuildTO::MinLevel, "MinLevel"),
        Wire::Key<6>(&CreateGuildTO::Country, "Country"));
};

using CreateGuildTOFormatter = Wire::Formatter<CreateGuildTO>;

}  // namespace TO::CreateGuild
