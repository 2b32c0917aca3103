/*
 * Gives the animator on its own object a random playback speed, drawn once in Awake.
 */
#include "units/core/rules/RandomAnimationSpeedController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Random.h"

namespace Corvane::Gameplay::Unit {

void RandomAnimationSpeedController::Awake() {
    if (auto* animator = GetGameObject()->GetComponent<Platform::Animator>()) {
        const float u = static_cast<float>(Platform::Random::Engine().NextDouble());
        // With SpeedRange 0.2, a draw of 0.75 gives 0.8 + 0.3 = 1.1.
        animator->SetSpeed(1.0f - SpeedRange + 2.0f * SpeedRange * u);
    }
}

}  // namespace Corvane::Gameplay::Unit
