/*
 * Changes the bit mask of a StatusComponent, testing permission only when a bit is added. Removal
 * and restoring write the mask directly. CacheOriginalStatus fills the single slot that
 * ResetStatusToOriginal reads, so it has to run first.
 */
#include "units/core/combat/StatusUtil.h"

#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"

namespace Corvane::Gameplay::Unit {

void StatusUtil::AddStatus(Components::StatusComponent& component, std::uint32_t status) {
    std::uint32_t needed = 0u;
    switch (status) {
        case EntityStatus::Stunned: needed = EntityContraint::CanBeStunned; break;
        case EntityStatus::Slowed: needed = EntityContraint::CanBeSlowed; break;
        case EntityStatus::Dead: needed = EntityContraint::CanDie; break;
        case EntityStatus::Feared: needed = EntityContraint::CanBeFeared; break;
        default: break;
    }
    if (needed != 0u) {
        IEntity* entity = component.Entity();
        // Without an entity there are no flags to ask, so these four statuses are then dropped
        // silently.
        if (entity == nullptr || !entity->HasFlag(needed)) return;
    }
    component.Status |= status;
}

void StatusUtil::RemoveStatus(Components::StatusComponent& component, std::uint32_t status) { component.Status &= ~status; }

void StatusUtil::RemoveAllStatus(Components::StatusComponent& component) {
    for (std::uint32_t s : {EntityStatus::Feared, EntityStatus::Disabled, EntityStatus::Rooted, EntityStatus::Silenced, EntityStatus::Slowed,
                            EntityStatus::Stunned, EntityStatus::Taunted}) {
        RemoveStatus(component, s);
    }
}

void StatusUtil::CacheOriginalStatus(Components::StatusComponent& component) { component.OriginalStatus = component.Status; }

// Replaces the whole mask: with Slowed cached and Stunned added since, only Slowed remains. Dead
// is overwritten like any other bit.
void StatusUtil::ResetStatusToOriginal(Components::StatusComponent& component) { component.Status = component.OriginalStatus; }

}  // namespace Corvane::Gameplay::Unit
