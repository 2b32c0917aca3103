#include "game/MailGuild.h"

#include "guild/GuildManager.h"

namespace Corvane::Game {

void MailGuild::AcceptGuildInvite(const std::string& guildId, std::function<void()> accepted) {
    if (auto* guild = Guild::GuildManager::Instance()) guild->AcceptGuildInvite(guildId, std::move(accepted));
}

void MailGuild::DenyGuildInvite(const std::string& guildId) {
    if (auto* guild = Guild::GuildManager::Instance()) guild->DenyGuildInvite(guildId, nullptr);
}

void MailGuild::InspectGuild(const std::string& guildId, std::function<void()> closed) {
    (void)guildId;
    Asked();
    if (closed) closed();
}

Callback<>* MailGuild::OnJoinGuild() {
    auto* guild = Guild::GuildManager::Instance();
    return guild != nullptr ? &guild->OnJoinGuild : nullptr;
}

}  // namespace Corvane::Game
