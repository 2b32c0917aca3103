#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace Platform {
class Collider;
}

namespace Corvane::Util {

class PhysicsUtil {
public:
    // Every collider overlapping the sphere of radius area around position on the layers of the
    // mask; empty when none does.
    static std::vector<Platform::Collider*> GetSceneObjectsInArea(const Platform::Vector3& position, float area,
                                                                  int layermask);
};

}  // namespace Corvane::Util
