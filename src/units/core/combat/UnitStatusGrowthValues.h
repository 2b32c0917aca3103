#pragma once

namespace Corvane::Gameplay::Unit {

// The growth row of a unit's stats growth rate, used by the difficulty formulas.
struct UnitStatusGrowthValues {
    float IncrementalRate = 0.0f;
    float DivisorMultiplier = 0.0f;
    float Modifier = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
