/*
 * Runs a stun through the unit's CurrentStun slot: ApplyStun takes a pooled instance, sets the
 * status, stops the unit and starts the visuals and animation; Handle polls the end time and
 * leaves the undo to RemoveStun. The instance carries a second visual handle, which has to be
 * stopped or dropped before GiveBack. Forget returns the instance without touching the unit's
 * status or animation.
 */
#include "units/core/effects/StunEffectApplier.h"

#include <utility>

#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/AnimationUtil.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void StunEffectApplier::Setup() { WarmUp(ApplicableEffectManager::StunPoolSize); }

void StunEffectApplier::ApplyStun(ApplicableEffectComponent& receiver, const StunEffect& stun, const ReparentedGFX& extraGfx) {
    const float now = Steps::Now();
    if (receiver.CurrentStun != nullptr) {
        // The bit may have been cleared meanwhile (a cleanse): a renewed stun stuns again.
        if (receiver.CurrentStun->ReceiverStatus != nullptr) StatusUtil::AddStatus(*receiver.CurrentStun->ReceiverStatus, EntityStatus::Stunned);
        // The new end counts from now and replaces the old one, even if that is earlier: a stun
        // due at 20, renewed at 12 with Duration 3, ends at 15. Record, visuals and animation stay
        // those of the first stun.
        receiver.CurrentStun->EndTime = now + stun.Duration;
        return;
    }
    StunEffectInstance* instance = Take(receiver, now, stun.Duration);
    if (instance == nullptr) return;
    instance->Effect = stun;
    instance->ReceiverStatus = Steps::Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    // From here on Handle finds the stun, and another ApplyStun renews it instead of taking a
    // second instance.
    receiver.CurrentStun = instance;
    instance->GfxInstance = Steps::ShowGfx(receiver, stun.Gfx);
    instance->ExtraGfxInstance = Steps::ShowGfx(receiver, extraGfx);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Stunned);
    Steps::StopThroughController(receiver, StopOption::All);
    if (!stun.StunAnimation.empty()) {
        if (auto* animation = Steps::Part<AnimationComponent>(receiver, EntityComponentIds::AnimationComponent))
            AnimationUtil::PlayAnimationWithDefaultTransition(*animation, stun.StunAnimation, 1.0f);
    }
}

bool StunEffectApplier::Handle(ApplicableEffectComponent& c) {
    // Time equal to EndTime already ends the stun, so a Duration of 0 in a renewal ends it at the
    // next Handle.
    if (c.CurrentStun == nullptr || Steps::Now() < c.CurrentStun->EndTime) return false;
    RemoveStun(c);
    return true;
}

void StunEffectApplier::RemoveStun(ApplicableEffectComponent& c) {
    StunEffectInstance* instance = std::exchange(c.CurrentStun, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Stunned);
    instance->ReceiverStatus = nullptr;
    // The handle is zeroed as it is read, so the instance returns to the pool without it. Only a
    // value above 0 stands for a visual that can be stopped.
    const int extra = std::exchange(instance->ExtraGfxInstance, 0);
    if (extra > 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(extra, false);
    GiveBack(instance);
    // The unit returns to its default animations whether or not the record named a stun animation.
    if (auto* animation = Steps::Part<AnimationComponent>(c, EntityComponentIds::AnimationComponent)) AnimationUtil::StopAnimationAndGoToDefaults(*animation, 1.0f);
}

void StunEffectApplier::Forget(ApplicableEffectComponent& c) {
    if (c.CurrentStun == nullptr) return;
    // The handle is dropped without a Stop call, in keeping with the missing undo, and the pooled
    // instance keeps no old number.
    c.CurrentStun->ExtraGfxInstance = 0;
    GiveBack(std::exchange(c.CurrentStun, nullptr), false);
}

}  // namespace Corvane::Gameplay::Unit
