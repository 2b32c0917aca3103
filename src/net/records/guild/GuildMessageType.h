#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Guild {

// The kind of a guild chat message or announcement; its values travel as numbers.
enum class GuildMessageType : std::int32_t {
};

using GuildMessageTypeFormatter = Wire::Formatter<GuildMessageType>;

}  // namespace POCO::Guild
