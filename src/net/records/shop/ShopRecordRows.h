#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the shop records.
void AddShopServerRecordRows(Wire::FormatterTable& table);
void AddShopRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
