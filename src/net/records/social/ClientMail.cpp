/*
 * Builds mail messages on the client from an invitation or from hire earnings, and empties the
 * slot of earnings that were collected. Origin marks each message as made here, which is what
 * IsClientMade tests.
 */
#include "net/records/social/ClientMail.h"

#include <utility>

#include "net/records/rewards/RewardInfo.h"

namespace POCO {

std::shared_ptr<Message> ClientMail::GuildInvitation(const Guild::GuildInviteToPlayerModel& invite, std::int32_t position) {
    auto message = std::make_shared<Message>();
    message->Origin = MessageOrigin::GuildInvitation;
    // The position keeps the ids of several invitations apart: position 2 gives 10002. Positions
    // must stay below 90000, or the ids run into those of the hired boss message.
    message->Id = GuildInvitationCatalogueId + position;
    message->PrecompiledMessageId = GuildInvitationCatalogueId;
    message->PrecompiledMessageExistsLocally = true;
    message->SenderId = invite.InviterId;
    message->SenderName = invite.GuildName;
    message->SenderProfilePicture = invite.GuildAvatarId;
    message->Date = invite.InviteTime;
    message->Subject = GuildInvitationSubject;
    message->Content = GuildInvitationContent;
    // A missing name becomes an empty string, so there are two arguments in a fixed order either
    // way.
    message->ContentArguments = {invite.GuildName.value_or(""), invite.InviterName.value_or("")};
    return message;
}

std::shared_ptr<Message> ClientMail::HiredBossEarnings(const Player::BossForHire::BossForHireRewardModel& reward) {
    auto message = std::make_shared<Message>();
    message->Origin = MessageOrigin::HiredBossEarnings;
    message->Id = HiredBossMessageId;
    message->PrecompiledMessageId = HiredBossCatalogueId;
    message->PrecompiledMessageExistsLocally = true;
    message->SenderProfilePicture = 1;
    message->Date = reward.LastTimeHired;
    auto gift = std::make_shared<RewardInfo>();
    gift->SoftCurrency = reward.Reward;
    message->Rewards = std::move(gift);
    return message;
}

std::shared_ptr<Player::BossForHire::BossForHireRewardModel> ClientMail::TakeCollected(
    std::shared_ptr<Player::BossForHire::BossForHireRewardModel>& slot) {
    // Empties the caller's slot and returns what it held, so a second call returns null.
    return std::exchange(slot, nullptr);
}

}  // namespace POCO
