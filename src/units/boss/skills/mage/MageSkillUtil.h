#pragma once

#include "platform/math/Vector3.h"
#include "units/core/placeables/UnitPart.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}
namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// Small rules the Mage and Archer skills share.
class MageSkillUtil {
public:
    // Where a unit's shots start: its projectile point, else its own transform.
    static Platform::Transform* ProjectileHolder(IEntity& entity);
    // What a shot at a unit aims at: its projectile-target point, else its own transform.
    static Platform::Transform* TransformToShootAt(IEntity& target);
    // The world part of a unit an area or a chain holds across frames, while that unit is still the
    // one it took (entityId), alive and in play; nothing once it died, went away or back to its pool.
    static Components::WorldEntityComponent* StillThere(const Placeables::UnitPart<Components::WorldEntityComponent>& world, int entityId);
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
