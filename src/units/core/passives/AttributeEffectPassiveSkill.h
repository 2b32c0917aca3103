#pragma once

#include "units/core/passives/AttributeEffectPassiveSkillHolder.h"
#include "units/core/passives/EventPassiveSkill.h"

namespace Corvane::Gameplay::Unit::Passives {

// Puts an attribute change on a hit dealt (OnHit, OnKill), a hit taken (OnTakeDamage) or a cast
// (OnCastSkill and OnCastActiveSkill, both on every cast): on the owner itself (ApplyOnSelf, and
// always on a cast) or on the other unit of the event. A debuff on the other unit is not put by a
// hit that kills it; a self-buff on a hit taken is not put by the hit that kills the owner, and the
// owner hurting itself never counts.
class AttributeEffectPassiveSkill final : public EventPassiveSkill {
public:
    AttributeEffectPassiveSkill(Components::ApplicableEffectComponent& component, AttributeEffectPassiveSkillHolder holder);

    bool Setup() override;
    void Release() override;

    const AttributeEffectPassiveSkillHolder& Holder() const { return _holder; }

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;
    void OnHitTaken(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, const DamageResult& result) override;
    void OnCast(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) override;
    void Apply(Components::ApplicableEffectComponent* receiver);

    Components::ApplicableEffectComponent* _component = nullptr;
    AttributeEffectPassiveSkillHolder _holder;
};

}  // namespace Corvane::Gameplay::Unit::Passives
