#pragma once

#include "core/loop/ILateUpdatable.h"
#include "units/boss/skills/BossSkillComponentIds.h"
#include "units/boss/skills/BossSkillComponentOf.h"
#include "units/boss/skills/melee/BossMeleeMultipleLineDamageSlowDefinition.h"
#include "units/core/combat/IDamageCallback.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The combo: the boss turns to the aimed direction (the player's line gizmo, the AI's target); every
// apply event of its animation hurts the enemies around the boss, and the end-apply event deals the
// final hit, which may slow every enemy it reaches without killing. While the combo runs the boss is
// put back on the nearest walkable point every late frame.
class BossMeleeMultipleLineDamageSlowComponent final : public BossSkillComponentOf<BossMeleeMultipleLineDamageSlowDefinition>,
                                                       public IDamageCallback,
                                                       public GameLoop::ILateUpdatable {
public:
    BossMeleeMultipleLineDamageSlowComponent()
        : BossSkillComponentOf(BossSkillComponentIds::BossMeleeMultipleLineDamageSlowComponent) {}
    BossMeleeMultipleLineDamageSlowComponent(const BossMeleeMultipleLineDamageSlowComponent& other)
        : BossSkillComponentOf(other), IDamageCallback(), ILateUpdatable() {}

    bool Setup() override;
    void Release() override;
    void Cast() override;
    void CancelCast() override;
    void Bake() override;

    void OnDidDamage(IEntity* damager, Components::AliveEntityComponent* receiver, DamageResult damageResult) override;
    bool RegisteredOnLateUpdate() const override { return _registeredOnLateUpdate; }
    void SetRegisteredOnLateUpdate(bool value) override { _registeredOnLateUpdate = value; }
    void OnLateUpdate() override;

protected:
    void OnAnimationEvent(int eventId) override;
    void OnAnimationFinished() override { EndSkillCast(); }
    void OnPreCasterComplete() override;

private:
    void EndSkillCast();
    bool _registeredOnLateUpdate = false;
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
