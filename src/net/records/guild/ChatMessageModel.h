#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"
#include "net/records/guild/GuildMessageType.h"
#include "net/records/guild/GuildPrivilege.h"
#include "platform/time/DateTime.h"

namespace POCO::Guild {

// One guild chat message or announcement (a member joined, left, was promoted or removed, the guild
// was updated, a raid was played). The six members the guild record describes take keys 0 to 5 in
// its order; the text of the message (and a fragment request's members after it) stand where the
// client puts them, which the server's layout need not share. So every member is read leniently: an
// element in another form than its member's is kept as the bytes that arrived, the member left
// empty, and the answer is still read; whatever an answer carries beyond the keys is kept too, and
// both are written back at their places.
struct ChatMessageModel : Misc::ReturnPackage {
    GuildMessageType MessageType{};
    Wire::Text PlayerId;
    Wire::Text PlayerName;
    std::int32_t PlayerExperience = 0;
    Platform::DateTime PlayerLastLogin;
    // The privilege a promotion or demotion gave.
    GuildPrivilege NewGuildPrivilige{};
    // What the member wrote; none for an announcement.
    Wire::Text Content;

    // Whatever the answer carries at the keys beyond.
    Wire::UnreadElements Unread;

    static constexpr auto WireKeys = Wire::Keys<ChatMessageModel>(
        Wire::Key<0>(&ChatMessageModel::MessageType, "MessageType"),
        Wire::Key<1>(&ChatMessageModel::PlayerId, "PlayerId"),
        Wire::Key<2>(&ChatMessageModel::PlayerName, "PlayerName"),
        Wire::Key<3>(&ChatMessageModel::PlayerExperience, "PlayerExperience"),
        Wire::Key<4>(&ChatMessageModel::PlayerLastLogin, "PlayerLastLogin"),
        Wire::Key<5>(&ChatMessageModel::NewGuildPrivilige, "NewGuildPrivilige"),
        Wire::Key<6>(&ChatMessageModel::Content, "Content"));
    static constexpr auto WireUnread = &ChatMessageModel::Unread;
    static constexpr bool WireLenient = true;
};

using ChatMessageModelFormatter = Wire::Formatter<ChatMessageModel>;

}  // namespace POCO::Guild
