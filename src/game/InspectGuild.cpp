/*
 * Forwards guild inspection to the guild manager and the popup handler, looking each up on every
 * call and keeping no state.
 */
#include "game/InspectGuild.h"

#include "guild/GuildManager.h"
#include "ui/PopupHandler.h"

namespace Corvane::Game {

std::shared_ptr<const POCO::Guild::GuildModel> InspectGuild::LocalGuild() {
    auto* guild = Guild::GuildManager::Instance();
    // Null covers both no manager and a manager whose guild is null.
    return guild != nullptr ? guild->Guild : nullptr;
}

void InspectGuild::CreateGuildInvite(const std::string& guildId, const std::string& inviteeId, std::function<void()> invited,
                                     std::function<void(Network::Service::BusinessErrors)> refused) {
    // Without a manager, neither callback runs, so a caller must not count on getting an answer.
    if (auto* guild = Guild::GuildManager::Instance()) guild->CreateGuildInvite(guildId, inviteeId, std::move(invited), std::move(refused));
}

void InspectGuild::OpenInspectGuildPopup(const std::string& guildId, Social::InspectGuildSource source) {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->OpenInspectGuildPopup(guildId, static_cast<int>(source), nullptr);
}

}  // namespace Corvane::Game
