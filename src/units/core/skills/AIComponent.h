#pragma once

#include "units/core/combat/Teams.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/Behaviour.h"

namespace Corvane::Gameplay::Unit::Skills {

// A unit's role in its team, read by the support target and the behaviour searches.
class AIComponent final : public Components::EntityComponentBase<EntityComponentIds::AIComponent> {
public:
    Behaviour Bahviour = Behaviour::Tank;
    Teams Team = Teams::None;
};

}  // namespace Corvane::Gameplay::Unit::Skills
