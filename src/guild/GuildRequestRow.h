#pragma once

#include <string>

#include "net/records/guild/PlayerRequestToGuildModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Guild {

// One player asking to join the player's guild, on the guild screen: the asker's name (another
// player's text: it cannot restyle the interface) and the accept button, which takes a tap only for
// the guild's owner and administrators and takes the asker in through the guild client, once (again
// after a refusal).
class GuildRequestRow : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> NameLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> AcceptButtonBehavior;

    void Setup(const POCO::Guild::PlayerRequestToGuildModel& request, bool canAccept);
    void AcceptButton();

    const std::string& PlayerId() const { return _request.PlayerId ? *_request.PlayerId : _none; }
    bool CanAccept() const { return _canAccept; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    POCO::Guild::PlayerRequestToGuildModel _request;
    bool _canAccept = false;
    bool _accepting = false;
    static inline const std::string _none;
};

}  // namespace Corvane::Guild
