#pragma once

namespace Corvane::Units::Items {

// The roundings of the game's value formulas, each ending in the engine's float-to-integer
// conversion. "Ceil" rounds a single-precision value up; "HalfEven" rounds a value to the nearest
// integer with ties to the even one, in double precision on the value given.
class ItemRounding {
public:
    static int Ceil(float value);
    static int HalfEven(double value);
};

}  // namespace Corvane::Units::Items
