#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/mage/BossMageLineProjectileTeamDefinition.h"
#include "units/core/combat/IDamageCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// One straight, piercing shot from the boss's projectile point towards the aimed point (the player's
// line gizmo, or the AI's target once in range). Each enemy is hurt at most once per flight; each one
// hurt and not killed gets the team effect, whatever the damage dealt. The shot outlives the cast.
class BossMageLineProjectileTeamComponent final : public BossSkillComponentOf<BossMageLineProjectileTeamDefinition>,
                                                  public IDamageCallback,
                                                  public IBossProjectileSkill {
public:
    BossMageLineProjectileTeamComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMageLineProjectileTeamComponent) {}
    BossMageLineProjectileTeamComponent(const BossMageLineProjectileTeamComponent& other)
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
    void OnAnimationFinished() override { FinishCast(); }
    void OnPreCasterComplete() override;

private:
    void Shoot();

    Platform::ObjectRef<Platform::Transform> _projectileHolder;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
