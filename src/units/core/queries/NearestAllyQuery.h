#pragma once

#include "units/core/queries/NearstTargetQuery.h"

namespace Corvane::Gameplay::Unit::Queries {

// As the nearest-target query, for the members of the asking unit's own team.
class NearestAllyQuery final : public NearstTargetQuery {
public:
    NearestAllyQuery() : NearstTargetQuery(true) {}
};

}  // namespace Corvane::Gameplay::Unit::Queries
