/*
 * Ties a collider's enabled state to the list that Physics queries; the destructor unregisters
 * again, which does nothing if OnDisable already has.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Physics.h"

namespace Platform {

Collider::~Collider() { Physics::Unregister(this); }

int Collider::Layer() const {
    const GameObject* go = GetGameObject();
    return go != nullptr ? go->Layer() : 0;
}

void Collider::OnEnable() { Physics::Register(this); }

void Collider::OnDisable() { Physics::Unregister(this); }

}  // namespace Platform
