#pragma once

#include "platform/math/Vector3.h"

namespace Corvane::Lair {

// The boss view's gesture rules: a horizontal drag turns the model, a pinch scales it within
// MinScale and MaxScale (all three axes set to the bound it passed).
class BossViewControl {
public:
    float Sensibility = 1.0f;
    float MinScale = 50.0f;
    float MaxScale = 88.0f;

    // Degrees about the world's up axis for a drag of deltaX.
    float TurnFor(float deltaX) const { return -(deltaX * Sensibility); }
    Platform::Vector3 Scaled(const Platform::Vector3& scale, float scaleDelta) const;
};

}  // namespace Corvane::Lair
