/*
 * Adds the reward record to both formatter tables.
 */
#include "net/records/rewards/RewardsRecordRows.h"

#include <cstdint>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Network::Records {

void AddRewardsServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::RewardInfo>>>();
    table.Add<POCO::RewardInfo>();
}

// Only the record has a twin; the list of rewards is a row of the server table alone.
void AddRewardsRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<POCO::RewardInfo>();
}

}  // namespace Corvane::Network::Records
