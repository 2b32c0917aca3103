#include "guild/GuildMemberRow.h"

#include "platform/engine/CloneMap.h"
#include "ui/IInspectPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

void GuildMemberRow::Setup(const POCO::Guild::GuildMemberModel& member) {
    _playerId = member.PlayerId.value_or(std::string());
    if (Platform::UI::Label* name = NameLabel.Get()) name->SetPlayerText(member.PlayerName.value_or(std::string()));
}

void GuildMemberRow::Inspect() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr || _playerId.empty()) return;
    popups->OpenInspectPopup(_playerId, UI::IInspectPopup::SourceInpect::Guild, {}, nullptr, nullptr, 0);
}

void GuildMemberRow::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    NameLabel = map.Map(NameLabel);
}

}  // namespace Corvane::Guild
