/*
 * Gives the two server states fixed numbers, stored as 32-bit integers.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Formatter.h"

namespace POCO::Server {

enum class ServerStatus : std::int32_t {
    OnLine = 0,
    OnMaintenance = 1,
};

using ServerStatusFormatter = Wire::Formatter<ServerStatus>;

}  // namespace POCO::Server
