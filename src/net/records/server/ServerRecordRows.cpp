/*
 * Adds the server status, address lookup and maintenance types to the two formatter tables,
 * answers in one and requests in the other.
 */
#include "net/records/server/ServerRecordRows.h"

#include "net/records/server/ConfigOverrideTO.h"
#include "net/records/server/MaintenanceTO.h"
#include "net/records/server/ProxyResult.h"
#include "net/records/server/ProxyTO.h"
#include "net/records/server/ScheduleMaintenanceTO.h"
#include "net/records/server/ServerStatus.h"
#include "net/records/server/ServerStatusModel.h"

namespace Corvane::Network::Records {

void AddServerStatusServerRecordRows(Wire::FormatterTable& table) {
    // The enumeration has its own row because ServerStatusModel holds a value of it.
    table.Add<POCO::Server::ServerStatus>();
    table.Add<POCO::ProxyResult>();
    table.Add<POCO::Server::ServerStatusModel>();
}

// These types embed no server record, so no twins are needed.
void AddServerStatusRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<TO::MaintenanceTO>();
    table.Add<TO::ProxyTO>();
    table.Add<TO::ScheduleMaintenanceTO>();
    table.Add<TO::Proxy::ConfigOverrideTO>();
}

}  // namespace Corvane::Network::Records
