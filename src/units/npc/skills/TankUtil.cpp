#include "units/npc/skills/TankUtil.h"

#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

IEntity* TankUtil::GetMostDamagedEntity(Teams team) {
    if (Units == nullptr) return nullptr;
    IEntity* most = nullptr;
    float lowest = 0.0f;
    for (IEntity* unit : *Units) {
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
    if (Units == nullptr) return nullptr;
    for (IEntity* unit : *Units) {
        auto* combatant = unit != nullptr ? unit->GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent) : nullptr;
        if (combatant != nullptr && CombatUtil::GetCurrentTarget(*combatant) == &atackee) return unit;
    }
    return nullptr;
}

}  // namespace Corvane::Gameplay::Unit::Npc
