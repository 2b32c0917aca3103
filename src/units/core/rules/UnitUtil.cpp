/*
 * Pauses and resumes units by walking the unit register with a callback, and tests specific codes
 * against fixed lists. Both walks meet in one piece of state, the Paused status on a unit's status
 * component: one adds it, the other removes it.
 */
#include "units/core/rules/UnitUtil.h"

#include <algorithm>

#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/UnitRegister.h"

namespace Corvane::Gameplay::Unit {

void UnitUtil::StopAndPauseAllUnits(std::int32_t stopOption) {
    UnitRegister::Entities().ExecuteOnAll([stopOption](Components::IUnitComponent* unit) {
        IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr) return;
        // Controller and status are handled independently: a unit without a controller is still
        // paused, and one without a status component is still stopped.
        if (IEntityController* controller = entity->EntityController()) controller->Stop(*entity, stopOption);
        if (auto* status = entity->GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent)) {
            StatusUtil::AddStatus(*status, EntityStatus::Paused);
        }
    });
}

// Takes off only the Paused status; whatever Stop ended is not started again here.
void UnitUtil::UnpauseAllUnits() {
    UnitRegister::Entities().ExecuteOnAll([](Components::IUnitComponent* unit) {
        IEntity* entity = unit != nullptr ? unit->Entity() : nullptr;
        if (entity == nullptr) return;
        if (auto* status = entity->GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent)) {
            StatusUtil::RemoveStatus(*status, EntityStatus::Paused);
        }
    });
}

// Groups may overlap: 40 is listed in both BasicHeroes and Healers and matches either, while 10
// matches BasicHeroes but not Healers.
bool UnitUtil::IsUnitOnGroup(int specific, UnitGroup group) {
    switch (group) {
        case UnitGroup::AllUnits: return true;
        case UnitGroup::BasicHeroes: return std::find(BasicHeroes.begin(), BasicHeroes.end(), specific) != BasicHeroes.end();
        case UnitGroup::Healers: return std::find(Healers.begin(), Healers.end(), specific) != Healers.end();
        case UnitGroup::None: return false;
    }
    // Reached only by a value that is no enumerator, such as one cast from an integer.
    return false;
}

}  // namespace Corvane::Gameplay::Unit
