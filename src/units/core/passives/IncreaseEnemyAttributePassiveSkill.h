#pragma once

#include "units/core/passives/EventPassiveSkill.h"
#include "units/core/passives/IncreaseEnemyAttributePassiveSkillHolder.h"

namespace Corvane::Gameplay::Unit::Components {
class AttributeComponent;
}

namespace Corvane::Gameplay::Unit::Passives {

// On each damage event it listens to, changes an attribute of one unit of the event by a percentage
// of the damage: with OnTakeDamage the attacker's (a negative percentage weakens whoever hits the
// owner), with OnHit or OnKill the owner's own at each hit it deals. The change is permanent and
// accumulates; the percentage is not scaled. A chance strictly between 0 and 1 is drawn per event.
class IncreaseEnemyAttributePassiveSkill final : public EventPassiveSkill {
public:
    IncreaseEnemyAttributePassiveSkill(IEntity& entity, IncreaseEnemyAttributePassiveSkillHolder holder);

    // Listens whatever the trigger allows; true, with the visual made ahead, only for OnTakeDamage.
    bool Setup() override;
    void Release() override;

    // The scaled value of the attribute parameter for the owner.
    float GetAttributeValueToAdd();
    float Threshold() const { return _threshold; }
    const IncreaseEnemyAttributePassiveSkillHolder& Holder() const { return _holder; }

private:
    void OnHitDealt(Components::CombatantComponent* attacker, Components::AliveEntityComponent* receiver, const DamageResult& result) override;
    void OnHitTaken(Components::AliveEntityComponent* receiver, Components::CombatantComponent* attacker, const DamageResult& result) override;
    void React(Components::CombatantComponent* changed, const DamageResult& result);

    IncreaseEnemyAttributePassiveSkillHolder _holder;
    Components::AttributeComponent* _attributeComponent = nullptr;
    float _chance = 1.0f;
    float _threshold = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Passives
