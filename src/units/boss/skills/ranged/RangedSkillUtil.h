#pragma once

#include "units/boss/skills/IBossProjectiles.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "core/collections/Action.h"

namespace Corvane::Gameplay::Unit::Components {
class CombatantComponent;
}

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// Small rules the Archer's shooting skills share.
class RangedSkillUtil {
public:
    // One hit test of a piercing shot: every enemy in the area the flight has not hurt yet is hurt
    // and joins the flight's set (every enemy in it, for a service that keeps no set).
    static bool HitOncePerFlight(DamageInAreaWrapper& area, const BossProjectileHit& hit);
    // After the target's death: the nearest enemy within the boss's range becomes its target and the
    // death callback is registered on it again; false when there is none.
    static bool TakeNearestTarget(Bosses::Boss& boss, const Callbacks::Action<Components::CombatantComponent*>& onTargetDeath);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
