/*
 * Keeps the mailbox badge in line with the player's count of new messages. Enabling refreshes the
 * badge and then registers for changes, and each change runs the same refresh. A refresh ends the
 * running animation task before it decides whether to start another, so at most one loop triggers
 * the animator.
 */
#include "social/MailBoxNotification.h"

#include <string>

#include "core/util/CVRandom.h"
#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::Social {

namespace {
Players::Player* MailPlayer() {
    auto* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}
}  // namespace

void MailBoxNotification::OnEnable() {
    // Refreshed before registering, because messages may have arrived while the badge was
    // inactive. Without a player the count is 0 and the badge hides.
    UpdateNotification();
    Players::Player* player = MailPlayer();
    if (player != nullptr && !_listening) {
        player->onNewMessagesChange.Register({this, &MailBoxNotification::UpdateNotification});
        _listening = true;
    }
}

void MailBoxNotification::OnDisable() {
    if (_listening) {
        // Lowered even when the player is already gone, so the next enable can register again.
        _listening = false;
        if (Players::Player* player = MailPlayer()) player->onNewMessagesChange.Unregister({this, &MailBoxNotification::UpdateNotification});
    }
    StopAnimation();
}

void MailBoxNotification::StopAnimation() {
    if (_animation.IsRunning()) StopCoroutine(_animation);
}

void MailBoxNotification::UpdateNotification() {
    StopAnimation();
    const Players::Player* player = MailPlayer();
    const int count = player != nullptr ? player->NewMessages() : 0;
    Platform::GameObject* holder = MailNotificationHolder.Get();
    // A count of 0 hides the badge and starts no task; a count of 3 shows it with the text "3".
    if (count < 1) {
        if (holder != nullptr) holder->SetActive(false);
        return;
    }
    if (holder != nullptr) holder->SetActive(true);
    if (auto* label = MailLabel.Get()) label->SetText(std::to_string(count));
    // If the object is inactive in the hierarchy no task starts here; the next OnEnable comes back
    // through this method and starts it.
    if (GetGameObject()->ActiveInHierarchy()) _animation = StartCoroutine(Animate());
}

// Loops until StopAnimation ends it. The holder and its animator are looked up each round, so a
// missing one only skips that play.
Platform::Task MailBoxNotification::Animate() {
    static const int play = Platform::Animator::StringToHash("Play");
    co_yield Platform::WaitForSeconds{1.0f};
    while (true) {
        if (auto* holder = MailNotificationHolder.Get()) {
            if (auto* animator = holder->GetComponent<Platform::Animator>()) animator->SetTrigger(play);
        }
        co_yield Platform::WaitForSeconds{static_cast<float>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(5, 10))};
        // Adds a fixed second to the random wait: a draw of 7 puts 8 seconds between two plays.
        co_yield Platform::WaitForSeconds{1.0f};
    }
}

void MailBoxNotification::RemapReferences(const Platform::CloneMap& map) {
    MailNotificationHolder = map.Map(MailNotificationHolder);
    MailLabel = map.Map(MailLabel);
    // The handle refers to the original's task and the registration is the original's too, so the
    // copy starts with neither.
    _animation = {};
    _listening = false;
}

}  // namespace Corvane::Social
