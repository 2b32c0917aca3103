/*
 * Fills a formatter table with the social records that the server answers with. The caller owns
 * the table and passes it by reference; the function adds the list types first and the single
 * records after them. The request records have their own function, AddSocialRequestRecordRows,
 * which also adds the Message and BossForHireRewardModel rows.
 */
#include "net/records/social/SocialRecordRows.h"

#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/BossForHire.h"
#include "net/records/social/BossForHireList.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/FeedbackMessageModel.h"
#include "net/records/social/FeedbackModel.h"
#include "net/records/social/FeedbackModelList.h"
#include "net/records/social/FeedbackRewardsModel.h"
#include "net/records/social/FriendBonusModel.h"
#include "net/records/social/FriendModel.h"
#include "net/records/social/Message.h"
#include "net/records/social/NewsAchievementUnlockedParameterModel.h"
#include "net/records/social/NewsFragmentRequestParameterModel.h"
#include "net/records/social/NewsModel.h"
#include "net/records/social/RetrieveFriendsAndRequests.h"

namespace Corvane::Network::Records {

void AddSocialServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<::POCO::Feedback::FeedbackMessageModel>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Feedback::FeedbackModel>>>();
    // POCO::BossForHire is a record, while POCO::Player::BossForHire is the scope that holds
    // BossForHireRewardModel; the full paths keep the two apart.
    table.Add<Wire::List<std::shared_ptr<::POCO::BossForHire>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Message>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::Player::BossForHire::BossForHireRewardModel>>>();
    // The four feedback rows run from the innermost record outward: rewards sit in a message,
    // messages in a thread, threads in the list.
    table.Add<::POCO::Feedback::FeedbackRewardsModel>();
    table.Add<::POCO::Feedback::FeedbackMessageModel>();
    table.Add<::POCO::Feedback::FeedbackModel>();
    table.Add<::POCO::Feedback::FeedbackModelList>();
    table.Add<::POCO::Player::BossForHire::BossForHireRewardModel>();
    table.Add<::POCO::BossForHire>();
    table.Add<::POCO::Boss::BossForHireList>();
    table.Add<::POCO::Message>();
    table.Add<::POCO::FriendBonusModel>();
    table.Add<::POCO::FriendModel>();
    table.Add<::POCO::NewsAchievementUnlockedParameterModel>();
    table.Add<::POCO::NewsFragmentRequestParameterModel>();
    table.Add<::POCO::NewsModel>();
    table.Add<::POCO::Player::RetrieveFriendsAndRequests>();
}

}  // namespace Corvane::Network::Records
