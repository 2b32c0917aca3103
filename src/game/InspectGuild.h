#pragma once

#include "game/SeamPlaceholder.h"
#include "social/inspect/IInspectGuild.h"

namespace Corvane::Game {

// The player inspection's guild questions on the GuildManager of the loaded scenes (none: no local
// guild, and an invitation is neither sent nor answered). The guild popup is not built yet: opening
// it logs once, as a placeholder does.
class InspectGuild final : public Social::IInspectGuild, private SeamPlaceholder {
public:
    InspectGuild() : SeamPlaceholder("IInspectGuild::OpenInspectGuildPopup", "guild screens") {}

    std::shared_ptr<const POCO::Guild::GuildModel> LocalGuild() override;
    void CreateGuildInvite(const std::string& guildId, const std::string& inviteeId, std::function<void()> invited,
                           std::function<void(Network::Service::BusinessErrors)> refused) override;
    void OpenInspectGuildPopup(const std::string& guildId, Social::InspectGuildSource source) override;
};

}  // namespace Corvane::Game
