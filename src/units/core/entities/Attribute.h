#pragma once

namespace Corvane::Gameplay::Unit {

// One number of a unit in a level (attack power, health, speed...). The maximum is DefaultValue +
// ModifierValue; DeltaChange collects the changes of CurrentValue since NextCleanTime last passed.
// Not to be confused with the item catalogue's attribute record.
struct Attribute {
    float CurrentValue = 0.0f;
    float DefaultValue = 0.0f;
    float ModifierValue = 0.0f;
    float NextCleanTime = 0.0f;
    float LastKnowValue = 0.0f;
    float DeltaChange = 0.0f;
};

}  // namespace Corvane::Gameplay::Unit
