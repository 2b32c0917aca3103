/*
 * Shows one guild's place, name and points, and keeps its id for the tap. Setup copies what it
 * needs and holds on to no model; until it has run, the id is empty and Select does nothing.
 */
#include "guild/GuildRankingItem.h"

#include "guild/GuildManager.h"
#include "platform/engine/CloneMap.h"
#include "ui/PopupHandler.h"

namespace Corvane::Guild {

void GuildRankingItem::Setup(const POCO::Guild::GuildModel& guild) {
    _guildId = guild.Id.value_or(std::string());
    // Only stored, for readers of FrameId; Setup changes no widget for it.
    _frameId = GuildManager::GetRankingFrameIdByPosition(guild.CurrentRankingPosition);
    if (Platform::UI::Label* place = PositionLabel.Get()) place->SetText(std::to_string(guild.CurrentRankingPosition));
    if (Platform::UI::Label* name = NameLabel.Get()) name->SetPlayerText(guild.Name.value_or(std::string()));
    if (Platform::UI::Label* points = PointsLabel.Get()) points->SetText(std::to_string(guild.CurrentRaidPoints));
}

void GuildRankingItem::Select() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr || _guildId.empty()) return;
    popups->OpenInspectGuildPopup(_guildId, RankingSource, {});
}

void GuildRankingItem::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    PositionLabel = map.Map(PositionLabel);
    NameLabel = map.Map(NameLabel);
    PointsLabel = map.Map(PointsLabel);
    // Without an id the copy's tap opens nothing until its own Setup.
    _guildId.clear();
    _frameId = -1;
}

}  // namespace Corvane::Guild
