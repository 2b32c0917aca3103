#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the account link records: server records for the server-record resolver, request
// records (with the enumeration only they use) for the request-record resolver.
void AddAccountServerRecordRows(Wire::FormatterTable& table);
void AddAccountRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
