#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the unit type, boss, skill, guild skill, configuration, event, playthrough and
// country records: server records with their enumerations and lists, then the request records
// with the twins of the server records they carry.
void AddConfigServerRecordRows(Wire::FormatterTable& table);
void AddConfigRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
