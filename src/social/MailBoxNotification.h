#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Label.h"

namespace Corvane::Social {

// The mailbox button's badge: it shows how many messages are new and, while there are any, plays
// its attention animation ("Play") a second after each change and then every 6 to 11 seconds.
//
// Lifetime: it follows the player's new-message count while active; the animation is its own task,
// stopped with every update and when it becomes inactive.
class MailBoxNotification : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> MailNotificationHolder;
    Platform::ObjectRef<Platform::UI::Label> MailLabel;

    void UpdateNotification();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Task Animate();
    void StopAnimation();

    Platform::TaskHandle _animation;
    bool _listening = false;
};

}  // namespace Corvane::Social
