/*
 * Searches the units of the current fight for a side's most hurt member and for whoever targets a
 * given unit. Both searches pass a visitor to EachUnit, which picks the source of units and stops
 * as soon as the visitor returns true. Nothing is cached, so each call walks the units again.
 */
#include "units/npc/skills/TankUtil.h"

#include "units/UnitContext.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/world/WorldManager.h"
#include "units/core/rules/EntityUtil.h"

namespace Corvane::Gameplay::Unit::Npc {

const std::vector<IEntity*>*& TankUtil::Units() { return UnitContext::StateOf<Table>().Units; }

template <class Visit>
void TankUtil::EachUnit(Visit&& visit) {
    // A table that is set but empty still counts as the source, so the grid is not consulted then.
    // Table units are visited without the death check that the grid path makes.
    if (const std::vector<IEntity*>* const units = Units()) {
        for (IEntity* unit : *units) {
            if (unit != nullptr && visit(*unit)) return;
        }
        return;
    }
    auto* placed = World::WorldManager::AllEntities();
    if (placed == nullptr) return;
    placed->Any([&](const World::WorldManager::BinnedUnit& binned) {
        IEntity* unit = binned.Unit != nullptr ? binned.Unit->Entity() : nullptr;
        return unit != nullptr && !AliveUtil::IsDead(*unit) && visit(*unit);
    });
}

IEntity* TankUtil::GetMostDamagedEntity(Teams team) {
    IEntity* most = nullptr;
    float lowest = 0.0f;
    EachUnit([&](IEntity& unit) {
        auto* component = unit.GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
        if (component == nullptr || component->GetTeam() != team) return false;
        const float change = EntityUtil::GetAlive(&unit).Health.DeltaChange;
        // The lowest change wins, and the strict comparison keeps the earlier unit on a tie:
        // changes of 0, -30, -50 and -50 pick the third unit.
        if (most == nullptr || change < lowest) {
            most = &unit;
            lowest = change;
        }
        // Returning false keeps the walk going, as the minimum is known only after the last unit.
        return false;
    });
    return most;
}

IEntity* TankUtil::GetAttackerOf(IEntity& atackee) {
    IEntity* attacker = nullptr;
    EachUnit([&](IEntity& unit) {
        auto* combatant = unit.GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
        if (combatant == nullptr || CombatUtil::GetCurrentTarget(*combatant) != &atackee) return false;
        attacker = &unit;
        return true;
    });
    return attacker;
}

}  // namespace Corvane::Gameplay::Unit::Npc
