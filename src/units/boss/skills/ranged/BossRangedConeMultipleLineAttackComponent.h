#pragma once

#include "core/collections/CVHash.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/ranged/BossRangedConeMultipleLineBasicAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// A fan of piercing line shots spread evenly over the cone in front of the boss, the first at half
// the angle to one side, the last at half to the other. One cast hurts each enemy once, however many
// of its shots cross it: the set of units hurt is shared by the fan and emptied at each cast (shots
// of the previous cast still flying may then hurt again). The shots outlive the cast.
class BossRangedConeMultipleLineAttackComponent final : public BossSkillComponentOf<BossRangedConeMultipleLineBasicAttackDefinition>,
                                                        public IBossProjectileSkill {
public:
    BossRangedConeMultipleLineAttackComponent() : BossSkillComponentOf(RangedSkillComponentIds::BossRangedConeMultipleLineAttackComponent) {}
    BossRangedConeMultipleLineAttackComponent(const BossRangedConeMultipleLineAttackComponent& other)
        : BossSkillComponentOf(other), IBossProjectileSkill() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;

    // The angle (degrees, about the vertical, clockwise seen from above) of shot i of a fan of count
    // shots over maxAngle.
    static float ShotAngle(int i, int count, float maxAngle);

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { Finilize(); }
    void OnPreCasterComplete() override;

private:
    void ShootFan();

    Platform::ObjectRef<Platform::Transform> _projectileHolder;
    Collections::CVHash _hittedEntities{8};
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
