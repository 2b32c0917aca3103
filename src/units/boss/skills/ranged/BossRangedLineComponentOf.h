#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/IBossProjectiles.h"
#include "units/boss/skills/ranged/BossRangedLineBasicAttackDefinition.h"
#include "units/boss/skills/ranged/BossRangedLineDotAttackDefinition.h"
#include "units/boss/skills/ranged/BossRangedLineSlowAttackDefinition.h"
#include "units/boss/skills/ranged/RangedSkillComponentIds.h"
#include "units/core/combat/IDamageCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The four ways the Archer shoots one straight, piercing projectile.
enum class RangedLineShot {
    Basic,  // the basic attack: walk into range of the current target, face it, shoot along the facing
    Aimed,  // towards the aimed point (the player's line gizmo, the AI's target), read at the shot
    Dot,    // along the facing; survivors get a damage over time
    Slow,   // along the facing; survivors are slowed
};

// One shot per cast from the boss's projectile point. Each enemy is hurt at most once per flight;
// the hit circle is on the projectile for the aimed shot and half a radius behind it for the others.
// The shot outlives the cast: finishing or cancelling leaves it flying; releasing the skill makes
// the flights end without calling it.
template <class D, int BaseId, RangedLineShot Shot>
class BossRangedLineComponentOf final : public BossSkillComponentOf<D>, public IDamageCallback, public IBossProjectileSkill {
public:
    BossRangedLineComponentOf() : BossSkillComponentOf<D>(BaseId) {}
    BossRangedLineComponentOf(const BossRangedLineComponentOf& other) : BossSkillComponentOf<D>(other), IDamageCallback(), IBossProjectileSkill() {}

    int UniqueComponentTypeId() const override;
    std::int32_t GetCurrentCancelationType() const override;

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    bool CheckProjectileCollision(const BossProjectileHit& hit) override;
    void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult result) override;

    // How far behind the projectile the hit circle lies, in damage radii.
    static constexpr float CircleBehind = Shot == RangedLineShot::Aimed ? 0.0f : 0.5f;
    // The projectiles the scene pool holds for this skill.
    static constexpr int BakedProjectiles = Shot == RangedLineShot::Basic ? 8 : 2;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override;
    void OnPreCasterComplete() override;
    void OnTargetChange(Components::CombatantComponent* combatant) override;

private:
    void Shoot();
    void EndSkillCast();

    Platform::ObjectRef<Platform::Transform> _projectileHolder;
    GfxUse _gfxInstance;
};

using BossRangedLineBasicAttackComponent =
    BossRangedLineComponentOf<BossRangedLineBasicAttackDefinition, RangedSkillComponentIds::BossRangedLineBasicAttackComponent, RangedLineShot::Basic>;
using BossRangedLineAttackComponent =
    BossRangedLineComponentOf<BossRangedLineBasicAttackDefinition, RangedSkillComponentIds::BossRangedLineAttackComponent, RangedLineShot::Aimed>;
using BossRangedLineDotAttackComponent =
    BossRangedLineComponentOf<BossRangedLineDotAttackDefinition, RangedSkillComponentIds::BossRangedLineDotAttackComponent, RangedLineShot::Dot>;
using BossRangedLineSlowAttackComponent =
    BossRangedLineComponentOf<BossRangedLineSlowAttackDefinition, RangedSkillComponentIds::BossRangedLineSlowAttackComponent, RangedLineShot::Slow>;

extern template class BossRangedLineComponentOf<BossRangedLineBasicAttackDefinition, RangedSkillComponentIds::BossRangedLineBasicAttackComponent,
                                                RangedLineShot::Basic>;
extern template class BossRangedLineComponentOf<BossRangedLineBasicAttackDefinition, RangedSkillComponentIds::BossRangedLineAttackComponent,
                                                RangedLineShot::Aimed>;
extern template class BossRangedLineComponentOf<BossRangedLineDotAttackDefinition, RangedSkillComponentIds::BossRangedLineDotAttackComponent,
                                                RangedLineShot::Dot>;
extern template class BossRangedLineComponentOf<BossRangedLineSlowAttackDefinition, RangedSkillComponentIds::BossRangedLineSlowAttackComponent,
                                                RangedLineShot::Slow>;

}  // namespace Corvane::Gameplay::Unit::BossSkills
