#pragma once

#include <memory>

#include "units/core/queries/QueryResult.h"

namespace Corvane::Gameplay::Unit::Skills {

// A skill's reusable buffer of units found by its area queries.
struct TargetSkillDataWrapper {
    std::unique_ptr<Queries::QueryResult<IEntity*>> UnitsInAreaResult;
};

}  // namespace Corvane::Gameplay::Unit::Skills
