#pragma once

#include "units/core/passives/EventPassiveSkill.h"
#include "units/core/passives/HoTPassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit::Passives {

// Puts its healing over time on the owner: on every hit taken that does not kill it (OnTakeDamage),
// on every cast (OnCastSkill) or every cast of a skill that is not a basic attack (OnCastActiveSkill).
// In a player-against-player match the casts do not heal through the cast events: the match's
// skill-application event calls MultiplayerOnSkillApply, and the heal is MultiplayerPercent percent
// of the owner's default health.
class HoTPassiveSkill final : public EventPassiveSkill {
public:
    HoTPassiveSkill(Components::ApplicableEffectComponent& applicableEffectComponent, HoTPassiveSkillHolder holder);

    bool Setup() override;
    void Release() override;

    // The first application (count 0) of a cast by the owner's caster whose current and previous
    // skills are both known and not basic attacks.
    void MultiplayerOnSkillApply(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill, int count);

    float MultiplayerPercent = 0.0f;
    const HoTPassiveSkillHolder& Holder() const { return _holder; }

private:
    void OnHitTaken(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, const DamageResult& result) override;
    void OnCast(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) override;
    void Apply();

    Components::ApplicableEffectComponent* _applicableEffectComponent = nullptr;
    HoTPassiveSkillHolder _holder;
};

}  // namespace Corvane::Gameplay::Unit::Passives
