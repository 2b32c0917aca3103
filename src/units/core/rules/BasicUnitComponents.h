#pragma once

#include <array>

#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/SoundComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/SkillCasterComponent.h"

namespace Corvane::Gameplay::Unit {

// The components of a walking, fighting unit, owned by the unit and set in its template. They are
// added to the entity in a fixed order (combatant, alive, unit, movement, animation, skill caster,
// world, attributes, dummy references, status, effects, sound, poolable: EntityUtil::SetupBasicUnit).
// The fields lie in another order: every unit's frame reads a few numbers of several parts, and parts
// whose read ends meet lie side by side (the cooldown reduction beside the health, the movement state
// beside the status and the attribute handles), so that a crowd's frame reads fewer lines of each
// unit. The sizes before each group place it on as few lines as its bytes need in a unit made on a
// line's start (the object arena's slots): the world and sound components lie last, after the
// attributes, so that the movement state, the speed, the status and the attribute handles start on a
// line and take two lines rather than three, and the movement pass reads the movement state and the
// status from one line. The unit lends its first two skills' cooldowns floats of its own (last, as the
// basic controller's record, which walks the unit every frame, moves them on into its own first line
// with the attribute handle's walk marks while it holds the unit: BasicUnitWrapper), so that counting
// them down reads no line of the skills.
struct BasicUnitComponents {
    Components::UnitComponent Unit;
    Components::DummyReferencesComponent Dummy;
    Components::ApplicableEffectComponent Effects;
    Components::PoolableComponent Poolable;
    Components::AnimationComponent Animation;
    Components::CombatantComponent Combatant;
    Components::AliveEntityComponent Alive;
    Components::SkillCasterComponent SkillCaster;
    Components::MovementComponent Movement;
    Components::StatusComponent Status;
    Components::AttributeComponent Attributes;
    Components::WorldEntityComponent World;
    Components::SoundComponent Sound;
    std::array<float, 2> SkillCountdowns{};
};

}  // namespace Corvane::Gameplay::Unit
