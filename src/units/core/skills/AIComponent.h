#pragma once

#include "units/core/combat/Teams.h"
#include "units/core/entities/EntityComponentBase.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/skills/AIUtil.h"
#include "units/core/skills/Behaviour.h"

namespace Corvane::Gameplay::Unit::Skills {

// A unit's role in its team, read by the support target and the behaviour searches. A component
// that goes takes itself out of the team register.
class AIComponent final : public Components::EntityComponentBase<EntityComponentIds::AIComponent> {
public:
    AIComponent() = default;
    AIComponent(const AIComponent& other) : EntityComponentBase(other), Bahviour(other.Bahviour), Team(other.Team) {}
    AIComponent& operator=(const AIComponent& other) {
        Bahviour = other.Bahviour;
        Team = other.Team;
        return *this;
    }
    ~AIComponent() override { AIUtil::RemoveAIComponent(*this); }

    Behaviour Bahviour = Behaviour::Tank;
    Teams Team = Teams::None;
};

}  // namespace Corvane::Gameplay::Unit::Skills
