#pragma once

#include <cstddef>

#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/IInfestater.h"
#include "units/core/effects/InfestateEffect.h"
#include "units/core/effects/InfestateInstance.h"
#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit {

class IEntity;

// Infestations stack; each spreads by chance, every frame, to the infested unit's allies nearby, which
// carry at most one copy of each and are all cured when the first one ends. The source is told of each
// unit it reaches; a source that goes away is never called again.
class InfestateEffectApplier final : public EffectApplier<InfestateInstance> {
public:
    void Setup();
    void Release();
    // An infestation ending Duration seconds from now.
    void ApplyInfestate(IInfestater& caster, Components::ApplicableEffectComponent& receiver, const InfestateEffect& effect);
    // originalEffect names the infestation as it spreads.
    void InnerInfestate(IInfestater& infestater, Components::ApplicableEffectComponent& receiver, const InfestateEffect& effect,
                        const InfestateEffect* originalEffect, float endTime);
    void Handle(Components::ApplicableEffectComponent& component);
    void RemoveInfestate(Components::ApplicableEffectComponent& component, InfestateInstance* infestate);
    // The unit goes: its instances come back without undo.
    void Forget(Components::ApplicableEffectComponent& component);

private:
    void RemoveInfestateAt(Components::ApplicableEffectComponent& component, std::size_t index);

    Queries::QueryResult<IEntity*> _queryResult{10};
    std::ptrdiff_t _i = -1;
};

}  // namespace Corvane::Gameplay::Unit
