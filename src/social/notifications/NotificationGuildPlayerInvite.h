#pragma once

#include "platform/engine/Component.h"
#include "social/notifications/GuildBadgeScale.h"
#include "social/notifications/IGuildBadgeState.h"

namespace Corvane::Notifications {

// The guild screen's join-request badge: scaled in (0.5 s) while the player leads the guild and
// players wait for an answer, scaled out otherwise. It follows the guild client only when guilds are
// unlocked and the player is in a guild as it becomes active.
class NotificationGuildPlayerInvite : public Platform::Component {
public:
    // The guild tutorial, which must have been played.
    static constexpr int GuildTutorial = 8;

    bool Showing() const { return _scale.Showing(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    bool Condition() const;
    void Evaluate();
    void Unsubscribe();

    IGuildBadgeState* _subscribed = nullptr;
    GuildBadgeScale _scale;
};

}  // namespace Corvane::Notifications
