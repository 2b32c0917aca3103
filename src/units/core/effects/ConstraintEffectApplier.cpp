/*
 * Keeps two records on the receiver in step: the list of running instances, and a table from each
 * flag to the latest end among its removals. An application takes the flag off the entity when the
 * table has no entry for it; a removal gives it back when its own end matches the entry. Handle
 * ends what is due, and its walk position is a member so that TakeOut can correct it.
 */
#include "units/core/effects/ConstraintEffectApplier.h"

#include <cmath>
#include <cstdint>

#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityContraint.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void ConstraintEffectApplier::Setup() { WarmUp(ApplicableEffectManager::ConstraintPoolSize); }

void ConstraintEffectApplier::ApplyConstraintEffect(IEntity* caster, ApplicableEffectComponent& receiver, const ConstraintEffect& effect) {
    (void)caster;
    IEntity* entity = receiver.Entity();
    if (entity == nullptr) return;
    ConstraintInstance* instance = Take(receiver, Steps::Now(), effect.Duration);
    if (instance == nullptr) return;
    instance->ReceiverAttributes = Steps::Part<AttributeComponent>(receiver, EntityComponentIds::AttributeComponent);
    instance->Info = effect;
    receiver.Constraints.push_back(instance);
    instance->GfxInstance = Steps::ShowGfx(receiver, effect.Gfx);
    bool cleanse = false;
    for (std::uint32_t flag : effect.ConstraintsToRemove) {
        const int key = static_cast<int>(flag);
        // -1 stands for no entry, so the entity loses the flag on the first removal and later ones
        // can only push the end out: with an entry of 8, a new end of 5 leaves 8 and one of 9
        // replaces it.
        const float held = receiver.TemporaryConstraints.Item(key, -1.0f);
        if (held == -1.0f) entity->RemoveFlag(flag);
        if (held < instance->EndTime) receiver.TemporaryConstraints.SetItem(key, instance->EndTime);
        if (flag == EntityContraint::CanTakeSkillDamage) cleanse = true;
    }
    if (cleanse) ApplicableEffectManager::RemoveDebuffs(receiver);
}

void ConstraintEffectApplier::Handle(ApplicableEffectComponent& c) {
    for (_i = 0; _i < static_cast<std::ptrdiff_t>(c.Constraints.size()); ++_i) {
        if (Steps::Now() >= c.Constraints[static_cast<std::size_t>(_i)]->EndTime) RemoveConstraintAt(c, static_cast<std::size_t>(_i));
    }
    // -1 means no walk: no index is at or below it, so TakeOut leaves it alone.
    _i = -1;
}

void ConstraintEffectApplier::RemoveConstraintAt(ApplicableEffectComponent& c, std::size_t index) {
    ConstraintInstance* instance = c.Constraints[index];
    IEntity* entity = c.Entity();
    for (std::uint32_t flag : instance->Info.ConstraintsToRemove) {
        const int key = static_cast<int>(flag);
        const float held = c.TemporaryConstraints.Item(key, 0.0f);
        const bool owned = instance->ReceiverAttributes != nullptr && (instance->ReceiverAttributes->ConstraintCache & flag) == flag;
        // With ends 5 and 8 on one flag the entry is 8: the removal ending at 5 is 3 away and
        // leaves the flag off, the one ending at 8 matches. A flag missing from ConstraintCache is
        // not added.
        if (std::abs(held - instance->EndTime) <= ConstraintEndTolerance && owned) {
            c.TemporaryConstraints.Remove(key);
            if (entity != nullptr) entity->AddFlag(flag);
        }
    }
    instance->ReceiverAttributes = nullptr;
    TakeOut(c.Constraints, index, _i, ApplicableEffectManager::IsCurrent(&c));
}

void ConstraintEffectApplier::RemoveConstraint(ApplicableEffectComponent& component, ConstraintInstance* effect) {
    const std::ptrdiff_t index = effect != nullptr ? IndexOf(component.Constraints, effect) : -1;
    if (index >= 0) RemoveConstraintAt(component, static_cast<std::size_t>(index));
}

void ConstraintEffectApplier::Forget(ApplicableEffectComponent& c) {
    for (ConstraintInstance* i : c.Constraints) GiveBack(i, false);
    c.Constraints.clear();
}

}  // namespace Corvane::Gameplay::Unit
