#pragma once

#include <string>

#include "units/core/passives/ActiveSkillTriggerHolder.h"
#include "units/core/passives/EventPassiveSkill.h"

namespace Corvane::Gameplay::Unit::Passives {

// Makes a linked active skill ready at once whenever its owner hits (OnHit, and OnKill, which reacts
// to every hit like OnHit) or is hit (OnTakeDamage): every skill of the owner's caster waits 0.1
// seconds more, then the linked one is ready. The linked skill is the owner's copy of the skill
// asset named by the holder, handed over by whoever loads it; until then only the wait is added.
// OnCastSkill reacts to every cast of the owner's other skills, basic attacks included.
class ActiveSkillTriggerComponent final : public EventPassiveSkill {
public:
    static constexpr float CooldownIncrement = 0.1f;

    ActiveSkillTriggerComponent(IEntity& entity, ActiveSkillTriggerHolder holder);

    bool Setup() override;
    void Release() override;

    const std::string& GetActiveSkillAsset() const { return _holder.ActiveSkill; }
    void SetActiveSkill(Skills::ISkillComponent* skill) { _activeSkill = skill; }
    const ActiveSkillTriggerHolder& Holder() const { return _holder; }

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;
    void OnHitTaken(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, const DamageResult& result) override;
    void OnCast(Components::ISkillCasterComponent* caster, Skills::ISkillComponent* skill) override;
    void React();

    ActiveSkillTriggerHolder _holder;
    // Read through the caster's own list, so a linked skill that left the caster is never touched.
    Components::ISkillCasterComponent* _ownerCaster = nullptr;
    Skills::ISkillComponent* _activeSkill = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Passives
