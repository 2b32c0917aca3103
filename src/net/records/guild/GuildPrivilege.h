#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Guild {

// A member's rank in the guild. There is no 0: a member record without the key holds 0, which names none.
enum class GuildPrivilege : std::int32_t {
    Owner = 1,
    Administrator = 2,
    Member = 3,
    None = 4,
};

using GuildPrivilegeFormatter = Wire::Formatter<GuildPrivilege>;

}  // namespace POCO::Guild
