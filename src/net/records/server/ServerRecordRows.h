#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the proxy, server status and maintenance records.
void AddServerStatusServerRecordRows(Wire::FormatterTable& table);
void AddServerStatusRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
