#pragma once

#include "units/boss/controllers/Boss.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/queries/QueryResult.h"

namespace Bench {

// The damage area of a boss's tick at the centre of the crowd: radius 3 around the origin, the given
// damage, its results into `result`.
inline Corvane::Gameplay::Unit::DamageInAreaWrapper BossAreaAtCentre(
    Corvane::Gameplay::Unit::Bosses::Boss& boss,
    Corvane::Gameplay::Unit::Queries::QueryResult<Corvane::Gameplay::Unit::IEntity*>& result, float damage) {
    Corvane::Gameplay::Unit::DamageInAreaWrapper area;
    area.Combatant = &boss.CombatantComponent;
    area.AreaCenter = {0, 0, 0};
    area.Radius = 3.0f;
    area.UnitsInAreaResult = &result;
    area.DamageOptions.Damage = damage;
    area.DamageOptions.DamageSource = area.AreaCenter;
    area.WorldEntity = &boss.WorldEntityComponent;
    return area;
}

}  // namespace Bench
