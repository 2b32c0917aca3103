#pragma once

#include <functional>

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

// What a skill with an animation timeline keeps of its unit, made once in its Setup so that a cast
// looks nothing up.
struct BasicSkillDataWrapper {
    Components::WorldEntityComponent* WorldEntity = nullptr;
    Components::CombatantComponent* Combatant = nullptr;
    Components::SkillCasterComponent* SkillCaster = nullptr;
    Components::UnitComponent* Unit = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;
    Components::AttributeComponent* AttributeComponent = nullptr;
    // The running timeline: 0 before the first cast, -1 after a cancel.
    int AnimationExecutionId = 0;
    std::function<void(int)> OnAnimationEventDelegate;
    std::function<void()> OnAnimationFinishedDelegate;
    // Registered on the combatant's target-death event while an attack waits for its target.
    Callbacks::Action<Components::CombatantComponent*> OnTargetChangeDelegate;
    Components::StatusComponent* StatusComponent = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Skills
