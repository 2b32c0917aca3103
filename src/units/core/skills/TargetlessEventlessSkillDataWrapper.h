#pragma once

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

// What a skill that animates without a timeline and has no target keeps of its unit: nothing of it
// waits on a target's death.
struct TargetlessEventlessSkillDataWrapper {
    Components::WorldEntityComponent* WorldEntity = nullptr;
    Components::CombatantComponent* Combatant = nullptr;
    Components::SkillCasterComponent* SkillCaster = nullptr;
    Components::AttributeComponent* AttributeComponent = nullptr;
    Components::UnitComponent* Unit = nullptr;
    Components::StatusComponent* StatusComponent = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Skills
