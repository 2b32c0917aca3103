/*
 * Watches the animator every Update and crossfades to the walk once a non-looping clip has played
 * out.
 */
#include "game/HeadlessStrikeReturn.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Game {

void HeadlessStrikeReturn::Update() {
    Platform::GameObject* go = GetGameObject();
    auto* animator = go != nullptr ? go->GetComponent<Platform::Animator>() : nullptr;
    if (animator == nullptr || animator->CurrentState() == WalkState) return;
    const Platform::AnimationClip* clip = animator->FindClip(animator->CurrentState());
    // With a clip length of 1.2, a state time of 1.1 still waits and 1.2 starts the fade.
    if (clip == nullptr || clip->Loop || clip->Length <= 0.0f || animator->CurrentStateTime() < clip->Length) return;
    animator->CrossFadeInFixedTime(WalkState, FadeSeconds);
}

}  // namespace Corvane::Game
