#pragma once

#include "units/core/passives/EventPassiveSkill.h"
#include "units/core/passives/RestoreHealthPassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
}

namespace Corvane::Gameplay::Unit::Passives {

// Heals its owner by HealthToAdd (never past the maximum) when one draw of the global generator is
// at most Chance: on every damaging hit it deals (OnHit), every kill (OnKill), every hit it takes
// that does not kill it (OnTakeDamage) and every cast it listens to.
class RestoreHealthPassiveSkill final : public EventPassiveSkill {
public:
    RestoreHealthPassiveSkill(Components::AliveEntityComponent& aliveEntity, Components::AttributeComponent& attribute,
                              RestoreHealthPassiveSkillHolder holder);

    bool Setup() override;
    void Release() override;

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;
    void OnHitTaken(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, const DamageResult& result) override;
    void OnCast(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) override;
    void TryHeal();

    Components::AliveEntityComponent* _ownerAlive = nullptr;
    Components::AttributeComponent* _attributeComponent = nullptr;
    RestoreHealthPassiveSkillHolder _holder;
};

}  // namespace Corvane::Gameplay::Unit::Passives
