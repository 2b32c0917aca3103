#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/ranged/BossRangedArcExplodeOnLocationDotRootAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"
#include "units/core/combat/IDamageCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A lobbed shot onto the aimed ground point (always at height 0): a filling gauge shows where it
// lands; on landing it hurts every enemy in the circle and puts the damage over time and then the
// root on each one it does not kill. Nothing is hurt before it lands; the shot and the gauge outlive
// the cast.
class BossRangedArcExplodeOnLocationDotRootAttackComponent final
    : public BossSkillComponentOf<BossRangedArcExplodeOnLocationDotRootAttackDefinition>,
      public IDamageCallback,
      public IBossProjectileSkill {
public:
    BossRangedArcExplodeOnLocationDotRootAttackComponent()
        : BossSkillComponentOf(RangedSkillComponentIds::BossRangedArcExplodeOnLocationDotRootAttackComponent) {}
    BossRangedArcExplodeOnLocationDotRootAttackComponent(const BossRangedArcExplodeOnLocationDotRootAttackComponent& other)
        : BossSkillComponentOf(other), IDamageCallback(), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;
    void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult result) override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void Throw();

    Platform::ObjectRef<Platform::Transform> _projectileHolder;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
