/*
 * Picks an enemy by collecting those in a circle around Options.PositionToStartQuery, scoring each
 * through the shared Score helper and offering it to a LowestScorePick, which writes the answer
 * entry. One calculator judges an enemy by its own state alone, the other also by how many enemies
 * stand close to it. Setup must run before the first calculation, because both fill the Result it
 * allocates.
 */
#include "units/core/skills/ListTargetCalculator.h"

#include <cmath>

#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/skills/LowestScorePick.h"

namespace Corvane::Gameplay::Unit::Skills {

void ListTargetCalculator::Setup() {
    Result = std::make_unique<Queries::QueryResult<IEntity*>>(10);
    // Puts the options back to their defaults, so position and diameter have to be set after
    // Setup.
    Options = Queries::QueryOptions{};
}

void ListTargetCalculator::Release() { Result.reset(); }

namespace {

// The health score shared by the two list calculators; none when the unit has no attributes.
bool Score(IEntity& unit, float base, float& score) {
    auto* attributes = unit.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    if (attributes == nullptr || attributes->Health == nullptr) return false;
    const float health = attributes->Health->CurrentValue;
    score = health + base;
    // With base 0, health 100 scores 100; with health below DeltaChange it rises to 250, and a
    // disabled unit then ends at -2500. The fabs keeps the first step a rise for a negative score
    // too: -1900 becomes 950.
    if (health < attributes->Health->DeltaChange) score += std::fabs(score * 1.5f);
    auto* status = unit.GetEntityComponent<Components::StatusComponent>(EntityComponentIds::StatusComponent);
    if (status != nullptr && StatusUtil::HasStatus(*status, EntityStatus::Disabled)) score = std::fabs(score) * -10.0f;
    return true;
}

}  // namespace

bool RangedDPSTargetCalculator::CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int) {
    Result->Data.Clear();
    CombatUtil::GetEnemiesInArea(entity, Options.PositionToStartQuery, Options.Diameter / 2.0f, *Result);
    LowestScorePick pick{priorities};
    for (int i = 0; i < Result->Data.Count; ++i) {
        IEntity* enemy = Result->Data[i];
        float score = 0.0f;
        if (Score(*enemy, 0.0f, score)) pick.Offer(enemy, score);
    }
    Result->Data.Clear();
    return pick.Taken;
}

int RangedDPSTargetAreaCalculator::CalculateAffectedNeighbours(Platform::Vector3 position, float sqrDamageRadius,
                                                               const std::vector<IEntity*>& allEnemies, const IEntity& targetEntity) {
    int count = 0;
    for (IEntity* other : allEnemies) {
        // Keeps the candidate from counting itself, at distance 0, as its own neighbour.
        if (other->Id() == targetEntity.Id()) continue;
        auto* world = other->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (world == nullptr || world->Transform == nullptr) continue;
        if ((world->Transform->Position() - position).sqrMagnitude() <= sqrDamageRadius) ++count;
    }
    return count;
}

bool RangedDPSTargetAreaCalculator::CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int) {
    auto* unit = entity.GetEntityComponent<Components::IUnitComponent>(EntityComponentIds::UnitComponent);
    _neighbours.clear();
    // Neighbours come from the enemy team rather than from the circle, so an enemy outside the
    // circle still counts towards a candidate inside it. Without a unit component the list stays
    // empty and each count is 0.
    if (unit != nullptr) TeamUtil::FillEnemyEntities(*unit, _neighbours);
    Result->Data.Clear();
    CombatUtil::GetEnemiesInArea(entity, Options.PositionToStartQuery, Options.Diameter / 2.0f, *Result);
    LowestScorePick pick{priorities};
    for (int i = 0; i < Result->Data.Count; ++i) {
        IEntity* enemy = Result->Data[i];
        auto* world = enemy->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
        if (world == nullptr || world->Transform == nullptr) continue;
        const int n = CalculateAffectedNeighbours(world->Transform->Position(), DamageRadius * DamageRadius, _neighbours, *enemy);
        float score = 0.0f;
        // Health 300 with two neighbours scores -1700 and beats health 50 with none, which scores
        // 50.
        if (Score(*enemy, -1000.0f * static_cast<float>(n), score)) pick.Offer(enemy, score);
    }
    // The result is reused, so it keeps no entity pointers between runs.
    Result->Data.Clear();
    return pick.Taken;
}

}  // namespace Corvane::Gameplay::Unit::Skills
