#pragma once

#include "units/core/placeables/PlacerLifetime.h"

namespace Corvane::Gameplay::Placeables {

class Bomb;

// The skill that placed a bomb: told once when it is done (after its explosion, or when its placer
// died first); it takes the bomb back to its pool.
class IBombExplosionCallback {
public:
    virtual ~IBombExplosionCallback() = default;
    virtual void OnExplode(Bomb& bomb) = 0;

    // Expires with the callback; what it placed then takes itself back to its pool.
    PlacerLifetime Lifetime;
};

}  // namespace Corvane::Gameplay::Placeables
