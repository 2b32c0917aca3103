#pragma once

#include <string>

#include "net/records/guild/GuildModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Guild {

// One guild of the raid ranking: its place, its name (another player's text: it cannot restyle the
// interface), its raid points and the frame of its place's band; a tap opens the guild's page.
class GuildRankingItem : public Platform::Component {
public:
    // The guild page's numbering of where it was opened from: the ranking.
    static constexpr int RankingSource = 5;

    Platform::ObjectRef<Platform::UI::Label> PositionLabel;
    Platform::ObjectRef<Platform::UI::Label> NameLabel;
    Platform::ObjectRef<Platform::UI::Label> PointsLabel;

    void Setup(const POCO::Guild::GuildModel& guild);
    void Select();

    const std::string& GuildId() const { return _guildId; }
    // The frame of the guild's place (GuildManager::GetRankingFrameIdByPosition), -1 for none.
    int FrameId() const { return _frameId; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::string _guildId;
    int _frameId = -1;
};

}  // namespace Corvane::Guild
