#include "pvp/match/MultiplayerPositionUtil.h"

#include <utility>

#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Multiplayer {

using Platform::Vector3;

namespace {
Vector3 WorldPosition(Gameplay::Unit::IEntity& entity) {
    auto* world = entity.GetEntityComponent<Gameplay::Unit::Components::WorldEntityComponent>(
        Gameplay::Unit::EntityComponentIds::WorldEntityComponent);
    return world != nullptr && world->Transform != nullptr ? world->Transform->Position() : Vector3();
}
}  // namespace

Vector3 MultiplayerPositionUtil::GestBestPositionToCastMultiplayer(Gameplay::Unit::IEntity& caster, Gameplay::Unit::IEntity& target,
                                                                   float attackRange, float minimumRange, Chooser chooser) {
    return GetPosition(WorldPosition(caster), WorldPosition(target), attackRange, minimumRange, chooser);
}

Vector3 MultiplayerPositionUtil::GetPosition(Vector3 caster, Vector3 target, float attackRange, float minimumRange, Chooser chooser) {
    return Position(caster, target, attackRange, minimumRange, chooser, false);
}

Vector3 MultiplayerPositionUtil::GetHexFlightPosition(Vector3 caster, Vector3 target, float attackRange, float minimumRange) {
    return Position(caster, target, attackRange, minimumRange, Chooser::MaxRange, true);
}

Vector3 MultiplayerPositionUtil::Position(Vector3 caster, Vector3 target, float attackRange, float minimumRange, Chooser chooser, bool flight) {
    const Vector3 offset = caster - target;
    const float distance = offset.magnitude();
    // A caster standing on its target has no direction to step back along: it stays where it is.
    if (distance <= 0.0f) return caster;
    const Vector3 dir = offset / distance;
    float range = 0.0f;
    if (minimumRange < 0.0f || distance > attackRange) {
        range = attackRange;
    } else if (distance >= minimumRange) {
        return caster;
    } else {
        range = minimumRange;
    }
    Vector3 p(target.x + dir.x * range, 0.0f, target.z + dir.z * range);
    if (chooser == Chooser::MaxRange && p.magnitude() > ArenaRadius) {
        // Outside the arena. A cast takes the point at attack range on the target's other side; a
        // hexed unit's flight takes the scaled direction less the target, which from near the target
        // lies on the caster's side, away from the enemy it flees.
        p = flight ? Vector3(dir.x * attackRange - target.x, 0.0f, dir.z * attackRange - target.z)
                   : Vector3(target.x - dir.x * attackRange, 0.0f, target.z - dir.z * attackRange);
    }
    return p;
}

Platform::Transform* MultiplayerPositionUtil::GetTheClosestEnemy(const Platform::Transform& transform, std::span<Platform::Transform* const> transforms) {
    Platform::Transform* closest = nullptr;
    float best = 0.0f;
    const Vector3 from = transform.Position();
    for (Platform::Transform* candidate : transforms) {
        if (candidate == nullptr) continue;
        const float distance = (candidate->Position() - from).sqrMagnitude();
        if (closest == nullptr || distance < best) {
            closest = candidate;
            best = distance;
        }
    }
    return closest;
}

bool MultiplayerPositionUtil::UpdateMinionsRotationOnChooseScreen(const Party* partyToUpdate, const Party* partyToCompare,
                                                                  bool isUpdatantingTheSecondList) {
    while (partyToUpdate != nullptr && partyToCompare != nullptr && !partyToUpdate->empty() && !partyToCompare->empty()) {
        for (Platform::Transform* unit : *partyToUpdate) {
            if (unit == nullptr) continue;
            const Platform::Transform* closest = GetTheClosestEnemy(*unit, *partyToCompare);
            if (closest == nullptr) continue;
            // Looking at: forward along the way to the other, up kept up; one standing on the other keeps its facing.
            const Vector3 towards = closest->Position() - unit->Position();
            if (towards.sqrMagnitude() > 0.0f) unit->SetRotation(Platform::Quaternion::LookRotation(towards));
        }
        if (isUpdatantingTheSecondList) return false;
        isUpdatantingTheSecondList = true;
        std::swap(partyToUpdate, partyToCompare);
    }
    return true;
}

}  // namespace Corvane::Multiplayer
