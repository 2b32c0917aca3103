#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace TO::CreatePlayer {

// The request that creates a player bound to a device.
struct CreatePlayerTO {
    Wire::Text UDID;
    Wire::Text Name;
    std::int32_t SystemMemorySize = 0;
    Wire::Text DeviceModel;
    Wire::Text OperationalSystem;
    Wire::Text Language;

    static constexpr auto WireKeys = Wire::Keys<CreatePlayerTO>(
        Wire::Key<0>(&CreatePlayerTO::UDID, "UDID"),
        Wire::Key<1>(&CreatePlayerTO::Name, "Name"),
        Wire::Key<2>(&CreatePlayerTO::SystemMemorySize, "SystemMemorySize"),
        Wire::Key<3>(&CreatePlayerTO::DeviceModel, "DeviceModel"),
        Wire::Key<4>(&CreatePlayerTO::OperationalSystem, "OperationalSystem"),
        Wire::Key<5>(&CreatePlayerTO::Language, "Language"));
};

using CreatePlayerTOFormatter = Wire::Formatter<CreatePlayerTO>;

}  // namespace TO::CreatePlayer
