#pragma once

#include "units/core/ai/ActorMetadata.h"
#include "units/core/ai/Group.h"

namespace Corvane::Gameplay::Unit::AI {

// An actor of the looked-at group whose metadata matches, at or below a share of its health.
struct ActorHasMetadataCondition {
    ActorMetadata MetadataToLook;
    Group TeamsToLook;
    float HealthPercentage = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit::AI
