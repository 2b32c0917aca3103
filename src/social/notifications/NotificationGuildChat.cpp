/*
 * Mirrors the guild state's unseen message count in a label and in the object's scale. Awake
 * collapses the object, enabling registers for changes, and each change, enable or disable reads
 * the count afresh.
 */
#include "social/notifications/NotificationGuildChat.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "social/notifications/IGuildBadgeState.h"

namespace Corvane::Notifications {

void NotificationGuildChat::RemapReferences(const Platform::CloneMap& map) {
    LabelQuantityChat = map.Map(LabelQuantityChat);
    // A copy starts with its own scale state and no registration, so it never unregisters a
    // handler it did not register.
    _scale = {};
    _subscribed = nullptr;
}

void NotificationGuildChat::Awake() {
    GetTransform()->SetLocalScale(Platform::Vector3::zero);
    OnChatUnseenChanged();
}

void NotificationGuildChat::OnEnable() {
    // Drops any earlier registration first, so one change never runs the handler twice.
    Unsubscribe();
    if (IGuildBadgeState* guild = IGuildBadgeState::Current) {
        guild->ChatUnseenChanged().Register({this, &NotificationGuildChat::OnChatUnseenChanged});
        _subscribed = guild;
    }
    OnChatUnseenChanged();
}

void NotificationGuildChat::Unsubscribe() {
    // From the state it registered with, even when another is installed since.
    if (_subscribed != nullptr) _subscribed->ChatUnseenChanged().Unregister({this, &NotificationGuildChat::OnChatUnseenChanged});
    _subscribed = nullptr;
}

void NotificationGuildChat::OnDisable() {
    Unsubscribe();
    // The count is read again after unregistering, so disabling does not by itself hide the badge.
    OnChatUnseenChanged();
}

void NotificationGuildChat::OnDestroy() {
    Unsubscribe();
    _scale.Kill();
}

void NotificationGuildChat::OnChatUnseenChanged() {
    IGuildBadgeState* guild = IGuildBadgeState::Current;
    // No guild state counts as 0 unseen and hides the badge.
    const int unseen = guild != nullptr ? guild->UnseenChatQuantity() : 0;
    // The count is refreshed while shown too, and kept when it falls to none.
    if (unseen >= 1) {
        if (auto* label = LabelQuantityChat.Get()) label->SetText(std::to_string(unseen));
    }
    _scale.Show(GetTransform(), unseen >= 1);
}


}  // namespace Corvane::Notifications
