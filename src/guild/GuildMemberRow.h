#pragma once

#include <string>

#include "net/records/guild/GuildMemberModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Guild {

// One member of the guild popup's list: the member's name, and a tap that inspects that player as a
// guild's member, or, in the player's own guild, opens the member's popup (rank, donations, and what
// the player's rank allows over the member). The name is another player's text: it cannot restyle the
// interface.
class GuildMemberRow : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> NameLabel;

    void Setup(const POCO::Guild::GuildMemberModel& member, bool ownGuild = false);
    // The row's tap: the member's popup in the player's own guild, else the inspection.
    void Select();
    void Inspect();

    const std::string& PlayerId() const { return _member.PlayerId ? *_member.PlayerId : _none; }
    bool OwnGuild() const { return _ownGuild; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    POCO::Guild::GuildMemberModel _member;
    bool _ownGuild = false;
    static inline const std::string _none;
};

}  // namespace Corvane::Guild
