#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Vector3.h"

namespace Corvane::Tools {

// Gives its object a fresh random variation of its starting placement at each Randomize, and takes
// the placements back one by one.
class RandomizeTransform : public Platform::Component {
public:
    Platform::Vector3 RandomRotation{180.0f, 0.0f, 180.0f};
    float RandomScale = 0.1f;
    Platform::Vector3 RandomPosition{1.0f, 3.0f, 1.0f};

    void Randomize();
    void Reset();
    void Revert();

private:
    void Apply(const Platform::Vector3& angles, const Platform::Vector3& position, const Platform::Vector3& scale);

    Platform::Vector3 _originalAngles;
    Platform::Vector3 _originalPosition;
    Platform::Vector3 _originalScale;
    bool _firstInteraction = false;
    std::vector<Platform::Vector3> _angleHistory;
    std::vector<Platform::Vector3> _positionHistory;
    std::vector<Platform::Vector3> _scaleHistory;
};

}  // namespace Corvane::Tools
