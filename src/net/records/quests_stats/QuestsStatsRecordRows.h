#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the daily quest, push notification, achievement and statistics records.
void AddQuestsStatsServerRecordRows(Wire::FormatterTable& table);
void AddQuestsStatsRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
