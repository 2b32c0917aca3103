#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the VIP and offer records.
void AddVipOffersServerRecordRows(Wire::FormatterTable& table);
void AddVipOffersRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
