/*
 * Wraps the server state as a single-key answer.
 */
#pragma once

#include "net/records/base/ReturnPackage.h"
#include "net/records/server/ServerStatus.h"

namespace POCO::Server {

// The answer of the heartbeat.
struct ServerStatusModel : Misc::ReturnPackage {
    // A new record reads as online until a status is set, so the default alone proves nothing.
    ServerStatus Status = ServerStatus::OnLine;

    static constexpr auto WireKeys = Wire::Keys<ServerStatusModel>(Wire::Key<0>(&ServerStatusModel::Status, "Status"));
};

using ServerStatusModelFormatter = Wire::Formatter<ServerStatusModel>;

}  // namespace POCO::Server
