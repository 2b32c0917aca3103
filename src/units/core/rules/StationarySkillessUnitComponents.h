/*
 * Groups nine components by value, so one object owns them all and they are created, copied and
 * destroyed together. There is no movement, combatant or skill caster member.
 */
#pragma once

#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/SoundComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

// The components of a unit that neither walks nor fights (a totem, a target dummy).
struct StationarySkillessUnitComponents {
    // Members are constructed in this order and destroyed in reverse, so Alive is built first and
    // goes last.
    Components::AliveEntityComponent Alive;
    Components::UnitComponent Unit;
    Components::AnimationComponent Animation;
    Components::WorldEntityComponent World;
    Components::AttributeComponent Attributes;
    Components::DummyReferencesComponent Dummy;
    Components::StatusComponent Status;
    Components::SoundComponent Sound;
    Components::PoolableComponent Poolable;
};

}  // namespace Corvane::Gameplay::Unit
