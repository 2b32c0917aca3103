/*
 * Bundles one configured message: who sends it, its date, its text per language and what it
 * grants. The texts and the rewards are separate records held by pointer, and the key table
 * numbers the eight fields 0 to 7.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "net/records/base/Record.h"
#include "net/records/config/GlobalMessageLocalization.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/time/DateTime.h"

namespace POCO::GlobalMessages {

// A global message of the mail configuration, with its rewards. Configuration only.
struct GlobalMessageConfig {
    Wire::Text GlobalMessageId;
    // A number beside the text id above; zero by default, so unset and zero look alike.
    std::int32_t PrecompiledMessageId = 0;
    // Absent is no date, which differs from the zero date.
    std::optional<Platform::DateTime> Date;
    Wire::Text SenderId;
    Wire::Text SenderName;
    std::int32_t SenderProfilePicture = 0;
    // One entry per language, found by its Language field, not by position; an entry can be null.
    Wire::List<std::shared_ptr<POCO::GlobalMessages::GlobalMessageLocalization>> Messages;
    // Null when the message has no rewards.
    std::shared_ptr<POCO::RewardInfo> Rewards;

    static constexpr auto WireKeys = Wire::Keys<GlobalMessageConfig>(
        Wire::Key<0>(&GlobalMessageConfig::GlobalMessageId, "GlobalMessageId"),
        Wire::Key<1>(&GlobalMessageConfig::PrecompiledMessageId, "PrecompiledMessageId"),
        Wire::Key<2>(&GlobalMessageConfig::Date, "Date"),
        Wire::Key<3>(&GlobalMessageConfig::SenderId, "SenderId"),
        Wire::Key<4>(&GlobalMessageConfig::SenderName, "SenderName"),
        Wire::Key<5>(&GlobalMessageConfig::SenderProfilePicture, "SenderProfilePicture"),
        Wire::Key<6>(&GlobalMessageConfig::Messages, "Messages"),
        Wire::Key<7>(&GlobalMessageConfig::Rewards, "Rewards"));
};

}  // namespace POCO::GlobalMessages
