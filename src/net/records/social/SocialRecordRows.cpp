#include "net/records/social/SocialRecordRows.h"

#include "net/records/social/BossForHireRewardModel.h"

namespace Corvane::Network::Records {

void AddSocialServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Player::BossForHire::BossForHireRewardModel>>>();
    table.Add<POCO::Player::BossForHire::BossForHireRewardModel>();
}

void AddSocialRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::Player::BossForHire::BossForHireRewardModel>>>();
    table.Add<POCO::Player::BossForHire::BossForHireRewardModel>();
}

}  // namespace Corvane::Network::Records
