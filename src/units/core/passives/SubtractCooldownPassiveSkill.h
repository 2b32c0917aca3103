#pragma once

#include "units/core/passives/EventPassiveSkill.h"
#include "units/core/passives/SubtractCooldownPassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit::Passives {

// Shortens the cooldowns of all its owner's skills (basic attacks included, a boss's trinket skills
// not) by SecondsToSubtract, never below 0, when one draw of the global generator is at most Chance:
// on every kill (OnKill) and on every cast it listens to. The skill whose cast raised the event has
// its fresh cooldown shortened as well.
class SubtractCooldownPassiveSkill final : public EventPassiveSkill {
public:
    SubtractCooldownPassiveSkill(Components::ISkillCasterComponent& caster, SubtractCooldownPassiveSkillHolder holder);

    bool Setup() override;
    void Release() override;

    // cooldown below seconds -> 0, otherwise cooldown - seconds.
    static float Subtract(float cooldown, float seconds) { return cooldown < seconds ? 0.0f : cooldown - seconds; }

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;
    void OnCast(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) override;
    void TrySubtract();

    Components::ISkillCasterComponent* _ownerCaster = nullptr;
    SubtractCooldownPassiveSkillHolder _holder;
};

}  // namespace Corvane::Gameplay::Unit::Passives
