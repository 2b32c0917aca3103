#pragma once

#include "guild/GuildMainPanel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "social/notifications/NotificationIconGuildFragmentRequest.h"

namespace Corvane::Game {

// The guild screen's fragment request button carries the guild's "RequestFragment" badge; the badge
// forgets its key each time it comes into view, so the key is given again each time the screen opens.
class GuildRequestBadgeKey : public Platform::Component {
public:
    Platform::ObjectRef<Notifications::NotificationIconGuildFragmentRequest> Icon;
    Platform::ObjectRef<Guild::GuildMainPanel> Screen;

    void Apply();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ObjectRef<Guild::GuildMainPanel> _listening;
};

}  // namespace Corvane::Game
