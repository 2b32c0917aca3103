#pragma once

#include "core/collections/CVHash.h"
#include "units/core/combat/Teams.h"

namespace Corvane::Gameplay::Unit::Queries {

// Context of the in-area query by team: the team mask, the ids already handled, and whether the
// asking unit itself may be found.
struct EntitiesByTeamInAreaWrapper {
    Teams Team = Teams::None;
    Collections::CVHash* Hash = nullptr;
    bool ConsiderCaster = false;
};

}  // namespace Corvane::Gameplay::Unit::Queries
