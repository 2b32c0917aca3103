#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "social/notifications/GuildBadgeScale.h"
#include "social/notifications/IGuildBadgeState.h"
#include "platform/ui/Label.h"

namespace Corvane::Notifications {

// The guild chat's badge: the number of unseen messages, scaled in (0.5 s) while there is one or
// more and out at none; the label keeps the last count shown when it falls to none.
class NotificationGuildChat : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> LabelQuantityChat;

    bool Showing() const { return _scale.Showing(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void OnChatUnseenChanged();
    void Unsubscribe();

    IGuildBadgeState* _subscribed = nullptr;
    GuildBadgeScale _scale;
};

}  // namespace Corvane::Notifications
