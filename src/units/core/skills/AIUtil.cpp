/*
 * Keeps a list of component pointers in the unit context's state and steers healers by it. Setup
 * has to run before components are added, as an earlier add is dropped silently. UpdateAI ties the
 * queries together: GetTeam filters the list, GetComponentBasedOnBehaviour picks the tank from the
 * result, and MovementUtil gets the tank's position.
 */
#include "units/core/skills/AIUtil.h"

#include <algorithm>

#include "core/util/ILog.h"
#include "units/UnitContext.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/skills/AIComponent.h"

namespace Corvane::Gameplay::Unit::Skills {

namespace {
const Util::Logging::ILog AIUtilLog;
}  // namespace

AIUtil::Register& AIUtil::S() { return UnitContext::StateOf<Register>(); }

void AIUtil::Setup() { S().Context = std::make_unique<AIContext>(); }

// Stores the address without looking for duplicates, so a component added twice appears twice in
// GetTeam.
void AIUtil::AddAIComponent(AIComponent& component) {
    AIContext* const _context = Context();
    if (_context == nullptr) return;
    _context->AllComponents.push_back(&component);
}

// Matches by address and erases each occurrence; a component that was not added is no error. The
// destructor of AIComponent calls this, so it also has to work while there is no context.
void AIUtil::RemoveAIComponent(const AIComponent& component) {
    AIContext* const _context = Context();
    if (_context == nullptr) return;
    auto& all = _context->AllComponents;
    all.erase(std::remove(all.begin(), all.end(), &component), all.end());
}

std::vector<AIComponent*> AIUtil::GetTeam(Teams team) {
    AIContext* const _context = Context();
    std::vector<AIComponent*> members;
    if (_context == nullptr) return members;
    for (AIComponent* component : _context->AllComponents) {
        if (component->Team == team) members.push_back(component);
    }
    return members;
}

AIComponent* AIUtil::GetComponentBasedOnBehaviour(const std::vector<AIComponent*>& components, Behaviour behaviour) {
    for (AIComponent* component : components) {
        // The list comes from the caller, so null entries are passed over; list order decides
        // between several with the same role.
        if (component != nullptr && component->Bahviour == behaviour) return component;
    }
    return nullptr;
}

void AIUtil::UpdateAI(AIComponent& component) {
    const std::vector<AIComponent*> team = GetTeam(component.Team);
    if (component.Bahviour != Behaviour::Healer) return;
    AIComponent* tank = GetComponentBasedOnBehaviour(team, Behaviour::Tank);
    if (tank == nullptr || component.Entity() == nullptr || tank->Entity() == nullptr) return;
    auto* movement = component.Entity()->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    auto* tankMovement = tank->Entity()->GetEntityComponent<Components::MovementComponent>(EntityComponentIds::MovementComponent);
    if (movement == nullptr || tankMovement == nullptr || tankMovement->Transform == nullptr) return;
    // Passes a position, not the tank itself, so following a tank that moves on takes another
    // UpdateAI call.
    MovementUtil::StartMovement(*movement, tankMovement->Transform->Position());
    AIUtilLog.Debug("GOTOPOSITION");
}

}  // namespace Corvane::Gameplay::Unit::Skills
