/*
 * Runs the defence debuff through a single slot on the receiver, CurrentDefenseDebuff, which is
 * null while none runs. The first application fills the slot from the pool and shows the visual,
 * Handle compares the clock with its end, and both ways out empty the slot before the instance
 * goes back.
 */
#include "units/core/effects/DefenseDebuffEffectApplier.h"

#include <utility>

#include "units/core/effects/ApplicableEffectManager.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void DefenseDebuffEffectApplier::Setup() { WarmUp(ApplicableEffectManager::DefenseDebuffPoolSize); }

void DefenseDebuffEffectApplier::ApplyDefenseDebuff(ApplicableEffectComponent& receiver, const DefenseDebuffEffect& effect) {
    const float now = Steps::Now();
    if (receiver.CurrentDefenseDebuff != nullptr) {
        // Only the end moves; the running multiplier and visual stay. The new end may be earlier:
        // one due at 10, applied again at 4 for 3 seconds, ends at 7.
        receiver.CurrentDefenseDebuff->EndTime = now + effect.Duration;
        return;
    }
    DefenseDebuffEffectInstance* instance = Take(receiver, now, effect.Duration);
    if (instance == nullptr) return;
    instance->Effect = effect;
    receiver.CurrentDefenseDebuff = instance;
    PlayGfx(*instance);
}

void DefenseDebuffEffectApplier::PlayGfx(DefenseDebuffEffectInstance& instance) {
    if (instance.Receiver != nullptr && instance.Effect.Gfx.HasTemplate()) instance.GfxInstance = Steps::ShowGfx(*instance.Receiver, instance.Effect.Gfx);
}

bool DefenseDebuffEffectApplier::Handle(ApplicableEffectComponent& c) {
    if (c.CurrentDefenseDebuff == nullptr || Steps::Now() < c.CurrentDefenseDebuff->EndTime) return false;
    RemoveDefenseDebuff(c);
    return true;
}

void DefenseDebuffEffectApplier::RemoveDefenseDebuff(ApplicableEffectComponent& c) {
    // The slot is emptied first, so it never points at an instance already back in the pool, and a
    // second call does nothing.
    DefenseDebuffEffectInstance* instance = std::exchange(c.CurrentDefenseDebuff, nullptr);
    if (instance == nullptr) return;
    instance->Effect = {};
    GiveBack(instance);
}

void DefenseDebuffEffectApplier::Forget(ApplicableEffectComponent& c) {
    DefenseDebuffEffectInstance* instance = std::exchange(c.CurrentDefenseDebuff, nullptr);
    if (instance == nullptr) return;
    instance->Effect = {};
    GiveBack(instance, false);
}

}  // namespace Corvane::Gameplay::Unit
