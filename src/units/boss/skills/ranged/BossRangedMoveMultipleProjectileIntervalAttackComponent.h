#pragma once

#include <cstdint>

#include "core/loop/IUpdatable.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/ranged/BossRangedMoveMultipleProjectileIntervalAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A channel of piercing shots while the boss walks: a player's boss heads for the floor point last
// tapped (it stands until a tap), an AI boss for its current target, the walk re-planned every 10
// frames. The first shot leaves one interval after the cast, each later one a random part of an
// interval after the one before, along the projectile point's facing; the channel ends at the first
// frame past its length. The cooldown starts whenever the channel ends, cancels included. An AI
// boss whose target dies takes the nearest enemy in its range, or the channel ends. Shots outlive
// the channel; releasing the skill ends the channel and makes its shots end without calling it.
class BossRangedMoveMultipleProjectileIntervalAttackComponent final
    : public BossSkillComponentOf<BossRangedMoveMultipleProjectileIntervalAttackDefinition>,
      public GameLoop::IUpdatable,
      public IBossProjectileSkill {
public:
    static constexpr std::uint32_t PathUpdateFrames = 10;

    BossRangedMoveMultipleProjectileIntervalAttackComponent()
        : BossSkillComponentOf(RangedSkillComponentIds::BossRangedMultipleProjectileIntervalAttack) {}
    BossRangedMoveMultipleProjectileIntervalAttackComponent(const BossRangedMoveMultipleProjectileIntervalAttackComponent& other)
        : BossSkillComponentOf(other), IUpdatable(), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool RegisteredOnUpdate() const override { return _registeredOnUpdate; }
    void SetRegisteredOnUpdate(bool value) override { _registeredOnUpdate = value; }
    void OnUpdate() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

    // The projectiles a channel of that length and interval keeps in the air, at least one.
    static int BakedProjectiles(float duration, float projectileInterval);

protected:
    void OnAnimationEvent(int eventId) override;
    void OnTargetChange(Components::CombatantComponent* combatant) override;
    void InnerCast() override;

private:
    bool IsAI() const { return _bossType.Controller != Bosses::BossController::Player; }
    bool GrabNewTarget();
    void ShotProjectile();
    void InnerCancel();
    void Finilize();

    bool _registeredOnUpdate = false;
    Platform::ObjectRef<Platform::Transform> _projectileHolder;
    float _nextShotTime = 0.0f;
    float _endTime = 0.0f;
    GfxUse _gfxInstance;
    std::uint32_t _updatePathFrameTarget = 0;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
