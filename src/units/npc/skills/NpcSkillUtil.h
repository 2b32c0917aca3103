#pragma once

#include <functional>

#include "core/collections/Action.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
class IUnitComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Npc {

struct MovementSkillDataWrapper;

// The rules the NPC skills share beyond the unit core's: walking into place through the follower
// manager, and the caster's attack speed.
class NpcSkillUtil {
public:
    static MovementSkillDataWrapper SetupMovementSkillDataWrapper(IEntity& entity, Callbacks::Action<> onReachTarget,
                                                                  std::function<Platform::Vector3()> getTargetPosition);
    // Stops following and forgets the unit.
    static void ReleaseMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper);
    // The reach-target handler off, the walking stopped, the follower off the follower manager.
    static void CancelMovementSkillDataWrapper(MovementSkillDataWrapper& wrapper);
    // The reach-target handler on and the follower handed to the follower manager; a unit without
    // movement arrives at once.
    static void FollowTarget(MovementSkillDataWrapper& wrapper);
    static void StopFollowingTarget(MovementSkillDataWrapper& wrapper);

    // 1 + the attack-speed multiplier at the unit's level, slowed while the unit is slowed; 1 without
    // attributes.
    static float GetAttackSpeed(Components::AttributeComponent* attributes, Components::IUnitComponent* unit,
                                Components::StatusComponent* status);
};

}  // namespace Corvane::Gameplay::Unit::Npc
