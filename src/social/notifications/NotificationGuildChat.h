#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"

namespace Corvane::Notifications {

// The guild chat's badge: the number of unseen messages, scaled in (0.5 s) while there is one or
// more and out at none; the label keeps the last count shown when it falls to none.
class NotificationGuildChat : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> LabelQuantityChat;

    bool Showing() const { return _showing; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void OnChatUnseenChanged();
    void Scale(float to);
    void Unsubscribe();

    bool _showing = false;
    bool _subscribed = false;
    Platform::Tweening::TweenHandle _tween;
};

}  // namespace Corvane::Notifications
