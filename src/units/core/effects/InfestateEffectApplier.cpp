/*
 * Runs infestations that pass from a unit to its allies. ApplyInfestate starts one and
 * InnerInfestate adds each copy, the first as well as the spread ones, then tells the source;
 * Handle ends old copies and rolls for new ones. Copies of one infestation share the
 * OriginalEffect pointer as its identity and the same EndTime. Handle gathers the allies in the
 * member _queryResult, refilled for each instance.
 */
#include "units/core/effects/InfestateEffectApplier.h"

#include <algorithm>

#include "core/util/CVRandom.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void InfestateEffectApplier::Setup() { WarmUp(ApplicableEffectManager::InfestatePoolSize); }

void InfestateEffectApplier::Release() {
    EffectApplier::Release();
    _queryResult.Data.Clear();
}

void InfestateEffectApplier::ApplyInfestate(IInfestater& caster, ApplicableEffectComponent& receiver, const InfestateEffect& effect) {
    // The address of the caller's effect becomes the identity of the infestation; it is compared
    // here, not read through. The end is fixed once for all copies: started at 20 with Duration 5,
    // it ends at 25 everywhere, so an ally reached at 24 carries it for one second.
    InnerInfestate(caster, receiver, effect, &effect, Steps::Now() + effect.Duration);
}

void InfestateEffectApplier::InnerInfestate(IInfestater& infestater, ApplicableEffectComponent& receiver, const InfestateEffect& effect,
                                            const InfestateEffect* originalEffect, float endTime) {
    // The 0 is only a placeholder for the duration, since EndTime is set below to the moment all
    // copies share.
    InfestateInstance* instance = Take(receiver, Steps::Now(), 0.0f);
    if (instance == nullptr) return;
    instance->OriginalEffect = originalEffect;
    instance->Effect = effect;
    instance->Infestater = &infestater;
    instance->EndTime = endTime;
    instance->ReceiverWorld = Steps::Part<WorldEntityComponent>(receiver, EntityComponentIds::WorldEntityComponent);
    receiver.Infestates.push_back(instance);
    instance->GfxInstance = Steps::ShowGfx(receiver, effect.Gfx);
    // Called last, when the instance is complete and in the list, because the source may change
    // this unit's effects. In a spread, effect refers into the carrier's own instance, so it too
    // must not be read after this call.
    infestater.Infestate(*instance, receiver);
}

void InfestateEffectApplier::Handle(ApplicableEffectComponent& c) {
    for (_i = 0; _i < static_cast<std::ptrdiff_t>(c.Infestates.size()); ++_i) {
        InfestateInstance* instance = c.Infestates[static_cast<std::size_t>(_i)];
        // An instance without a source ends like one whose time has come, which lets the code
        // below use Infestater without another test.
        if (Steps::Now() >= instance->EndTime || instance->Infestater == nullptr) {
            RemoveInfestateAt(c, static_cast<std::size_t>(_i));
            continue;
        }
        IEntity* entity = c.Entity();
        if (entity == nullptr || instance->ReceiverWorld == nullptr || instance->ReceiverWorld->Transform == nullptr) continue;
        _queryResult.Data.Clear();
        CombatUtil::GetAlliesInArea(*entity, instance->ReceiverWorld->Transform->Position(), instance->Effect.Radius, _queryResult, false);
        const IEntity* source = instance->Infestater->Entity();
        for (int k = 0; k < _queryResult.Data.Count; ++k) {
            IEntity* ally = _queryResult.Data[k];
            // Rolled for each ally on each call, so the chance adds up over frames. With Chance
            // 0.25 a roll of 0.3 passes the ally over and 0.25 or less goes on to the tests below.
            if (Wrappers::CVRandom::GlobalRandom().One() > instance->Effect.Chance) continue;
            // The source itself is never infested by the spread, recognised by its Id.
            if (ally == nullptr || (source != nullptr && ally->Id() == source->Id())) continue;
            auto* effects = ally->GetEntityComponent<ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
            // A unit that cannot be infested is passed by the spread as by the first infestation.
            if (effects == nullptr || !Steps::ReceiverHas(*effects, EntityContraint::CanBeInfestated)) continue;
            // Compares identity, not settings: two infestations with equal numbers but different
            // effect objects can both be carried. It also passes over the carrier if the query
            // returns it.
            const bool carries = std::any_of(effects->Infestates.begin(), effects->Infestates.end(),
                                             [&](const InfestateInstance* i) { return i->OriginalEffect == instance->OriginalEffect; });
            if (carries) continue;
            InnerInfestate(*instance->Infestater, *effects, instance->Effect, instance->OriginalEffect, instance->EndTime);
            // The source's answer may have changed this unit's effects, or ended the fight with this applier.
            if (!ApplicableEffectManager::IsCurrent(&c)) return;
            if (_i >= static_cast<std::ptrdiff_t>(c.Infestates.size()) || c.Infestates[static_cast<std::size_t>(_i)] != instance) break;
        }
        // No unit pointers stay in the buffer between walks.
        _queryResult.Data.Clear();
    }
    _i = -1;
}

void InfestateEffectApplier::RemoveInfestateAt(ApplicableEffectComponent& c, std::size_t index) {
    InfestateInstance* instance = c.Infestates[index];
    instance->Infestater = nullptr;
    instance->OriginalEffect = nullptr;
    instance->ReceiverWorld = nullptr;
    TakeOut(c.Infestates, index, _i, ApplicableEffectManager::IsCurrent(&c));
}

void InfestateEffectApplier::RemoveInfestate(ApplicableEffectComponent& component, InfestateInstance* infestate) {
    const std::ptrdiff_t index = infestate != nullptr ? IndexOf(component.Infestates, infestate) : -1;
    if (index >= 0) RemoveInfestateAt(component, static_cast<std::size_t>(index));
}

void InfestateEffectApplier::Forget(ApplicableEffectComponent& c) {
    // Empties the list as a whole instead of going through RemoveInfestateAt, so _i is not
    // consulted.
    for (InfestateInstance* i : c.Infestates) {
        i->Infestater = nullptr;
        GiveBack(i, false);
    }
    c.Infestates.clear();
}

}  // namespace Corvane::Gameplay::Unit
