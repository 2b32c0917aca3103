#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/mage/BossMageArcExplosiveDefinition.h"
#include "units/core/placeables/UnitPart.h"

namespace Corvane::Gameplay::Unit::Components {
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's basic attack: the boss walks into range of its target and lobs one shot at the ground
// under it. Until the start event the target's death cancels the cast; from then on the target is
// fixed, and the shot goes to where that unit stands at the apply event (the last point it was seen
// at, when it went away or back to its pool in between). A start event without a target cancels.
// The player's boss marks the landing with a filling gauge. Always cancelable; the shot outlives it.
class BossMageArcExplosiveBasicAttackComponent final : public BossSkillComponentOf<BossMageArcExplosiveDefinition>,
                                                       public IBossProjectileSkill {
public:
    BossMageArcExplosiveBasicAttackComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageArcExplosiveBasicAttackComponent) {}
    BossMageArcExplosiveBasicAttackComponent(const BossMageArcExplosiveBasicAttackComponent& other)
        : BossSkillComponentOf(other), IBossProjectileSkill() {}

    std::int32_t GetCurrentCancelationType() const override { return Skills::BossSkillCancelationType::Anything; }

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { EndSkillCast(); }
    void OnTargetChange(Components::CombatantComponent*) override { CancelCast(); }
    void OnPreCasterComplete() override;

private:
    void FixTarget();
    void Launch();
    void EndSkillCast();
    void UnregisterFromTargetDeath();

    Platform::ObjectRef<Platform::Transform> _projectileHolder;
    Placeables::UnitPart<Components::WorldEntityComponent> _target;
    int _targetId = 0;
    Platform::Vector3 _lastTargetPoint;
    GfxUse _gfxInstance;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
