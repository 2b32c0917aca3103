#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the loot configuration records; no request carries them.
void AddLootServerRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
