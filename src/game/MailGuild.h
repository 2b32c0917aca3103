#pragma once

#include "game/SeamPlaceholder.h"
#include "social/mail/IMailGuild.h"

namespace Corvane::Game {

// The mailbox's guild actions on the GuildManager of the loaded scenes (none: an answer does nothing
// and no join event exists). The guild's own page is not built yet: inspecting a guild logs once, as
// a placeholder does, and reports the page closed at once.
class MailGuild final : public Social::IMailGuild, private SeamPlaceholder {
public:
    MailGuild() : SeamPlaceholder("IMailGuild::InspectGuild", "guild screens") {}

    void AcceptGuildInvite(const std::string& guildId, std::function<void()> accepted) override;
    void DenyGuildInvite(const std::string& guildId) override;
    void InspectGuild(const std::string& guildId, std::function<void()> closed) override;
    Callback<>* OnJoinGuild() override;
};

}  // namespace Corvane::Game
