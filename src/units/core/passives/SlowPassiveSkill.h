#pragma once

#include "units/core/passives/EventPassiveSkill.h"
#include "units/core/passives/SlowPassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit::Passives {

// Slows the unit the owner hits (OnHit: a hit that did damage and did not kill) or the unit that
// hits the owner (OnTakeDamage: any hit that did not kill the owner, even one of no damage).
class SlowPassiveSkill final : public EventPassiveSkill {
public:
    SlowPassiveSkill(Components::CombatantComponent& combatant, SlowPassiveSkillHolder holder);

    bool Setup() override;
    void Release() override;

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;
    void OnHitTaken(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, const DamageResult& result) override;
    void Apply(const IEntityComponent* unit);

    Components::CombatantComponent* _ownerCombatant = nullptr;
    SlowPassiveSkillHolder _holder;
};

}  // namespace Corvane::Gameplay::Unit::Passives
