/*
 * Holds the formulas that need the frame clock or a unit's attributes; the pure arithmetic stays
 * in the header. Both attribute lookups give a neutral result for a type they do not handle: a
 * factor of 1 or a share of 0.
 */
#include "units/core/combat/ValuesUtil.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/entities/AttributeComponent.h"

namespace Corvane::Gameplay::Unit {

float ValuesUtil::GetAccelerationVelocity(float targetSpeed) { return GetAccelerationVelocity(targetSpeed, Platform::Time::deltaTime()); }

float ValuesUtil::GetMultiplierByAttributeValue(AttributeType type, const Components::AttributeComponent& component) {
    float value = 0.0f;
    if (type == AttributeType::AttackPower && AttributeUtil::TryGetAttributeValue(component, AttributeType::AttackPower, value)) {
        // An attack power of 100 gives 1 + 1 / 1.01, about 1.99.
        return GetAttackPowerMultiplier(value);
    }
    return 1.0f;
}

float ValuesUtil::GetAttributeValueByPercentage(const Components::AttributeComponent& component, AttributeType type, float percentage) {
    if (type != AttributeType::Health) return 0.0f;
    // Held to 0..100; a percentage that is no number counts as none.
    const float p = percentage > 0.0f ? std::min(percentage, 100.0f) : 0.0f;
    // 25 percent of a default health of 800 gives 200.
    return p * AttributeUtil::GetAttributeDefaultValue(component, AttributeType::Health) / 100.0f;
}

}  // namespace Corvane::Gameplay::Unit
