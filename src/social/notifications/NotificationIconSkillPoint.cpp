/*
 * Drives the skill badge from two class-skills events: a confirmed reset shows and stores it, a
 * spent point may remove it. The events object joined on activation is kept in _events, so that
 * Unfollow, called on reactivation, deactivation and destruction, leaves that same object.
 */
#include "social/notifications/NotificationIconSkillPoint.h"

#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Notifications {

void NotificationIconSkillPoint::OnBecameActive() {
    // Becoming active twice without going inactive would otherwise register both handlers a second
    // time.
    Unfollow();
    if (Analytics::IClassSkillsEvents* events = Analytics::IClassSkillsEvents::Current) {
        events->SkillResetConfirmed().Register({this, &NotificationIconSkillPoint::ShowNotification});
        events->SkillPointSpent().Register({this, &NotificationIconSkillPoint::CheckNotification});
        _events = events;
    }
    NotificationManager* manager = Manager();
    if (manager != nullptr && manager->HasNotification(Menu::Skill)) {
        SetNotification(true);
    } else {
        HideSprite();
    }
}

void NotificationIconSkillPoint::OnBecameInactive() { Unfollow(); }

void NotificationIconSkillPoint::OnDestroy() {
    Unfollow();
    NotificationIcon::OnDestroy();
}

void NotificationIconSkillPoint::Unfollow() {
    // From the events it registered with, even when others are installed since.
    if (_events != nullptr) {
        _events->SkillResetConfirmed().Unregister({this, &NotificationIconSkillPoint::ShowNotification});
        _events->SkillPointSpent().Unregister({this, &NotificationIconSkillPoint::CheckNotification});
    }
    _events = nullptr;
}

void NotificationIconSkillPoint::ShowNotification() {
    SetNotification(true);
    NotificationManager* manager = Manager();
    // HasNotification is also false for a stored skill-point badge that does not count yet;
    // SetSkillPointNotification then looks by type and adds no second one.
    if (manager != nullptr && !manager->HasNotification(Menu::Skill)) manager->SetSkillPointNotification();
}

void NotificationIconSkillPoint::CheckNotification() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player::Boss* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
    // With 3 free points, spending one leaves 2 and nothing changes; only 0 goes on.
    if (boss == nullptr || boss->SkillPoints() != 0) return;
    if (NotificationManager* manager = Manager()) manager->RemoveSkillPointNotification();
    SetNotification(false);
}

}  // namespace Corvane::Notifications
