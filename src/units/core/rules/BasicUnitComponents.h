#pragma once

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
// added to the entity in the order of the fields.
struct BasicUnitComponents {
    Components::CombatantComponent Combatant;
    Components::AliveEntityComponent Alive;
    Components::UnitComponent Unit;
    Components::MovementComponent Movement;
    Components::AnimationComponent Animation;
    Components::SkillCasterComponent SkillCaster;
    Components::WorldEntityComponent World;
    Components::AttributeComponent Attributes;
    Components::DummyReferencesComponent Dummy;
    Components::StatusComponent Status;
    Components::ApplicableEffectComponent Effects;
    Components::SoundComponent Sound;
    Components::PoolableComponent Poolable;
};

}  // namespace Corvane::Gameplay::Unit
