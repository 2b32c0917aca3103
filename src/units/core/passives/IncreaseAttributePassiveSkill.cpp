/*
 * Keeps an attribute bonus in step with the owner's health ratio. Setup translates the trigger
 * into a validation method, Register subscribes to health changes and checks once, and every later
 * change runs Check again. Check remembers what it has already added, as a flag for the threshold
 * modes and as a step count for the others, and so applies only differences. Setup must therefore
 * come before Register, which does nothing without a validation method.
 */
#include "units/core/passives/IncreaseAttributePassiveSkill.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"

namespace Corvane::Gameplay::Unit::Passives {

IncreaseAttributePassiveSkill::IncreaseAttributePassiveSkill(Components::AliveEntityComponent& aliveEntity,
                                                             Components::AttributeComponent& attribute,
                                                             IncreaseAttributePassiSkillHolder holder)
    : _holder(holder), _aliveEntity(&aliveEntity), _attributeComponent(&attribute), _owner(dynamic_cast<Unit::Entity*>(aliveEntity.Entity())) {}

IncreaseAttributePassiveSkill::~IncreaseAttributePassiveSkill() {
    if (OwnerAlive()) Unregister();
}

bool IncreaseAttributePassiveSkill::OwnerAlive() const {
    // Components of a scene unit go with it; a unit that is no scene object is trusted to outlive us.
    return _aliveEntity != nullptr && (_owner.InstanceID() == 0 || _owner.Get() != nullptr);
}

bool IncreaseAttributePassiveSkill::Setup() {
    _active = false;
    _activeTimes = 0;
    switch (_holder.Trigger) {
        case PassiveSkillTrigger::OnHealthBelow: _validationMethod = Validation::Below; return true;
        case PassiveSkillTrigger::OnHealthAbove: _validationMethod = Validation::Above; return true;
        case PassiveSkillTrigger::OnCurrentHealth:
        case PassiveSkillTrigger::OnHealthLost: _validationMethod = Validation::Steps; return true;
        default: _validationMethod = Validation::None; return false;
    }
}

void IncreaseAttributePassiveSkill::Release() {
    // Has to precede the clearing below, as Unregister needs _aliveEntity to reach the event.
    if (OwnerAlive()) Unregister();
    _aliveEntity = nullptr;
    _attributeComponent = nullptr;
    _validationMethod = Validation::None;
}

void IncreaseAttributePassiveSkill::Register() {
    if (_validationMethod == Validation::None || _aliveEntity == nullptr || _registered) return;
    // The event is given the address of a member, and Unregister passes the same address. The
    // skill must stay where it is while registered.
    _aliveEntity->OnHealthChange.Register(&_onHealthChange);
    _registered = true;
    // Health may already be past the threshold, so the bonus is settled now instead of at the next
    // health change.
    Check();
}

void IncreaseAttributePassiveSkill::Unregister() {
    if (!_registered || _aliveEntity == nullptr) return;
    _aliveEntity->OnHealthChange.Unregister(&_onHealthChange);
    _registered = false;
}

float IncreaseAttributePassiveSkill::Ratio() const {
    const float max = AttributeUtil::GetAttributeMaxValue(*_attributeComponent, AttributeType::Health);
    // A maximum of zero or less counts as ratio 0, which avoids the division; OnHealthLost then
    // sees all health as lost.
    return max > 0.0f ? AttributeUtil::GetAttributeCurrentValue(*_attributeComponent, AttributeType::Health) / max : 0.0f;
}

int IncreaseAttributePassiveSkill::Steps(float value, float threshold) {
    // Written as a negation so that a NaN threshold gives 0 steps too, along with zero and
    // negative ones.
    if (!(threshold > 0.0f)) return 0;
    return Platform::Mathf::FloatToInt(std::floor(value / threshold));
}

void IncreaseAttributePassiveSkill::Check() {
    if (_attributeComponent == nullptr) return;
    const float ratio = Ratio();
    const auto add = [&](float amount) { AttributeUtil::AddAttributeModifierValue(*_attributeComponent, _holder.Attribute, amount); };
    switch (_validationMethod) {
        case Validation::Above:
            // Both comparisons are strict: at a ratio equal to the threshold neither branch runs
            // and the present state is kept. The flag stops repeated health changes from adding
            // the bonus twice.
            if (!_active && _holder.Threshold < ratio) {
                add(_holder.ValueToAdd);
                _active = true;
            } else if (_active && _holder.Threshold > ratio) {
                add(-_holder.ValueToAdd);
                _active = false;
            }
            break;
        case Validation::Below:
            if (!_active && _holder.Threshold > ratio) {
                add(_holder.ValueToAdd);
                _active = true;
            } else if (_active && _holder.Threshold < ratio) {
                add(-_holder.ValueToAdd);
                _active = false;
            }
            break;
        case Validation::Steps: {
            // Health left for OnCurrentHealth, health lost for OnHealthLost, both as fractions of
            // the maximum, so Threshold is a fraction as well.
            const float value = _holder.Trigger == PassiveSkillTrigger::OnCurrentHealth ? ratio : 1.0f - ratio;
            const int n = Steps(value, _holder.Threshold);
            if (n != _activeTimes) {
                // Adds only the change in steps. With OnHealthLost and a threshold of 0.25, a
                // ratio of 0.4 gives 0.6 / 0.25 = 2.4, so 2 steps are added; healing to 0.75
                // leaves 1 step, and one ValueToAdd is taken back.
                add(static_cast<float>(n - _activeTimes) * _holder.ValueToAdd);
                _activeTimes = n;
            }
            break;
        }
        case Validation::None: break;
    }
}

}  // namespace Corvane::Gameplay::Unit::Passives
