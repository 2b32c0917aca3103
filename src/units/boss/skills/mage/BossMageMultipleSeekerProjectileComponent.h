#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/mage/BossMageMultipleSeekerProjectileDefinition.h"
#include "units/core/combat/IDamageCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// At the apply event, one homing shot at each of the first MaxProjectiles enemies within AttackRange
// of the boss, in the order the area query gives them; each landing hurts every enemy within
// DamageRadius of it (not only its target) and slows those it does not kill. A player's boss casts it
// at once; an AI boss first walks into range. The shots outlive the cast.
class BossMageMultipleSeekerProjectileComponent final : public BossSkillComponentOf<BossMageMultipleSeekerProjectileDefinition>,
                                                        public IDamageCallback,
                                                        public IBossProjectileSkill {
public:
    BossMageMultipleSeekerProjectileComponent()
        : BossSkillComponentOf(BossSkillComponentIds::BossMageMultipleSeekerProjectileComponent) {}
    BossMageMultipleSeekerProjectileComponent(const BossMageMultipleSeekerProjectileComponent& other)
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
    void InnerCast() override;

private:
    void Shoot();

    Platform::ObjectRef<Platform::Transform> _projectileHolder;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
