#pragma once

#include <string>

#include "net/records/guild/GuildModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Guild {

// One guild a search found: its name and its members against the room a guild has, and a tap that
// opens the guild's page, where a player in no guild may join it. The name is another player's text:
// it cannot restyle the interface.
class GuildSearchRow : public Platform::Component {
public:
    // The guild page's numbering of where it was opened from: a search.
    static constexpr int SearchSource = 1;

    Platform::ObjectRef<Platform::UI::Label> NameLabel;
    Platform::ObjectRef<Platform::UI::Label> MembersLabel;

    void Setup(const POCO::Guild::GuildModel& guild, int maxMembers);
    // The row's tap: the guild's page.
    void Select();

    const std::string& GuildId() const { return _guildId; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::string _guildId;
};

}  // namespace Corvane::Guild
