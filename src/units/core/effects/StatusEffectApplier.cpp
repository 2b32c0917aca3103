/*
 * Runs any number of different statuses side by side on one unit, each as a pooled instance in the
 * unit's Statuses list. ApplyStatusEffect renews or adds, Handle walks the list and ends what is
 * due or has lost its status, and both Handle and RemoveStatusEffect undo through RemoveStatusAt.
 * The walk position is kept in _i, a member, so that a removal can pass it on to TakeOut.
 */
#include "units/core/effects/StatusEffectApplier.h"

#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/AnimationUtil.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void StatusEffectApplier::Setup() { WarmUp(ApplicableEffectManager::StatusPoolSize); }

void StatusEffectApplier::ApplyStatusEffect(IEntity* caster, ApplicableEffectComponent& receiver, const StatusEffect& effect) {
    (void)caster;
    const float now = Steps::Now();
    bool renewed = false;
    for (StatusEffectInstance* running : receiver.Statuses) {
        // The whole value is compared, not single bits: a record with value 3 does not renew a
        // running one with value 1, but adds its own instance.
        if (running->Info.StatusToApply != effect.StatusToApply) continue;
        running->StartTime = now;
        running->EndTime = now + effect.Duration;
        renewed = true;
    }
    // A renewal ends here, so the unit is not stopped again and neither the animation nor the
    // visual restarts.
    if (renewed) return;
    StatusComponent* status = Steps::Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    if (status == nullptr) return;
    // A status the unit's flags forbid is refused before anything happens: the unit is not stopped
    // and no instance lingers for a frame.
    StatusUtil::AddStatus(*status, effect.StatusToApply);
    if (!StatusUtil::HasStatus(*status, effect.StatusToApply)) return;
    StatusEffectInstance* instance = Take(receiver, now, effect.Duration);
    if (instance == nullptr) {
        // The bit was set before an instance was at hand. Without an instance in the list Handle
        // would never end it, so it is taken off again.
        StatusUtil::RemoveStatus(*status, effect.StatusToApply);
        return;
    }
    instance->StatusComponentReceiver = status;
    // The record is copied, so the later undo reads the status that was applied even if the
    // caller's record changes.
    instance->Info = effect;
    receiver.Statuses.push_back(instance);
    instance->GfxInstance = Steps::ShowGfx(receiver, effect.Gfx);
    IEntity* entity = receiver.Entity();
    EntityUtil::StopEntity(*entity, StopOption::All);
    if (!effect.StatsEffectAnimationName.empty()) {
        if (auto* animation = Steps::Part<AnimationComponent>(receiver, EntityComponentIds::AnimationComponent))
            AnimationUtil::PlayAnimationWithDefaultTransition(*animation, effect.StatsEffectAnimationName, 1.0f);
    }
}

void StatusEffectApplier::Handle(ApplicableEffectComponent& c) {
    // The size is read anew on each pass because RemoveStatusAt shortens the list during the walk,
    // and the index is signed because _i is -1 while no walk runs.
    for (_i = 0; _i < static_cast<std::ptrdiff_t>(c.Statuses.size()); ++_i) {
        StatusEffectInstance* instance = c.Statuses[static_cast<std::size_t>(_i)];
        // A status cleared from elsewhere ends its instance at the next walk, before its end time,
        // so the visual and animation do not outlast it.
        const bool lost = instance->StatusComponentReceiver == nullptr ||
                          !StatusUtil::HasStatus(*instance->StatusComponentReceiver, instance->Info.StatusToApply);
        if (lost || Steps::Now() >= instance->EndTime) RemoveStatusAt(c, static_cast<std::size_t>(_i));
    }
    _i = -1;
}

void StatusEffectApplier::RemoveStatusAt(ApplicableEffectComponent& c, std::size_t index) {
    StatusEffectInstance* instance = c.Statuses[index];
    if (instance->StatusComponentReceiver != nullptr) StatusUtil::RemoveStatus(*instance->StatusComponentReceiver, instance->Info.StatusToApply);
    if (auto* animation = Steps::Part<AnimationComponent>(c, EntityComponentIds::AnimationComponent)) AnimationUtil::StopAnimationAndGoToDefaults(*animation, 1.0f);
    // Only a value exactly equal to Feared stops the unit at the end; other statuses leave its
    // current action alone.
    if (instance->Info.StatusToApply == EntityStatus::Feared && c.Entity() != nullptr) EntityUtil::StopEntity(*c.Entity(), StopOption::All);
    instance->StatusComponentReceiver = nullptr;
    TakeOut(c.Statuses, index, _i, ApplicableEffectManager::IsCurrent(&c));
}

void StatusEffectApplier::RemoveStatusEffect(ApplicableEffectComponent& component, StatusEffectInstance* statusEffect) {
    // A null pointer gives -1, and a negative index leaves the list as it is.
    const std::ptrdiff_t index = statusEffect != nullptr ? IndexOf(component.Statuses, statusEffect) : -1;
    if (index >= 0) RemoveStatusAt(component, static_cast<std::size_t>(index));
}

void StatusEffectApplier::Forget(ApplicableEffectComponent& c) {
    // The instances go back while the list still holds them; clearing it afterwards leaves no
    // pointers to pooled instances.
    for (StatusEffectInstance* i : c.Statuses) GiveBack(i, false);
    c.Statuses.clear();
}

}  // namespace Corvane::Gameplay::Unit
