#pragma once

namespace Corvane::Lair {

// Ruby prices of the lair, in single precision: the VIP points are earned on the price before the
// VIP tier's discount, and the charged price is that price with the tier's multiplier, both rounded up.
class LairPrices {
public:
    // ceil(price x rate), the rate of the loaded VIP programme (0 without one).
    static int VipPoints(int price);
    static int VipPoints(int price, float rate);
    // ceil(price x (1 + multiplierPercent / 100)).
    static int WithMultiplier(int price, float multiplierPercent);
};

}  // namespace Corvane::Lair
