#pragma once

namespace Corvane::Multiplayer {

// The mode's range helpers, in single precision.
class SZMathUtil {
public:
    static bool RangeIntersect(float minA, float maxA, float minB, float maxB) {
        return Max(minA, maxA) >= Min(minB, maxB) && Min(minA, maxA) <= Max(minB, maxB);
    }
    static float Max(float a, float b) { return a >= b ? a : b; }
    static float Min(float a, float b) { return a <= b ? a : b; }
    // A range of no width maps everything to the new range's end.
    static float ConvertRange(float oldMin, float oldMax, float newMin, float newMax, float value) {
        if (oldMax == oldMin) return newMax;
        return (newMax - newMin) * (value - oldMin) / (oldMax - oldMin) + newMin;
    }
    static float BaseConvertRange(float oldMin, float oldMax, float newMin, float newMax, float value) {
        return ConvertRange(oldMin, oldMax, newMin, newMax, value);
    }
    static float ConvertRange01(float min, float max, float value) { return min == max ? 1.0f : (value - min) / (max - min); }
};

}  // namespace Corvane::Multiplayer
