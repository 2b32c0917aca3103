#pragma once

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/ShieldEffect.h"
#include "units/core/entities/ShieldEffectInstance.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// At most one shield per unit: it absorbs hits (the damage pipeline lowers its health) and explodes at
// every end, hurting the holder's enemies around it; a new shield replaces, and detonates, the old one.
class ShieldEffectApplier final : public EffectApplier<ShieldEffectInstance> {
public:
    void Setup();
    void Release();
    void ApplyShield(Components::ApplicableEffectComponent& receiver, const ShieldEffect& shield);
    // True when the shield ran out or broke and ended.
    bool Handle(Components::ApplicableEffectComponent& component);
    void RemoveShield(Components::ApplicableEffectComponent& component);
    void Explode(Components::ApplicableEffectComponent& component);
    // The unit goes: its instance comes back without undo (and without a blast).
    void Forget(Components::ApplicableEffectComponent& component);

private:
    Queries::QueryResult<IEntity*> _areaQueryResults{4};
};

}  // namespace Corvane::Gameplay::Unit
