#include "social/notifications/NotificationGuildPlayerInvite.h"

#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "social/notifications/IGuildBadgeState.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Notifications {

void NotificationGuildPlayerInvite::Awake() { GetTransform()->SetLocalScale(Platform::Vector3::zero); }

bool NotificationGuildPlayerInvite::Condition() const {
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    IGuildBadgeState* guild = IGuildBadgeState::Current;
    return tutorials != nullptr && tutorials->HasBeenPlayed(GuildTutorial) && guild != nullptr && guild->InGuild();
}

void NotificationGuildPlayerInvite::OnEnable() {
    if (!Condition()) return;
    IGuildBadgeState::Current->RequestsChanged().Register({this, &NotificationGuildPlayerInvite::Evaluate});
    _subscribed = true;
    Evaluate();
}

void NotificationGuildPlayerInvite::OnDisable() {
    if (_subscribed && IGuildBadgeState::Current != nullptr) {
        IGuildBadgeState::Current->RequestsChanged().Unregister({this, &NotificationGuildPlayerInvite::Evaluate});
    }
    const bool was = _subscribed;
    _subscribed = false;
    if (was) Evaluate();
}

void NotificationGuildPlayerInvite::OnDestroy() {
    if (_subscribed && IGuildBadgeState::Current != nullptr) {
        IGuildBadgeState::Current->RequestsChanged().Unregister({this, &NotificationGuildPlayerInvite::Evaluate});
    }
    _subscribed = false;
    _scale.Kill();
}

void NotificationGuildPlayerInvite::Evaluate() {
    IGuildBadgeState* guild = IGuildBadgeState::Current;
    const auto requests = guild != nullptr ? guild->PlayersRequests() : std::nullopt;
    _scale.Show(GetTransform(), guild != nullptr && guild->IsOfficer() && requests && *requests > 0);
}


}  // namespace Corvane::Notifications
