#include "items/formulas/ItemRounding.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace Corvane::Units::Items {

int ItemRounding::Ceil(float value) { return Platform::Mathf::CeilToInt(value); }

int ItemRounding::HalfEven(double value) {
    // Rounded in double, so the tie is decided on the value given rather than on a float near it.
    const double floor = std::floor(value);
    const double diff = value - floor;
    double rounded = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    return Platform::Mathf::FloatToInt(rounded);
}

}  // namespace Corvane::Units::Items
