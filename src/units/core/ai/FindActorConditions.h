/*
 * Groups the metadata and distance conditions that a FindActorAction carries by value; both lists
 * start empty.
 */
#pragma once

#include <vector>

#include "units/core/ai/ActorHasMetadataCondition.h"
#include "units/core/ai/DistanceCondition.h"

namespace Corvane::Gameplay::Unit::AI {

struct FindActorConditions {
    std::vector<ActorHasMetadataCondition> HasMetadataConditions;
    std::vector<DistanceCondition> DistanceConditions;
};

}  // namespace Corvane::Gameplay::Unit::AI
