#pragma once

#include <string>

#include "net/records/guild/GuildMemberModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"

namespace Corvane::Guild {

// One member of the guild popup's list: the member's name, and a tap that inspects that player as a
// guild's member. The name is another player's text: it cannot restyle the interface.
class GuildMemberRow : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> NameLabel;

    void Setup(const POCO::Guild::GuildMemberModel& member);
    void Inspect();

    const std::string& PlayerId() const { return _playerId; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::string _playerId;
};

}  // namespace Corvane::Guild
