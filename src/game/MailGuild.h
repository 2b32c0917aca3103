#pragma once

#include "social/mail/IMailGuild.h"

namespace Corvane::Game {

// The mailbox's guild actions on the GuildManager of the loaded scenes (none: an answer does nothing
// and no join event exists); the guild's page is the guild popup, which reports its close.
class MailGuild final : public Social::IMailGuild {
public:
    void AcceptGuildInvite(const std::string& guildId, std::function<void()> accepted) override;
    void DenyGuildInvite(const std::string& guildId) override;
    void InspectGuild(const std::string& guildId, std::function<void()> closed) override;
    Callback<>* OnJoinGuild() override;
};

}  // namespace Corvane::Game
