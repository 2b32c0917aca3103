#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the guild, guild chat and guild raid records.
void AddGuildServerRecordRows(Wire::FormatterTable& table);
void AddGuildRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
