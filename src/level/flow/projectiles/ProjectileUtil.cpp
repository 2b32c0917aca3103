/*
 * Finds where to aim at an entity and turns that into ground-level positions and headings.
 */
#include "level/flow/projectiles/ProjectileUtil.h"

#include "platform/engine/Transform.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Level {

// Prefers the entity's projectile target dummy and falls back to its world transform. The result
// is null when it has neither, so callers must check.
Platform::Transform* ProjectileUtil::GetTransformToShootAt(Unit::IEntity& target) {
    if (auto* dummy = Unit::EntityUtil::GetDummy(target)) {
        if (auto* point = Unit::DummyUtil::GetReference(*dummy, Unit::DummyReferenceType::DummyProjectileTarget)) return point;
    }
    auto* world = Unit::EntityUtil::GetWorld(target);
    return world != nullptr ? world->Transform : nullptr;
}

Platform::Vector3 ProjectileUtil::GetPositionToShotAt(Unit::IEntity& target) {
    Platform::Transform* transform = GetTransformToShootAt(target);
    // Without a transform the result is a default vector.
    if (transform == nullptr) return {};
    Platform::Vector3 position = transform->Position();
    position.y = 0.0f;
    return position;
}

Platform::Vector3 ProjectileUtil::GetDirectionToShotTowards(const Platform::Vector3& shooterPosition, const Platform::Transform& target) {
    Platform::Vector3 to = target.Position() - shooterPosition;
    // Dropping the height first keeps the heading level: from (0, 1, 0) to (3, 5, 4) it is (0.6,
    // 0, 0.8).
    to.y = 0.0f;
    return to.normalized();
}

}  // namespace Corvane::Gameplay::Level
