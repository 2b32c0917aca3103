#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the daily quest, push notification, achievement, login reward, statistics and tutorial records.
void AddQuestsStatsServerRecordRows(Wire::FormatterTable& table);
void AddQuestsStatsRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
