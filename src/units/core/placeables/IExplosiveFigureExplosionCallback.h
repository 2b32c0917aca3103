#pragma once

#include "units/core/placeables/PlacerLifetime.h"

namespace Corvane::Gameplay::Placeables {

class ExplosiveFigure;

// The skill that placed an explosive figure: told once when it is done; it takes the figure back.
class IExplosiveFigureExplosionCallback {
public:
    virtual ~IExplosiveFigureExplosionCallback() = default;
    virtual void OnExplode(ExplosiveFigure& figure) = 0;

    // Expires with the callback; what it placed then takes itself back to its pool.
    PlacerLifetime Lifetime;
};

}  // namespace Corvane::Gameplay::Placeables
