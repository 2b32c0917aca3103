#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/combat/Teams.h"
#include "units/core/effects/EffectInstance.h"
#include "units/core/effects/TeamEffect.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class IUnitComponent;
class CombatantComponent;
}

// The running change of team of a unit, with the forced target it had before (held weakly), which
// it gets back at the end unless that target died meanwhile.
class TeamEffectInstance final : public EffectInstance {
public:
    TeamEffect Info;
    Teams OriginalTeam = Teams::HeroesTeam;
    Components::IUnitComponent* ReceiverUnit = nullptr;
    Components::CombatantComponent* ReceiverCombatant = nullptr;
    bool IsForcedTarget = false;
    Platform::ObjectRef<Entity> PreviousTarget;
    int PreviousTargetId = 0;
    // Holds one count of the receiver's tint.
    bool Tinted = false;
};

}  // namespace Corvane::Gameplay::Unit
