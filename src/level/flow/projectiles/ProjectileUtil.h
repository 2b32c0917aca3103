#pragma once

#include "platform/math/Vector3.h"

namespace Platform {
class Transform;
}
namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Level {

// The aiming helpers of the skills that fire projectiles.
class ProjectileUtil {
public:
    // The target's projectile reference point when it has one, else its world transform; none for a
    // unit without either.
    static Platform::Transform* GetTransformToShootAt(Unit::IEntity& target);
    // That transform's position at height 0.
    static Platform::Vector3 GetPositionToShotAt(Unit::IEntity& target);
    // The normalised flat direction from the shooter to the transform.
    static Platform::Vector3 GetDirectionToShotTowards(const Platform::Vector3& shooterPosition, const Platform::Transform& target);
};

}  // namespace Corvane::Gameplay::Level
