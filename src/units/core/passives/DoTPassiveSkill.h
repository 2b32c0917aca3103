#pragma once

#include "units/core/passives/EventPassiveSkill.h"
#include "units/core/passives/DoTPassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit::Passives {

// Puts its damage over time on the unit the owner hits (OnHit) or on the unit that hits the owner
// (OnTakeDamage), when the hit did damage and did not kill.
class DoTPassiveSkill final : public EventPassiveSkill {
public:
    DoTPassiveSkill(Components::CombatantComponent& combatant, DoTPassiveSkillHolder holder);

    bool Setup() override;
    void Release() override;

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;
    void OnHitTaken(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, const DamageResult& result) override;
    void Apply(const IEntityComponent* unit);

    Components::CombatantComponent* _ownerCombatant = nullptr;
    DoTPassiveSkillHolder _holder;
};

}  // namespace Corvane::Gameplay::Unit::Passives
