#pragma once

#include <cstdint>
#include <optional>

#include "net/records/base/Record.h"
#include "platform/time/DateTime.h"

namespace POCO::Misc {

// The envelope of every answer: the business error, the server clock, the next maintenance.
// Records derived from it carry these five members at keys 900 to 904.
struct ReturnPackage {
    // Null or empty on success, else the number or name of a business error.
    Wire::Text Error;
    // The server clock when it answered, UTC ticks.
    std::int64_t ServerTime = 0;
    // The next maintenance, UTC ticks; 0 (also when missing) means none is scheduled.
    std::int64_t MaintenanceTime = 0;
    Wire::Text Message;
    bool MaintenanceHappened = false;

    bool Succeeded() const { return !Error || Error->empty(); }
    // The scheduled maintenance, or none when the server names none. A zero or missing time is
    // read as no maintenance rather than one that is already due.
    std::optional<Platform::DateTime> NextMaintenance() const;

    using WireEnvelope = ReturnPackage;
    static constexpr auto WireKeys = Wire::Keys<ReturnPackage>();
    static constexpr auto WireEnvelopeKeys = Wire::Keys<ReturnPackage>(
        Wire::Key<900>(&ReturnPackage::Error, "Error"),
        Wire::Key<901>(&ReturnPackage::ServerTime, "ServerTime"),
        Wire::Key<902>(&ReturnPackage::MaintenanceTime, "MaintenanceTime"),
        Wire::Key<903>(&ReturnPackage::Message, "Message"),
        Wire::Key<904>(&ReturnPackage::MaintenanceHappened, "MaintenanceHappened"));
};

using ReturnPackageFormatter = Wire::Formatter<ReturnPackage>;

}  // namespace POCO::Misc
