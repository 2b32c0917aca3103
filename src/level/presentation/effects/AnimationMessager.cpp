/*
 * Sends slot messages from event numbers: 3 triggers slot 3, 103 stops slot 3, and without a
 * target nothing is sent.
 */
#include "level/presentation/effects/AnimationMessager.h"

#include "platform/engine/MessageSender.h"

namespace Corvane::Gameplay::Gfx {

void AnimationMessager::NewEvent(int p) {
    Platform::GameObject* target = TargetObject.Get();
    if (target == nullptr) return;
    if (p > 99) Platform::MessageSender::SendMessage(target, "StopGFX", p - 100);
    else Platform::MessageSender::SendMessage(target, "TriggerGFX", p);
}

}  // namespace Corvane::Gameplay::Gfx
