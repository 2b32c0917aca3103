#pragma once

#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/melee/BossBasicAttackDefinition.h"
#include "units/core/combat/IDamageCallback.h"
#include "units/core/effects/ApplicableEffectTrigger.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Warrior's basic attack: both controllers walk the boss into range of its target, then one
// timeline plays at the boss's attack speed; its apply event hurts every enemy in a circle ahead of
// the boss, and each hit applies the on-hit effects (a kill: the on-kill effects, onto the boss).
class BossMeleeBasicAttackComponent final : public BossSkillComponentOf<BossBasicAttackDefinition>, public IDamageCallback {
public:
    BossMeleeBasicAttackComponent() : BossSkillComponentOf(BossSkillComponentIds::BossMeleeBasicAttackComponent) {}

    // Any motive may cut it, also while it approaches.
    std::int32_t GetCurrentCancelationType() const override { return Skills::BossSkillCancelationType::Anything; }

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult damageResult) override;

    const GfxUse& CastGfx() const { return _gfxInstance; }

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { EndSkillCast(); }
    void OnTargetChange(Components::CombatantComponent*) override { CancelCast(); }
    void OnPreCasterComplete() override;

private:
    void EndSkillCast();

    GfxUse _gfxInstance;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
