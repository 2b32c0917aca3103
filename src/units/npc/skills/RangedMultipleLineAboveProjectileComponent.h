#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/skills/INpcProjectiles.h"
#include "units/npc/skills/NpcAttackSkill.h"
#include "units/npc/skills/RangedMultipleLineAboveProjectileDefinition.h"

namespace Corvane::Gameplay::Unit::Npc {

// The unit walks into range of its nearest enemy, records where the target stands (on the ground)
// and casts; the apply event schedules one falling projectile every interval, the first on the
// recorded point and the others on random points within the attack's range of it. Shots not yet
// fired when the cast ends are dropped; projectiles already falling land.
//
// Lifetime contract: every end of the cast (Release included) cancels the pending shot timers, and
// Release tells the projectile service to forget the skill.
class RangedMultipleLineAboveProjectileComponent final : public NpcAttackSkill, public INpcProjectileSkill {
public:
    RangedMultipleLineAboveProjectileDefinition Definition;

    RangedMultipleLineAboveProjectileComponent() = default;
    RangedMultipleLineAboveProjectileComponent(const RangedMultipleLineAboveProjectileComponent& other)
        : NpcAttackSkill(other), INpcProjectileSkill(), Definition(other.Definition) {}

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    // One id whatever the specific id.
    int UniqueComponentTypeId() const override { return EntityComponentIds::RangedCastedMultipleLineAboveProjectileComponent; }
    bool Setup() override;
    void Release() override;
    void Bake() override;
    bool CheckProjectileCollision(NpcProjectileKind kind, Platform::Vector3 projectilePosition) override;

    std::size_t PendingShots() const { return _projectilesToShotPosition.size() - _nextShot; }
    Platform::Vector3 TargetPosition() const { return _targetPos; }

protected:
    int BaseComponentId() const override { return EntityComponentIds::RangedCastedMultipleLineAboveProjectileComponent; }
    AnimationSkillDefinitionWrapper& CastWrapper() override { return Definition.Cast; }
    BasicSkillDefinitionWrapper& BasicWrapper() override { return Definition.Basic; }
    float ApproachRange() override { return Definition.Attack.Range; }
    float ApproachMinimumRange() override { return Definition.Attack.MinimumRange; }
    void OnAttackStarted() override;
    void OnApply() override;
    void OnCastEnded() override;
    bool PlaysCastSound() const override { return true; }
    float CastGfxSpeed() const override { return 1.0f; }
    bool ChecksGfxQuality() const override { return false; }
    float EndSpeed() const override { return 1.0f; }
    void ReleaseDefinition() override { Definition.Release(); }

private:
    void ShotProjectile();
    void CancelShots();

    // The landing points in shot order; _nextShot is the oldest not yet fired.
    // What every shot's timer calls, made at set-up (none once released).
    std::function<void()> _shotProjectileMethod;
    std::vector<Platform::Vector3> _projectilesToShotPosition;
    std::size_t _nextShot = 0;
    std::vector<Tasks::WaitForSecondsManager::WaitForSecondsInstance> _projectilesToShotWaitForSecondsInstances;
    Platform::Vector3 _targetPos;
};

}  // namespace Corvane::Gameplay::Unit::Npc
