#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildMessageType.h"
#include "net/records/guild/GuildPrivilege.h"
#include "platform/time/DateTime.h"

namespace POCO::Guild {

// One guild chat message or announcement (a member joined, left, was promoted or removed, the guild
// was updated, a raid was played). Its keys are not known to the client: the members are declared for
// the guild screens, but every element it carries beside the envelope is
// kept as the bytes that arrived and written back at its place.
struct ChatMessageModel : Misc::ReturnPackage {
    GuildMessageType MessageType{};
    Wire::Text PlayerId;
    Wire::Text PlayerName;
    std::int32_t PlayerExperience = 0;
    Platform::DateTime PlayerLastLogin;
    // The privilege a promotion or demotion gave.
    GuildPrivilege NewGuildPrivilige{};

    // Whatever the answer carries at its unknown keys.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<ChatMessageModel>();
    static constexpr auto WireUnread = &ChatMessageModel::Unread;
};

using ChatMessageModelFormatter = Wire::Formatter<ChatMessageModel>;

}  // namespace POCO::Guild
