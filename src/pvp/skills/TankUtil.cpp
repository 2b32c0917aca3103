/*
 * Scans the registered units for who on a team lost the most health and for who is aiming at a
 * given unit. Both searches walk the register through a callback whose result tells the walk
 * whether to stop: the first returns false throughout so as to see each record, the second returns
 * true at its match.
 */
#include "pvp/skills/TankUtil.h"

#include <cstdint>

#include "pvp/match/MultiplayerUnitController.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

IEntity* TankUtil::GetMostDamagedEntity(Teams team) {
    IEntity* kept = nullptr;
    float lowest = 0.0f;
    MultiplayerUnitController::ForEachWrapper([&](MultiplayerUnitController::Wrapper& record) {
        Entity* unit = record.Entity;
        auto* component = unit != nullptr ? EntityComponentCast::Get<Components::IUnitComponent>(*unit, EntityComponentIds::UnitComponent) : nullptr;
        if (component == nullptr || record.AliveComponent == nullptr) return false;
        const auto bits = static_cast<std::int32_t>(component->GetTeam());
        // The unit's team bits must all be in the mask: bits 2 pass a mask of 3, as 2 & 3 is 2,
        // while bits 3 fail a mask of 1.
        if ((bits & static_cast<std::int32_t>(team)) != bits) return false;
        // A corpse's health changed most of all, and healing or guarding it helps nobody.
        if (record.StatusComponent != nullptr && AliveUtil::IsDead(*record.StatusComponent)) return false;
        const float change = record.AliveComponent->Health.DeltaChange;
        // The lowest signed change wins, so -10, -35, -35 keeps the second unit. The first
        // candidate is kept whatever its change, so a team that lost nothing still yields a unit.
        if (kept == nullptr || change < lowest) {
            kept = unit;
            lowest = change;
        }
        return false;
    });
    return kept;
}

IEntity* TankUtil::GetAttackerOf(const IEntity& atackee) {
    IEntity* found = nullptr;
    MultiplayerUnitController::ForEachWrapper([&](MultiplayerUnitController::Wrapper& record) {
        if (record.CombatantComponent == nullptr || record.Entity == nullptr) return false;
        IEntity* target = CombatUtil::GetCurrentTarget(*record.CombatantComponent);
        if (target == nullptr || target->Id() != atackee.Id()) return false;
        found = record.Entity;
        return true;
    });
    return found;
}

}  // namespace Corvane::Multiplayer
