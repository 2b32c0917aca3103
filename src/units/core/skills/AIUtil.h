#pragma once

#include <memory>
#include <vector>

#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"
#include "units/core/combat/Teams.h"
#include "units/core/skills/AIContext.h"
#include "units/core/skills/Behaviour.h"

namespace Corvane::Gameplay::Unit::Skills {

class AIComponent;

// The register of units by team and role, with the one team rule: a healer walks to its team's tank.
// A component leaves the register when it is destroyed, so the register never holds a unit that is
// gone.
class AIUtil {
public:
    // A new, empty register; the one before it is dropped.
    static void Setup();
    // None before the first Setup.
    static AIContext* Context() { return S().Context.get(); }

    // Ignored before Setup.
    static void AddAIComponent(AIComponent& component);
    static void RemoveAIComponent(const AIComponent& component);
    // The registered components of that team, in order (a new list).
    static std::vector<AIComponent*> GetTeam(Teams team);
    // The first component of the list with that role, or none.
    static AIComponent* GetComponentBasedOnBehaviour(const std::vector<AIComponent*>& components, Behaviour behaviour);
    // A healer starts walking to where the first tank of its team stands; any other role, a team
    // without a tank, or a unit without movement changes nothing.
    static void UpdateAI(AIComponent& component);

    // The running fight's register, gone with its context.
    struct Register final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::AIRegister;
        std::unique_ptr<AIContext> Context;
    };
    static Register& S();
};

}  // namespace Corvane::Gameplay::Unit::Skills
