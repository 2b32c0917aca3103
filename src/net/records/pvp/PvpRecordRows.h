#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the player-against-player records and requests.
void AddPvpServerRecordRows(Wire::FormatterTable& table);
void AddPvpRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
