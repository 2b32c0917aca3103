#pragma once

#include <vector>

#include "core/collections/CVCollection.h"
#include "units/core/effects/EffectApplier.h"
#include "units/core/effects/TeamEffect.h"
#include "units/core/effects/TeamEffectInstance.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class IUnitComponent;
}

// At most one change of team per unit. A converted unit lets go of its forced target and gets it back
// at the end, unless that target died meanwhile: one death handler per such target, counted across
// the converted units that had it.
class TeamEffectApplier final : public EffectApplier<TeamEffectInstance> {
public:
    void Setup();
    void Release();
    void ApplyTeam(Components::ApplicableEffectComponent& receiver, const TeamEffect& effect);
    // True when the change's end had come and it ended.
    bool Handle(Components::ApplicableEffectComponent& component);
    void RemoveTeamEffect(Components::ApplicableEffectComponent& component);
    // The handler put on an earlier forced target's death: the running fight's converted units
    // forget that target. A plain function, so a target that outlives the fight reaches nothing gone.
    static void OnPreviousTargetDeath(Components::IUnitComponent* unit);
    // How many converted units hold the entity as their earlier forced target (0 when none).
    int PreviousTargetCount(int entityId) const { return _targetIds.Item(entityId, 0); }
    // The unit goes: its instance comes back without undo.
    void Forget(Components::ApplicableEffectComponent& component);

private:
    void ForgetPreviousTarget(int entityId);
    // One converted unit lets go of its earlier forced target; the last one takes the death handler off.
    void ReleasePreviousTarget(TeamEffectInstance& instance);

    std::vector<TeamEffectInstance*> _instances;
    // Entity id of an earlier forced target to the number of converted units that had it; the death
    // handler stays on that target exactly while the count is above 0.
    Collections::CVCollection<int> _targetIds{5};
};

}  // namespace Corvane::Gameplay::Unit
