/*
 * Holds the registered colliders and answers overlap and ray queries by testing them one after
 * another. Colliders enter and leave the list through Register and Unregister. Each query filters
 * by layer and trigger setting before asking the collider for its shape test, then records what
 * was asked and how many hits it had. The list, the record and the global trigger setting are
 * shared by all callers, with no locking here.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace Platform {

namespace {

struct State {
    // The record's whole room is made with it: a query recorded mid-level asks the heap for nothing.
    State() { queries.reserve(Physics::MaxQueriesKept); }
    std::vector<Collider*> colliders;
    std::vector<PhysicsQuery> queries;
};

State& Get() {
    static State state;
    return state;
}

// The layer mask applies to triggers and solid colliders alike; the trigger setting matters only
// for triggers, and UseGlobal reads queriesHitTriggers at the time of the query.
bool Takes(const Collider* c, int layerMask, QueryTriggerInteraction triggers) {
    if (!LayerMask(layerMask).Contains(c->Layer())) return false;
    if (!c->isTrigger) return true;
    switch (triggers) {
        case QueryTriggerInteraction::Ignore: return false;
        case QueryTriggerInteraction::Collide: return true;
        case QueryTriggerInteraction::UseGlobal: return Physics::queriesHitTriggers;
    }
    return true;
}

void Record(PhysicsQuery query) {
    auto& q = Get().queries;
    // Dropping the oldest entry first keeps the size within the reserved room, so push_back does
    // not reallocate.
    if (q.size() >= Physics::MaxQueriesKept) q.erase(q.begin());
    q.push_back(std::move(query));
}

}  // namespace

void Physics::Register(Collider* collider) {
    auto& list = Get().colliders;
    // Registering twice keeps the first position, so a collider is neither reported twice nor
    // moved in the result order.
    if (std::find(list.begin(), list.end(), collider) == list.end()) list.push_back(collider);
}

void Physics::Unregister(Collider* collider) { std::erase(Get().colliders, collider); }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> hits;
    // A negative radius finds nothing, but the query is still recorded.
    if (radius >= 0.0f) {
        for (Collider* c : Get().colliders) {
            if (Takes(c, layerMask, triggers) && c->OverlapsSphere(position, radius)) hits.push_back(c);
        }
    }
    Record({"OverlapSphere", position, radius, Vector3::zero, layerMask, hits.size()});
    return hits;
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> hits;
    for (Collider* c : Get().colliders) {
        if (Takes(c, layerMask, triggers) && c->OverlapsBox(center, halfExtents, orientation)) hits.push_back(c);
    }
    Record({"OverlapBox", center, 0.0f, halfExtents, layerMask, hits.size()});
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    bool found = false;
    float best = maxDistance;
    for (Collider* c : Get().colliders) {
        float distance = 0.0f;
        // A hit exactly at maxDistance counts. After the first hit, best shrinks to that distance,
        // so farther colliders drop out. On a miss, hit is left untouched.
        if (!Takes(c, layerMask, triggers) || !c->Raycast(ray, distance) || distance > best) continue;
        if (found && distance == best) continue;  // the earlier collider keeps a tie
        found = true;
        best = distance;
        hit.collider = c;
        hit.distance = distance;
        hit.point = ray.GetPoint(distance);
    }
    // The record has no field for a direction, so a ray's direction goes in HalfExtents; Hits is 1
    // or 0.
    Record({"Raycast", ray.origin, 0.0f, ray.direction, layerMask, found ? 1u : 0u});
    return found;
}

std::size_t Physics::ColliderCount() { return Get().colliders.size(); }

// Refers to the live record, so later queries and Release change what the caller sees.
const std::vector<PhysicsQuery>& Physics::Queries() { return Get().queries; }

void Physics::Release() {
    Get().queries.clear();
    queriesHitTriggers = true;
}

}  // namespace Platform
