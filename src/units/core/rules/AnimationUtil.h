#pragma once

#include <string_view>

namespace Corvane::Gameplay::Unit::Components {
class AnimationComponent;
}

namespace Corvane::Gameplay::Unit {

// The animator calls of the unit rules. The cross-fades run on fixed time: 0.25 s at attack speed 1.
class AnimationUtil {
public:
    static constexpr std::string_view DefaultState = "Movement";

    static void PlayAnimationWithDefaultTransition(Components::AnimationComponent& animation, std::string_view animationName,
                                                   float attackSpeedScale);
    static void PlayAnimationWithTransition(Components::AnimationComponent& animation, std::string_view animationName, float transition);
    static void StopAnimationAndGoToDefaults(Components::AnimationComponent& animation, float attackSpeedScale);
    static void StopAnimation(Components::AnimationComponent& animation, std::string_view goToAnimation, float transition);
    static void SetAnimationTrigger(Components::AnimationComponent& animation, int triggerHash);
};

}  // namespace Corvane::Gameplay::Unit
