#pragma once

#include <cstdint>
#include <memory>

#include "net/records/guild/GuildInviteToPlayerModel.h"
#include "net/records/social/BossForHireRewardModel.h"
#include "net/records/social/Message.h"

namespace POCO {

// The mail messages the client makes itself (guild invitations, the hired boss's earnings) and
// how the mailbox tells them from the server's.
class ClientMail {
public:
    // The catalogue entries and ids these messages use; the ids also keep older mailbox code,
    // which compares ids, working.
    static constexpr std::int32_t GuildInvitationCatalogueId = 10000;
    static constexpr std::int32_t HiredBossCatalogueId = 100000;
    static constexpr std::int32_t HiredBossMessageId = 100001;
    static constexpr const char* GuildInvitationSubject = "MailGuildInviteSubject";
    static constexpr const char* GuildInvitationContent = "MailGuildInviteContent";

    // The message for the invitation at `position` of the player's list. The text key and its two
    // arguments (the guild's name, the inviter's name) are kept apart rather than joined.
    static std::shared_ptr<Message> GuildInvitation(const Guild::GuildInviteToPlayerModel& invite, std::int32_t position);
    // The message for what the hires of the player's bosses earned: its gift is that gold.
    static std::shared_ptr<Message> HiredBossEarnings(const Player::BossForHire::BossForHireRewardModel& reward);
    // Whether the client made the message, whatever its id.
    static bool IsClientMade(const Message& message) { return message.Origin != MessageOrigin::Server; }
    static bool IsHiredBossEarnings(const Message& message) {
        return message.Origin == MessageOrigin::HiredBossEarnings;
    }
    // Takes the earned reward out of the player once its collection has succeeded, so that the
    // same earnings are never offered, or collected, a second time.
    static std::shared_ptr<Player::BossForHire::BossForHireRewardModel> TakeCollected(std::shared_ptr<Player::BossForHire::BossForHireRewardModel>& slot);
};

}  // namespace POCO
