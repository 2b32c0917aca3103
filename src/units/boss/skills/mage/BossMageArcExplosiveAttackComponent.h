#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/mage/BossMageArcExplosiveDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage's aimed lobbed shot: the player's boss aims a ground gauge (the AI walks into reach of its
// target), and the apply event lobs the shot at the ground under the aimed point. No landing marker.
// The shot outlives the cast and its cancel.
class BossMageArcExplosiveAttackComponent final : public BossSkillComponentOf<BossMageArcExplosiveDefinition>, public IBossProjectileSkill {
public:
    BossMageArcExplosiveAttackComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageArcExplosiveAttackComponent) {}
    BossMageArcExplosiveAttackComponent(const BossMageArcExplosiveAttackComponent& other) : BossSkillComponentOf(other), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { FinishCast(); }
    void OnPreCasterComplete() override;

private:
    Platform::ObjectRef<Platform::Transform> _projectileHolder;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
