#pragma once

#include <cstdint>

namespace POCO {

// Who made a mail message. The client's own messages are told apart by this, never by their id:
// the server's ids are its own and may reach any number.
enum class MessageOrigin : std::int32_t {
    Server = 0,
    GuildInvitation = 1,
    HiredBossEarnings = 2,
};

}  // namespace POCO
