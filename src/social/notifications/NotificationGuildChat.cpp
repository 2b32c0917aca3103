#include "social/notifications/NotificationGuildChat.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TransformTweens.h"
#include "social/notifications/IGuildBadgeState.h"

namespace Corvane::Notifications {

namespace {
constexpr float ScaleDuration = 0.5f;
}

void NotificationGuildChat::RemapReferences(const Platform::CloneMap& map) {
    LabelQuantityChat = map.Map(LabelQuantityChat);
    _showing = false;
    _subscribed = false;
    _tween = {};
}

void NotificationGuildChat::Awake() {
    GetTransform()->SetLocalScale(Platform::Vector3::zero);
    OnChatUnseenChanged();
}

void NotificationGuildChat::OnEnable() {
    if (IGuildBadgeState* guild = IGuildBadgeState::Current) {
        guild->ChatUnseenChanged().Register({this, &NotificationGuildChat::OnChatUnseenChanged});
        _subscribed = true;
    }
    OnChatUnseenChanged();
}

void NotificationGuildChat::Unsubscribe() {
    if (_subscribed && IGuildBadgeState::Current != nullptr) {
        IGuildBadgeState::Current->ChatUnseenChanged().Unregister({this, &NotificationGuildChat::OnChatUnseenChanged});
    }
    _subscribed = false;
}

void NotificationGuildChat::OnDisable() {
    Unsubscribe();
    OnChatUnseenChanged();
}

void NotificationGuildChat::OnDestroy() {
    Unsubscribe();
    if (_tween.IsActive()) _tween.Kill(false);
}

void NotificationGuildChat::OnChatUnseenChanged() {
    IGuildBadgeState* guild = IGuildBadgeState::Current;
    const int unseen = guild != nullptr ? guild->UnseenChatQuantity() : 0;
    if (unseen >= 1) {
        if (auto* label = LabelQuantityChat.Get()) label->SetText(std::to_string(unseen));
        if (!_showing) {
            Scale(1.0f);
            _showing = true;
        }
    } else if (_showing) {
        Scale(0.0f);
        _showing = false;
    }
}

void NotificationGuildChat::Scale(float to) {
    if (_tween.IsActive()) _tween.Kill(false);
    _tween = Platform::Tweening::TransformTweens::Scale(GetTransform(), to, ScaleDuration);
}

}  // namespace Corvane::Notifications
