/*
 * Passes the mailbox's guild actions to the GuildManager and the popup handler. Each method looks
 * its singleton up when called instead of keeping it, so nothing here goes stale when scenes
 * change.
 */
#include "game/MailGuild.h"

#include "guild/GuildManager.h"
#include "social/inspect/IInspectGuild.h"
#include "ui/PopupHandler.h"

namespace Corvane::Game {

void MailGuild::AcceptGuildInvite(const std::string& guildId, std::function<void()> accepted) {
    if (auto* guild = Guild::GuildManager::Instance()) guild->AcceptGuildInvite(guildId, std::move(accepted));
}

void MailGuild::DenyGuildInvite(const std::string& guildId) {
    if (auto* guild = Guild::GuildManager::Instance()) guild->DenyGuildInvite(guildId, nullptr);
}

void MailGuild::InspectGuild(const std::string& guildId, std::function<void()> closed) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) {
        // With no popup to report a close, the callback runs at once, so a caller waiting for it
        // still goes on.
        if (closed) closed();
        return;
    }
    // Opened from an invitation's mail: the guild popup's own numbering names that source.
    popups->OpenInspectGuildPopup(guildId, static_cast<int>(Social::InspectGuildSource::GuildInvite),
                                  [closed = std::move(closed)](bool, UI::GenericConfirmationPopup* popup) {
                                      // Looked up again because the handler may have gone by the
                                      // time the popup answers.
                                      if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
                                      if (closed) closed();
                                  });
}

Callback<>* MailGuild::OnJoinGuild() {
    auto* guild = Guild::GuildManager::Instance();
    // Points into the manager, so it must not be kept beyond the manager's life.
    return guild != nullptr ? &guild->OnJoinGuild : nullptr;
}

}  // namespace Corvane::Game
