#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the reward record, with its twin for the requests.
void AddRewardsServerRecordRows(Wire::FormatterTable& table);
void AddRewardsRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
