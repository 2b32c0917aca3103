#include "screens/lair/BossViewControl.h"

#include <cmath>

namespace Corvane::Lair {

Platform::Vector3 BossViewControl::Scaled(const Platform::Vector3& scale, float scaleDelta) const {
    if (std::fabs(scaleDelta - 1.0f) < 1e-6f) return scale;
    Platform::Vector3 result{scale.x * scaleDelta, scale.y * scaleDelta, scale.z * scaleDelta};
    if (result.x > MaxScale) return {MaxScale, MaxScale, MaxScale};
    if (result.x < MinScale) return {MinScale, MinScale, MinScale};
    return result;
}

}  // namespace Corvane::Lair
