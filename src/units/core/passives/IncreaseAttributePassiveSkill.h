#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/passives/IncreaseAttributePassiSkillHolder.h"
#include "units/core/skills/IPassiveSkill.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AttributeComponent;
}

namespace Corvane::Gameplay::Unit::Passives {

// Raises an attribute while the owner's health ratio (current / maximum) is above or below the
// threshold, or by one step of ValueToAdd for every whole Threshold of health left (OnCurrentHealth)
// or lost (OnHealthLost). It follows the owner's health changes while registered; the bonus stays
// in force after Unregister. A skill destroyed while registered leaves its owner's event first.
class IncreaseAttributePassiveSkill final : public Skills::IPassiveSkill {
public:
    IncreaseAttributePassiveSkill(Components::AliveEntityComponent& aliveEntity, Components::AttributeComponent& attribute,
                                  IncreaseAttributePassiSkillHolder holder);
    ~IncreaseAttributePassiveSkill() override;
    IncreaseAttributePassiveSkill(const IncreaseAttributePassiveSkill&) = delete;
    IncreaseAttributePassiveSkill& operator=(const IncreaseAttributePassiveSkill&) = delete;

    bool Setup() override;
    void Release() override;
    void Register() override;
    void Unregister() override;

    bool Active() const { return _active; }
    int ActiveTimes() const { return _activeTimes; }
    // floor(value / threshold), counting a value a hair below a whole step as that step.
    static int Steps(float value, float threshold);

private:
    struct OnHealthChange {
        IncreaseAttributePassiveSkill* Skill;
        void operator()(Components::AliveEntityComponent*) const { Skill->Check(); }
    };
    enum class Validation { None, Below, Above, Steps };
    void Check();
    float Ratio() const;
    bool OwnerAlive() const;

    IncreaseAttributePassiSkillHolder _holder;
    Components::AliveEntityComponent* _aliveEntity = nullptr;
    Components::AttributeComponent* _attributeComponent = nullptr;
    Platform::ObjectRef<Unit::Entity> _owner;
    OnHealthChange _onHealthChange{this};
    Validation _validationMethod = Validation::None;
    bool _registered = false;
    bool _active = false;
    int _activeTimes = 0;
};

}  // namespace Corvane::Gameplay::Unit::Passives
