/*
 * Runs any number of DoTs side by side on one receiver, in the list Dots. An application adds an
 * instance with its first tick one interval away; Handle then walks the list, ends what is due and
 * sends the other due ticks to CombatUtil. A tick can change the list or end the whole component,
 * so the walk position is a member that removals correct, and the walk stops once the component is
 * no longer current.
 */
#include "units/core/effects/DoTEffectApplier.h"

#include <utility>

#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void DoTEffectApplier::Setup() { WarmUp(ApplicableEffectManager::DotPoolSize); }

int DoTEffectApplier::ApplyDot(IEntity* caster, ApplicableEffectComponent& receiver, const DoTEffect& effect) {
    const float now = Steps::Now();
    DoTInstance* dot = Take(receiver, now, effect.Duration);
    if (dot == nullptr) return -1;
    dot->Caster = Steps::WeakEntity(caster);
    // A plain pointer into the caster, to be used only while the weak Caster still resolves;
    // Handle checks that before each tick.
    dot->CasterCombatant = caster != nullptr ? caster->GetEntityComponent<CombatantComponent>(EntityComponentIds::CombatantComponent) : nullptr;
    dot->AliveReceiver = Steps::Part<AliveEntityComponent>(receiver, EntityComponentIds::AliveEntityComponent);
    dot->Info = effect;
    // Forget gives instances back with Shared still set, so without this reset a reused object
    // would read the settings of an earlier DoT instead of Info.
    dot->Shared.reset();
    dot->NextDamageTime = now + effect.DamageInterval;
    receiver.Dots.push_back(dot);
    dot->GfxInstance = Steps::ShowGfx(receiver, effect.Gfx);
    dot->Tinted = false;
    if (effect.UseAbnormalColor) {
        // The same condition under which AddTint counts, so Tinted is true just when this instance
        // holds a count to give back.
        dot->Tinted = receiver.Entity() != nullptr && receiver.Entity()->HasEntityComponent(EntityComponentIds::DummyReferencesComponent);
        if (dot->Tinted) Steps::AddTint(receiver, effect.AbnormalVertexColor);
    }
    return dot->Handle;
}

// The shared settings must not be null, as they are read here. The end time is fixed at
// application: rewriting a positive Duration later does not move it, but setting it to 0 or less
// stops the end from coming by time.
int DoTEffectApplier::ApplyDot(IEntity* caster, ApplicableEffectComponent& receiver, std::shared_ptr<const DoTEffect> shared) {
    const int handle = ApplyDot(caster, receiver, *shared);
    // The other overload has just appended the instance, so it is the last in the list.
    if (handle != -1 && !receiver.Dots.empty()) receiver.Dots.back()->Shared = std::move(shared);
    return handle;
}

void DoTEffectApplier::Handle(ApplicableEffectComponent& c) {
    for (_i = 0; _i < static_cast<std::ptrdiff_t>(c.Dots.size()); ++_i) {
        DoTInstance* dot = c.Dots[static_cast<std::size_t>(_i)];
        const float now = Steps::Now();
        // The end comes before the tick: a tick due in the frame of the end is not dealt.
        const DoTEffect& settings = dot->Settings();
        if (settings.Duration > 0.0f && now >= dot->EndTime) {
            RemoveDotAt(c, static_cast<std::size_t>(_i));
            continue;
        }
        if (now < dot->NextDamageTime || dot->AliveReceiver == nullptr) continue;
        // Counted from this frame and not from the due time, so a late tick delays the next and
        // missed ones are not caught up: due at 11 but dealt at 11.5 with an interval of 1, the
        // next is due at 12.5. It is set before the damage because the instance may be gone
        // afterwards.
        dot->NextDamageTime = now + settings.DamageInterval;
        DamageOptions options = settings.Options;
        options.Damage = settings.Damage;
        // A caster destroyed meanwhile no longer owns its combatant: the tick comes from nobody.
        if (dot->Caster.Get() != nullptr && dot->CasterCombatant != nullptr) {
            CombatUtil::DoDamage(*dot->CasterCombatant, *dot->AliveReceiver, options);
        } else {
            CombatUtil::DoDamage(*dot->AliveReceiver, options, nullptr);
        }
        // The tick may have killed the unit and emptied or dropped this component, or ended the fight
        // and with it this applier: nothing of either is read again.
        if (!ApplicableEffectManager::IsCurrent(&c)) return;
    }
    _i = -1;
}

void DoTEffectApplier::RemoveDotAt(ApplicableEffectComponent& c, std::size_t index) {
    DoTInstance* dot = c.Dots[index];
    // Clearing the mark as it is read gives the tint count back once.
    if (std::exchange(dot->Tinted, false)) Steps::RemoveTint(c);
    dot->Caster = Platform::ObjectRef<Entity>();
    dot->CasterCombatant = nullptr;
    dot->AliveReceiver = nullptr;
    dot->Shared.reset();
    TakeOut(c.Dots, index, _i, ApplicableEffectManager::IsCurrent(&c));
}

void DoTEffectApplier::RemoveDot(ApplicableEffectComponent& component, int instanceId) {
    const std::ptrdiff_t index = IndexOfHandle(component.Dots, instanceId);
    if (index >= 0) RemoveDotAt(component, static_cast<std::size_t>(index));
}

void DoTEffectApplier::RemoveDot(ApplicableEffectComponent& component, DoTInstance* dot) {
    const std::ptrdiff_t index = dot != nullptr ? IndexOf(component.Dots, dot) : -1;
    if (index >= 0) RemoveDotAt(component, static_cast<std::size_t>(index));
}

void DoTEffectApplier::Forget(ApplicableEffectComponent& c) {
    for (DoTInstance* i : c.Dots) GiveBack(i, false);
    c.Dots.clear();
}

}  // namespace Corvane::Gameplay::Unit
