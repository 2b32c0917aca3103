/*
 * Carries the new message text with the ids of the guild and the player.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Guild::Message {

// Changes the guild's message of the day.
struct UpdateMessageOfTheDayTO {
    Wire::Text GuildId;
    Wire::Text PlayerId;
    Wire::Text MessageOfTheDay;

    // Key 0 is named GuildId here but Id in RetrieveMessageOfTheDayTO, so the names cannot be
    // copied from one to the other.
    static constexpr auto WireKeys = Wire::Keys<UpdateMessageOfTheDayTO>(
        Wire::Key<0>(&UpdateMessageOfTheDayTO::GuildId, "GuildId"),
        Wire::Key<1>(&UpdateMessageOfTheDayTO::PlayerId, "PlayerId"),
        Wire::Key<2>(&UpdateMessageOfTheDayTO::MessageOfTheDay, "MessageOfTheDay"));
};

using UpdateMessageOfTheDayTOFormatter = Wire::Formatter<UpdateMessageOfTheDayTO>;

}  // namespace TO::Guild::Message
