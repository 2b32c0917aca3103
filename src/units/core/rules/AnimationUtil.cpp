/*
 * Starts cross-fades and triggers on a unit's animator. The play and stop calls all end in
 * PlayAnimationWithTransition, which holds the null check, so a unit without an animator is passed
 * over silently.
 */
#include "units/core/rules/AnimationUtil.h"

#include "units/core/entities/AnimationComponent.h"

namespace Corvane::Gameplay::Unit {

void AnimationUtil::PlayAnimationWithDefaultTransition(Components::AnimationComponent& animation, std::string_view animationName,
                                                       float attackSpeedScale) {
    // Faster attacks shorten the blend in proportion: a scale of 2 gives 0.125 s, a scale of 0.5
    // gives 0.5 s.
    PlayAnimationWithTransition(animation, animationName, 0.25f / attackSpeedScale);
}

void AnimationUtil::PlayAnimationWithTransition(Components::AnimationComponent& animation, std::string_view animationName, float transition) {
    if (animation.Animator != nullptr) animation.Animator->CrossFadeInFixedTime(animationName, transition);
}

void AnimationUtil::StopAnimationAndGoToDefaults(Components::AnimationComponent& animation, float attackSpeedScale) {
    PlayAnimationWithTransition(animation, DefaultState, 0.25f / attackSpeedScale);
}

void AnimationUtil::StopAnimation(Components::AnimationComponent& animation, std::string_view goToAnimation, float transition) {
    // Stopping is a fade into another state; the animator itself keeps running.
    PlayAnimationWithTransition(animation, goToAnimation, transition);
}

void AnimationUtil::SetAnimationTrigger(Components::AnimationComponent& animation, int triggerHash) {
    if (animation.Animator != nullptr) animation.Animator->SetTrigger(triggerHash);
}

}  // namespace Corvane::Gameplay::Unit
