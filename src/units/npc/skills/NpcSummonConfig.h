#pragma once

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityControllerType.h"
#include "units/core/rules/SpawnEntityOption.h"

namespace Corvane::Gameplay::Unit::Npc {

// What a summon skill calls up: the unit template (held weakly: a template gone spawns nothing), the
// wait between the cue and the unit's appearance, the radius of the random points around the caster,
// the controller that takes the unit in, and the spawn options (the skill sets level and side).
struct NpcSummonConfig {
    Platform::ObjectRef<Entity> ToSpawn;
    float Delay = 0.0f;
    float SpawnRadius = 0.0f;
    EntityControllerType SpawnerType = EntityControllerType::BasicUnitController;
    SpawnEntityOption Options;
};

}  // namespace Corvane::Gameplay::Unit::Npc
