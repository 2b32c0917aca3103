/*
 * Turns hits on the owner into a cleanse of its debuffs and statuses. Setup translates the trigger
 * into a validation mode, Register hooks the object to the owner's damage event, and each hit then
 * runs the test of that mode, which may end in Cleanse. Setup has to come before Register, which
 * does nothing while the mode is None. The component pointers are looked up once in the
 * constructor, so OwnerAlive guards their use when the skill is torn down.
 */
#include "units/core/passives/RemoveAttributeEffectsPassiveSkill.h"

#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/StatusComponent.h"

namespace Corvane::Gameplay::Unit::Passives {

RemoveAttributeEffectsPassiveSkill::RemoveAttributeEffectsPassiveSkill(IEntity& entity, RemoveAttributeEffectsPassiSkillHolder holder)
    : Entity(&entity), _holder(holder), _owner(dynamic_cast<Unit::Entity*>(&entity)) {
    _attributeComponent = entity.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    _applicableEffectComponent = entity.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
    _aliveComponent = entity.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    _statusComponent = entity.GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent);
}

RemoveAttributeEffectsPassiveSkill::~RemoveAttributeEffectsPassiveSkill() {
    // The event holds the address of a member of this object, so it must be taken out before that
    // member goes. With the owner gone, its component can no longer be reached and the step is
    // skipped.
    if (OwnerAlive()) Unregister();
}

bool RemoveAttributeEffectsPassiveSkill::OwnerAlive() const {
    // An instance id of 0 counts as alive without asking the reference.
    return _aliveComponent != nullptr && (_owner.InstanceID() == 0 || _owner.Get() != nullptr);
}

bool RemoveAttributeEffectsPassiveSkill::Setup() {
    switch (_holder.Trigger) {
        case PassiveSkillTrigger::OnHealthBelow: _validationMethod = Validation::Below; return true;
        case PassiveSkillTrigger::OnHealthAbove: _validationMethod = Validation::Above; return true;
        case PassiveSkillTrigger::OnTakeDamage: _validationMethod = Validation::DamageSum; return true;
        default: _validationMethod = Validation::None; return false;
    }
}

void RemoveAttributeEffectsPassiveSkill::Release() {
    // Must run before the pointers are cleared, since Unregister returns early without the alive
    // component.
    if (OwnerAlive()) Unregister();
    _validationMethod = Validation::None;
    _applicableEffectComponent = nullptr;
    _aliveComponent = nullptr;
    _attributeComponent = nullptr;
}

void RemoveAttributeEffectsPassiveSkill::Register() {
    // The _registered check keeps a second call from hooking the same callback twice.
    if (_validationMethod == Validation::None || _aliveComponent == nullptr || _registered) return;
    _aliveComponent->OnTakeDamage.Register(&_onTakeDamage);
    _registered = true;
}

void RemoveAttributeEffectsPassiveSkill::Unregister() {
    if (!_registered || _aliveComponent == nullptr) return;
    _aliveComponent->OnTakeDamage.Unregister(&_onTakeDamage);
    _registered = false;
}

float RemoveAttributeEffectsPassiveSkill::Ratio() const {
    if (_attributeComponent == nullptr) return 0.0f;
    const float max = AttributeUtil::GetAttributeMaxValue(*_attributeComponent, AttributeType::Health);
    // A maximum of 0 gives a ratio of 0 instead of a division by zero.
    return max > 0.0f ? AttributeUtil::GetAttributeCurrentValue(*_attributeComponent, AttributeType::Health) / max : 0.0f;
}

void RemoveAttributeEffectsPassiveSkill::Cleanse() {
    // Each half needs only its own component, so a unit with just one of them still gets that part
    // cleansed.
    if (_applicableEffectComponent != nullptr) ApplicableEffectManager::RemoveDebuffs(*_applicableEffectComponent);
    if (_statusComponent != nullptr) StatusUtil::RemoveAllStatus(*_statusComponent);
}

void RemoveAttributeEffectsPassiveSkill::TakeDamage(const DamageResult& result) {
    _lastDamageReceive = result.DamageDealt;
    switch (_validationMethod) {
        case Validation::Above:
            // Both ratio tests are strict: at 30 of 120 health the ratio is 0.25, so a threshold
            // of 0.25 triggers neither mode, while 0.3 triggers Below.
            if (_holder.Threshold < Ratio()) Cleanse();
            break;
        case Validation::Below:
            if (_holder.Threshold > Ratio()) Cleanse();
            break;
        case Validation::DamageSum: {
            _currentDamageTake += _lastDamageReceive;
            const float max = _attributeComponent != nullptr ? AttributeUtil::GetAttributeMaxValue(*_attributeComponent, AttributeType::Health) : 0.0f;
            // Worked out again on each hit, so a changed maximum moves the bar. With 200 maximum
            // health and a threshold of 0.25 it is 50: hits of 30 and 15 do nothing, a further 10
            // makes 55 and cleanses, and the surplus 5 is dropped.
            _damageNecessaryToTriggerSkill = max * _holder.Threshold;
            if (_currentDamageTake >= _damageNecessaryToTriggerSkill) {
                Cleanse();
                _currentDamageTake = 0.0f;
            }
            break;
        }
        case Validation::None: break;
    }
}

}  // namespace Corvane::Gameplay::Unit::Passives
