/*
 * Shows one found guild and opens its page when tapped: Setup stores the id that Select later
 * needs, so a row not set up, or a fresh clone, ignores taps.
 */
#include "guild/GuildSearchRow.h"

#include <algorithm>

#include "platform/engine/CloneMap.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

void GuildSearchRow::Setup(const POCO::Guild::GuildModel& guild, int maxMembers) {
    _guildId = guild.Id.value_or(std::string());
    if (Platform::UI::Label* name = NameLabel.Get()) name->SetPlayerText(guild.Name.value_or(std::string()));
    // The count is the server's word; the room is the guild rules'.
    const int members = std::clamp<int>(guild.MembersCount, 0, std::max(maxMembers, 0));
    if (Platform::UI::Label* count = MembersLabel.Get()) count->SetText(std::to_string(members) + "/" + std::to_string(maxMembers));
}

void GuildSearchRow::Select() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr || _guildId.empty()) return;
    popups->OpenInspectGuildPopup(_guildId, SearchSource, {});
}

void GuildSearchRow::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    NameLabel = map.Map(NameLabel);
    MembersLabel = map.Map(MembersLabel);
    _guildId.clear();
}

}  // namespace Corvane::Guild
