#pragma once

#include "core/collections/Action.h"

namespace Corvane::Gameplay::Unit::Components {
class AnimationComponent;
class AttributeComponent;
class CombatantComponent;
class SkillCasterComponent;
class StatusComponent;
class UnitComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Skills {

// What a skill that animates without a timeline keeps of its unit.
struct EventlessSkillDataWrapper {
    Components::WorldEntityComponent* WorldEntity = nullptr;
    Components::CombatantComponent* Combatant = nullptr;
    Components::SkillCasterComponent* SkillCaster = nullptr;
    Components::AttributeComponent* AttributeComponent = nullptr;
    Components::UnitComponent* Unit = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;
    Callbacks::Action<Components::CombatantComponent*> OnTargetChangeDelegate;
};

}  // namespace Corvane::Gameplay::Unit::Skills
