#pragma once

#include <functional>
#include <string>

#include "core/collections/Callback.h"

namespace Corvane::Social {

// What the mailbox asks of the guild client for an invitation's mail: answering it, inspecting its
// guild, and the event of the player's new guild being set up. Installed by the composition root over
// the guild client; without it the invitation buttons do nothing.
class IMailGuild {
public:
    virtual ~IMailGuild() = default;
    // `accepted` runs once the server has taken the acceptance (never on a refusal).
    virtual void AcceptGuildInvite(const std::string& guildId, std::function<void()> accepted) = 0;
    virtual void DenyGuildInvite(const std::string& guildId) = 0;
    // The guild's own page; `closed` runs when it closes, or at once when it cannot open.
    virtual void InspectGuild(const std::string& guildId, std::function<void()> closed) = 0;
    // Raised once the player's new guild is set up; null while there is no guild client.
    virtual Callback<>* OnJoinGuild() = 0;

    static inline IMailGuild* Current = nullptr;
};

}  // namespace Corvane::Social
