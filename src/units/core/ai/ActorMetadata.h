/*
 * Carries an actor's archetype, which is Tank unless it is set.
 */
#pragma once

#include "units/core/ai/ActorArchetype.h"

namespace Corvane::Gameplay::Unit::AI {

struct ActorMetadata {
    ActorArchetype Archetype = ActorArchetype::Tank;
};

}  // namespace Corvane::Gameplay::Unit::AI
