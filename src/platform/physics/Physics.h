#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/LayerMask.h"

namespace Platform {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// What a ray cast found: the collider, the point and the distance along the ray.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

// One query as it was asked, and how many colliders it found.
struct PhysicsQuery {
    std::string Kind;  // "OverlapSphere", "OverlapBox"
    Vector3 Position;
    float Radius = 0.0f;
    Vector3 HalfExtents;
    int LayerMask = 0;
    std::size_t Hits = 0;
};

// Overlap queries over the colliders that take part (enabled, on active objects). Results come in
// the order the colliders were enabled. Touching counts as overlapping.
class Physics {
public:
    static inline bool queriesHitTriggers = true;

    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = LayerMask::AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity,
                                             int layerMask = LayerMask::AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The nearest collider on the layers that the ray enters within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = LayerMask::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static std::size_t ColliderCount();
    // Queries since the last Release, oldest first; bounded.
    static const std::vector<PhysicsQuery>& Queries();
    static constexpr std::size_t MaxQueriesKept = 1000;
    // Forgets the recorded queries and restores the trigger setting; colliders stay registered.
    static void Release();

private:
    friend class Collider;
    static void Register(Collider* collider);
    static void Unregister(Collider* collider);
};

}  // namespace Platform
