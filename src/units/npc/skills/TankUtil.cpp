#include "units/npc/skills/TankUtil.h"

#include "units/UnitContext.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

const std::vector<IEntity*>*& TankUtil::Units() { return UnitContext::StateOf<Table>().Units; }

IEntity* TankUtil::GetMostDamagedEntity(Teams team) {
    const std::vector<IEntity*>* const units = Units();
    if (units == nullptr) return nullptr;
    IEntity* most = nullptr;
    float lowest = 0.0f;
    for (IEntity* unit : *units) {
        auto* component = unit != nullptr ? unit->GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent) : nullptr;
        if (component == nullptr || component->GetTeam() != team) continue;
        const float change = EntityUtil::GetAlive(unit).Health.DeltaChange;
        if (most == nullptr || change < lowest) {
            most = unit;
            lowest = change;
        }
    }
    return most;
}

IEntity* TankUtil::GetAttackerOf(IEntity& atackee) {
    const std::vector<IEntity*>* const units = Units();
    if (units == nullptr) return nullptr;
    for (IEntity* unit : *units) {
        auto* combatant = unit != nullptr ? unit->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent) : nullptr;
        if (combatant != nullptr && CombatUtil::GetCurrentTarget(*combatant) == &atackee) return unit;
    }
    return nullptr;
}

}  // namespace Corvane::Gameplay::Unit::Npc
