#pragma once

namespace Corvane::Gameplay::Utils {

class MathUtil {
public:
    // Where value lies between min and max, unclamped. Note the order: max before min.
    static float Normalize(float value, float max, float min) { return (value - min) / (max - min); }
};

} // namespace Corvane::Gameplay::Utils
