#pragma once

#include <memory>
#include <vector>

#include "units/core/queries/QueryResult.h"
#include "units/core/skills/ITargetCalculator.h"

namespace Corvane::Gameplay::Unit::Skills {

// The calculators that score the enemies inside a circle (CombatUtil::GetEnemiesInArea).
class ListTargetCalculator : public ITargetCalculator {
public:
    void Setup() override;
    void Release() override;

protected:
    std::unique_ptr<Queries::QueryResult<IEntity*>> Result;
};

// The weakest enemy in range (health, +|1.5 health| while losing health), disabled ones strongly
// preferred; the first of equal scores stays.
class RangedDPSTargetCalculator final : public ListTargetCalculator {
public:
    bool CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int prioritiesCount) override;
};

// The enemy at the centre of the densest group: each other enemy within DamageRadius lowers a
// candidate's score by 1000.
class RangedDPSTargetAreaCalculator final : public ListTargetCalculator {
public:
    float DamageRadius = 1.0f;

    bool CalculatePossibleTargets(IEntity& entity, TargetPriority* priorities, int prioritiesCount) override;
    // Entities of allEnemies other than target within the squared radius of position.
    static int CalculateAffectedNeighbours(Platform::Vector3 position, float sqrDamageRadius, const std::vector<IEntity*>& allEnemies,
                                           const IEntity& targetEntity);

private:
    std::vector<IEntity*> _neighbours;
};

}  // namespace Corvane::Gameplay::Unit::Skills
