#pragma once

#include <functional>
#include <memory>
#include <string>

#include "net/records/guild/GuildModel.h"
#include "net/service/BusinessErrors.h"

namespace Corvane::Social {

// Where the guild popup is opened from, in the guild popup's own numbering.
enum class InspectGuildSource : std::int32_t {
    Friends = 0,
    Search = 1,
    BossForHire = 2,
    GuildInvite = 3,
    GuildPanel = 4,
    GuildRanking = 5,
};

// What the player inspection asks of the guild client: the local player's guild as last retrieved,
// an invitation of the shown player into it, and the guild popup of the shown player's guild.
// Installed by the composition root over the guild client; without it the local player counts as in
// no guild and the guild button opens nothing.
class IInspectGuild {
public:
    virtual ~IInspectGuild() = default;
    // None while the player has no guild or it was not retrieved yet.
    virtual std::shared_ptr<const POCO::Guild::GuildModel> LocalGuild() = 0;
    // `invited` runs once the server took the invitation; a refusal goes to `refused` only.
    virtual void CreateGuildInvite(const std::string& guildId, const std::string& inviteeId, std::function<void()> invited,
                                   std::function<void(Network::Service::BusinessErrors)> refused) = 0;
    virtual void OpenInspectGuildPopup(const std::string& guildId, InspectGuildSource source) = 0;

    static inline IInspectGuild* Current = nullptr;
};

}  // namespace Corvane::Social
