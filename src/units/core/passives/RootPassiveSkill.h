#pragma once

#include "units/core/passives/EventPassiveSkill.h"
#include "units/core/passives/RootPassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit::Passives {

// Roots the unit the owner hits, when the hit did damage and did not kill. Only OnHit is a supported
// trigger (Setup answers false for the others and bakes nothing), yet the skill listens to the
// owner's hits whatever its trigger says: records with another trigger have always acted on hits.
class RootPassiveSkill final : public EventPassiveSkill {
public:
    RootPassiveSkill(Components::CombatantComponent& combatant, RootPassiveSkillHolder holder);

    bool Setup() override;
    void Release() override;

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;

    RootPassiveSkillHolder _holder;
};

}  // namespace Corvane::Gameplay::Unit::Passives
