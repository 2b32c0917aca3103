/*
 * Applies temporary changes to a unit's attributes and takes them off when their time is up.
 * Applying stores an instance on the receiver's component together with the exact amounts added;
 * the walk in Handle compares each end time with the current time, and expiry and explicit removal
 * share one path that adds the negated amounts. A repeated application does not renew an earlier
 * one but adds a further instance, so changes stack and end separately.
 */
#include "units/core/effects/AttributeEffectApplier.h"

#include "units/core/combat/AttributeUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AttributeComponent.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void AttributeEffectApplier::Setup() { WarmUp(ApplicableEffectManager::AttributePoolSize); }

void AttributeEffectApplier::ApplyAttributeEffect(IEntity* caster, ApplicableEffectComponent& receiver, const AttributeEffect& effect) {
    (void)caster;
    AttributeComponent* attributes = Steps::Part<AttributeComponent>(receiver, EntityComponentIds::AttributeComponent);
    if (attributes == nullptr) return;
    AttributeInstance* instance = Take(receiver, Steps::Now(), effect.Duration);
    // Leaving here is harmless, as neither the list nor the attributes have been touched yet.
    if (instance == nullptr) return;
    instance->ReceiverAttributes = attributes;
    instance->Info = effect;
    instance->AddedAdditive = effect.AdditiveModifier;
    // The share is of the starting default, not the current value, so stacked changes don't
    // compound: with a default of 200, a multiplier of 0.25 and an additive of -10, the unit gets
    // +50 and -10, and the end adds -50 and +10.
    instance->AddedMultiplicative = effect.MultiplicativeModifier != 0.0f
                                        ? AttributeUtil::GetAttributeOriginalDefaultValue(*attributes, effect.Type) * effect.MultiplicativeModifier
                                        : 0.0f;
    receiver.Attributes.push_back(instance);
    instance->GfxInstance = Steps::ShowGfx(receiver, effect.Gfx);
    if (instance->AddedAdditive != 0.0f) AttributeUtil::AddAttributeModifierValue(*attributes, effect.Type, instance->AddedAdditive);
    if (instance->AddedMultiplicative != 0.0f) AttributeUtil::AddAttributeModifierValue(*attributes, effect.Type, instance->AddedMultiplicative);
}

void AttributeEffectApplier::Handle(ApplicableEffectComponent& c) {
    // The index is a member because a removal during the walk must step it back, or the entry
    // after the removed one would be skipped; it is signed so it can drop below 0.
    for (_i = 0; _i < static_cast<std::ptrdiff_t>(c.Attributes.size()); ++_i) {
        if (Steps::Now() >= c.Attributes[static_cast<std::size_t>(_i)]->EndTime) RemoveAttributeAt(c, static_cast<std::size_t>(_i));
    }
    _i = -1;
}

void AttributeEffectApplier::RemoveAttributeAt(ApplicableEffectComponent& c, std::size_t index) {
    AttributeInstance* instance = c.Attributes[index];
    // The undo takes off the amounts the start added, even if the starting value moved meanwhile.
    if (instance->ReceiverAttributes != nullptr) {
        if (instance->AddedAdditive != 0.0f) AttributeUtil::AddAttributeModifierValue(*instance->ReceiverAttributes, instance->Info.Type, -instance->AddedAdditive);
        if (instance->AddedMultiplicative != 0.0f)
            AttributeUtil::AddAttributeModifierValue(*instance->ReceiverAttributes, instance->Info.Type, -instance->AddedMultiplicative);
    }
    instance->ReceiverAttributes = nullptr;
    TakeOut(c.Attributes, index, _i, ApplicableEffectManager::IsCurrent(&c));
}

void AttributeEffectApplier::RemoveAttribute(ApplicableEffectComponent& component, AttributeInstance* effect) {
    const std::ptrdiff_t index = effect != nullptr ? IndexOf(component.Attributes, effect) : -1;
    // A null effect or one this component doesn't hold gives -1 and changes nothing.
    if (index >= 0) RemoveAttributeAt(component, static_cast<std::size_t>(index));
}

// Leaves the attribute amounts in place, unlike RemoveAttributeAt.
void AttributeEffectApplier::Forget(ApplicableEffectComponent& c) {
    for (AttributeInstance* i : c.Attributes) GiveBack(i, false);
    c.Attributes.clear();
}

}  // namespace Corvane::Gameplay::Unit
