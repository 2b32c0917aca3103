#pragma once

#include "social/inspect/IInspectGuild.h"

namespace Corvane::Game {

// The player inspection's guild questions on the GuildManager of the loaded scenes (none: no local
// guild, and an invitation is neither sent nor answered); the guild popup through the popup handler.
class InspectGuild final : public Social::IInspectGuild {
public:
    std::shared_ptr<const POCO::Guild::GuildModel> LocalGuild() override;
    void CreateGuildInvite(const std::string& guildId, const std::string& inviteeId, std::function<void()> invited,
                           std::function<void(Network::Service::BusinessErrors)> refused) override;
    void OpenInspectGuildPopup(const std::string& guildId, Social::InspectGuildSource source) override;
};

}  // namespace Corvane::Game
