#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the developer request records.
void AddDeveloperRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
