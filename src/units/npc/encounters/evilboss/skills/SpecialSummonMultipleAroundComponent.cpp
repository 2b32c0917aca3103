/*
 * Raises a ring of turrets, then lets their deaths drive the rest of the skill. Summon places and
 * watches the turrets, and OnTurretDeath counts each loss, calling minions or bringing the boss
 * back. The last turret may fall before the boss has left, so OnAway checks the same count again.
 */
#include "units/npc/encounters/evilboss/skills/SpecialSummonMultipleAroundComponent.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "platform/engine/Transform.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Encounters {

namespace {

void BakeTemplate(const Npc::NpcSummonConfig& config, int amount) {
    Unit::Entity* unit = config.ToSpawn.Get();
    if (unit == nullptr) return;
    // The amount is clamped because a negative authored value would otherwise reach the pool.
    Pool::Scene::ScenePool::AddEntityToBeBaked(unit, std::max(amount, 0));
    if (auto* bakeable = dynamic_cast<Pool::Scene::IBakeable*>(unit)) bakeable->Bake();
}

}  // namespace

Platform::Vector3 SpecialSummonMultipleAroundComponent::TurretPosition(Platform::Vector3 centre, int index, int amount, float radius) {
    if (amount <= 0) return {centre.x, 0.0f, centre.z};
    // With 4 turrets and a radius of 10, index 0 stands at z + 10, and index 1 at 90 degrees, so
    // at x + 10. The check above keeps an amount of 0 out of the division.
    const float degrees = 360.0f / static_cast<float>(amount) * static_cast<float>(index);
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {centre.x + std::sin(a) * radius, 0.0f, centre.z + std::cos(a) * radius};
}

void SpecialSummonMultipleAroundComponent::Bake() {
    using Npc::INpcPresentation;
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.CastAnimationDefinition.Gfx.Get(), 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.JumpAnimationDefinition.Gfx.Get(), 1);
    Pool::Scene::ScenePool::AddGFXToBeBaked(Definition.FallAnimationDefinition.Gfx.Get(), 1);
    BakeTemplate(Definition.TurretSpawnPointConfig, Definition.TurretSpawnAmount);
    BakeTemplate(Definition.MinionSpawnPointConfig, Definition.MinionSpawnAmount);
}

void SpecialSummonMultipleAroundComponent::Summon() {
    if (_casterTransform == nullptr) return;
    const Platform::Vector3 centre = _casterTransform->Position();
    const int amount = Definition.TurretSpawnAmount;
    for (int i = 0; i < amount; ++i) {
        const Platform::Vector3 at = TurretPosition(centre, i, amount, Definition.TurretSpawnPointConfig.SpawnRadius);
        Unit::Entity* turret = SummonUnit(Definition.TurretSpawnPointConfig, Definition.AttributesToScale, at, _casterTransform->Rotation(),
                                          {2.0f, 2.0f, 2.0f}, false);
        if (turret != nullptr) {
            Watch(*turret);
        } else {
            // A turret that could not be raised counts as destroyed, or the boss would never come back.
            ++_deadWatchedUnits;
        }
    }
}

void SpecialSummonMultipleAroundComponent::OnAway() { CheckAllTurretsDown(); }

void SpecialSummonMultipleAroundComponent::OnTurretDeath(Components::IUnitComponent* unit) {
    if (unit == nullptr) return;
    StopWatching(*unit);
    ++_deadWatchedUnits;
    // The count is raised before this test, so the last death is included. If the boss is not away
    // yet, the fall is left to CheckAllTurretsDown.
    if (IsAway() && _deadWatchedUnits >= Definition.TurretSpawnAmount) {
        OnFallCast();
        return;
    }
    // Of 3 turrets, the first two deaths go on to call minions; the third stops here or above.
    if (_deadWatchedUnits >= Definition.TurretSpawnAmount) return;
    for (int i = 0; i < Definition.MinionSpawnAmount; ++i) {
        // Around the arena centre the boss walked to.
        const Platform::Vector3 at = Wrappers::CVRandom::GlobalRandom().RandomVector3Flat(Definition.MinionSpawnPointConfig.SpawnRadius);
        // The result is not passed to Watch, so minions do not count towards the boss's return.
        SummonUnit(Definition.MinionSpawnPointConfig, Definition.AttributesToScale, at, Platform::Quaternion::identity, {2.0f, 2.0f, 2.0f},
                   false);
    }
}

void SpecialSummonMultipleAroundComponent::CheckAllTurretsDown() {
    // No turret left standing (none raised, or all destroyed before the leap): back at once.
    if (_deadWatchedUnits >= Definition.TurretSpawnAmount) OnFallCast();
}

}  // namespace Corvane::Gameplay::Unit::Encounters
