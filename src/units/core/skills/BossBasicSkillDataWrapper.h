#pragma once

#include <functional>

#include "core/collections/Action.h"
#include "units/core/skills/SkillApplicableEffectWrapper.h"

namespace Corvane::Gameplay::Unit::Components {
class AnimationComponent;
class BossSkillCasterComponent;
class BossUnitComponent;
class CombatantComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Skills {

// What a boss skill keeps of its boss, made once in its Setup (SkillUtil::SetupBossBasicSkillDataWrapper)
// so that a cast looks nothing up: the boss's own caster and unit, the animation callbacks and the
// running timeline's id.
struct BossBasicSkillDataWrapper {
    Components::WorldEntityComponent* WorldEntity = nullptr;
    Components::CombatantComponent* Combatant = nullptr;
    Components::BossSkillCasterComponent* SkillCaster = nullptr;
    Components::BossUnitComponent* Unit = nullptr;
    Components::AnimationComponent* AnimationComponent = nullptr;
    // The running timeline: 0 before the first cast, -1 after a cancel.
    int AnimationExecutionId = 0;
    std::function<void(int)> OnAnimationEventDelegate;
    std::function<void()> OnAnimationFinishedDelegate;
    // Registered on the combatant's target-death event while an attack waits for its target; may be none.
    Callbacks::Action<Components::CombatantComponent*> OnTargetChangeDelegate;
    SkillApplicableEffectWrapper ApplicableEffectWrapper;
};

}  // namespace Corvane::Gameplay::Unit::Skills
