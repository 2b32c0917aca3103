#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the player profile, player list and name-replacement records for the server-record
// resolver; their request-record twins stand with the player requests.
void AddPlayerServerRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
