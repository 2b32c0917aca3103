/*
 * Hands an area query to the physics engine's sphere overlap, passing area as the radius and the
 * layer mask unchanged.
 */
#include "core/util/PhysicsUtil.h"

#include "platform/physics/Physics.h"

namespace Corvane::Util {

std::vector<Platform::Collider*> PhysicsUtil::GetSceneObjectsInArea(const Platform::Vector3& position, float area,
                                                                    int layermask) {
    return Platform::Physics::OverlapSphere(position, area, layermask);
}

}  // namespace Corvane::Util
