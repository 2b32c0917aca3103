#pragma once

#include "units/core/queries/QueryOptions.h"
#include "units/core/skills/TargetPriority.h"

namespace Corvane::Gameplay::Unit::Skills {

// One targeting rule: scores the units a grid query finds and writes the best to priorities[0].
class ITargetCalculator {
public:
    virtual ~ITargetCalculator() = default;
    virtual void Setup() = 0;
    virtual void Release() = 0;
    // True with entry 0 written; false leaves the entry untouched. prioritiesCount is not used.
    virtual bool CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int prioritiesCount) = 0;

    Queries::QueryOptions Options;
};

}  // namespace Corvane::Gameplay::Unit::Skills
