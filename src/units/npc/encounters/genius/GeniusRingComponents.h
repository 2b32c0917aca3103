#pragma once

#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/SoundComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit::Encounters {

// The components of a genius ring: a target that only lights up and is hit, so it has no
// attributes, animation, movement or skills.
struct GeniusRingComponents {
    Components::UnitComponent Unit;
    Components::AliveEntityComponent Alive;
    Components::DummyReferencesComponent Dummy;
    Components::StatusComponent Status;
    Components::WorldEntityComponent World;
    Components::SoundComponent Sound;
    Components::PoolableComponent Poolable;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
