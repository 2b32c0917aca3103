/*
 * Fills a formatter table with the social records that the client sends. It adds the mail and
 * boss-reward types first, as lists and as single records, and then the request records grouped by
 * namespace.
 */
#include "net/records/social/SocialRequestRecordRows.h"

#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/AcceptFriendRequestTO.h"
#include "net/records/social/AddFacebookFriendsTO.h"
#include "net/records/social/BossForHireFeedbackTO.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/CollectBossForHireReward.h"
#include "net/records/social/CollectMessageTO.h"
#include "net/records/social/DeleteMessageTO.h"
#include "net/records/social/FeedbackTO.h"
#include "net/records/social/Message.h"
#include "net/records/social/NewsTO.h"
#include "net/records/social/RefuseFriendRequestTO.h"
#include "net/records/social/RemoveFriendTO.h"
#include "net/records/social/RetrieveBossesForHireTO.h"
#include "net/records/social/SendFriendRequestTO.h"
#include "net/records/social/SendMessageTO.h"

namespace Corvane::Network::Records {

void AddSocialRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<::POCO::Message>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Player::BossForHire::BossForHireRewardModel>>>();
    // Message has a row among the requests as well because SendMessageTO holds one;
    // AddSocialServerRecordRows adds the same type for the answers.
    table.Add<::POCO::Message>();
    table.Add<::POCO::Player::BossForHire::BossForHireRewardModel>();
    // The leading :: is needed: inside Corvane::Network the plain name TO finds
    // Corvane::Network::TO first, where BossForHire is not declared by the headers'
    // TO::BossForHire namespace.
    table.Add<::TO::BossForHire::BossForHireFeedbackTO>();
    table.Add<::TO::BossForHire::CollectBossForHireReward>();
    table.Add<::TO::BossForHire::RetrieveBossesForHireTO>();
    // The one request here that lives under Corvane::Network::TO and not under the global TO,
    // hence the longer path.
    table.Add<::Corvane::Network::TO::Feedback::FeedbackTO>();
    table.Add<::TO::Friends::AcceptFriendRequestTO>();
    table.Add<::TO::Friends::AddFacebookFriendsTO>();
    table.Add<::TO::Friends::RefuseFriendRequestTO>();
    table.Add<::TO::Friends::SendFriendRequestTO>();
    table.Add<::TO::Friends::RemoveFriendTO>();
    table.Add<::TO::Messages::CollectMessageTO>();
    table.Add<::TO::Messages::DeleteMessageTO>();
    table.Add<::TO::Messages::SendMessageTO>();
    table.Add<::TO::NewsTO>();
}

}  // namespace Corvane::Network::Records
