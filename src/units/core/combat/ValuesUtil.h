#pragma once

#include <algorithm>

#include "core/util/CVRandom.h"
#include "units/core/entities/AttributeType.h"

namespace Corvane::Gameplay::Unit {

namespace Components {
class AttributeComponent;
}

// The balancing formulas of combat: v an attribute value, L a unit level (as a float), d an amount.
// Each denominator of the form k (80 L + v) is guarded: at 0 (level 0 and no attribute) the share is
// 0 instead of a division by zero.
class ValuesUtil {
public:
    // v / (k (80 L + v)), 0 when the denominator is 0.
    static float Ratio(float v, float level, float k) {
        const float denominator = k * (80.0f * level + v);
        return denominator == 0.0f ? 0.0f : v / denominator;
    }
    static float GetAttackPowerMultiplier(float v) { return 1.0f + 0.01f * v / (1.0f + 0.0001f * v); }
    static float CalculateDefense(float v, float level, float d) { return (1.0f - v / (1.1f * v + 2.0f * std::max(1.0f, level))) * d; }
    // One draw of the shared generator.
    static bool CalculateBlock(float v, float level) {
        return Wrappers::CVRandom::GlobalRandom().RangeF(0.0f, 1.0f) <= Ratio(v, level, 3.0f);
    }
    static float GetCriticalStrikeChance(float v, float level) { return Ratio(v, level, 1.0f); }
    static float GetQuadDamageChance(float v, float level) { return Ratio(v, level, 1.0f); }
    static float GetCriticalStrikeDamageMultiplier(float v, float level, float baseCriticalDamage) {
        return Ratio(v, level, 0.5f) + baseCriticalDamage;
    }
    static float CalculateDamageReflection(float v, float level, float d) { return Ratio(v, level, 4.0f) * d; }
    static float CalculateVampirism(float v, float level, float d) { return Ratio(v, level, 25.0f) * d; }
    static float GetAttackSpeedMultiplier(float v, float level) { return Ratio(v, level, 0.5f); }
    // The countdown factor of cooldown reduction, 1 - v / (3 (80 L + v)): 1 without reduction, toward
    // 2/3 as v grows. The countdown divides the frame time by it.
    static float GetCooldownReductionMultiplier(float v, float level) { return 1.0f - Ratio(v, level, 3.0f); }
    // 1 + v / (80 L + v): the walking speed factor of the speed attribute.
    static float GetMoveSpeedMultiplier(float v, float level) { return 1.0f + Ratio(v, level, 1.0f); }
    // One frame's change of speed toward a target: a start from rest takes a quarter second.
    static float GetAccelerationVelocity(float targetSpeed, float frameTime) { return 4.0f * targetSpeed * frameTime; }
    // The same over this frame's scaled time.
    static float GetAccelerationVelocity(float targetSpeed);

    // The factor a value scaling on the type grows by with the unit's attributes: the attack-power
    // multiplier of its current attack power for AttackPower when the unit has that attribute, else 1.
    static float GetMultiplierByAttributeValue(AttributeType type, const Components::AttributeComponent& component);
    // A share of the unit's default health, the percentage held to 0..100; 0 for any other type.
    static float GetAttributeValueByPercentage(const Components::AttributeComponent& component, AttributeType type, float percentage);
};

}  // namespace Corvane::Gameplay::Unit
