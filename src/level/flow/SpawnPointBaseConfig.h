#pragma once

#include "level/flow/spawn/AditionalReferences.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"
#include "units/core/entities/EntityControllerType.h"
#include "units/core/rules/SpawnEntityOption.h"

namespace Corvane::Gameplay::Level {

// The authored settings of one spawn point.
struct SpawnPointBaseConfig {
    // The unit template the point spawns; its pool must exist in the scene pool. Held weakly: a
    // template gone with its bundle spawns nothing.
    Platform::ObjectRef<Unit::Entity> ToSpawn;
    // Wait the spawn point kinds use before their first spawn, in seconds.
    float Delay = 0.0f;
    // Units are placed at a random point within this distance, on the ground plane.
    float SpawnRadius = 0.0f;
    Unit::EntityControllerType SpawnerType = Unit::EntityControllerType::BasicUnitController;
    Unit::SpawnEntityOption Options;
    // Extra scene references that the controllers of special units read; carried, never read here.
    Level::AditionalReferences AditionalReferences;
    // Allies of the player are never held back by the enemy limit.
    bool SpawnPlayerAlly = false;
    bool IsConditional = false;
    bool HideTrackerIfInsideBounds = true;
};

}  // namespace Corvane::Gameplay::Level
