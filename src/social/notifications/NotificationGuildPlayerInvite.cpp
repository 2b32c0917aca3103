/*
 * Scales a badge by the guild's open join requests. The tutorial and guild membership are tested
 * only on enable and decide whether the object registers for changes; every later change runs
 * Evaluate, which reads the current state again.
 */
#include "social/notifications/NotificationGuildPlayerInvite.h"

#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "social/notifications/IGuildBadgeState.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Notifications {

void NotificationGuildPlayerInvite::Awake() { GetTransform()->SetLocalScale(Platform::Vector3::zero); }

// A copy follows nothing and shows nothing until it becomes active itself.
void NotificationGuildPlayerInvite::RemapReferences(const Platform::CloneMap&) {
    _subscribed = nullptr;
    _scale = {};
}

bool NotificationGuildPlayerInvite::Condition() const {
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    IGuildBadgeState* guild = IGuildBadgeState::Current;
    return tutorials != nullptr && tutorials->HasBeenPlayed(GuildTutorial) && guild != nullptr && guild->InGuild();
}

void NotificationGuildPlayerInvite::OnEnable() {
    // When the condition fails nothing is registered or evaluated, and the scale stays as it was.
    if (!Condition()) return;
    Unsubscribe();
    // Condition has just proved Current non-null, so it is used without another check.
    _subscribed = IGuildBadgeState::Current;
    _subscribed->RequestsChanged().Register({this, &NotificationGuildPlayerInvite::Evaluate});
    Evaluate();
}

// From the state it registered with, even when another is installed since.
void NotificationGuildPlayerInvite::Unsubscribe() {
    if (_subscribed != nullptr) _subscribed->RequestsChanged().Unregister({this, &NotificationGuildPlayerInvite::Evaluate});
    _subscribed = nullptr;
}

void NotificationGuildPlayerInvite::OnDisable() {
    // Taken before Unsubscribe clears the pointer; an object that followed nothing skips the final
    // evaluation.
    const bool was = _subscribed != nullptr;
    Unsubscribe();
    if (was) Evaluate();
}

void NotificationGuildPlayerInvite::OnDestroy() {
    Unsubscribe();
    // Ends the scale animation before the object it works on goes away.
    _scale.Kill();
}

void NotificationGuildPlayerInvite::Evaluate() {
    IGuildBadgeState* guild = IGuildBadgeState::Current;
    const auto requests = guild != nullptr ? guild->PlayersRequests() : std::nullopt;
    // An officer with 2 requests sees the badge; 0 requests, an unknown number, no guild state or
    // a non-officer hides it.
    _scale.Show(GetTransform(), guild != nullptr && guild->IsOfficer() && requests && *requests > 0);
}


}  // namespace Corvane::Notifications
