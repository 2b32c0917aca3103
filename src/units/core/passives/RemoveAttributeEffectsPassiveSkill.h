#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/passives/RemoveAttributeEffectsPassiSkillHolder.h"
#include "units/core/skills/IPassiveSkill.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class ApplicableEffectComponent;
class AttributeComponent;
class CombatantComponent;
class StatusComponent;
}

namespace Corvane::Gameplay::Unit::Passives {

// Cleanses the owner's debuffs and control statuses on a hit taken: while its health ratio is above
// (or below) the threshold, or once the damage taken since the last cleanse reaches Threshold of its
// maximum health (the count then restarts from 0). A skill destroyed while registered leaves its
// owner's event first.
class RemoveAttributeEffectsPassiveSkill final : public Skills::IPassiveSkill {
public:
    RemoveAttributeEffectsPassiveSkill(IEntity& entity, RemoveAttributeEffectsPassiSkillHolder holder);
    ~RemoveAttributeEffectsPassiveSkill() override;
    RemoveAttributeEffectsPassiveSkill(const RemoveAttributeEffectsPassiveSkill&) = delete;
    RemoveAttributeEffectsPassiveSkill& operator=(const RemoveAttributeEffectsPassiveSkill&) = delete;

    bool Setup() override;
    void Release() override;
    void Register() override;
    void Unregister() override;

    IEntity* Entity = nullptr;
    float CurrentDamageTaken() const { return _currentDamageTake; }

private:
    struct OnTakeDamage {
        RemoveAttributeEffectsPassiveSkill* Skill;
        void operator()(Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult result) const {
            Skill->TakeDamage(result);
        }
    };
    enum class Validation { None, Below, Above, DamageSum };
    void TakeDamage(const DamageResult& result);
    void Cleanse();
    float Ratio() const;
    bool OwnerAlive() const;

    RemoveAttributeEffectsPassiSkillHolder _holder;
    Validation _validationMethod = Validation::None;
    Components::AttributeComponent* _attributeComponent = nullptr;
    Components::ApplicableEffectComponent* _applicableEffectComponent = nullptr;
    Components::AliveEntityComponent* _aliveComponent = nullptr;
    Components::StatusComponent* _statusComponent = nullptr;
    Platform::ObjectRef<Unit::Entity> _owner;
    OnTakeDamage _onTakeDamage{this};
    bool _registered = false;
    float _currentDamageTake = 0.0f;
    float _damageNecessaryToTriggerSkill = 0.0f;
    float _lastDamageReceive = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::Passives
