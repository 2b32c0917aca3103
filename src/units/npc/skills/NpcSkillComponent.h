#pragma once

#include "core/pools/scene/IBakeable.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/skills/IUnitSkillComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

// What an NPC skill component of its own cast sequence keeps of the skill interface: its authored
// SpecificComponentId and Definition, its cooldown and cancel flag, and its id in the unit's component
// table (the kind's base plus the specific id, so one unit may carry several of a kind).
template <int BaseId, class SkillDefinition>
class NpcSkillComponent : public Components::EntityComponentBase<BaseId, Skills::IUnitSkillComponent>, public Pool::Scene::IBakeable {
public:
    int SpecificComponentId = 0;
    SkillDefinition Definition;

    NpcSkillComponent() = default;
    // A template's copy: the settings, without the running state.
    NpcSkillComponent(const NpcSkillComponent& other)
        : Components::EntityComponentBase<BaseId, Skills::IUnitSkillComponent>(other),
          IBakeable(),
          SpecificComponentId(other.SpecificComponentId),
          Definition(other.Definition) {}
    NpcSkillComponent& operator=(const NpcSkillComponent&) = delete;

    Skills::ISkillDefinition* GetDefinition() override { return &Definition; }
    bool GetCanBeCancelled() const override { return _canBeCanceled; }
    bool IsAvailable() override { return _currentCooldown <= 0.0f; }
    float CurrentCooldown() const final { return _currentCooldown; }
    void SetCurrentCooldown(float seconds) final { _currentCooldown = seconds; }
    float* PlainCooldown() final { return &_currentCooldown; }
    int UniqueComponentTypeId() const override { return BaseId + SpecificComponentId; }
    bool IsBasicAttack() const { return Definition.GetIsBasicAttack(); }

protected:
    float _currentCooldown = 0.0f;
    bool _canBeCanceled = true;
};

}  // namespace Corvane::Gameplay::Unit::Npc
