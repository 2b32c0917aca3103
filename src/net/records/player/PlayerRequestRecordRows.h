#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the player creation, lookup and profile request records.
void AddPlayerRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
