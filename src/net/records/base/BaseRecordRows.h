#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the envelope family, the date record, the calendar enumerations and the
// collections of plain values. The request-record resolver carries twins of those it uses.
void AddBaseServerRecordRows(Wire::FormatterTable& table);
void AddBaseRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
