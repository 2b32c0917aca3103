/*
 * Fills one list row from a member record and routes its tap. Setup has to run before a tap can do
 * anything, since Select and Inspect both read the stored record and stop at an empty player id.
 * The flag stored with the record decides which popup a tap leads to.
 */
#include "guild/GuildMemberRow.h"

#include "guild/GuildMainPanel.h"
#include "guild/InspectGuildMemberPopup.h"
#include "guild/InspectGuildPopup.h"
#include "platform/engine/CloneMap.h"
#include "ui/IInspectPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

void GuildMemberRow::Setup(const POCO::Guild::GuildMemberModel& member, bool ownGuild) {
    _member = member;
    _ownGuild = ownGuild;
    if (Platform::UI::Label* name = NameLabel.Get()) name->SetPlayerText(member.PlayerName.value_or(std::string()));
}

void GuildMemberRow::Select() {
    if (!_ownGuild) {
        Inspect();
        return;
    }
    if (PlayerId().empty()) return;
    // The guild page or screen this row is listed on lists the guild again after each change; either
    // may be gone by then.
    Platform::ObjectRef<InspectGuildPopup> page(GetGameObject()->GetComponentInParent<InspectGuildPopup>(true));
    Platform::ObjectRef<GuildMainPanel> screen(GetGameObject()->GetComponentInParent<GuildMainPanel>(true));
    // The row may sit under only one of the two ancestors, so each reference is tested on its own
    // when the callback runs.
    InspectGuildMemberPopup::Open(_member, [page, screen] {
        if (InspectGuildPopup* popup = page.Get()) popup->Refresh();
        if (GuildMainPanel* panel = screen.Get()) panel->Refresh();
    });
}

void GuildMemberRow::Inspect() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr || PlayerId().empty()) return;
    popups->OpenInspectPopup(PlayerId(), UI::IInspectPopup::SourceInpect::Guild, {}, nullptr, nullptr, 0);
}

void GuildMemberRow::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    NameLabel = map.Map(NameLabel);
    // With the record emptied, a tap on the copy does nothing until Setup runs on it.
    _member = {};
    _ownGuild = false;
}

}  // namespace Corvane::Guild
