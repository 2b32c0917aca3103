#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the level, level progress and ranking records and of the level, raid, energy
// and ranking requests.
void AddLevelsServerRecordRows(Wire::FormatterTable& table);
void AddLevelsRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
