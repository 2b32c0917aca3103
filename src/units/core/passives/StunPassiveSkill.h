#pragma once

#include "units/core/passives/EventPassiveSkill.h"
#include "units/core/passives/StunPassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit::Passives {

// Stuns the unit the owner hits, when the hit did damage and did not kill. Only OnHit is a supported
// trigger (Setup answers false for the others and bakes nothing), yet the skill listens to the
// owner's hits whatever its trigger says: records with another trigger have always acted on hits.
class StunPassiveSkill final : public EventPassiveSkill {
public:
    StunPassiveSkill(Components::CombatantComponent& combatant, StunPassiveSkillHolder holder);

    bool Setup() override;
    void Release() override;

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;

    StunPassiveSkillHolder _holder;
};

}  // namespace Corvane::Gameplay::Unit::Passives
