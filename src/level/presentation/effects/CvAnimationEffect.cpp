/*
 * Starts a delayed trigger task on each enable, with the wait fixed at that moment.
 */
#include "level/presentation/effects/CvAnimationEffect.h"

#include "level/presentation/effects/GFXUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

float CvAnimationEffect::TriggerSeconds() const {
    // A delay that converts to 2 seconds fires after 1 second at speed 2.
    return GFXUtil::ConvertAnimationToRegularTime(TriggerDelay) / EffectiveSpeed();
}

void CvAnimationEffect::OnEnable() { StartCoroutine(RunTrigger(this, TriggerSeconds())); }

// Hosted by the component itself, so it ends when the object is disabled or destroyed.
Platform::Task CvAnimationEffect::RunTrigger(CvAnimationEffect* self, float seconds) {
    co_yield Platform::WaitForSeconds{seconds};
    // The animator and its speed are read after the wait, so a speed changed meanwhile still
    // reaches the animator, though not the delay.
    auto* animator = self->GetGameObject()->GetComponent<Platform::Animator>();
    if (animator == nullptr) co_return;
    if (!self->IgnoreSimulationSpeed) animator->SetSpeed(self->EffectiveSpeed());
    animator->SetTrigger(Platform::Animator::StringToHash(self->TriggerName));
}

}  // namespace Corvane::Gameplay::Gfx
