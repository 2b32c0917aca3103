#pragma once

#include "player/platform/IClassSkillsEvents.h"
#include "social/notifications/NotificationIcon.h"

namespace Corvane::Notifications {

// The boss's skill button badge. It follows the class-skills panel rather than the manager's
// events: a confirmed skill reset shows it (and stores the skill-point badge when none was), and
// the last free point spent removes the badge. On activation it shows while a stored badge covers
// the Skill menu.
//
// Lifetime: it follows the class-skills events installed when it became active and leaves those,
// also once they are no longer installed; an events object outlives the badges that joined it.
class NotificationIconSkillPoint : public NotificationIcon {
public:
    void ShowNotification();
    void CheckNotification();

protected:
    void OnBecameActive() override;
    void OnBecameInactive() override;
    void OnDestroy() override;

private:
    void Unfollow();

    Analytics::IClassSkillsEvents* _events = nullptr;
};

}  // namespace Corvane::Notifications
